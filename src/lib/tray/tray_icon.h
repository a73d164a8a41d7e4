#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <string>

#include "embedded/embedded.h"
#include "gobject/ptr.h"
#include "util/result.h"

namespace meridel::desktop {

struct TraySettings {
    std::string id;
    std::string tooltip;      // the item's title and the icon's description
    std::string icon_folder;  // where the image is kept as a file; reused by every start
    embedded::IconPixels image;
};

// A status-notifier (application-indicator) item with an image and a menu. Indicators take icons
// by file name, so the image is written once into a folder of the user's cache, where a killed
// host leaves nothing behind that the next start does not reuse.
class TrayIcon {
  public:
    // Fails when no status-notifier host is on the session bus: an item would then show nowhere.
    // `activation` (an item of `menu`) runs on the indicator's activation gesture.
    static Result<std::unique_ptr<TrayIcon>> build(const TraySettings& settings, GtkMenu* menu,
                                                   GtkWidget* activation);
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    const std::string& id() const { return id_; }
    // The indicator has one text, shown as its title and tooltip.
    void set_title(const std::string& title);
    // A hidden item stays registered and comes back as it was.
    void set_visible(bool visible);

  private:
    TrayIcon(std::string id, OwnedWidgetPtr<GtkMenu> menu, GObjectPtr<GObject> indicator);

    std::string id_;
    OwnedWidgetPtr<GtkMenu> menu_;
    GObjectPtr<GObject> indicator_;  // released before the menu it shows
};

}  // namespace meridel::desktop
