#include "identity/login.hpp"

#include "http/json_fields.hpp"
#include "identity/accounts.hpp"

namespace meridel::platform {

Reply login_with_password(const Services& services, const nlohmann::json& body) {
    JsonFields fields(body);
    const std::string email = fields.text("email", 320);
    const std::string password = fields.text("password", 1024);
    if (!fields.valid()) return Reply::invalid_request();

    const auto party = check_party_password(services.db, email, password);
    if (!party) return Reply::refusal("invalid_credentials");

    Reply reply = Reply::ok(party_answer(*party));
    reply.cookies.push_back(services.db.with(
        [&](const Connection& c) { return services.sessions.open(c, party->id); }));
    return reply;
}

}  // namespace meridel::platform
