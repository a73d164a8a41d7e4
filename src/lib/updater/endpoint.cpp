/*
 * Fills an update address template in one pass from left to right and maps operating system names
 * to update targets. At each position the code looks for an opening brace pair, a known name and a
 * closing pair; a full match is replaced by its value, and otherwise one character is copied.
 * Inserted values are not scanned again, so braces inside a value stay as they are.
 */
#include "updater/endpoint.h"

#include <glib.h>

#include <array>
#include <optional>
#include <utility>

namespace meridel::desktop {
namespace {

bool starts_with_folded(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // ASCII folding keeps the comparison independent of the locale.
        if (g_ascii_tolower(text[i]) != g_ascii_tolower(prefix[i])) return false;
    }
    return true;
}

// The length of the brace pair at the start of `text` in either form, or 0.
std::size_t brace_pair(std::string_view text, char brace, std::string_view encoded) {
    // The length differs by form, 2 for plain braces and 6 for encoded ones, and the caller needs
    // it to know how far to skip.
    if (text.size() >= 2 && text[0] == brace && text[1] == brace) return 2;
    return starts_with_folded(text, encoded) ? encoded.size() : 0;
}

}  // namespace

std::string fill_endpoint(std::string_view url_template, const EndpointValues& values) {
    const std::array<std::pair<std::string_view, std::string_view>, 4> placeholders{{
        {"current_version", values.current_version},
        {"target", values.target},
        {"arch", values.arch},
        {"bundle_type", values.bundle_type},
    }};
    std::string filled;
    std::size_t at = 0;
    while (at < url_template.size()) {
        const std::string_view rest = url_template.substr(at);
        std::optional<std::pair<std::size_t, std::string_view>> match;
        if (const std::size_t open = brace_pair(rest, '{', "%7B%7B"); open > 0) {
            for (const auto& [name, value] : placeholders) {
                if (rest.substr(open, name.size()) != name) continue;
                const std::size_t close =
                    brace_pair(rest.substr(open + name.size()), '}', "%7D%7D");
                // The closing pair must follow the name directly, and its form may differ from the
                // opening one. "{{arch}}" gives 2 + 4 + 2 = 8 characters to skip.
                if (close > 0) match.emplace(open + name.size() + close, value);
            }
        }
        if (match) {
            filled += match->second;
            at += match->first;
        } else {
            // Moving on by one character lets "{{{arch}}}" match from its second brace, which
            // keeps one brace on each side of the value.
            filled += url_template[at];
            ++at;
        }
    }
    return filled;
}

Result<std::string> update_target(std::string_view os) {
    if (os == "linux") return std::string("linux");
    if (os == "macos") return std::string("darwin");
    if (os == "windows") return std::string("windows");
    return Failure{"Unsupported OS, expected one of `linux`, `darwin` or `windows`."};
}

}  // namespace meridel::desktop
