// The shell's open pattern: which targets reach the desktop's default program.
#include "shell/shell_open.h"

#include <gtest/gtest.h>

namespace meridel::desktop {
namespace {

TEST(ShellOpen, AcceptsOnlyTargetsMatchingThePattern) {
    const struct {
        std::string target;
        bool opens;
    } cases[] = {
        {"https://portal.ostrel.example/", true},
        {"http://127.0.0.1:8443", true},
        {"mailto:support@ostrel.example", true},
        {"tel:0123456", true},
        // Word characters are those of any script.
        {"https://\u00e9lan.example", true},
        // After the scheme: a word character, then at least one more character of any kind.
        {"https://a", false},
        {"https://ab", true},
        {"tel:1", false},
        {"tel:+4930123", false},
        {"mailto:", false},
        {"https:///etc/passwd", false},
        {"https://-x.example", false},
        // The pattern is anchored at the start only, and case matters.
        {" https://portal.ostrel.example", false},
        {"HTTPS://portal.ostrel.example", false},
        {"ftp://files.ostrel.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"xdg-open https://x.example", false},
        {"", false},
        {"https://ab\xff", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell_may_open(c.target), c.opens) << '"' << c.target << '"';
    }
}

}  // namespace
}  // namespace meridel::desktop
