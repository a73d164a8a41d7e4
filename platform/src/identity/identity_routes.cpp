#include "identity/identity_routes.hpp"

#include "core/text.hpp"
#include "identity/accounts.hpp"
#include "identity/login.hpp"
#include "identity/signup.hpp"

namespace meridel::platform::identity {
namespace {

Reply name_availability(const Services& services, const httplib::Request& req) {
    if (!req.has_param("n")) return Reply::invalid_request();
    const std::string name = req.get_param_value("n");
    if (name_key(name).size() < 2 || name.size() > 200) {
        return Reply::ok({{"available", false},
                          {"reason", "invalid"},
                          {"message", "Name must be at least two characters."}});
    }
    const auto domain =
        services.db.with([&](const Connection& c) { return organisation_domain_of_name(c, name); });
    if (!domain) return Reply::ok({{"available", true}});
    return Reply::ok({{"available", false},
                      {"reason", "taken"},
                      {"registered_domain", *domain},
                      {"message", "This organisation is already registered."}});
}

Reply domain_availability(const Services& services, const httplib::Request& req) {
    if (!req.has_param("d")) return Reply::invalid_request();
    const std::string domain = lower_case(trimmed(req.get_param_value("d")));
    if (!is_domain(domain)) return Reply::ok({{"available", false}, {"reason", "invalid"}});
    const bool taken =
        services.db.with([&](const Connection& c) { return organisation_domain_taken(c, domain); });
    if (taken) return Reply::ok({{"available", false}, {"reason", "taken"}});
    return Reply::ok({{"available", true}});
}

}  // namespace

void register_routes(Router& router, Services& services) {
    const auto path = [](std::string_view endpoint) {
        return service_path(kIdentityPrefix, endpoint);
    };

    router.plain_get(path("jwks/encryption"), [&services](const Call&) {
        return Reply::ok(services.keys.published().public_jwk(services.keys.published_kid()));
    });
    router.sealed_post(path("auth/login"), [&services](const Call& call) {
        return login_with_password(services, call.body);
    });
    router.sealed_post(path("signup/request-otp"), [&services](const Call& call) {
        return request_signup_code(services, call.body);
    });
    router.sealed_post(path("signup/verify-otp"), [&services](const Call& call) {
        return verify_signup_code(services, call.body);
    });
    router.plain_get(path("orgs/name-availability"), [&services](const Call& call) {
        return name_availability(services, call.request);
    });
    router.plain_get(path("orgs/domain-availability"), [&services](const Call& call) {
        return domain_availability(services, call.request);
    });
}

}  // namespace meridel::platform::identity
