// The app scheme's answers from a store built (by the real generator) from tests/fixtures/dist.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/asset_response.h"
#include "assets/security_policy.h"
#include "bridge/bridge_script.h"
#include "embedded/embedded.h"

namespace meridel::desktop {
namespace {

// The folder path comes from the build as a macro, so the tests do not depend on the working
// directory.
const std::filesystem::path kFixtureDist = MERIDEL_FIXTURE_DIST;
// Has no script-src, so the lookups below can expect it back character for character.
constexpr std::string_view kPolicy = "default-src 'self'; style-src 'self' 'unsafe-inline' https:;";

// Reads the file behind a store path such as "/docs/index.html". The leading slash is cut off
// because joining an absolute path would replace the fixture folder instead of extending it. A
// file that cannot be opened gives no bytes, which then shows up as a mismatch in the comparison.
std::vector<unsigned char> fixture_bytes(std::string_view store_path) {
    std::ifstream in(kFixtureDist / std::string(store_path.substr(1)), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    return {text.begin(), text.end()};
}

// Passed where a nonce source is required, to prove that it is not used. ADD_FAILURE marks the
// test as failed but does not leave the function, so a string still has to be returned.
std::string never_called_nonce() {
    ADD_FAILURE() << "no document of the fixture asks for a nonce";
    return "unused";
}

// The served path does double duty: it is the store entry the answer must name and the fixture
// file its bytes are compared with.
struct LookupCase {
    std::string request;
    std::string served;
    std::string content_type;
};

// GoogleTest finds this by its name and argument type and uses it to describe the parameter, so a
// failing case shows its request and expected entry.
void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << '"' << c.request << "\" -> " << c.served;
}

class AssetLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(AssetLookup, ServesTheExpectedStoreEntryDecompressed) {
    const auto& expected = GetParam();
    const auto answer = asset_response(expected.request, kPolicy, {}, never_called_nonce);
    // Stops the case here on failure, since reading the value of a failed result below would make
    // no sense.
    ASSERT_TRUE(answer.ok()) << answer.error();
    const auto& response = answer.value();
    EXPECT_EQ(response.asset.path, expected.served);
    EXPECT_EQ(response.asset.content_type, expected.content_type);
    // Compared with the plain file on disk, so an answer still in its compressed form would fail.
    EXPECT_EQ(response.asset.bytes, fixture_bytes(expected.served));
    // The policy header goes on HTML answers only, unchanged when no document asks for a nonce.
    if (expected.served.ends_with(".html")) {
        EXPECT_EQ(response.security_policy, std::string(kPolicy));
    } else {
        EXPECT_FALSE(response.security_policy.has_value());
    }
}

// Requests are percent-decoded before the lookup: %61 is "a", so "/%61ssets/" finds "/assets/",
// and %20 finds the name with a space. "/about" reaches about.html and "/docs" reaches
// docs/index.html, while "/login" has neither and falls back to shell.html. A missing script and
// the malformed escape "%zz" get the same fallback rather than a failure. A file without an
// extension must still come with its image type.
INSTANTIATE_TEST_SUITE_P(
    Paths, AssetLookup,
    testing::Values(
        // The home page, rendered into the index page; every other page path without a rendered
        // page of its own gets the unrendered index page, shell.html.
        LookupCase{"/", "/index.html", "text/html"}, LookupCase{"", "/index.html", "text/html"},
        LookupCase{"/index.html", "/index.html", "text/html"},
        LookupCase{"/login", "/shell.html", "text/html"},
        LookupCase{"/login/", "/shell.html", "text/html"},
        LookupCase{"/products/meridel-vault", "/shell.html", "text/html"},
        LookupCase{"/admin/clients/42", "/shell.html", "text/html"},
        LookupCase{"/assets/index-AbCd1234.js", "/assets/index-AbCd1234.js", "text/javascript"},
        LookupCase{"/assets/index-Old00000.js", "/assets/index-Old00000.js", "text/javascript"},
        LookupCase{"/assets/index-EfGh5678.css", "/assets/index-EfGh5678.css", "text/css"},
        LookupCase{"/favicon.svg", "/favicon.svg", "image/svg+xml"},
        LookupCase{"/kestrin.png", "/kestrin.png", "image/png"},
        LookupCase{"/mark-without-extension", "/mark-without-extension", "image/png"},
        LookupCase{"/about", "/about.html", "text/html"},
        LookupCase{"/docs", "/docs/index.html", "text/html"},
        LookupCase{"/docs/", "/docs/index.html", "text/html"},
        LookupCase{"/space%20name.txt", "/space name.txt", "text/plain"},
        LookupCase{"/%61ssets/index-AbCd1234.js", "/assets/index-AbCd1234.js", "text/javascript"},
        LookupCase{"/assets/missing-1234.js", "/shell.html", "text/html"},
        // Climbing paths reach nothing outside the in-memory store.
        LookupCase{"/../../../../etc/passwd", "/shell.html", "text/html"},
        LookupCase{"/%2e%2e/%2e%2e/etc/passwd", "/shell.html", "text/html"},
        LookupCase{"/assets/..%2f..%2f..%2fetc%2fpasswd", "/shell.html", "text/html"},
        LookupCase{"/assets/../CMakeLists.txt", "/shell.html", "text/html"},
        LookupCase{"/%zz", "/shell.html", "text/html"}));

// Checks in one direction, from disk to store: each regular file found in the folder must have an
// entry whose recorded uncompressed size equals the size on disk.
TEST(AssetStore, CarriesEveryFileOfThePortalBuildCompressed) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kFixtureDist)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        // Rebuilds the store key from the path relative to the folder, with forward slashes on any
        // platform: docs/index.html becomes "/docs/index.html".
        const std::string path =
            "/" + entry.path().lexically_relative(kFixtureDist).generic_string();
        const auto* stored = embedded::find_asset(path);
        // Must end the test when the entry is missing, because the next line reads through the
        // pointer.
        ASSERT_NE(stored, nullptr) << path;
        EXPECT_EQ(stored->raw_size, entry.file_size()) << path;
    }
    // Without the count, an empty folder would pass with no file checked. Adding or removing a
    // fixture file means changing this number.
    EXPECT_EQ(files, 12u);
    EXPECT_EQ(embedded::find_asset("index.html"), nullptr) << "keys always begin with /";
}

