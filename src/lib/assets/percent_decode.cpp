/*
 * Turns %XX escapes into raw bytes in a single left-to-right pass, so decoded output is not
 * decoded again: "%2541" becomes "%41".
 */
#include "assets/percent_decode.h"

#include <optional>

namespace meridel::desktop {
namespace {

std::optional<int> hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::string percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: "%41" passes with 0 + 2 < 3, a cut-off "%4" is
        // copied unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            const auto high = hex_value(text[i + 1]);
            const auto low = hex_value(text[i + 2]);
            if (high && low) {
                out += static_cast<char>(*high * 16 + *low);
                // Skips the two digits; the loop's own ++i steps past the "%".
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace meridel::desktop
