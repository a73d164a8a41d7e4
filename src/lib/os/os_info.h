#pragma once

#include <string>
#include <string_view>

namespace meridel::desktop {

// The running system as gathered once at start-up.
struct OsInfo {
    std::string arch;      // "x86_64", "aarch64", …
    std::string platform;  // "linux"
    std::string version;   // the distribution's release, such as "12"; "unknown" when none says
};

OsInfo gather_os_info();

// VERSION_ID (os-release) or DISTRIB_RELEASE (lsb-release) of a release file's text; "" if absent.
std::string release_version(std::string_view release_file_text);

}  // namespace meridel::desktop
