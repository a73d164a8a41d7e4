#pragma once

#include <string>

#include "http/served_file.hpp"

namespace meridel::platform {

/// The Content-Security-Policy of a portal page: everything from the platform's own origin, and
/// of inline scripts exactly the page's own. Worked out once for the bytes a page was read into,
/// as finding and hashing the scripts of a large page costs more than sending it.
std::string page_policy(const ServedFile& page);

}  // namespace meridel::platform
