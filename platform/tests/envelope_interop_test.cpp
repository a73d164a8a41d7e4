/*
 * Checks that the platform and the portal agree on the envelope format, using fixture files from
 * one folder. Sealed requests are opened through a KeyRing that holds the private test key, while
 * answers are parsed and decrypted directly with the content key stored beside them. Every
 * decrypted body is compared as parsed JSON, so spacing and field order do not matter.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/data_folder.hpp"
#include "core/base64url.hpp"
#include "crypto/aes_gcm.hpp"
#include "envelope/envelope_format.hpp"
#include "envelope/key_ring.hpp"
#include "http/json_fields.hpp"

namespace meridel::platform {
namespace {

const std::filesystem::path kFixtures = MERIDEL_ENVELOPE_FIXTURES;

// Gives JSON null both for a file that cannot be read and for text that does not parse. Callers
// that loop must rule out null first, because a loop over null runs zero times and would pass.
nlohmann::json read_json(const std::string& name) {
    auto text = read_file(kFixtures / name);
    if (!text) return nullptr;
    return parse_json(*text).value_or(nullptr);
}

TEST(EnvelopeInterop, ThePublishedTestKeyIsThePrivateKeysHalf) {
    auto key = RsaKey::from_private_pem(*read_file(kFixtures / "test-key.pem"));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->public_jwk(std::string(kEnvelopeKeyId)), read_json("test-key.jwk.json"));
}

TEST(EnvelopeInterop, OpensEveryRequestThePortalSealed) {
    const auto cases = read_json("portal-requests.json");
    if (cases.is_null()) GTEST_SKIP() << "portal-requests.json is written by the portal's tests";
    KeyRing keys;
    keys.add(std::string(kEnvelopeKeyId),
             *RsaKey::from_private_pem(*read_file(kFixtures / "test-key.pem")));
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        const std::string name = c.at("name");
        const std::string text = c.at("envelope");
        auto opened = keys.open_request(text);
        ASSERT_TRUE(opened) << name << ": " << opened.failure().detail;
        EXPECT_EQ(opened->kid, c.at("kid").get<std::string>()) << name;
        // An RSA-2048 ciphertext is as long as the modulus, 2048 / 8 = 256 bytes.
        EXPECT_EQ(parse_request_envelope(*base64url_decode(text))->wrapped_key.size(), 256u)
            << name;
        EXPECT_EQ(parse_json(to_text(opened->body)), c.at("body")) << name;
        if (c.at("body") == nlohmann::json::object()) {
            // The size also pins the portal's spelling: a body of "{ }" would pass the JSON
            // comparison but make the envelope longer.
            EXPECT_EQ(text.size(), 420u) << name;
        }
    }
}

TEST(EnvelopeInterop, AnswerFixturesOpenUnderTheirContentKeys) {
    const auto cases = read_json("platform-answers.json");
    ASSERT_FALSE(cases.is_null());
    for (const auto& c : cases) {
        auto envelope =
            parse_answer_envelope(*base64url_decode(c.at("envelope").get<std::string>()));
        ASSERT_TRUE(envelope) << c.at("name");
        auto plain = aes_gcm_decrypt(*base64url_decode(c.at("content_key").get<std::string>()),
                                     envelope->iv, envelope->ciphertext);
        ASSERT_TRUE(plain) << c.at("name");
        EXPECT_EQ(parse_json(to_text(*plain)), c.at("answer")) << c.at("name");
    }
}

}  // namespace
}  // namespace meridel::platform
