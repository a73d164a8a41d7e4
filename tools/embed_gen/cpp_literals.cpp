/*
 * Renders bytes and text as C++ source, so that generators can paste arbitrary data into the code
 * they write.
 */
#include "cpp_literals.h"

#include <array>
#include <cstdio>

namespace meridel::tools {

std::string byte_array(std::string_view name, std::span<const unsigned char> bytes) {
    std::string out = "static const unsigned char ";
    out += name;
    out += "[] = {";
    // A byte takes at most four characters, as in "255,", so five each also covers the line
    // breaks.
    out.reserve(out.size() + bytes.size() * 5 + 16);
    std::array<char, 8> cell{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 24 == 0) out += "\n";
        std::snprintf(cell.data(), cell.size(), "%u,", static_cast<unsigned>(bytes[i]));
        out += cell.data();
    }
    // C++ has no zero-length arrays, so empty input still yields one element.
    if (bytes.empty()) out += "0";
    out += "\n};\n";
    return out;
}

std::string string_literal(std::string_view text) {
    std::string out = "\"";
    std::array<char, 8> cell{};
    for (const char c : text) {
        // Where char is signed, 0xE9 would be negative; as unsigned it becomes \351.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            // Octal escapes never swallow a following digit the way hex escapes do.
            std::snprintf(cell.data(), cell.size(), "\\%03o", static_cast<unsigned>(byte));
            out += cell.data();
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace meridel::tools
