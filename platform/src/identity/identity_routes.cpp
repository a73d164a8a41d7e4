/*
 * Registers the identity service's endpoints and connects each to the function that does the work.
 * Handlers that read a body collect their fields first, check validity once after the last one,
 * and only then call into sign-in, sign-up, second-factor or team code. Those that need a session
 * look it up before touching the body. Rules beyond presence, type and length are left to the
 * functions called.
 */
#include "identity/identity_routes.hpp"

#include "http/json_fields.hpp"
#include "identity/login.hpp"
#include "identity/second_factor.hpp"
#include "identity/sessions.hpp"
#include "identity/signup.hpp"
#include "identity/team.hpp"
#include "services/limits.hpp"

namespace meridel::platform::identity {

// The handlers keep a reference to `services`, so it must outlive the router's use of them.
void register_routes(Router& router, Services& services) {
    const auto path = [](std::string_view endpoint) {
        return service_path(kIdentityPrefix, endpoint);
    };

    // Plain rather than sealed, because a client needs this public key before it can seal a
    // request. The key and its id are read together from the same ring.
    router.plain_get(path("jwks/encryption"), [&services](const Call&) {
        return Reply::ok(services.keys.published().public_jwk(services.keys.published_kid()));
    });
    router.sealed_post(path("auth/login"), [&services](const Call& call) {
        JsonFields fields(call.body);
        const std::string email = fields.text("email", limits::kEmail);
        const std::string password = fields.text("password", limits::kPassword);
        // Refused before any password work starts. The two limits are the same ones that
        // sign_in_party applies for itself.
        if (!fields.valid()) return Reply::invalid_request();
        return login_with_password(services, email, password, call.request);
    });
    // Sign-out ends the session on the platform, not just in the page: the cookie stops working
    // wherever a copy of it is kept.
    router.sealed_post(path("auth/logout"), [&services](const Call& call) {
        // No session is asked for first, so a browser whose session is already gone also gets an
        // ok and the cookie that `close` returns.
        Reply reply = Reply::ok({{"ok", true}});
        reply.cookies.push_back(services.sessions.close(call.request));
        return reply;
    });
    router.sealed_post(path("signup/request-otp"), [&services](const Call& call) {
        JsonFields fields(call.body);
        SignupApplication application;
        application.organisation_name = fields.text("organisation_name", limits::kOrganisationName);
        application.organisation_domain = fields.text("organisation_domain", limits::kDomain);
        application.admin_email = fields.text("admin_email", limits::kAdminEmail);
        application.admin_name = fields.text("admin_name", limits::kPersonName);
        // New passwords have a limit of their own, separate from the one that sign-in uses; the
        // two must stay compatible, or a password accepted here could be too long to sign in with.
        application.password = fields.text("password", limits::kNewPassword);
        application.country = fields.text("country_code", limits::kCountry);
        application.alt_email = fields.optional_text("alt_email", limits::kAdminEmail);
        application.mailbox_live = fields.boolean("mailbox_live");
        // Checked after the last field, so a partly filled application goes no further.
        if (!fields.valid()) return Reply::invalid_request();
        return request_signup_code(services, application);
    });
    router.sealed_post(path("signup/verify-otp"), [&services](const Call& call) {
        JsonFields fields(call.body);
        const std::string otp_id = fields.text("otp_id", limits::kRecordId);
        const std::string code = fields.text("code", limits::kCode);
        if (!fields.valid()) return Reply::invalid_request();
        // The address is that of the connection's peer, taken from the socket rather than from the
        // body.
        return verify_signup_code(services, otp_id, code, call.request.remote_addr);
    });
    router.plain_get(path("orgs/name-availability"), [&services](const Call& call) {
        // Only a missing parameter is refused here: "?n=" is present and reaches name_availability
        // as an empty string.
        if (!call.request.has_param("n")) return Reply::invalid_request();
        return name_availability(services, call.request.get_param_value("n"));
    });
    router.plain_get(path("orgs/domain-availability"), [&services](const Call& call) {
        // As with the name, an empty "d" passes this check and goes on to domain_availability.
        if (!call.request.has_param("d")) return Reply::invalid_request();
        return domain_availability(services, call.request.get_param_value("d"));
    });

    // Setting up and turning off the factor take nothing but the party, which must be the
    // session's own.
    const auto own_factor = [&services](auto action) {
        // `action` is captured by value, because own_factor's parameter is gone by the time a
        // request arrives.
        return [&services, action](const Call& call) {
            const auto session_party = services.sessions.party_of(call.request);
            // The session comes before the body, so a caller without one gets 401 whatever the
            // body holds.
            if (!session_party) return Reply::error(401, "unauthorised");
            JsonFields fields(call.body);
            const std::string party_id = fields.text("party_id", limits::kRecordId);
            if (!fields.valid()) return Reply::invalid_request();
            // The session's party and the party named in the body are passed on separately; the
            // comparison belongs to the action.
            return action(services, *session_party, party_id);
        };
    };
    router.sealed_post(path("me/mfa/setup"), own_factor(&mfa_setup));
    // The page sends the secret it showed back as well; only the stored pending one is trusted.
    router.sealed_post(path("me/mfa/verify"), [&services](const Call& call) {
        // Written out rather than built with own_factor, whose actions take neither a code nor the
        // request.
        const auto session_party = services.sessions.party_of(call.request);
        if (!session_party) return Reply::error(401, "unauthorised");
        JsonFields fields(call.body);
        const std::string party_id = fields.text("party_id", limits::kRecordId);
        const std::string code = fields.text("code", limits::kCode);
        if (!fields.valid()) return Reply::invalid_request();
        return mfa_verify(services, *session_party, party_id, code, call.request);
    });
    router.sealed_post(path("me/mfa/disable"), own_factor(&mfa_disable));
    router.sealed_post(path("team/provision"), [&services](const Call& call) {
        const auto session_party = services.sessions.party_of(call.request);
        if (!session_party) return Reply::error(401, "unauthorised");
        JsonFields fields(call.body);
        TeamMember member;
        // The administrator named by the page is passed along beside the session's party and does
        // not replace it.
        member.admin_party_id = fields.text("admin_party_id", limits::kRecordId);
        member.product_id = fields.text("product_id", limits::kRecordId);
        member.subscription_code = fields.text("subscription_code", limits::kRecordId);
        member.first_name = fields.text("first_name", limits::kPersonName);
        member.last_name = fields.text("last_name", limits::kPersonName);
        member.email = fields.text("email", limits::kEmail);
        member.password = fields.text("password", limits::kNewPassword);
        // Only the length is bounded here, as for the product and subscription code; which roles
        // exist is not this handler's concern.
        member.role = fields.text("role", limits::kRecordId);
        if (!fields.valid()) return Reply::invalid_request();
        return provision_team_member(services, *session_party, member);
    });
}

}  // namespace meridel::platform::identity
