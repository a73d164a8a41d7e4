/*
 * Connects the provider's endpoints to the platform's router. Handlers reduce the request to plain
 * parameters or a bearer token, then return the provider's reply. Repeated parameters are sorted
 * out here, because Params can hold only one value per name.
 */
#include "oidc/oidc_routes.hpp"

#include <memory>
#include <optional>

#include "identity/sessions.hpp"
#include "oidc/provider.hpp"
#include "oidc/sign_in_page.hpp"
#include "oidc/signing_key.hpp"

namespace meridel::platform::oidc {
namespace {

/// The parameters, or nothing when one of them is given twice.
std::optional<Params> single(const httplib::Params& given) {
    Params params;
    for (const auto& [name, value] : given) {
        // emplace leaves an existing name untouched and reports false, which is how a repeat shows
        // up.
        if (!params.emplace(name, value).second) return std::nullopt;
    }
    return params;
}

std::string bearer_token(const httplib::Request& req) {
    const auto header = req.get_header_value("Authorization");
    constexpr std::string_view kScheme = "Bearer ";
    // The prefix is 7 characters long: "Bearer " alone gives an empty token, "Bearer x" gives "x".
    if (header.size() <= kScheme.size() || header.compare(0, kScheme.size(), kScheme) != 0)
        return {};
    return header.substr(kScheme.size());
}

}  // namespace

void register_routes(Router& router, Services& services) {
    // Each handler captures this pointer by value, so the provider lives on after this function
    // returns.
    auto provider = std::make_shared<Provider>(services);
    const std::string base(kIssuerPath);

    router.plain_get(base + "/.well-known/openid-configuration",
                     [provider](const Call&) { return Reply::ok(provider->discovery()); });
    router.plain_get(base + "/jwks",
                     [provider](const Call&) { return Reply::ok(provider->key_set()); });
    router.plain_get(base + "/authorize", [provider](const Call& call) {
        const auto params = single(call.request.params);
        if (!params) {
            return provider_page(400, refusal_page("The sign-in request repeats a parameter."));
        }
        return provider->authorization_page(*params, call.request.remote_addr);
    });
    router.form_post(base + "/authorize", [provider](const Call& call) {
        // A form that repeats a field is passed on as an empty one, leaving the answer to
        // submit_sign_in.
        return provider->submit_sign_in(single(call.form).value_or(Params{}), call.request);
    });
    router.form_post(base + "/token", [provider](const Call& call) {
        const auto form = single(call.form);
        if (!form) return endpoint_answer(400, {{"error", "invalid_request"}});
        return provider->token(*form);
    });
    const auto userinfo = [provider](const Call& call) {
        return provider->userinfo(bearer_token(call.request));
    };
    router.plain_get(base + "/userinfo", userinfo);
    router.form_post(base + "/userinfo", userinfo);
}

}  // namespace meridel::platform::oidc