TEST(ScriptHashes, ListTheInlineScriptsOfEachDocument) {
    // A known document without inline scripts and a path that is no document both give an empty
    // list, so callers need no separate check for unknown paths.
    EXPECT_TRUE(embedded::document_script_hashes("/index.html").empty());
    EXPECT_TRUE(embedded::document_script_hashes("/not-a-document").empty());
    // SHA-256 of "window.inline = 1;" (the script with a src attribute is not inline).
    const auto inline_hashes = embedded::document_script_hashes("/inline.html");
    // Guards the index below, which needs at least one element.
    ASSERT_EQ(inline_hashes.size(), 1u);
    EXPECT_EQ(inline_hashes[0], "'sha256-UqLDfmCvJsc/HxyYTrEunHj/eJcqs6Dph5KZHCgcaWg='");
}

TEST(ScriptHashes, AreTheDigestsOfTheScriptsAsInjected) {
    // SHA-256 of "window.inline = 1;", as the document hash above.
    EXPECT_EQ(script_hash("window.inline = 1;"),
              "'sha256-UqLDfmCvJsc/HxyYTrEunHj/eJcqs6Dph5KZHCgcaWg='");
    const auto scripts = bridge_scripts(new_invoke_key());
    for (const auto* script : {&scripts.page, &scripts.channel}) {
        const auto hash = script_hash(*script);
        // A SHA-256 digest has 32 bytes, which base64 turns into 44 characters ending in one "=".
        // With the 7 characters of "sha256-" and the two quotes that makes 53.
        EXPECT_EQ(hash.size(), 53u) << hash;
        EXPECT_TRUE(hash.starts_with("'sha256-") && hash.ends_with("='")) << hash;
    }
    // The channel script carries this run's key, so its hash is one of this run.
    EXPECT_NE(script_hash(bridge_scripts(new_invoke_key()).channel), script_hash(scripts.channel));

    // A policy with script-src receives exactly the hashes of the injected texts.
    const std::vector<std::string> injected{script_hash(scripts.page),
                                            script_hash(scripts.channel)};
    // The index page has no inline scripts of its own, as checked above, so the two injected
    // hashes are all that may be added. They must follow the existing sources in the order given,
    // separated by single spaces, and the nonce source must stay untouched.
    const auto answer =
        asset_response("/index.html", "script-src 'self'", injected, never_called_nonce);
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_EQ(answer.value().security_policy,
              "script-src 'self' " + injected[0] + " " + injected[1]);
}

}  // namespace
}  // namespace meridel::desktop
