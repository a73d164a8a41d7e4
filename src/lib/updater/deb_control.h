#pragma once

#include <span>
#include <string>

#include "util/result.h"

namespace meridel::desktop {

// The "Version" field of a Debian package's control file, read from the package's bytes (an ar
// archive whose control.tar, compressed in any of the forms dpkg writes, holds ./control).
Result<std::string> deb_control_version(std::span<const unsigned char> package);

}  // namespace meridel::desktop
