// The desktop client's downloads and its release endpoint, served from the desktop files folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "releases/releases_logic.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

using releases::package_version;

TEST(ReleaseVersions, OnlyPackageNamesWithAVersionCount) {
    // A null version marks a name that must be refused. The refused names each depart from the
    // accepted form in one respect, such as two numbers in place of three, a leading "v", another
    // architecture or a lower-case initial.
    const struct {
        const char* name;
        const char* version;
    } cases[] = {
        {"Meridel_0.2.0_amd64.deb", "0.2.0"},
        {"Meridel_1.0.0-rc.1_amd64.deb", "1.0.0-rc.1"},
        {"Meridel_0.2.0_amd64.deb.minisig", nullptr},
        {"Meridel_0.2_amd64.deb", nullptr},
        {"Meridel_v0.2.0_amd64.deb", nullptr},
        {"Meridel__amd64.deb", nullptr},
        {"Meridel_0.2.0_arm64.deb", nullptr},
        {"meridel_0.2.0_amd64.deb", nullptr},
        {"Meridel_0.2.0_amd64.AppImage", nullptr},
    };
    for (const auto& [name, version] : cases) {
        const auto found = package_version(name);
        if (version == nullptr) {
            EXPECT_FALSE(found.has_value()) << name;
        } else {
            // Comparing the optional itself makes a missing version fail the check instead of
            // being dereferenced.
            EXPECT_EQ(found, version) << name;
        }
    }
}

class Releases : public ::testing::Test {
  protected:
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the next request. Binary mode keeps the bytes and the length as given.
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(platform.desktop_files() / name, std::ios::binary) << bytes;
    }
    // The package and its signature both name their version, so a test can tell from the content
    // which of several packages was served.
    void put_signed(const std::string& version) {
        const std::string name = "Meridel_" + version + "_amd64.deb";
        put(name, "package " + version);
        put(name + ".minisig", "untrusted comment: signature of " + version + "\n...\n");
    }
    testing::Answer check(const std::string& platform_key, const std::string& current) {
        return client.get("/releases/meridel-desktop/" + platform_key + "/" + current);
    }

    // Declared before the client, which is built from it and must be destroyed first.
    testing::TestPlatform platform;
    testing::PortalClient client{platform};
};

TEST_F(Releases, NothingNewerAnswersNoContent) {
    // Asked before anything is put into the folder, so the later cases cannot hide a failure on an
    // empty one.
    EXPECT_EQ(check("linux-x86_64", "0.1.0").status, 204) << "an empty folder";
    put_signed("0.1.0");
    // It is newer than the running 0.1.0 but has no .minisig beside it; offering it would turn the
    // 204 below into a 200.
    put("Meridel_0.9.0_amd64.deb", "unsigned: never offered");
    const auto answer = check("linux-x86_64", "0.1.0");
    EXPECT_EQ(answer.status, 204);
    EXPECT_EQ(answer.raw, "");
    EXPECT_EQ(check("linux-x86_64", "0.2.0").status, 204) << "a newer client than any package";
    EXPECT_EQ(check("darwin-aarch64", "0.0.1").status, 204) << "no package for that platform";
}

// Versions compare by number, not as text: 0.10.0-alpha is above 0.2.1-rc.1 because 10 is greater
// than 2, though "0.10" sorts before "0.2" as a string. A pre-release can be the newest, and the
// unsigned 0.11.0 is passed over although it is higher still.
TEST_F(Releases, TheNewestSignedPackageAboveTheRunningVersionIsOffered) {
    put_signed("0.1.0");
    put_signed("0.2.0");
    put_signed("0.2.1-rc.1");
    put_signed("0.10.0-alpha");
    put("Meridel_0.11.0_amd64.deb", "unsigned: never offered");
    const auto answer = check("linux-x86_64", "0.1.0");
    ASSERT_EQ(answer.status, 200) << answer.raw;
    EXPECT_EQ(answer.json["version"], "0.10.0-alpha");
    EXPECT_EQ(answer.json["notes"], "Meridel 0.10.0-alpha");
    const std::string date = answer.json["pub_date"];
    // A UTC time to the second, such as 2025-01-31T12:00:00Z, has 20 characters; a fraction or a
    // numeric offset would change the length or the last character.
    EXPECT_EQ(date.size(), 20U) << date;
    EXPECT_EQ(date.back(), 'Z') << date;
    const auto& entry = answer.json["platforms"]["linux-x86_64"];
    EXPECT_EQ(entry["url"], "https://127.0.0.1:" + std::to_string(platform.port()) +
                                "/desktop/Meridel_0.10.0-alpha_amd64.deb");
    // The signature is the whole text of the .minisig file, its line breaks included.
    EXPECT_EQ(entry["signature"], "untrusted comment: signature of 0.10.0-alpha\n...\n");
    EXPECT_EQ(answer.json["platforms"].size(), 1U);

    // The offered address serves the package.
    const auto package = client.get("/desktop/Meridel_0.10.0-alpha_amd64.deb");
    EXPECT_EQ(package.raw, "package 0.10.0-alpha");
}

TEST_F(Releases, ARunningVersionThatIsNoVersionIsABadRequest) {
    put_signed("0.2.0");
    for (const char* current : {"latest", "0.1", "v0.1.0"}) {
        EXPECT_EQ(check("linux-x86_64", current).status, 400) << current;
    }
}

TEST_F(Releases, TheLinuxPackageIsServedWithItsTypeAndLength) {
    // The first 8 bytes open an ar archive, the container of a .deb, and 70,000 more follow, so
    // the length must read 70008.
    const std::string bytes = std::string("!<arch>\n") + std::string(70'000, '\x7f');
    put("Meridel_0.1.0_amd64.deb", bytes);
    const auto answer = client.get("/desktop/Meridel_0.1.0_amd64.deb");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.content_type, "application/vnd.debian.binary-package");
    EXPECT_EQ(answer.headers.find("Content-Length")->second, std::to_string(bytes.size()));
    EXPECT_EQ(answer.raw, bytes);
}

TEST_F(Releases, InstallersThatAreNotThereAnswerNotFoundNotThePortal) {
    put("Meridel_0.1.0_amd64.deb", "deb");
    // This file really exists one level above the served folder, so the 404 for
    // "..%2Foutside.deb", where %2F decodes to a slash, shows that the path was refused and not
    // merely that nothing was found.
    std::ofstream(platform.desktop_files().parent_path() / "outside.deb") << "outside";
    for (const char* path :
         {"/desktop/Meridel_0.1.0_aarch64.dmg", "/desktop/Meridel_0.1.0_x64.dmg",
          "/desktop/Meridel_0.1.0_x64-setup.exe", "/desktop/Meridel_0.1.0_amd64.AppImage",
          "/desktop/Meridel_0.2.0_amd64.deb", "/desktop/..%2Foutside.deb", "/desktop/.hidden",
          "/desktop/%2E%2E"}) {
        const auto answer = client.get(path);
        EXPECT_EQ(answer.status, 404) << path;
        // The status alone would not show whether the body is still the portal's page, so the body
        // is searched for its title as well.
        EXPECT_EQ(answer.raw.find("<title>portal</title>"), std::string::npos) << path;
    }
}

}  // namespace
}  // namespace meridel::platform
