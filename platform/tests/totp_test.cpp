/*
 * Pins one-time codes to published vectors, then checks which codes the verifier accepts, how
 * secrets and otpauth addresses are written, and the shape of the QR image. The verification cases
 * take their codes from totp_code itself, so they mean little unless the vector tests pass. The QR
 * test reads the PNG header back through png_of and big_endian.
 */
#include "identity/totp.hpp"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "identity/qr_code.hpp"

namespace meridel::platform::identity {
namespace {

const Bytes kRfcKey = to_bytes("12345678901234567890");

// Time 59 falls in step 59 / 30 = 1, so the last six digits of its code, 287082, equal the
// six-digit code for counter 1 in the next test.
TEST(Totp, MatchesTheRfc6238Sha1Vectors) {
    const struct {
        std::int64_t time;
        const char* code;
    } vectors[] = {
        {59, "94287082"},         {1111111109, "07081804"}, {1111111111, "14050471"},
        {1234567890, "89005924"}, {2000000000, "69279037"}, {20000000000, "65353130"},
    };
    for (const auto& v : vectors) EXPECT_EQ(totp_code(kRfcKey, v.time, 8), v.code) << v.time;
}

TEST(Totp, MatchesTheRfc4226SixDigitVectors) {
    const char* codes[] = {"755224", "287082", "359152", "969429", "338314",
                           "254676", "287922", "162583", "399871", "520489"};
    for (std::uint64_t counter = 0; counter < 10; ++counter) {
        EXPECT_EQ(hotp_code(kRfcKey, counter), codes[counter]) << counter;
    }
}

TEST(Totp, AcceptsOneStepEitherSideOnceAndRefusesEverythingElse) {
    const std::int64_t now = 1'700'000'015;  // in the middle of its step
    const std::int64_t step = totp_step(now);
    const auto code_at = [&](std::int64_t offset) {
        return totp_code(kRfcKey, now + offset * kTotpStepSeconds);
    };
    const struct {
        const char* name;
        std::string code;
        // The step of the code accepted last; a code passes only if its step is later. With step
        // here, the codes of step - 1 and step are refused while step + 1 is accepted.
        std::optional<std::int64_t> last_used;
        // The step the code belongs to, not the step of now, so it can serve as the next
        // last_used; nullopt stands for a refusal.
        std::optional<std::int64_t> accepted_step;
    } cases[] = {
        {"the current code", code_at(0), std::nullopt, step},
        {"the previous step's code", code_at(-1), std::nullopt, step - 1},
        {"the next step's code", code_at(1), std::nullopt, step + 1},
        {"two steps old", code_at(-2), std::nullopt, std::nullopt},
        {"two steps ahead", code_at(2), std::nullopt, std::nullopt},
        {"the current code again", code_at(0), step, std::nullopt},
        {"an older code after a newer one", code_at(-1), step, std::nullopt},
        {"the next code after the current one", code_at(1), step, step + 1},
        {"five digits", code_at(0).substr(1), std::nullopt, std::nullopt},
        {"seven digits", code_at(0) + "0", std::nullopt, std::nullopt},
        {"letters", "12a456", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verify_totp(kRfcKey, c.code, now, c.last_used), c.accepted_step) << c.name;
    }
    // Another secret's code is not this one's.
    EXPECT_FALSE(verify_totp(new_totp_secret(), code_at(0), now, std::nullopt).has_value());
}

TEST(Totp, SecretsTravelAsBase32) {
    const struct {
        const char* bytes;
        const char* text;
    } vectors[] = {{"", ""},
                   {"f", "MY"},
                   {"fo", "MZXQ"},
                   {"foo", "MZXW6"},
                   {"foob", "MZXW6YQ"},
                   {"fooba", "MZXW6YTB"},
                   {"foobar", "MZXW6YTBOI"}};
    for (const auto& v : vectors) {
        EXPECT_EQ(base32_encode(to_bytes(v.bytes)), v.text);
        EXPECT_EQ(base32_decode(v.text), to_bytes(v.bytes));
    }
    // Decoding accepts lower case, spaces and trailing padding, although encoding writes none of
    // them; the digit 1 is outside the base32 alphabet.
    EXPECT_EQ(base32_decode("mzxw 6ytb oi=="), to_bytes("foobar"));
    EXPECT_FALSE(base32_decode("MZXW1").has_value());

    const Bytes secret = new_totp_secret();
    EXPECT_EQ(secret.size(), 20u);
    EXPECT_EQ(base32_encode(secret).size(), 32u);
    EXPECT_NE(secret, new_totp_secret());
}

TEST(Totp, OtpauthAddressNamesIssuerAccountAndParameters) {
    EXPECT_EQ(otpauth_uri("Ostrel ZeruZO", "ada+ops@example.com", "JBFHX9CSUMMI2IFV"),
              "otpauth://totp/Ostrel%20ZeruZO:ada%2Bops%40example.com?secret=JBFHX9CSUMMI2IFV"
              "&issuer=Ostrel%20ZeruZO&algorithm=SHA1&digits=6&period=30");
}

Bytes png_of(const std::string& data_uri) {
    const std::string prefix = "data:image/png;base64,";
    EXPECT_TRUE(data_uri.starts_with(prefix));
    const std::string base64 = data_uri.substr(prefix.size());
    Bytes bytes(base64.size());
    // EVP_DecodeBlock counts padding as zero bytes, so up to two may trail the image. It answers
    // -1 on malformed text, which max turns into an empty result instead of a huge resize.
    const int length =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                        static_cast<int>(base64.size()));
    EXPECT_GT(length, 0);
    bytes.resize(static_cast<std::size_t>(std::max(length, 0)));
    return bytes;
}

// Needs four bytes from at onward and checks no bounds; the bytes 0, 0, 1, 44 give 256 + 44 = 300.
std::uint32_t big_endian(const Bytes& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

TEST(QrCode, IsASquareGreyPngOfWholeModulesWithAQuietZone) {
    const auto uri = qr_png_data_uri(
        otpauth_uri("Ostrel ZeruZO", "ada@example.com", base32_encode(new_totp_secret())), 6);
    ASSERT_TRUE(uri) << uri.failure().detail;
    const Bytes png = png_of(*uri);
    // The 8-byte signature and the 25-byte IHDR chunk make 33 bytes, with the width at offset 16
    // and the height at 20, so the header reads below stay in range.
    ASSERT_GT(png.size(), 33u);
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    const std::uint32_t width = big_endian(png, 16);
    EXPECT_EQ(width, big_endian(png, 20));
    ASSERT_EQ(width % 6, 0u);
    // A module is 6 pixels wide and a quiet zone of 4 modules lies on either side: 21 modules give
    // (21 + 8) × 6 = 174 pixels, and 174 / 6 - 8 is 21 again.
    const std::uint32_t modules = width / 6 - 8;
    EXPECT_GE(modules, 21u);
    EXPECT_EQ((modules - 21) % 4, 0u) << "a QR code is 21 + 4 × (version − 1) modules wide";

    EXPECT_EQ(qr_png_data_uri(std::string(5000, 'x')).failure().word, "qr_failed");
}

}  // namespace
}  // namespace meridel::platform::identity
