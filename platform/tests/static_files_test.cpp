/*
 * Exercises how a running platform serves files from its web root and its desktop folder, asked
 * over TLS by a PortalClient. One test replays the validators of a first answer in conditional and
 * range requests; the other plants symbolic links and expects 404 for them. Both write into
 * folders that TestPlatform creates, so the platform is built before the files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

namespace fs = std::filesystem;

// An absent header comes back as an empty string, so callers can test or compare it without a
// lookup of their own.
std::string header(const testing::Answer& answer, const std::string& name) {
    const auto found = answer.headers.find(name);
    return found == answer.headers.end() ? std::string() : found->second;
}

// A client that holds a file asks for it again with its validators and gets 304 with no body;
// any other version of the file, or a validator that does not match, gets the file.
TEST(StaticFiles, AFileThePeerHoldsIsAnswered304) {
    testing::TestPlatform platform;
    std::ofstream(platform.desktop_files() / "Meridel_1.0.0_amd64.deb") << "package bytes";
    testing::PortalClient client(platform);

    for (const std::string path : {"/assets/entry.js", "/", "/desktop/Meridel_1.0.0_amd64.deb"}) {
        const auto first = client.get(path);
        ASSERT_EQ(first.status, 200) << path;
        const auto etag = header(first, "ETag");
        const auto modified = header(first, "Last-Modified");
        ASSERT_FALSE(etag.empty()) << path;
        ASSERT_FALSE(modified.empty()) << path;
        struct Case {
            const char* what;
            httplib::Headers headers;
            int status;
        };
        // When both validators are sent, the tag decides alone: the last case has a matching time
        // and still expects 200. A date that is not in the usual HTTP form counts as no validator,
        // so the file is sent.
        const Case cases[] = {
            {"its tag", {{"If-None-Match", etag}}, 304},
            {"its tag, weak", {{"If-None-Match", "W/" + etag}}, 304},
            {"its tag in a list", {{"If-None-Match", "\"other\", " + etag}}, 304},
            {"any tag", {{"If-None-Match", "*"}}, 304},
            {"another tag", {{"If-None-Match", "\"other\""}}, 200},
            {"its time", {{"If-Modified-Since", modified}}, 304},
            {"an earlier time", {{"If-Modified-Since", "Thu, 01 Jan 1970 00:00:00 GMT"}}, 200},
            {"a time in another form",
             {{"If-Modified-Since", "Thursday, 01-Jan-70 00:00:00"}},
             200},
            {"another tag beside its time",
             {{"If-None-Match", "\"other\""}, {"If-Modified-Since", modified}},
             200},
        };
        for (const auto& c : cases) {
            const auto answer = client.get(path, c.headers);
            EXPECT_EQ(answer.status, c.status) << path << ": " << c.what;
            // The tag is expected on the 304 answers as well, not only with the file.
            EXPECT_EQ(header(answer, "ETag"), etag) << path << ": " << c.what;
            if (c.status == 304) {
                EXPECT_EQ(answer.raw, "") << path << ": " << c.what;
            }
        }
    }

    // Ranges still work, and a held file is not sent in part either.
    EXPECT_EQ(client.get("/assets/entry.js", {{"Range", "bytes=0-6"}}).raw, "console");
    const auto etag = header(client.get("/assets/entry.js"), "ETag");
    // The tag is weighed before the range: a match gives 304, not 206 with seven bytes.
    EXPECT_EQ(
        client.get("/assets/entry.js", {{"If-None-Match", etag}, {"Range", "bytes=0-6"}}).status,
        304);

    // A rewritten file is a new version: the old tag no longer matches.
    std::ofstream(platform.web_root() / "assets" / "entry.js") << "console.log('rebuilt portal')";
    // The rewrite grows the file from 21 to 29 bytes, so the two versions differ in size even when
    // both are written within one second.
    const auto rebuilt = client.get("/assets/entry.js", {{"If-None-Match", etag}});
    EXPECT_EQ(rebuilt.status, 200);
    EXPECT_EQ(rebuilt.raw, "console.log('rebuilt portal')");
    EXPECT_NE(header(rebuilt, "ETag"), etag);
}

// A link in a served folder would serve whatever it points at: refused as if missing.
TEST(StaticFiles, SymbolicLinksInServedFoldersAreRefused) {
    testing::TestPlatform platform;
    testing::TemporaryFolder outside;
    std::ofstream(outside.path() / "secret.txt") << "not for the web";
    const auto web = platform.web_root();
    const auto desktop = platform.desktop_files();
    std::ofstream(desktop / "Meridel_1.0.0_amd64.deb") << "package bytes";
    fs::create_symlink(outside.path() / "secret.txt", web / "assets" / "secret.js");
    fs::create_directory_symlink(outside.path(), web / "assets" / "elsewhere");
    // The target is served under its own name, so the 404 expected for inside.js comes from its
    // being a link, not from where it leads.
    fs::create_symlink(web / "assets" / "entry.js", web / "assets" / "inside.js");
    fs::create_symlink(outside.path() / "secret.txt", desktop / "Meridel_2.0.0_amd64.deb");
    fs::create_directory_symlink(web / "assets", web / "linked-assets");
    testing::PortalClient client(platform);

    struct Case {
        const char* path;
        int status;
    };
    const Case cases[] = {
        {"/assets/entry.js", 200},
        {"/assets/secret.js", 404},
        {"/assets/elsewhere/secret.txt", 404},
        {"/assets/inside.js", 404},
        {"/linked-assets/entry.js", 404},
        {"/desktop/Meridel_1.0.0_amd64.deb", 200},
        {"/desktop/Meridel_2.0.0_amd64.deb", 404},
    };
    for (const auto& c : cases) {
        const auto answer = client.get(c.path);
        EXPECT_EQ(answer.status, c.status) << c.path;
        // A status alone would not show text leaking into the body of a refusal, so the outside
        // file's words are searched for too.
        EXPECT_EQ(answer.raw.find("not for the web"), std::string::npos) << c.path;
    }
}

}  // namespace
}  // namespace meridel::platform
