/*
 * Checks how a content security policy is fitted to one document, and the form of the random
 * nonces. Each case passes a policy, a document and script hashes through a single parameterised
 * test, where a counter stands in for the random source to make the output predictable. The policy
 * comes back as a return value while the document is rewritten in place, so both are compared.
 */
#include "assets/security_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace meridel::desktop {
namespace {

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// The hashes are views and need text that outlives the case, such as literals.
struct PolicyCase {
    std::string name;
    std::string policy;
    std::string document;
    std::vector<std::string_view> hashes;
    std::string expected_policy;
    std::string expected_document;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const PolicyCase& c, std::ostream* out) { *out << c.name; }

class DocumentPolicy : public testing::TestWithParam<PolicyCase> {};

TEST_P(DocumentPolicy, AddsNoncesAndHashesOnlyWhereTheyApply) {
    const auto& c = GetParam();
    std::vector<unsigned char> document(c.document.begin(), c.document.end());
    // Counts the nonces handed out. Two style placeholders both become "N1", so one nonce serves
    // them all.
    int nonces = 0;
    const auto policy = document_security_policy(
        c.policy, document, c.hashes, [&nonces] { return "N" + std::to_string(++nonces); });
    EXPECT_EQ(policy, c.expected_policy);
    EXPECT_EQ(std::string(document.begin(), document.end()), c.expected_document);
}

const std::string kPortalPolicy =
    "default-src 'self' https://127.0.0.1:8443 'unsafe-inline' data: blob:; style-src 'self' "
    "'unsafe-inline' https:; font-src 'self' https: data:;";

// Hashes go to script-src alone, after the nonce if there is one: 'self' becomes 'self' 'nonce-N1'
// 'sha256-a' 'sha256-b'. Without that directive, default-src is not extended and the placeholder
// stays in the document.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentPolicy,
    testing::Values(
        // A nonce would make browsers ignore 'unsafe-inline': none is added unasked.
        PolicyCase{"PortalPolicyStaysAsBuilt",
                   kPortalPolicy,
                   "<p>portal</p>",
                   {"'sha256-a'"},
                   kPortalPolicy,
                   "<p>portal</p>"},
        PolicyCase{"StyleNonceReplacesEveryPlaceholder",
                   "style-src 'self';",
                   "<style nonce=\"__MERIDEL_STYLE_NONCE__\"></style><style "
                   "nonce=\"__MERIDEL_STYLE_NONCE__\"></style>",
                   {"'sha256-a'"},
                   "style-src 'self' 'nonce-N1';",
                   "<style nonce=\"N1\"></style><style nonce=\"N1\"></style>"},
        PolicyCase{"ScriptSrcTakesNonceAndHashes",
                   "default-src 'self'; script-src 'self'",
                   "<script nonce=\"__MERIDEL_SCRIPT_NONCE__\"></script>",
                   {"'sha256-a'", "'sha256-b'"},
                   "default-src 'self'; script-src 'self' 'nonce-N1' 'sha256-a' 'sha256-b'",
                   "<script nonce=\"N1\"></script>"},
        PolicyCase{"ScriptSrcWithoutPlaceholderTakesHashesOnly",
                   "script-src 'self'; img-src *",
                   "<p></p>",
                   {"'sha256-a'"},
                   "script-src 'self' 'sha256-a'; img-src *",
                   "<p></p>"},
        PolicyCase{"NoDirectiveNoChange",
                   "default-src 'self'",
                   "<script nonce=\"__MERIDEL_SCRIPT_NONCE__\"></script>",
                   {"'sha256-a'"},
                   "default-src 'self'",
                   "<script nonce=\"__MERIDEL_SCRIPT_NONCE__\"></script>"}),
    [](const auto& info) { return info.param.name; });

TEST(RandomNonce, IsFreshBase64OfSixteenBytes) {
    const auto first = random_nonce();
    // Base64 writes 4 characters for every 3 bytes begun: 16 bytes make 6 groups, so 24 characters
    // with padding.
    EXPECT_EQ(first.size(), 24u);
    EXPECT_NE(first, random_nonce());
}

}  // namespace
}  // namespace meridel::desktop
