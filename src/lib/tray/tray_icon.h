#pragma once

#include <gtk/gtk.h>
#include <libdbusmenu-glib/server.h>

#include <functional>
#include <memory>
#include <string>

#include "embedded/embedded.h"
#include "gobject/ptr.h"
#include "util/result.h"

namespace meridel::desktop {

struct TraySettings {
    std::string id;
    std::string tooltip;      // the item's title and tooltip
    std::string icon_folder;  // where the image is kept as a file; reused by every start
    embedded::IconPixels image;
};

// The host's status-notifier item (org.kde.StatusNotifierItem on the session bus) with its image,
// tooltip and menu (com.canonical.dbusmenu). The tray host shows the menu on its own gesture
// (a right click, mostly); a left click, which the tray host reports as Activate, runs
// `activate`; any other click does nothing. Tray hosts take icons by file name, so the image is
// written once into a folder of the user's cache, where a killed host leaves nothing behind that
// the next start does not reuse.
class TrayIcon {
  public:
    // Fails when no status-notifier host is on the session bus: an item would then show nowhere.
    static Result<std::unique_ptr<TrayIcon>> build(const TraySettings& settings, GtkMenu* menu,
                                                   std::function<void()> activate);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    const std::string& id() const { return id_; }
    // The item has one text, shown as its title and tooltip.
    void set_title(const std::string& title);
    // A hidden item stays registered and comes back as it was.
    void set_visible(bool visible);

  private:
    TrayIcon(const TraySettings& settings, OwnedWidgetPtr<GtkMenu> menu,
             std::function<void()> activate);
    Status publish();
    void emit(const char* signal, GVariant* parameters);
    static void on_method(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                          const gchar* method, GVariant*, GDBusMethodInvocation* invocation,
                          gpointer self);
    static GVariant* on_property(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                 const gchar* property, GError**, gpointer self);

    std::string id_;
    std::string title_;
    std::string icon_folder_;
    bool visible_ = true;
    std::function<void()> activate_;
    OwnedWidgetPtr<GtkMenu> menu_;
    GObjectPtr<DbusmenuServer> menu_server_;
    GObjectPtr<GDBusConnection> bus_;
    guint registration_ = 0;
};

}  // namespace meridel::desktop
