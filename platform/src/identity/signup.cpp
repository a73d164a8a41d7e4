/*
 * Carries an organisation from application to signed-in administrator in two calls. The first
 * checks the application, hashes the password and keeps both in a pending row beside a hash of the
 * mailed code. The second finds that row by its otp_id, compares the code and, in one transaction,
 * turns the row into an organisation, its administrator and an open session. The pending row is
 * what links the two calls, so nothing of the tenant is created before the code matches. Two
 * lookups tell the form whether a name or domain is free, using the same normalising and length
 * checks as the application.
 */
#include "identity/signup.hpp"

#include <sodium.h>

#include "core/random.hpp"
#include "core/text.hpp"
#include "crypto/digest.hpp"
#include "crypto/password_hash.hpp"
#include "identity/accounts.hpp"
#include "identity/password_guard.hpp"
#include "identity/password_policy.hpp"
#include "identity/sessions.hpp"
#include "outbox/outbox.hpp"

namespace meridel::platform::identity {
namespace {

// Holds the plain password only until it is hashed; `organisation` carries no password hash at
// this stage.
struct Application {
    NewOrganisation organisation;
    std::string password;
    std::string delivery_email;
};

// Mixing in the otp_id makes equal codes hash differently under different requests. Verification
// must therefore hash the typed code with the id of the row it is compared to.
std::string code_hash(const std::string& otp_id, const std::string& code) {
    return sha256_hex(otp_id + ":" + code);
}

/// The application normalised, or nothing when a value is malformed; `refusal` names a business
/// refusal of a well-formed application.
std::optional<Application> read_application(const SignupApplication& sent, std::string& refusal) {
    Application app;
    auto& org = app.organisation;
    org.name = trimmed(sent.organisation_name);
    org.domain = lower_case(trimmed(sent.organisation_domain));
    org.admin_email = lower_case(trimmed(sent.admin_email));
    org.admin_name = trimmed(sent.admin_name);
    app.password = sent.password;
    org.country = trimmed(sent.country);
    const std::string alt_email = trimmed(sent.alt_email);
    if (name_key(org.name).size() < 2 || !is_domain(org.domain) || !is_email(org.admin_email) ||
        !org.admin_email.ends_with("@" + org.domain) || org.admin_name.empty() ||
        org.country.empty()) {
        return std::nullopt;
    }
    // A business refusal still returns the application, so the caller can report a taken name or
    // domain first. When both rules fail, the password one is reported.
    if (!failed_password_rules(app.password, org.admin_email, org.domain).empty()) {
        refusal = "password_policy";
    } else if (!sent.mailbox_live && !is_email(alt_email)) {
        refusal = "alt_email_required";
    }
    // After "alt_email_required" this holds an address that failed the check, so the caller must
    // look at `refusal` before mailing to it.
    app.delivery_email = sent.mailbox_live ? org.admin_email : lower_case(alt_email);
    return app;
}

// The ten minutes are written out in the text: change them together with
// kSignupCodeLifetimeSeconds.
outbox::Mail code_mail(const std::string& to, const std::string& organisation,
                       const std::string& code) {
    return outbox::Mail{
        to, "Your Meridel verification code",
        "Your verification code for onboarding " + organisation + " is " + code +
            ".\nIt expires in ten minutes. If you did not ask for it, ignore this mail."};
}

}  // namespace

Reply request_signup_code(const Services& services, const SignupApplication& application) {
    std::string refusal;
    auto app = read_application(application, refusal);
    if (!app) return Reply::invalid_request();
    const auto& org = app->organisation;

    // An early answer that spares the hashing and the mail. The name or domain can still be taken
    // before the code comes back, which is why verification handles a refusal from
    // create_organisation.
    const auto taken = services.db.with([&](const Connection& c) -> std::string {
        if (organisation_domain_of_name(c, org.name)) return "organisation_name_taken";
        if (organisation_domain_taken(c, org.domain)) return "organisation_domain_taken";
        return {};
    });
    if (!taken.empty()) return Reply::refusal(taken);
    if (!refusal.empty()) return Reply::refusal(refusal);

    // Hashing takes a while and much memory: done before the database is held.
    const auto slot = HashingSlot::take();
    if (!slot) return hashing_busy();
    auto password_hash = hash_password(*slot, app->password);
    if (!password_hash) return Reply::error(503, "service_unavailable");

    const std::string otp_id = random_id("otp-");
    const std::string code = random_digits(6);
    const auto now = services.clock.now();
    return services.db.transaction([&](const Connection& c) -> Reply {
        // Purging comes before the lookup, so a row it removes no longer counts against the
        // applicant.
        purge_signup_requests(c, now);
        // One live code per applicant: a new code replaces the old one and inherits its wrong
        // tries, so asking again never buys more guesses; the codes sent are capped.
        std::int64_t failed = 0;
        // Counts the code about to be sent: a first request stores 1 and the fifth stores 5. A
        // sixth finds codes_sent at 5 and is refused, leaving the live row and its code as they
        // were.
        std::int64_t sent = 1;
        if (const auto live = find_signup_request_of(c, org.domain, org.admin_email)) {
            if (live->codes_sent >= kSignupCodeMaxSends ||
                live->failed_attempts >= kSignupCodeMaxFailures) {
                return Reply::refusal("too_many_attempts");
            }
            failed = live->failed_attempts;
            sent = live->codes_sent + 1;
            delete_signup_request(c, live->id);
        }
        // The lifetime restarts with each new code, while `failed` carries over: after two wrong
        // tries on the old code, three remain on this one.
        insert_signup_request(
            c,
            {otp_id, code_hash(otp_id, code), failed, now + kSignupCodeLifetimeSeconds, org.name,
             org.domain, org.admin_email, org.admin_name, password_hash.value(), org.country,
             app->delivery_email, sent},
            now);
        // Uses the transaction's connection, next to the row the code belongs to. The plain code
        // goes into the mail alone; the reply carries only the otp_id and the address.
        services.outbox.send(c, code_mail(app->delivery_email, org.name, code));
        return Reply::ok({{"otp_id", otp_id}, {"delivery_email", app->delivery_email}});
    });
}

Reply verify_signup_code(const Services& services, const std::string& otp_id,
                         const std::string& code, const std::string& from) {
    // Each code allows a few tries; this also bounds what one address can try across codes.
    const std::vector<GuessKey> keys = {
        {&GuessThrottle::kSignupCodePerAddress, address_subject(from)}};
    if (const auto wait = services.guesses.reserve(keys); wait > 0) {
        return too_many_attempts(wait);
    }
    Reply reply = services.db.transaction([&](const Connection& c) -> Reply {
        const auto request = find_signup_request(c, otp_id);
        if (!request) return Reply::refusal("otp_expired");
        // Checked before the code is compared, so even the right code is refused once five tries
        // have failed.
        if (request->failed_attempts >= kSignupCodeMaxFailures) {
            return Reply::refusal("too_many_attempts");
        }
        // The expiry second itself is already too late: a code stored at 1000 works up to 1599 and
        // is refused at 1600.
        if (services.clock.now() >= request->expires_at) return Reply::refusal("otp_expired");

        const std::string& expected = request->code_hash;
        const std::string given = code_hash(otp_id, code);
        // The sizes are compared first because sodium_memcmp reads expected.size() bytes from both
        // buffers. It takes the same time wherever the hashes differ.
        if (expected.size() != given.size() ||
            sodium_memcmp(expected.data(), given.data(), expected.size()) != 0) {
            count_signup_failure(c, otp_id);
            // `request` was read before the failure was counted, hence the + 1: with four failures
            // stored, this fifth one already answers "too_many_attempts".
            return Reply::refusal(request->failed_attempts + 1 >= kSignupCodeMaxFailures
                                      ? "too_many_attempts"
                                      : "otp_mismatch");
        }

        const NewOrganisation org{request->organisation_name, request->organisation_domain,
                                  request->country,           request->admin_email,
                                  request->admin_name,        request->password_hash};
        auto party = create_organisation(c, org, services.clock);
        // The pending row is deleted only after creation succeeds, so this refusal does not use up
        // the code or count as a wrong try.
        if (!party) return Reply::refusal(party.failure().word);
        delete_signup_request(c, otp_id);
        Reply signed_up = Reply::ok(party_answer(*party));
        signed_up.cookies.push_back(services.sessions.open(c, party->id));
        return signed_up;
    });
    // Only the success path adds a cookie, so its presence marks a right code and a completed
    // sign-up. Other outcomes leave the reservation unsettled.
    if (!reply.cookies.empty()) services.guesses.settle_right(keys);
    return reply;
}

// Malformed names get an ordinary answer with a reason, not an error. The minimum is measured on
// name_key, as for the application, and the maximum on the raw text in bytes.
Reply name_availability(const Services& services, const std::string& name) {
    if (name_key(name).size() < 2 || name.size() > limits::kOrganisationName) {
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

Reply domain_availability(const Services& services, const std::string& domain) {
    // Normalised as in the application, so " Acme.ORG " is looked up as "acme.org".
    const std::string normalised = lower_case(trimmed(domain));
    if (!is_domain(normalised)) return Reply::ok({{"available", false}, {"reason", "invalid"}});
    const bool taken = services.db.with(
        [&](const Connection& c) { return organisation_domain_taken(c, normalised); });
    if (taken) return Reply::ok({{"available", false}, {"reason", "taken"}});
    return Reply::ok({{"available", true}});
}

}  // namespace meridel::platform::identity
