#include "identity/signup.hpp"

#include <sodium.h>

#include "core/random.hpp"
#include "core/text.hpp"
#include "crypto/digest.hpp"
#include "crypto/password_hash.hpp"
#include "http/json_fields.hpp"
#include "identity/accounts.hpp"
#include "identity/password_policy.hpp"

namespace meridel::platform {
namespace {

struct Application {
    NewOrganisation organisation;
    std::string password;
    std::string delivery_email;
};

std::string code_hash(const std::string& otp_id, const std::string& code) {
    return sha256_hex(otp_id + ":" + code);
}

/// The application as sent, or nothing when a field is missing, mistyped or malformed.
std::optional<Application> read_application(const nlohmann::json& body, std::string& refusal) {
    JsonFields fields(body);
    Application app;
    auto& org = app.organisation;
    org.name = trimmed(fields.text("organisation_name", 200));
    org.domain = lower_case(trimmed(fields.text("organisation_domain", 253)));
    org.admin_email = lower_case(trimmed(fields.text("admin_email", 254)));
    org.admin_name = trimmed(fields.text("admin_name", 200));
    app.password = fields.text("password", 256);
    org.country = trimmed(fields.text("country_code", 100));
    const std::string alt_email = trimmed(fields.optional_text("alt_email", 254));
    const bool mailbox_live = fields.boolean("mailbox_live");
    if (!fields.valid() || name_key(org.name).size() < 2 || !is_domain(org.domain) ||
        !is_email(org.admin_email) || !org.admin_email.ends_with("@" + org.domain) ||
        org.admin_name.empty() || org.country.empty()) {
        return std::nullopt;
    }
    if (!failed_password_rules(app.password, org.admin_email, org.domain).empty()) {
        refusal = "password_policy";
    } else if (!mailbox_live && !is_email(alt_email)) {
        refusal = "alt_email_required";
    }
    app.delivery_email = mailbox_live ? org.admin_email : lower_case(alt_email);
    return app;
}

Mail code_mail(const std::string& to, const std::string& organisation, const std::string& code) {
    return Mail{to, "Your Meridel verification code",
                "Your verification code for onboarding " + organisation + " is " + code +
                    ".\nIt expires in ten minutes. If you did not ask for it, ignore this mail."};
}

}  // namespace

Reply request_signup_code(const Services& services, const nlohmann::json& body) {
    std::string refusal;
    auto app = read_application(body, refusal);
    if (!app) return Reply::invalid_request();
    const auto& org = app->organisation;

    const auto taken = services.db.with([&](const Connection& c) -> std::string {
        if (organisation_domain_of_name(c, org.name)) return "organisation_name_taken";
        if (organisation_domain_taken(c, org.domain)) return "organisation_domain_taken";
        return {};
    });
    if (!taken.empty()) return Reply::refusal(taken);
    if (!refusal.empty()) return Reply::refusal(refusal);

    // Hashing takes a while and much memory: done before the database is held.
    auto password_hash = hash_password(app->password);
    if (!password_hash) return Reply::error(503, "service_unavailable");

    const std::string otp_id = random_id("otp-");
    const std::string code = random_digits(6);
    services.db.transaction([&](const Connection& c) {
        c.prepare(
             "INSERT INTO signup_requests (id, code_hash, organisation_name, "
             "organisation_domain, admin_email, admin_name, password_hash, country, "
             "delivery_email, expires_at, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(1, otp_id)
            .bind(2, code_hash(otp_id, code))
            .bind(3, org.name)
            .bind(4, org.domain)
            .bind(5, org.admin_email)
            .bind(6, org.admin_name)
            .bind(7, password_hash.value())
            .bind(8, org.country)
            .bind(9, app->delivery_email)
            .bind(10, services.clock.now() + kSignupCodeLifetimeSeconds)
            .bind(11, services.clock.now())
            .run();
        services.outbox.send(c, code_mail(app->delivery_email, org.name, code));
        return Done{};
    });
    return Reply::ok({{"otp_id", otp_id}, {"delivery_email", app->delivery_email}});
}

Reply verify_signup_code(const Services& services, const nlohmann::json& body) {
    JsonFields fields(body);
    const std::string otp_id = fields.text("otp_id", 100);
    const std::string code = fields.text("code", 16);
    if (!fields.valid()) return Reply::invalid_request();

    return services.db.transaction([&](const Connection& c) -> Reply {
        auto row = c.prepare(
            "SELECT code_hash, failed_attempts, expires_at, organisation_name, "
            "organisation_domain, "
            "admin_email, admin_name, password_hash, country FROM signup_requests WHERE id = ?");
        row.bind(1, otp_id);
        if (!row.step()) return Reply::refusal("otp_expired");
        if (row.integer(1) >= kSignupCodeMaxFailures) return Reply::refusal("too_many_attempts");
        if (services.clock.now() >= row.integer(2)) return Reply::refusal("otp_expired");

        const std::string expected = row.text(0);
        const std::string given = code_hash(otp_id, code);
        if (sodium_memcmp(expected.data(), given.data(), expected.size()) != 0) {
            c.prepare(
                 "UPDATE signup_requests SET failed_attempts = failed_attempts + 1 WHERE id = ?")
                .bind(1, otp_id)
                .run();
            return Reply::refusal(row.integer(1) + 1 >= kSignupCodeMaxFailures ? "too_many_attempts"
                                                                               : "otp_mismatch");
        }

        const NewOrganisation org{row.text(3), row.text(4), row.text(8),
                                  row.text(5), row.text(6), row.text(7)};
        auto party = create_organisation(c, org, services.clock);
        if (!party) return Reply::refusal(party.failure().word);
        c.prepare("DELETE FROM signup_requests WHERE id = ?").bind(1, otp_id).run();
        Reply reply = Reply::ok(party_answer(*party));
        reply.cookies.push_back(services.sessions.open(c, party->id));
        return reply;
    });
}

}  // namespace meridel::platform
