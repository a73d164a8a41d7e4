#include "billing/billing_routes.hpp"

#include "billing/operators.hpp"
#include "crypto/password_hash.hpp"
#include "http/json_fields.hpp"
#include "identity/accounts.hpp"

namespace meridel::platform::billing {
namespace {

Reply admin_login(const Services& services, const nlohmann::json& body) {
    JsonFields fields(body);
    const std::string email = fields.text("email", 320);
    const std::string password = fields.text("password", 1024);
    if (!fields.valid()) return Reply::invalid_request();

    const auto found =
        services.db.with([&](const Connection& c) { return find_operator_by_email(c, email); });
    const bool verified =
        verify_password(found ? found->password_hash : decoy_password_hash(), password);
    if (!found || !verified) return Reply::refusal("invalid_credentials");

    const std::string token = services.db.with(
        [&](const Connection& c) { return services.admin_tokens.issue(c, found->id); });
    return Reply::ok({{"token", token}, {"email", found->email}, {"name", found->name}});
}

/// The profile of the party named in the query, for that party's own session only.
Reply party_profile(const Services& services, const httplib::Request& req) {
    if (!req.has_param("party_id")) return Reply::invalid_request();
    const auto session_party = services.sessions.party_of(req);
    if (!session_party) return Reply::error(401, "unauthorised");
    if (*session_party != req.get_param_value("party_id")) return Reply::error(403, "forbidden");
    const auto party =
        services.db.with([&](const Connection& c) { return find_party(c, *session_party); });
    if (!party) return Reply::error(404, "not_found");
    return Reply::ok(party_answer(*party));
}

}  // namespace

void register_routes(Router& router, Services& services) {
    const auto path = [](std::string_view endpoint) {
        return service_path(kBillingPrefix, endpoint);
    };

    router.sealed_post(path("admin/login"),
                       [&services](const Call& call) { return admin_login(services, call.body); });
    router.plain_get(path("me"), [&services](const Call& call) {
        return party_profile(services, call.request);
    });
}

}  // namespace meridel::platform::billing
