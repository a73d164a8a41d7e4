// Filling the update endpoint's placeholders and naming the update target.
#include <gtest/gtest.h>

#include "updater/endpoint.h"

namespace meridel::desktop {
namespace {

// Compares filled URL templates and the names of update targets with exact expected text. The
// values below serve all template cases, so those cases differ only in how the placeholders are
// written. A second table maps operating system names to targets, and a list of other names must
// give one fixed error.
constexpr EndpointValues kValues{
    .current_version = "0.1.0", .target = "linux", .arch = "x86_64", .bundle_type = "deb"};

TEST(UpdateEndpoint, PlaceholdersAreFilledLiterallyAndPercentEncoded) {
    // Braces may be plain, percent-encoded in either hex case, or mixed within one placeholder.
    // Text that forms no known placeholder stays as it is: {{channel}}, an unclosed {{target,
    // inner spaces and upper case are untouched. In {{{target}}} only the inner pairs count, which
    // leaves {linux}.
    const struct {
        const char* url_template;
        const char* filled;
    } cases[] = {
        {"https://releases.ostrel.example/meridel-desktop/{{target}}-{{arch}}/{{current_version}}",
         "https://releases.ostrel.example/meridel-desktop/linux-x86_64/0.1.0"},
        {"https://r.example/%7B%7Btarget%7D%7D-%7B%7Barch%7D%7D/%7B%7Bcurrent_version%7D%7D",
         "https://r.example/linux-x86_64/0.1.0"},
        {"https://r.example/%7b%7btarget%7d%7d/%7B%7bbundle_type%7d%7D",
         "https://r.example/linux/deb"},
        {"https://r.example/{{target}}%7D%7D", "https://r.example/linux%7D%7D"},
        {"https://r.example/{{target%7D%7D/%7B%7Barch}}", "https://r.example/linux/x86_64"},
        {"https://r.example/{{arch}}/{{arch}}?v={{current_version}}",
         "https://r.example/x86_64/x86_64?v=0.1.0"},
        {"https://r.example/{{channel}}/{{target}}", "https://r.example/{{channel}}/linux"},
        {"https://r.example/{{{target}}}", "https://r.example/{linux}"},
        {"https://r.example/{{target", "https://r.example/{{target"},
        {"https://r.example/{{ target }}", "https://r.example/{{ target }}"},
        {"https://r.example/{{TARGET}}", "https://r.example/{{TARGET}}"},
        {"", ""},
    };
    for (const auto& [url_template, filled] : cases) {
        EXPECT_EQ(fill_endpoint(url_template, kValues), filled) << url_template;
    }
}

TEST(UpdateEndpoint, OnlyLinuxMacAndWindowsHaveAnUpdateTarget) {
    const struct {
        const char* os;
        // Only macos changes its name, to darwin; the other two are passed through.
        const char* target;
    } supported[] = {{"linux", "linux"}, {"macos", "darwin"}, {"windows", "windows"}};
    for (const auto& [os, target] : supported) {
        const auto answer = update_target(os);
        ASSERT_TRUE(answer.ok()) << os;
        EXPECT_EQ(answer.value(), target);
    }
    // "Linux" is refused because the comparison respects case.
    for (const auto* os : {"freebsd", "android", "ios", "Linux", ""}) {
        const auto answer = update_target(os);
        ASSERT_FALSE(answer.ok()) << os;
        EXPECT_EQ(answer.error(),
                  "Unsupported OS, expected one of `linux`, `darwin` or `windows`.");
    }
}

}  // namespace
}  // namespace meridel::desktop
