#pragma once

#include <cstddef>

namespace meridel::desktop {

// Bounds on what page script may send: the host parses every call on the main loop, and no
// command takes more than a token and two identifiers.
inline constexpr std::size_t kMaxInvokeMessage = 64 * 1024;
inline constexpr std::size_t kMaxCommandName = 64;
inline constexpr std::size_t kMaxArgumentString = 16 * 1024;
// How much of a refused command name is echoed back.
inline constexpr std::size_t kEchoedNamePrefix = 32;

}  // namespace meridel::desktop
