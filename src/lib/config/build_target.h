#pragma once

namespace meridel::desktop {

// The system and processor this program was built for, whatever machine it runs on: what the
// about information reports and which package an update must be (the Debian architecture
// names it in the package's file name).
#if defined(__linux__)
inline constexpr const char* kTargetOs = "linux";
#else
#error "meridel-desktop targets Linux"
#endif

#if defined(__x86_64__)
inline constexpr const char* kTargetArch = "x86_64";
inline constexpr const char* kTargetDebianArch = "amd64";
#elif defined(__aarch64__)
inline constexpr const char* kTargetArch = "aarch64";
inline constexpr const char* kTargetDebianArch = "arm64";
#else
#error "unsupported processor architecture"
#endif

}  // namespace meridel::desktop
