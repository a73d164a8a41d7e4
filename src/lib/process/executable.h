#pragma once

#include <string>

namespace meridel::desktop {

// The program as the desktop should start it again: the AppImage file named by the environment
// when the host runs as an AppImage, else the running executable's path (also after a package
// update replaced the file).
std::string program_path();

}  // namespace meridel::desktop
