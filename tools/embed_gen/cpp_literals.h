#pragma once

#include <span>
#include <string>
#include <string_view>

namespace meridel::tools {

// C++ source text for `static const unsigned char name[] = {...};`.
std::string byte_array(std::string_view name, std::span<const unsigned char> bytes);

// A double-quoted C string literal (also valid as a gperf key) holding `text` exactly.
std::string string_literal(std::string_view text);

}  // namespace meridel::tools
