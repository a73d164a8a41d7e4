#pragma once

#include <gtk/gtk.h>

#include <string_view>

namespace meridel::desktop {

// What the tray and window operations need of the running application. It sits below them, so
// that they never include the application layer that implements it.
class AppHandle {
  public:
    virtual ~AppHandle() = default;
    // The web-view window with this label, or nullptr.
    virtual GtkWindow* window(std::string_view label) const = 0;
    // Asks the event loop to end; the process then exits with `status`.
    virtual void request_exit(int status) = 0;
};

}  // namespace meridel::desktop
