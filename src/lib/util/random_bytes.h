#pragma once

#include <array>
#include <cstddef>

namespace meridel::desktop {

// Sixteen bytes from the operating system's random source (nonces and the invoke key).
std::array<unsigned char, 16> random_bytes16();

}  // namespace meridel::desktop
