#include "identity/sessions.hpp"

#include "core/random.hpp"
#include "core/text.hpp"
#include "crypto/digest.hpp"

namespace meridel::platform {

std::optional<std::string> cookie_value(std::string_view header, std::string_view name) {
    std::size_t start = 0;
    while (start <= header.size()) {
        auto end = header.find(';', start);
        if (end == std::string_view::npos) end = header.size();
        const std::string pair = trimmed(header.substr(start, end - start));
        const auto equals = pair.find('=');
        if (equals != std::string::npos && std::string_view(pair).substr(0, equals) == name) {
            return pair.substr(equals + 1);
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::string SessionAuthority::open(const Connection& connection,
                                   const std::string& party_id) const {
    const std::string token = random_token();
    connection
        .prepare(
            "INSERT INTO sessions (token_hash, party_id, created_at, last_used_at) "
            "VALUES (?, ?, ?, ?)")
        .bind(1, sha256_hex(token))
        .bind(2, party_id)
        .bind(3, clock_.now())
        .bind(4, clock_.now())
        .run();
    return std::string(kSessionCookie) + "=" + token +
           "; Path=/; Max-Age=" + std::to_string(kSessionIdleSeconds) +
           "; HttpOnly; Secure; SameSite=None";
}

std::optional<std::string> SessionAuthority::party_of(const httplib::Request& req) const {
    const auto token = cookie_value(req.get_header_value("Cookie"), kSessionCookie);
    if (!token || token->empty()) return std::nullopt;
    const auto now = clock_.now();
    return db_.with([&](const Connection& connection) -> std::optional<std::string> {
        auto found = connection.prepare(
            "SELECT party_id FROM sessions WHERE token_hash = ? AND last_used_at > ?");
        found.bind(1, sha256_hex(*token)).bind(2, now - kSessionIdleSeconds);
        if (!found.step()) return std::nullopt;
        std::string party_id = found.text(0);
        connection.prepare("UPDATE sessions SET last_used_at = ? WHERE token_hash = ?")
            .bind(1, now)
            .bind(2, sha256_hex(*token))
            .run();
        return party_id;
    });
}

}  // namespace meridel::platform
