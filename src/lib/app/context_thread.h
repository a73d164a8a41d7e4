#pragma once

#include <functional>

#include "config/context.h"

namespace meridel::desktop {

inline constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;

// Runs `build` on a dedicated thread named "meridel-config" with an 8 MiB stack and waits for it:
// the context is large and must not exhaust the main thread's stack. Stops the process with
// "unable to create thread with 8MiB stack" or, when `build` fails or throws, with the message
// that the generated configuration context panicked during creation.
ConfigContext build_context_on_thread(const std::function<Result<ConfigContext>()>& build);

}  // namespace meridel::desktop
