/*
 * Carries a party's session in a browser cookie whose value is a token issued and looked up by
 * `tokens_`. Opening issues a token and words the Set-Cookie value, and later requests are read
 * back through cookie_value to find, revoke or spare that token.
 */
#include "identity/sessions.hpp"

#include "core/text.hpp"

namespace meridel::platform::identity {

std::optional<std::string> cookie_value(std::string_view header, std::string_view name) {
    std::size_t start = 0;
    // For "a=1; sid=x=y" and the name "sid", the first piece ends at 3 and the next starts at 4.
    // Its spaces are trimmed and it splits at the first '=', giving "x=y". The first match wins.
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
    // SameSite=None lets the cookie travel on cross-site requests, and browsers accept that only
    // together with Secure.
    return std::string(kSessionCookie) + "=" + tokens_.issue(connection, party_id) +
           "; Path=/; Max-Age=" + std::to_string(kSessionIdleSeconds) +
           "; HttpOnly; Secure; SameSite=None";
}

namespace {

std::string session_token(const httplib::Request& req) {
    return cookie_value(req.get_header_value("Cookie"), kSessionCookie).value_or("");
}

}  // namespace

std::optional<std::string> SessionAuthority::party_of(const httplib::Request& req) const {
    return tokens_.owner_of(session_token(req));
}

std::string SessionAuthority::close(const httplib::Request& req) const {
    tokens_.revoke(session_token(req));
    // A browser replaces a cookie only when name and path match those it was set with, so keep
    // them in step with open(). Max-Age=0 then drops it at once.
    return std::string(kSessionCookie) + "=; Path=/; Max-Age=0; HttpOnly; Secure; SameSite=None";
}

void SessionAuthority::close_others(const Connection& connection, const std::string& party_id,
                                    const httplib::Request& req) const {
    // The request's own token is handed over as the one to keep.
    tokens_.revoke_others(connection, party_id, session_token(req));
}

}  // namespace meridel::platform::identity
