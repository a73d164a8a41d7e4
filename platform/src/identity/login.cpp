#include "identity/login.hpp"

#include "identity/accounts.hpp"
#include "identity/second_factor.hpp"
#include "identity/sessions.hpp"

namespace meridel::platform::identity {

Reply login_with_password(const Services& services, const std::string& email,
                          const std::string& password, const httplib::Request& request) {
    const auto [checked, party] = sign_in_party(services, email, password, request);
    if (!party) return password_refusal(checked);
    // This form has no step for a second factor: an enrolled party signs in with single sign-on.
    if (second_factor_enabled(services.db, party->id)) return Reply::refusal("mfa_required");

    Reply reply = Reply::ok(party_answer(*party));
    reply.cookies.push_back(checked.device_cookie);
    reply.cookies.push_back(services.db.with(
        [&](const Connection& c) { return services.sessions.open(c, party->id); }));
    return reply;
}

}  // namespace meridel::platform::identity
