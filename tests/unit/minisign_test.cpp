// Verifying update packages against signatures that Debian's minisign makes in the test, in both
// of its forms: over the file itself ("Ed") and over its BLAKE2b-512 digest ("ED").
#include "updater/minisign.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <array>
#include <string>

#include "minisign_keys.h"

namespace meridel::desktop {
namespace {

using testing_support::MinisignKeys;

// The span only points into the string, so the string must outlive it and stay unmodified while
// the span is used.
std::span<const unsigned char> bytes_of(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// The length from sodium includes the terminating zero: 3 bytes of input give 5, of which 4
// characters remain after pop_back. Without that removal the zero would become part of the text
// under test.
std::string base64(const std::string& text) {
    std::string encoded(sodium_base64_encoded_len(text.size(), sodium_base64_VARIANT_ORIGINAL),
                        '\0');
    sodium_bin2base64(encoded.data(), encoded.size(),
                      reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    encoded.pop_back();  // the terminating zero
    return encoded;
}

// The key text and signature text as configured and served, verified against `data`.
Status verify(const std::string& key_text, const std::string& signature_text,
              const std::string& data) {
    // The first failing stage decides the error: key, then signature text, then the data itself. A
    // test of a damaged key therefore sees the key's message even though its signature is good.
    auto key = parse_minisign_public_key(key_text);
    if (!key.ok()) return Failure{key.error()};
    auto signature = parse_minisign_signature(signature_text);
    if (!signature.ok()) return Failure{signature.error()};
    return verify_minisign(key.value(), signature.value(), bytes_of(data));
}

struct Form {
    const char* name;
    bool legacy;
};
// Most tests loop over both forms, because the signed input differs between them and a check that
// works for one could fail for the other.
constexpr Form kForms[] = {{"pre-hashed", false}, {"legacy", true}};

// The two key pairs are made once for the whole suite, since each one costs a run of an external
// program. They are static because the suite's setup runs before any fixture object exists. The
// tests only read and sign with them, so they can share them in any order.
class Minisign : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        keys_ = new MinisignKeys();
        other_keys_ = new MinisignKeys();
    }
    static void TearDownTestSuite() {
        delete keys_;
        delete other_keys_;
    }

    // A package large enough to span several hash blocks, with every byte value.
    static std::string package() {
        std::string data;
        // 131 is odd and so shares no factor with 256, which means each run of 256 bytes holds
        // every value once: 0, 131, 6, 137 and so on. The 300,000 bytes far exceed BLAKE2b's
        // 128-byte block.
        for (int i = 0; i < 300'000; ++i) data += static_cast<char>((i * 131) % 256);
        return data;
    }

    static MinisignKeys* keys_;
    static MinisignKeys* other_keys_;
};
MinisignKeys* Minisign::keys_ = nullptr;
MinisignKeys* Minisign::other_keys_ = nullptr;

// Three ways of writing the key and three of writing the signature are combined for both forms,
// giving 18 verifications. Key and signature are each accepted as plain text or as base64 of the
// whole file; the key may also be the bare line, and the signature may have blank lines around it.
TEST_F(Minisign, BothFormsVerifyWhateverWayKeyAndSignatureAreWritten) {
    const std::string data = package();
    const std::string key_texts[] = {keys_->public_key_line(), keys_->public_key_file(),
                                     base64(keys_->public_key_file())};
    for (const auto& form : kForms) {
        const std::string signature = keys_->sign(data, form.legacy);
        const auto parsed = parse_minisign_signature(signature);
        ASSERT_TRUE(parsed.ok()) << form.name << ": " << parsed.error();
        // Signing without the legacy flag must yield a pre-hashed signature, which shows that the
        // helper really produced the form this round is meant to test.
        EXPECT_EQ(parsed.value().prehashed, !form.legacy) << form.name;
        EXPECT_EQ(parsed.value().trusted_comment, "timestamp:1714566600\tfile:update.deb");
        for (const auto& key_text : key_texts) {
            for (const auto& signature_text :
                 {signature, base64(signature), "\r\n" + signature + "\n"}) {
                const auto verified = verify(key_text, signature_text, data);
                EXPECT_TRUE(verified.ok())
                    << form.name << " with key " << key_text << ": " << verified.error();
            }
        }
    }
}

// The key file's comment line, written by minisign itself, serves as the reference for the id
// text. The newline in the searched string keeps an id that is merely the beginning of the printed
// one from matching.
TEST_F(Minisign, TheKeyIdIsTheOneMinisignPrints) {
    const auto key = parse_minisign_public_key(keys_->public_key_line());
    ASSERT_TRUE(key.ok());
    const std::string file = keys_->public_key_file();
    EXPECT_NE(file.find("minisign public key " + minisign_key_id_text(key.value().key_id) + "\n"),
              std::string::npos)
        << file;
    // One number, as minisign prints it: a generated key's id starts with a zero digit one time
    // in sixteen.
    const struct {
        std::array<unsigned char, 8> id;
        const char* text;
    } cases[] = {
        {{0xD3, 0xBB, 0x72, 0x08, 0xA0, 0xC9, 0xFC, 0x07}, "7FCC9A00872BBD3"},
        {{0xD3, 0xBB, 0x72, 0x08, 0xA0, 0xC9, 0xFC, 0x17}, "17FCC9A00872BBD3"},
        {{0x01, 0, 0, 0, 0, 0, 0, 0}, "1"},
        {{0, 0, 0, 0, 0, 0, 0, 0}, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(minisign_key_id_text(c.id), c.text);
}

TEST_F(Minisign, AChangedPackageIsRefused) {
    const std::string data = package();
    for (const auto& form : kForms) {
        const std::string signature = keys_->sign(data, form.legacy);
        std::string flipped = data;
        // Flips a single bit in the middle and leaves the length alone; the other two variants
        // change the length by one byte, at the end.
        flipped[flipped.size() / 2] ^= 0x01;
        for (const auto& tampered : {flipped, data.substr(0, data.size() - 1), data + "\n"}) {
            const auto verified = verify(keys_->public_key_line(), signature, tampered);
            ASSERT_FALSE(verified.ok()) << form.name;
            EXPECT_EQ(verified.error(), "the update package does not match its signature");
        }
    }
}

// The key ids are compared before the signature, so a wrong key gets a message naming both ids
// instead of the general mismatch text.
TEST_F(Minisign, ASignatureOfAnotherKeyIsRefused) {
    const std::string data = package();
    const auto ours = parse_minisign_public_key(keys_->public_key_line()).value();
    const auto theirs = parse_minisign_public_key(other_keys_->public_key_line()).value();
    for (const auto& form : kForms) {
        const std::string signature = other_keys_->sign(data, form.legacy);
        const auto verified = verify(keys_->public_key_line(), signature, data);
        ASSERT_FALSE(verified.ok()) << form.name;
        EXPECT_EQ(verified.error(),
                  "the update package was signed with key " + minisign_key_id_text(theirs.key_id) +
                      ", not with the configured key " + minisign_key_id_text(ours.key_id));

        // Another key that claims our key id still fails on the signature itself.
        auto forged_key = parse_minisign_public_key(other_keys_->public_key_line()).value();
        // With the ids made equal, the id comparison passes and only the signature can expose the
        // wrong key. The structures are passed to verify_minisign directly because the changed id
        // exists only in the parsed key, not in any key text.
        forged_key.key_id = ours.key_id;
        auto own_signature = parse_minisign_signature(keys_->sign(data, form.legacy)).value();
        const auto forged = verify_minisign(forged_key, own_signature, bytes_of(data));
        ASSERT_FALSE(forged.ok()) << form.name;
        EXPECT_EQ(forged.error(), "the update package does not match its signature");
    }
}

// The data and its signature stay intact here. Only the comment text changes, and that is covered
// by the second signature, on the last line of the file, so this failure has its own message.
TEST_F(Minisign, AForgedTrustedCommentIsRefused) {
    const std::string data = package();
    for (const auto& form : kForms) {
        std::string signature = keys_->sign(data, form.legacy, "timestamp:1714566600\tfile:a.deb");
        const auto at = signature.find("file:a.deb");
        ASSERT_NE(at, std::string::npos);
        // Both names are 10 characters long, so the replacement changes one letter and leaves the
        // rest of the signature file as it was.
        signature.replace(at, 10, "file:b.deb");
        const auto verified = verify(keys_->public_key_line(), signature, data);
        ASSERT_FALSE(verified.ok()) << form.name;
        EXPECT_EQ(verified.error(),
                  "the trusted comment of the update signature is not signed by the configured "
                  "key");
    }
}

// All five key texts end in the same message: a sentence instead of a key, an empty text, a key
// line cut by four base64 characters (three bytes), a file with two key lines, and a base64 file
// with a comment but no key. A missing or damaged key must never mean that verification is
// skipped.
TEST_F(Minisign, ThePlaceholderKeyAndDamagedKeysRefuseEveryPackage) {
    const std::string data = package();
    const std::string signature = keys_->sign(data, false);
    const std::string line = keys_->public_key_line();
    const std::string key_texts[] = {
        "placeholder: no release key is configured for this profile",
        "",
        line.substr(0, line.size() - 4),
        "untrusted comment: minisign public key\n" + line + "\n" + line,
        base64("untrusted comment: x\n"),
    };
    for (const auto& key_text : key_texts) {
        const auto verified = verify(key_text, signature, data);
        ASSERT_FALSE(verified.ok()) << key_text;
        EXPECT_EQ(verified.error(),
                  "the configured update public key is not a minisign public key, so no update "
                  "package can be verified")
            << key_text;
    }
}

TEST_F(Minisign, DamagedSignaturesAreRefusedBeforeAnyCheck) {
    const std::string signature = keys_->sign(package(), false);
    // Rebuilds the four-line signature file with one line exchanged, counting from 0: comment,
    // signature, trusted comment, signature over that comment. The other lines stay as minisign
    // wrote them, so each case has a single defect.
    auto lines_replaced = [&](std::size_t index, const std::string& line) {
        std::string text;
        std::size_t start = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto end = signature.find('\n', start);
            text += (i == index ? line : signature.substr(start, end - start)) + "\n";
            start = end + 1;
        }
        return text;
    };
    const std::string not_minisign = "the update signature is not a minisign signature";
    // The truncated case uses rfind because the first line's "untrusted comment:" also contains
    // the searched words; a search from the front would cut there. The unknown-algorithm case has
    // the full 74 bytes, 2 for the algorithm, 8 for the key id and 64 for the signature, so that
    // only the algorithm is wrong. The last case is one byte short of a 64-byte signature.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", not_minisign},
        {"not a signature", not_minisign},
        {signature.substr(0, signature.rfind("trusted comment:")), not_minisign},
        {lines_replaced(0, "comment: x"), not_minisign},
        {lines_replaced(2, "trusted comment:"), not_minisign},
        {lines_replaced(1, "RWQ="), not_minisign},
        {lines_replaced(1, base64("Xd" + std::string(72, 'k'))),
         "the update signature uses an unknown algorithm"},
        {lines_replaced(3, base64(std::string(63, 'g'))),
         "the update signature's trusted comment carries no valid signature"},
    };
    for (const auto& [text, error] : cases) {
        const auto parsed = parse_minisign_signature(text);
        // Parsing alone must refuse these texts; no key or package is involved.
        ASSERT_FALSE(parsed.ok()) << text;
        EXPECT_EQ(parsed.error(), error) << text;
    }
}

}  // namespace
}  // namespace meridel::desktop
