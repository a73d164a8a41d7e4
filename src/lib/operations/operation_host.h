#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>
#include <vector>

#include "handle/app_handle.h"

namespace meridel::desktop {

class TrayIcon;

// What page-script operations reach of the running application, beyond the tray's needs.
class OperationHost : public AppHandle {
  public:
    // The labels of the open windows.
    virtual std::vector<std::string> window_labels() const = 0;
    // The web view of the window with this label, or nullptr.
    virtual WebKitWebView* web_view(std::string_view label) const = 0;
    // The host's tray icon with this id, or nullptr (also when the desktop has no tray).
    virtual TrayIcon* tray(std::string_view id) const = 0;
};

}  // namespace meridel::desktop
