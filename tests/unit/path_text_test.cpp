// Path text as page script's path helpers work it: lexically, never touching the disk.
#include "paths/path_text.h"

#include <gtest/gtest.h>

namespace meridel::desktop {
namespace {

TEST(PathText, NormalizeResolvesDotsAndMergesSlashes) {
    // In the first row ".." removes "b" and "." vanishes, giving "/a/c/d". At the root ".." has
    // nothing to remove and is dropped, while a relative path keeps it. A trailing slash survives
    // after a name, but "./" is just ".".
    const struct {
        std::string path;
        std::string normal;
    } cases[] = {
        {"/a/b/../c/./d", "/a/c/d"},
        {"a//b", "a/b"},
        {"a/b/", "a/b/"},
        {"/../a", "/a"},
        {"../a/..", ".."},
        {"a/../..", ".."},
        {"", "."},
        {"./", "."},
        {"/", "/"},
        {"//", "/"},
        {"a/..", "."},
        {"../../x", "../../x"},
    };
    for (const auto& c : cases) EXPECT_EQ(normalize_path(c.path), c.normal) << c.path;
}

TEST(PathText, JoinAndResolve) {
    EXPECT_EQ(join_paths({"/home/u", "docs", "../notes.txt"}), "/home/u/notes.txt");
    // Empty parts are skipped, and a later leading slash does not restart the path when joining.
    EXPECT_EQ(join_paths({"a", "", "/b/"}), "a/b/");
    EXPECT_EQ(join_paths({}), ".");
    // When resolving, the last absolute part wins: "/b" discards both "a" and "/work". The
    // trailing slash of "c/" is lost.
    EXPECT_EQ(resolve_paths({"a", "/b", "c/"}, "/work"), "/b/c");
    EXPECT_EQ(resolve_paths({"a", "../b"}, "/work"), "/work/b");
    EXPECT_EQ(resolve_paths({}, "/work"), "/work");
    EXPECT_EQ(resolve_paths({"/"}, "/work"), "/");
}

TEST(PathText, PartsOfAPath) {
    // A trailing slash is ignored, so "/home/u/" has the name "u". A leading dot starts a name,
    // not an extension, yet a final dot counts as the extension ".".
    const struct {
        std::string path;
        std::string dirname;
        std::string basename;
        std::string extname;
    } cases[] = {
        {"/home/u/Meridel.log", "/home/u", "Meridel.log", ".log"},
        {"/home/u/archive.tar.gz", "/home/u", "archive.tar.gz", ".gz"},
        {"/home/u/", "/home", "u", ""},
        {"notes", ".", "notes", ""},
        {".profile", ".", ".profile", ""},
        {"a/b.", "a", "b.", "."},
        {"a//b", "a", "b", ""},
        {"/a", "/", "a", ""},
        {"/", "/", "", ""},
        {"..", ".", "..", ""},
        {"", ".", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(path_dirname(c.path), c.dirname) << c.path;
        EXPECT_EQ(path_basename(c.path), c.basename) << c.path;
        EXPECT_EQ(path_extname(c.path), c.extname) << c.path;
    }
    EXPECT_EQ(path_basename("/x/Meridel.log", ".log"), "Meridel");
    // A suffix equal to the whole name is not removed, since nothing would be left.
    EXPECT_EQ(path_basename("/x/.log", ".log"), ".log");
    EXPECT_TRUE(path_is_absolute("/x"));
    EXPECT_FALSE(path_is_absolute("x/y"));
}

}  // namespace
}  // namespace meridel::desktop
