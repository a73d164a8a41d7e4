/*
 * Tests the team provisioning endpoint over HTTPS against a fresh platform, once for each storage
 * backend. SetUp writes two organisations straight into the database, signs in their
 * administrators through the login endpoint and inserts an order and a grant for each. The tests
 * then post sealed bodies built by member(), changing single fields, and check the JSON answers,
 * the table row counts and the mail in the outbox. Within a test the steps share one database, so
 * later expectations build on earlier requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "billing/codes.hpp"
#include "crypto/password_hash.hpp"
#include "identity/accounts.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform::identity {
namespace {

const std::string kLogin = "/api/zeruzo/api/v1/auth/login";
const std::string kProvision = "/api/zeruzo/api/v1/team/provision";
// Drawn from the portal's generator alphabet, "=" and "+" included.
constexpr const char* kGeneratedPassword = "Xq7=mP+v9kLr2#wa";

// The password is kept in plain text because signing in needs it; the database is given only its
// hash.
struct Account {
    std::string organisation;
    std::string email;
    std::string password;
};

// The party and tenant ids come from the login answer, while the code is drawn here and stored
// with the grant.
struct Organisation {
    Account admin;
    std::string party_id;
    std::string tenant_id;
    std::string code;  // of its subscription to "zorvhealth"
};

/// Two organisations, each with a signed-in root administrator and one subscription.
class TeamProvision : public testing::OnEachStorage {
  protected:
    // Each administrator signs in on a client of its own, so the two session cookies stay apart
    // and a test chooses who is asking by choosing the client.
    void SetUp() override {
        const std::vector<Account> seeded = {organisation_of("Acme", "acme.test"),
                                             organisation_of("Globex", "globex.test")};
        ours = organisation(client, seeded[0]);
        theirs = organisation(their_client, seeded[1]);
    }

    /// A new organisation whose root administrator is "ada@" its domain.
    Account organisation_of(const std::string& name, const std::string& domain) {
        const std::string email = "ada@" + domain;
        const std::string password = "Corr3ct-Horse!";
        const auto hash = hash_password(password);
        const auto created = platform.platform().database().with([&](const Connection& c) {
            return create_organisation(c, {name, domain, "Germany", email, "Ada Lovelace", *hash},
                                       platform.clock());
        });
        // The ASSERT macros need a function that returns void, so a failure here is only recorded
        // and the set-up goes on to the sign-in.
        EXPECT_TRUE(created) << created.failure().detail;
        return {name, email, password};
    }

    // Signs `as` in and then gives the organisation its subscription. The client keeps the session
    // cookie, which the later provisioning requests depend on.
    Organisation organisation(testing::PortalClient& as, const Account& admin) {
        const auto party =
            as.sealed_post(kLogin, {{"email", admin.email}, {"password", admin.password}}).json;
        // at() throws when a field is absent, so a refused login ends the set-up here instead of
        // producing rows with empty ids.
        Organisation org{admin, party.at("party_id"), party.at("tenant_id"),
                         billing::new_subscription_code()};
        // The grant a checkout would have made.
        platform.platform().database().with([&](const Connection& c) {
            // Deriving the ids from the tenant keeps the two organisations' rows from clashing,
            // and the grant below names its order by this same id.
            const std::string order = "order-" + org.tenant_id;
            c.prepare(
                 "INSERT INTO orders (id, party_id, tenant_id, payment_ref, status, billing_cycle, "
                 "payment_method, billing_email, company_name, country, monthly_subtotal, "
                 "discount, total_today, created_at) VALUES (?, ?, ?, ?, 'invoiced', 'monthly', "
                 "'invoice', ?, 'Org', 'DE', 36, 0, 36, 0)")
                .bind(1, order)
                .bind(2, org.party_id)
                .bind(3, org.tenant_id)
                .bind(4, "PAY-" + org.tenant_id)
                .bind(5, admin.email)
                .run();
            // The product must match the one member() sends, and the 3 seats are what the seat
            // test counts against.
            c.prepare(
                 "INSERT INTO grants (id, order_id, position, party_id, tenant_id, product_id, "
                 "plan_id, seats, subscription_code, start_date, end_date, billing_cycle, "
                 "auto_renewal, created_at) VALUES (?, ?, 0, ?, ?, 'zorvhealth', 'team', 3, ?, "
                 "'2025-06-01', '2025-07-01', 'monthly', 1, 0)")
                .bind(1, "grant-" + org.tenant_id)
                .bind(2, order)
                .bind(3, org.party_id)
                .bind(4, org.tenant_id)
                .bind(5, org.code)
                .run();
        });
        return org;
    }

    // A request that should succeed for our organisation, so a test that changes one field can put
    // a refusal down to that field. It reads `ours` and is therefore usable only after SetUp has
    // filled it.
    nlohmann::json member(const std::string& email, const std::string& role = "org_admin") const {
        return {{"admin_party_id", ours.party_id}, {"product_id", "zorvhealth"},
                {"subscription_code", ours.code},  {"first_name", "Grace"},
                {"last_name", "Hopper"},           {"email", email},
                {"password", kGeneratedPassword},  {"role", role}};
    }

    // Declared before the clients because they are built from it; members are destroyed in reverse
    // order, so it also outlives them.
    testing::TestPlatform platform{GetParam()};
    testing::PortalClient client{platform};
    testing::PortalClient their_client{platform};
    Organisation ours;
    Organisation theirs;
};

TEST_P(TeamProvision, RefusesCodesProductsAndAddressesThatAreNotTheOrganisations) {
    const auto with = [&](const char* field, const std::string& value) {
        auto body = member("grace@" + ours.admin.email.substr(ours.admin.email.find('@') + 1));
        body[field] = value;
        return body;
    };
    const struct {
        const char* name;
        nlohmann::json body;
        const char* error;
    } cases[] = {
        {"an unknown code", with("subscription_code", billing::new_subscription_code()),
         "unknown_subscription"},
        {"another organisation's code", with("subscription_code", theirs.code),
         "unknown_subscription"},
        {"a product the subscription is not for", with("product_id", "zorvmail"),
         "product_mismatch"},
        // Another organisation's address reads like any address that cannot be used.
        {"an identity of another organisation", with("email", theirs.admin.email),
         "email_unavailable"},
        {"a malformed address", with("email", "grace.hopper"), "email_unavailable"},
        {"a password outside the sign-up policy", with("password", "weakpassword"),
         "password_policy"},
    };
    // Comparing the whole JSON means an extra field in a refusal fails too. An unknown code and
    // another organisation's code must read the same, so the answer does not reveal that the code
    // exists.
    for (const auto& c : cases) {
        EXPECT_EQ(client.sealed_post(kProvision, c.body).json, nlohmann::json({{"error", c.error}}))
            << c.name;
    }
    EXPECT_EQ(platform.count("product_roles"), 0);
}

TEST_P(TeamProvision, CreatesTheIdentityOnceAndReportsWhatItAlreadyHeld) {
    const std::string email = "grace.hopper@elsewhere.example";
    const auto created =
        client.sealed_post(kProvision, member("  Grace.Hopper@Elsewhere.example "));
    EXPECT_EQ(created.json.at("ok"), true);
    EXPECT_EQ(created.json.at("email"), email);
    EXPECT_EQ(created.json.at("tenant_id"), ours.tenant_id);
    EXPECT_EQ(created.json.at("display_name"), "Grace Hopper");
    EXPECT_EQ(created.json.at("role"), "org_admin");
    EXPECT_EQ(created.json.at("existed"), false);
    EXPECT_EQ(created.json.at("role_assigned"), true);
    const auto invited = client.mail_to(email);
    ASSERT_EQ(invited.size(), 1U) << "the invitation";
    const std::string invitation = invited[0].at("body");
    EXPECT_NE(invitation.find("Sign in at https://"), std::string::npos) << invitation;
    EXPECT_NE(invitation.find("with " + email), std::string::npos) << invitation;
    EXPECT_EQ(invitation.find(kGeneratedPassword), std::string::npos) << "no password by mail";

    // The person signs in with the password they were given, as an ordinary member.
    testing::PortalClient person(platform);
    const auto signed_in =
        person.sealed_post(kLogin, {{"email", email}, {"password", kGeneratedPassword}}).json;
    EXPECT_EQ(signed_in.at("party_id"), created.json.at("party_id"));
    // "org_admin" is a role in the product; it does not make the person an administrator of the
    // organisation.
    EXPECT_EQ(signed_in.at("is_admin"), false);

    // The order matters, as each entry meets the role the one before it left: org_admin again
    // changes nothing, member is a change, and the last entry repeats member.
    const struct {
        const char* name;
        const char* role;
        const char* password;
        bool role_assigned;
    } again[] = {
        {"the same role again", "org_admin", kGeneratedPassword, false},
        {"another role", "member", kGeneratedPassword, true},
        // An existing identity keeps its password, so a new one is neither checked nor taken.
        {"with another password", "member", "weak", false},
    };
    for (const auto& a : again) {
        auto body = member(email, a.role);
        body["password"] = a.password;
        const auto answer = client.sealed_post(kProvision, body).json;
        EXPECT_EQ(answer.at("existed"), true) << a.name;
        EXPECT_EQ(answer.at("party_id"), created.json.at("party_id")) << a.name;
        EXPECT_EQ(answer.at("role_assigned"), a.role_assigned) << a.name;
    }
    // The first password must still sign in after the last entry sent "weak".
    EXPECT_EQ(person.sealed_post(kLogin, {{"email", email}, {"password", kGeneratedPassword}})
                  .json.at("party_id"),
              created.json.at("party_id"));
    // Four successful requests leave one row, because a changed role replaces the old one.
    EXPECT_EQ(platform.count("product_roles"), 1);
    EXPECT_EQ(client.mail_to(email).size(), 2U) << "one more mail, for the changed role only";
}

TEST_P(TeamProvision, EachPersonTakesOneSeatAndAFullSubscriptionTakesNoMore) {
    // Three people fill the three seats, so the fourth is refused. The next two already hold seats
    // and pass, while the fifth is new and is refused whatever the role. A null error marks a step
    // that must succeed.
    const struct {
        const char* email;
        const char* role;
        const char* error;
    } steps[] = {
        {"first@elsewhere.example", "org_admin", nullptr},
        {"second@elsewhere.example", "member", nullptr},
        {"third@elsewhere.example", "member", nullptr},
        {"fourth@elsewhere.example", "member", "seats_full"},
        // Someone who holds a seat keeps it when their role changes.
        {"second@elsewhere.example", "org_admin", nullptr},
        {"first@elsewhere.example", "org_admin", nullptr},
        {"fifth@elsewhere.example", "org_admin", "seats_full"},
    };
    for (const auto& step : steps) {
        const auto answer = client.sealed_post(kProvision, member(step.email, step.role)).json;
        if (step.error) {
            EXPECT_EQ(answer, nlohmann::json({{"error", step.error}})) << step.email;
        } else {
            // value() yields false when "ok" is absent, so a refusal fails this check and prints
            // the answer instead of throwing.
            EXPECT_EQ(answer.value("ok", false), true) << step.email << ' ' << answer;
        }
    }
    EXPECT_EQ(platform.count("product_roles"), 3);
    // The two administrators plus the three seated people make five.
    EXPECT_EQ(platform.count("parties"), 2 + 3) << "no identity is made for a refused person";
}

TEST_P(TeamProvision, OnlyTheOrganisationsRootAdministratorProvisions) {
    const auto body = member("ada.member@elsewhere.example");
    const auto parties = platform.count("parties");
    testing::PortalClient stranger(platform);
    EXPECT_EQ(stranger.sealed_post(kProvision, body).status, 401);
    // This session is valid, but the body names our administrator's party, hence 403 where the
    // stranger without a session gets 401.
    EXPECT_EQ(their_client.sealed_post(kProvision, body).status, 403) << "another party";

    // A provisioned product admin is no root administrator.
    ASSERT_EQ(client.sealed_post(kProvision, body).json.at("ok"), true);
    testing::PortalClient member_client(platform);
    const std::string member_party =
        member_client
            .sealed_post(kLogin, {{"email", "ada.member@elsewhere.example"},
                                  {"password", kGeneratedPassword}})
            .json.at("party_id");
    auto by_member = member("someone.else@elsewhere.example");
    // Naming the member's own party makes body and session agree, so the 403 comes from the
    // member's standing and not from a mismatch.
    by_member["admin_party_id"] = member_party;
    EXPECT_EQ(member_client.sealed_post(kProvision, by_member).status, 403);
    EXPECT_EQ(platform.count("parties"), parties + 1);
}

// TEST_P tests run only through this line. The leading :: is needed to reach GoogleTest, because
// plain `testing` here finds the platform's own namespace of that name.
INSTANTIATE_TEST_SUITE_P(Storage, TeamProvision, ::testing::ValuesIn(testing::every_storage()),
                         testing::storage_name);

}  // namespace
}  // namespace meridel::platform::identity
