/*
 * Tests the envelope from its byte layout up to a full exchange: a request is sealed with the
 * public half of an RSA key, opened by a KeyRing, and answered under the content key that came
 * inside it. One key pair serves the whole fixture, and each ring is built anew from it. The
 * remaining tests damage valid envelopes, push the builders past their field limits and check the
 * base64url text form.
 */
#include <gtest/gtest.h>

#include "core/base64url.hpp"
#include "core/random.hpp"
#include "crypto/aes_gcm.hpp"
#include "envelope/envelope_format.hpp"
#include "envelope/key_ring.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

const std::string kKid(kEnvelopeKeyId);

class EnvelopeTest : public ::testing::Test {
  protected:
    // Generating an RSA key is slow, so it is done once for the suite; key_ is valid only between
    // this call and TearDownTestSuite.
    static void SetUpTestSuite() { key_ = new RsaKey(*RsaKey::generate(2048)); }
    static void TearDownTestSuite() { delete key_; }

    // Goes through PEM to give the ring a key of its own, leaving key_ available for sealing.
    KeyRing ring() const {
        KeyRing keys;
        keys.add(kKid, *RsaKey::from_private_pem(key_->private_pem()));
        return keys;
    }
    static RsaKey* key_;
};

RsaKey* EnvelopeTest::key_ = nullptr;

TEST_F(EnvelopeTest, EmptyObjectGivesTheDocumentedSizes) {
    const auto [text, content_key] = testing::seal_request(*key_, kKid, "{}");
    // Magic 4, version 1, key id length 1, key id 21, wrapped key length 2, wrapped key 256, iv
    // 12, body 2 and tag 16 make 315 bytes. That divides by 3, so the text is 315 / 3 * 4 = 420
    // characters.
    EXPECT_EQ(text.size(), 420u);
    EXPECT_EQ(base64url_decode(text)->size(), 315u);
    EXPECT_EQ(text.find_first_of("=+/"), std::string::npos);

    // An answer carries no wrapped key, since the asker already holds the content key: 4 + 1 + 1 +
    // 21 + 12 + 16 = 55.
    auto answer = KeyRing::seal_answer(kKid, content_key, "{}");
    // 55 bytes of overhead beyond the 2-byte body.
    EXPECT_EQ(base64url_decode(*answer)->size(), 57u);
}

TEST_F(EnvelopeTest, OpensWhatThePortalSealsAndAnswersUnderTheSameContentKey) {
    const auto [text, content_key] = testing::seal_request(*key_, kKid, R"({"name":"Zoë"})");
    auto opened = ring().open_request(text);
    ASSERT_TRUE(opened) << opened.failure().detail;
    EXPECT_EQ(to_text(opened->body), R"({"name":"Zoë"})");
    EXPECT_EQ(opened->content_key, content_key);

    auto sealed = KeyRing::seal_answer(kKid, opened->content_key, R"({"ok":true})");
    auto answer = parse_answer_envelope(*base64url_decode(*sealed));
    ASSERT_TRUE(answer);
    // Decrypts with the sealer's own copy of the key, as the portal would, not with the one the
    // ring recovered.
    EXPECT_EQ(to_text(*aes_gcm_decrypt(content_key, answer->iv, answer->ciphertext)),
              R"({"ok":true})");
}

TEST_F(EnvelopeTest, RefusesDamagedEnvelopesWithAWord) {
    const auto [good, content_key] = testing::seal_request(*key_, kKid, "{}");
    Bytes bytes = *base64url_decode(good);
    // Applies one change to a fresh copy, so that each case has a single fault.
    const auto with = [&](auto change) {
        Bytes copy = bytes;
        change(copy);
        return base64url_encode(copy);
    };
    // Sealed with the same RSA key, so the id alone is what the ring can object to.
    const std::string other_kid = testing::seal_request(*key_, "another-key", "{}").first;
    struct Case {
        const char* name;
        std::string text;
        const char* word;
    };
    // Offsets follow the layout: the id starts at byte 6 and is 21 long, so byte 27 is the high
    // byte of the wrapped key length. Setting it to 0xFF turns 256 into 65280. Cutting 18 bytes
    // removes the 2-byte ciphertext and its 16-byte tag.
    const Case cases[] = {
        {"not base64url", "!!!", "bad_envelope"},
        {"length 1 mod 4", "WlYxA", "bad_envelope"},
        {"shorter than the magic", "WlY", "bad_envelope"},
        {"wrong magic", with([](Bytes& b) { b[0] = 'X'; }), "bad_envelope"},
        {"version 2", with([](Bytes& b) { b[4] = 2; }), "bad_envelope"},
        {"key id longer than the rest", with([](Bytes& b) { b.resize(20); }), "bad_envelope"},
        {"wrapped key length past the end", with([](Bytes& b) { b[6 + 21] = 0xFF; }),
         "bad_envelope"},
        {"tampered ciphertext", with([](Bytes& b) { b.back() ^= 1; }), "bad_envelope"},
        {"tampered wrapped key", with([](Bytes& b) { b[6 + 21 + 2 + 10] ^= 1; }), "bad_envelope"},
        {"no tag", with([](Bytes& b) { b.resize(b.size() - 18); }), "bad_envelope"},
        {"unknown key id", other_kid, "unknown_key"},
    };
    const KeyRing keys = ring();
    for (const auto& c : cases) {
        auto opened = keys.open_request(c.text);
        ASSERT_FALSE(opened) << c.name;
        EXPECT_EQ(opened.failure().word, c.word) << c.name;
    }
}

TEST_F(EnvelopeTest, BuilderEnforcesFieldLimits) {
    const Bytes iv(12, 0);
    // The id's length is stored in one byte and the wrapped key's in two, hence the limits of 255
    // and 65535.
    EXPECT_TRUE(build_request_envelope({std::string(255, 'k'), {}, iv, {}}));
    EXPECT_EQ(build_request_envelope({std::string(256, 'k'), {}, iv, {}}).failure().detail,
              "kid too long");
    EXPECT_EQ(build_request_envelope({"k", Bytes(65536, 0), iv, {}}).failure().detail,
              "enc_key too long");
    EXPECT_EQ(build_answer_envelope({"k", Bytes(11, 0), {}}).failure().detail,
              "iv must be 12 bytes");

    // An empty key id puts the wrapped-key length right after kid_len.
    auto empty_kid = build_request_envelope({"", Bytes(256, 7), iv, Bytes(16, 0)});
    EXPECT_EQ((*empty_kid)[5], 0);
    // 256 is 0x0100, stored high byte first.
    EXPECT_EQ((*empty_kid)[6], 1);
    EXPECT_EQ((*empty_kid)[7], 0);
}

TEST(Base64Url, RoundTripsEveryLengthAndRefusesImpossibleOnes) {
    for (std::size_t length = 0; length < 10; ++length) {
        const Bytes bytes = random_bytes(length);
        const std::string text = base64url_encode(bytes);
        // One leftover character carries 6 bits, too few for a byte, so no encoding has a length
        // of 1 mod 4.
        EXPECT_NE(text.size() % 4, 1u);
        EXPECT_EQ(*base64url_decode(text), bytes);
        // The outer % 4 turns a padding of 4 into none when the length is already a multiple of 4.
        EXPECT_EQ(*base64url_decode(text + std::string((4 - text.size() % 4) % 4, '=')), bytes);
    }
    EXPECT_FALSE(base64url_decode("abcde"));
    EXPECT_FALSE(base64url_decode("ab+/"));
}

}  // namespace
}  // namespace meridel::platform
