/*
 * Sends the platform requests that are wrong in one way or another and checks both the refusal and
 * that no rows were added or removed. The tests go from the inside out: properly sealed bodies
 * with bad contents, bodies that are no envelope, sealed reads with bad key headers, and plain
 * reads without their parameter. The two tests that post take counts() before and after, so a
 * request that is refused but still leaves a row behind fails them.
 */
#include <gtest/gtest.h>

#include "envelope/key_ring.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

const std::string kIdentity = "/api/zeruzo/api/v1/";
// The tables whose row numbers must stay put while bad requests are refused. A table missing from
// this list is not watched by counts().
const char* const kTables[] = {"tenants",   "parties",      "signup_requests", "sessions",
                               "operators", "admin_tokens", "outbox"};

class BadInput : public ::testing::Test {
  protected:
    testing::TestPlatform platform;
    testing::PortalClient client{platform};

    // One row count per entry of kTables, in that order, so two results can be compared as whole
    // vectors.
    std::vector<std::int64_t> counts() {
        std::vector<std::int64_t> all;
        for (const char* table : kTables) all.push_back(platform.count(table));
        return all;
    }
};

// The base body for the sign-up cases. They change or drop one field of it at a time, so a refusal
// points at that field.
const nlohmann::json kApplication = {{"organisation_name", "Acme Rockets"},
                                     {"organisation_domain", "acme.example"},
                                     {"admin_email", "wile@acme.example"},
                                     {"admin_name", "Wile"},
                                     {"password", "Qz7!mnbvcx"},
                                     {"country_code", "India"},
                                     {"alt_email", ""},
                                     {"mailbox_live", true}};

// Takes the body by value, so the shared constant it is called with stays as it was for the next
// case.
nlohmann::json with(nlohmann::json body, const std::string& field, const nlohmann::json& value) {
    body[field] = value;
    return body;
}

nlohmann::json without(nlohmann::json body, const std::string& field) {
    body.erase(field);
    return body;
}

TEST_F(BadInput, SealedBodiesWithMissingOrMistypedFieldsChangeNothing) {
    struct Case {
        std::string path;
        nlohmann::json body;
    };
    const nlohmann::json login = {{"email", "a@b.example"}, {"password", "x"}};
    // Two sorts of fault are mixed here: wrong JSON types, such as the number 123456 where a code
    // is sent as text, and well-typed values that break a rule, such as an administrator's address
    // outside acme.example.
    std::vector<Case> cases = {
        {"auth/login", without(login, "email")},
        {"auth/login", without(login, "password")},
        {"auth/login", with(login, "email", 42)},
        {"auth/login", with(login, "password", nullptr)},
        {"auth/login", with(login, "email", std::string(400, 'a'))},
        {"signup/verify-otp", {{"otp_id", "otp-1"}}},
        {"signup/verify-otp", {{"otp_id", "otp-1"}, {"code", 123456}}},
        {"signup/verify-otp", {{"otp_id", nlohmann::json::array()}, {"code", "123456"}}},
        {"signup/request-otp", with(kApplication, "mailbox_live", "yes")},
        {"signup/request-otp", with(kApplication, "organisation_domain", "not a domain")},
        {"signup/request-otp", with(kApplication, "admin_email", "wile@elsewhere.example")},
        {"signup/request-otp", with(kApplication, "organisation_name", " x ")},
        {"signup/request-otp", with(kApplication, "password", 12345678)},
    };
    for (const char* field : {"organisation_name", "organisation_domain", "admin_email",
                              "admin_name", "password", "country_code", "mailbox_live"}) {
        // alt_email is not among the fields dropped here, so this loop says nothing about a body
        // without it.
        cases.push_back({"signup/request-otp", without(kApplication, field)});
    }
    const auto before = counts();
    for (const auto& c : cases) {
        const auto answer = client.sealed_post(kIdentity + c.path, c.body);
        EXPECT_EQ(answer.status, 400) << c.path << ' ' << c.body;
        // The whole answer is compared, so it may not carry extra detail such as the name of the
        // offending field.
        EXPECT_EQ(answer.json, nlohmann::json({{"error", "invalid_request"}}))
            << c.path << ' ' << c.body;
    }
    for (const char* path :
         {"/api/zeruzo/api/v1/auth/login", "/api/zizovirured/api/v1/admin/login"}) {
        // Valid JSON that is no object at all: a handler that looked up a field without checking
        // the type first would fail on these.
        for (const auto& body :
             {nlohmann::json::array(), nlohmann::json("text"), nlohmann::json(1)}) {
            EXPECT_EQ(client.sealed_post(path, body).status, 400) << path << ' ' << body;
        }
        EXPECT_EQ(client.sealed_post(path, {{"email", true}, {"password", "x"}}).status, 400)
            << path;
    }
    EXPECT_EQ(counts(), before);
}

