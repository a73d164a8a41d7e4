#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <string_view>

#include "embedded/embedded.h"
#include "util/result.h"

namespace meridel::desktop {

// A status-notifier (application-indicator) item with an image and a menu. The image is written
// to a private temporary folder, since indicators take icons by file name; the folder goes with
// the icon.
class TrayIcon {
  public:
    static Result<std::unique_ptr<TrayIcon>> build(std::string_view id, std::string_view tooltip,
                                                   embedded::IconPixels image, GtkMenu* menu);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

  private:
    TrayIcon(GObject* indicator, std::string folder, std::string image_file, GtkMenu* menu);

    GObject* indicator_;
    std::string folder_;
    std::string image_file_;
    GtkMenu* menu_;
};

}  // namespace meridel::desktop
