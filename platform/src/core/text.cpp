/*
 * Normalises text and checks its form without changing any shared state. Names are trimmed and
 * folded into comparison keys, while addresses are split at the "@" and their lower-cased right
 * side goes through the domain check. The UTF-8 check decodes each code point by hand.
 */
#include "core/text.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace meridel::platform {
namespace {

// The cast matters: passing a negative `char` to the <cctype> functions is undefined behaviour.
bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool is_label_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-'; }

}  // namespace

std::string lower_case(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string trimmed(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), is_space);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), is_space).base();
    // For text that is all white space, `first` is the end and `last` the beginning, so the
    // comparison fails and the result is empty.
    return first < last ? std::string(first, last) : std::string();
}

std::string name_key(std::string_view text) {
    std::string key;
    bool pending_space = false;
    for (const char c : trimmed(text)) {
        if (is_space(c)) {
            pending_space = true;
            continue;
        }
        // A run of white space is written as one space only when the next character arrives: "Ada
        // \t B" becomes "ada b".
        if (pending_space) key += ' ';
        pending_space = false;
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

bool is_domain(std::string_view text) {
    if (text.empty() || text.size() > 253) return false;
    int labels = 0;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        // Without a further dot, `npos` as the count takes the rest of the text. In "example.com"
        // the labels start at 0 and 8; a leading, doubled or trailing dot yields an empty label
        // and is refused.
        const auto label = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (label.empty() || label.size() > 63 ||
            !std::all_of(label.begin(), label.end(), is_label_char)) {
            return false;
        }
        ++labels;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return labels >= 2;
}

bool is_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            point = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            point = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            point = c & 0x07;
        } else {
            return false;
        }
        // Checked before the loop, which would otherwise read past the end of a sequence that is
        // cut short.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length, indexed by that length. The bytes C0 AF
        // decode to 0x2F, below the 0x80 for two bytes, so this overlong form is refused.
        constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

bool is_email(std::string_view text) {
    const auto at = text.rfind('@');
    // `at` is also the length of the local part, which must be 1 to 64 bytes.
    if (at == std::string_view::npos || at == 0 || at > 64) return false;
    const auto local = text.substr(0, at);
    // The split is at the last "@", so an earlier one would lie in the local part and is refused
    // here.
    if (std::any_of(local.begin(), local.end(), [](char c) { return is_space(c) || c == '@'; })) {
        return false;
    }
    return is_domain(lower_case(text.substr(at + 1)));
}

}  // namespace meridel::platform
