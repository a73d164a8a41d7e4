#include "identity/sessions.hpp"

#include "core/text.hpp"

namespace meridel::platform::identity {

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
    return std::string(kSessionCookie) + "=" + tokens_.issue(connection, party_id) +
           "; Path=/; Max-Age=" + std::to_string(kSessionIdleSeconds) +
           "; HttpOnly; Secure; SameSite=None";
}

std::optional<std::string> SessionAuthority::party_of(const httplib::Request& req) const {
    const auto token = cookie_value(req.get_header_value("Cookie"), kSessionCookie);
    return token ? tokens_.owner_of(*token) : std::nullopt;
}

}  // namespace meridel::platform::identity
