/*
 * Restarts the host by spawning its own program and then asking the event loop to exit.
 */
#include "process/process_control.h"

#include "gobject/ptr.h"

namespace meridel::desktop {

Status ProcessControl::restart(AppHandle& app) const {
    if (program_.empty()) return Failure{"cannot restart: the running program is unknown"};
    gchar* argv[] = {const_cast<gchar*>(program_.c_str()), nullptr};
    ErrorSlot error;
    if (!g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr,
                       error.out())) {
        return Failure{"cannot restart: " + error.message()};
    }
    // Comes after the spawn, so a failed start leaves this process running.
    app.request_exit(0);
    return Done{};
}

}  // namespace meridel::desktop