TEST_F(BadInput, BodiesThatAreNoEnvelopeAreRefusedBeforeAnyRoute) {
    const std::string sealed = "application/meridel-sealed; v=1";
    struct Case {
        const char* name;
        std::string body;
        std::string type;
        int status;
        const char* word;
    };
    // The expected words tell the stages apart: the media type decides the first case, the
    // envelope the next two, and the size the last, where 70 * 1024 = 71680 characters give 413
    // and not bad_envelope.
    const Case cases[] = {
        {"plain JSON", R"({"email":"a@b.example","password":"x"})", "application/json", 415,
         "unsupported_media_type"},
        {"empty body", "", sealed, 400, "bad_envelope"},
        {"garbage", "not an envelope at all", sealed, 400, "bad_envelope"},
        {"oversized", std::string(70 * 1024, 'A'), sealed, 413, "payload_too_large"},
    };
    const auto before = counts();
    // The same answers are expected on three different routes, which is what shows that the
    // refusal does not depend on the route.
    for (const char* path : {"auth/login", "signup/request-otp", "signup/verify-otp"}) {
        for (const auto& c : cases) {
            const auto answer = client.post_raw(kIdentity + path, c.body, c.type);
            EXPECT_EQ(answer.status, c.status) << path << ' ' << c.name;
            EXPECT_EQ(answer.json.value("error", ""), c.word) << path << ' ' << c.name;
        }
    }
    EXPECT_EQ(counts(), before);
}

TEST_F(BadInput, SealedReadsNeedAContentKeyTheRingCanUnwrap) {
    const std::string products = "/api/dodivezore/api/v1/products";
    // The good read comes first, so the refusals below can be put down to the changed or absent
    // headers and not to the path.
    const auto ok = client.sealed_get(products);
    EXPECT_EQ(ok.status, 200);
    EXPECT_FALSE(ok.json.at("products").empty()) << "opened with the request's content key";

    // The same path read without sealing is expected to fail, since the request then brings no
    // content key to seal the answer with.
    EXPECT_EQ(client.get(products).status, 400);
    EXPECT_EQ(client.sealed_get(products, {{"X-Meridel-EncKey", "AAAA"}}).status, 400);
    EXPECT_EQ(client.sealed_get(products, {{"X-Meridel-Kid", "other"}}).json.value("error", ""),
              "unknown_key");
}

TEST_F(BadInput, PlainReadsWithoutTheirParameterAreRefused) {
    for (const char* path : {"orgs/name-availability", "orgs/domain-availability"}) {
        EXPECT_EQ(client.get(kIdentity + path).status, 400) << path;
    }
    // Without a session the profile answers 401 before its query is looked at.
    EXPECT_EQ(client.get("/api/zizovirured/api/v1/me").status, 401);
    // Only the error word is checked here, not the status.
    EXPECT_EQ(client.get("/api/zeruzo/api/v1/no-such-endpoint").json.value("error", ""),
              "not_found");
}

}  // namespace
}  // namespace meridel::platform
