#include "shell/shell_open.h"

#include <glib.h>

#include <memory>
#include <string>

namespace meridel::desktop {
namespace {

struct RegexUnref {
    void operator()(GRegex* regex) const { g_regex_unref(regex); }
};

}  // namespace

bool shell_may_open(std::string_view target) {
    static const std::unique_ptr<GRegex, RegexUnref> pattern(
        g_regex_new(kShellOpenPattern, G_REGEX_OPTIMIZE, G_REGEX_MATCH_DEFAULT, nullptr));
    const std::string text(target);
    // A text that is not UTF-8 matches nothing.
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return false;
    return g_regex_match_full(pattern.get(), text.data(), static_cast<gssize>(text.size()), 0,
                              G_REGEX_MATCH_DEFAULT, nullptr, nullptr);
}

}  // namespace meridel::desktop
