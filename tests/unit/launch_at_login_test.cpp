// Launch at login: the XDG autostart entry, byte for byte, and its three operations.
#include "autostart/launch_at_login.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace meridel::desktop {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder and removes it with everything in it afterwards, so the
// user's real autostart folder is not touched.
class LaunchAtLoginEntry : public testing::Test {
  protected:
    ~LaunchAtLoginEntry() override { fs::remove_all(config_); }

    static fs::path make_temp() {
        // mkdtemp replaces the six X's in place and needs a writable buffer, hence the named
        // string. The returned pointer is copied into the path before the string goes away.
        std::string pattern = (fs::temp_directory_path() / "meridel-autostart-XXXXXX").string();
        return mkdtemp(pattern.data());
    }

    // Must stay declared before launch_, whose initialiser reads it; members are built in order of
    // declaration.
    fs::path config_ = make_temp();
    // The folder does not exist yet: enabling makes it.
    LaunchAtLogin launch_{"Meridel", "/usr/bin/meridel-desktop", (config_ / "autostart").string()};
};

TEST_F(LaunchAtLoginEntry, EnableWritesTheEntryByteForByte) {
    ASSERT_TRUE(launch_.enable().ok());
    std::ifstream in(config_ / "autostart" / "Meridel.desktop", std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // The text ends without a newline after the last line, and the comparison would notice one.
    EXPECT_EQ(content.str(),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Version=1.0\n"
              "Name=Meridel\n"
              "Comment=Meridelstartup script\n"
              "Exec=/usr/bin/meridel-desktop \n"
              "StartupNotify=false\n"
              "Terminal=false");
}

TEST_F(LaunchAtLoginEntry, EnableTwiceLeavesOneEntryAndDisableWithoutOneIsNoError) {
    EXPECT_FALSE(launch_.is_enabled());
    ASSERT_TRUE(launch_.disable().ok()) << "nothing to remove, and no folder either";
    ASSERT_TRUE(launch_.enable().ok());
    ASSERT_TRUE(launch_.enable().ok());
    EXPECT_TRUE(launch_.is_enabled());
    // Counts everything in the folder, so a second enable may leave neither a duplicate nor a
    // temporary file behind.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(config_ / "autostart"), fs::directory_iterator()), 1);
    ASSERT_TRUE(launch_.disable().ok());
    EXPECT_FALSE(launch_.is_enabled());
    EXPECT_FALSE(fs::exists(config_ / "autostart" / "Meridel.desktop"));
    ASSERT_TRUE(launch_.disable().ok());
}

TEST_F(LaunchAtLoginEntry, IsEnabledFollowsTheFileWhoeverWroteOrRemovedIt) {
    fs::create_directories(config_ / "autostart");
    // Written without enable(), and with only its header line. It still counts as enabled, so the
    // state comes from the file and not from a remembered flag.
    std::ofstream(config_ / "autostart" / "Meridel.desktop") << "[Desktop Entry]\n";
    EXPECT_TRUE(launch_.is_enabled());
    fs::remove(config_ / "autostart" / "Meridel.desktop");
    EXPECT_FALSE(launch_.is_enabled());
}

TEST_F(LaunchAtLoginEntry, AFolderThatCannotBeMadeIsReported) {
    // A plain file occupies the folder's name, so creating the directory must fail.
    std::ofstream(config_ / "autostart") << "a file where the folder should be";
    const auto enabled = launch_.enable();
    ASSERT_FALSE(enabled.ok());
    // Only the beginning is fixed, as the temporary path differs from run to run.
    EXPECT_TRUE(enabled.error().starts_with("cannot create the autostart folder "))
        << enabled.error();
}

}  // namespace
}  // namespace meridel::desktop
