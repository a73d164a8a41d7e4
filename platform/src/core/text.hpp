#pragma once

#include <string>
#include <string_view>

namespace meridel::platform {

/// ASCII lower case; other bytes stay as they are.
std::string lower_case(std::string_view text);

/// Without white space at both ends.
std::string trimmed(std::string_view text);

/// Trimmed, lower case, inner runs of white space as one space: how names compare.
std::string name_key(std::string_view text);

/// One or more labels of letters, digits and "-" separated by single dots, at least two labels.
bool is_domain(std::string_view text);

/// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool is_utf8(std::string_view text);

/// A plain address check: something, "@", a domain.
bool is_email(std::string_view text);

}  // namespace meridel::platform
