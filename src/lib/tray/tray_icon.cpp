#include "tray/tray_icon.h"

#include <gio/gio.h>

#include <cerrno>
#include <cstring>

#include "tray/indicator_library.h"
#include "window/icon_pixbuf.h"

namespace meridel::desktop {
namespace {

constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";

// An item registers with the desktop's watcher and is shown by a host registered there.
Status tray_host_present() {
    ErrorSlot error;
    const auto bus = adopt(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.out()));
    if (!bus) return Failure{"no session bus: " + error.message()};
    const GVariantPtr answer(g_dbus_connection_call_sync(
        bus.get(), kWatcher, "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", kWatcher, "IsStatusNotifierHostRegistered"), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NO_AUTO_START, 5000, nullptr, error.out()));
    if (!answer)
        return Failure{"no status-notifier watcher on the session bus: " + error.message()};
    GVariant* boxed = nullptr;
    g_variant_get(answer.get(), "(v)", &boxed);
    const GVariantPtr value(boxed);
    const bool registered = g_variant_is_of_type(value.get(), G_VARIANT_TYPE_BOOLEAN) &&
                            g_variant_get_boolean(value.get());
    if (!registered) return Failure{"no status-notifier host is registered"};
    return Done{};
}

// Writes the image only when the kept file differs, atomically: hosts may start side by side.
Result<std::string> keep_image(const TraySettings& settings) {
    if (g_mkdir_with_parents(settings.icon_folder.c_str(), 0700) != 0) {
        return Failure{"tray image folder " + settings.icon_folder + ": " + g_strerror(errno)};
    }
    ErrorSlot error;
    gchar* png = nullptr;
    gsize png_size = 0;
    if (!gdk_pixbuf_save_to_buffer(icon_pixbuf(settings.image).get(), &png, &png_size, "png",
                                   error.out(), nullptr)) {
        return Failure{"tray image: " + error.message()};
    }
    const GCharPtr owned_png(png);
    const GCharPtr file(
        g_build_filename(settings.icon_folder.c_str(), (settings.id + ".png").c_str(), nullptr));
    gchar* kept = nullptr;
    gsize kept_size = 0;
    const bool same = g_file_get_contents(file.get(), &kept, &kept_size, nullptr) &&
                      kept_size == png_size && std::memcmp(kept, png, png_size) == 0;
    const GCharPtr owned_kept(kept);
    if (!same &&
        !g_file_set_contents(file.get(), png, static_cast<gssize>(png_size), error.out())) {
        return Failure{"tray image: " + error.message()};
    }
    return std::string(file.get());
}

}  // namespace

Result<std::unique_ptr<TrayIcon>> TrayIcon::build(const TraySettings& settings, GtkMenu* menu,
                                                  GtkWidget* activation) {
    // The icon owns the menu from here on, also when it cannot be built.
    auto owned_menu = own_widget(menu);
    const auto& library = indicator_library();
    if (!library.ok()) return Failure{library.error()};
    const auto& api = library.value();
    if (const auto host = tray_host_present(); !host.ok()) return Failure{host.error()};
    if (const auto image = keep_image(settings); !image.ok()) return Failure{image.error()};

    GObjectPtr<GObject> indicator(api.create(settings.id.c_str(), settings.id.c_str(),
                                             IndicatorLibrary::kCategoryApplicationStatus,
                                             settings.icon_folder.c_str()));
    if (!indicator) return Failure{"the app indicator could not be created"};
    api.set_title(indicator.get(), settings.tooltip.c_str());
    api.set_icon_full(indicator.get(), settings.id.c_str(), settings.tooltip.c_str());
    api.set_menu(indicator.get(), menu);
    if (activation != nullptr) api.set_secondary_activate_target(indicator.get(), activation);
    api.set_status(indicator.get(), IndicatorLibrary::kStatusActive);
    return std::unique_ptr<TrayIcon>(
        new TrayIcon(settings.id, std::move(owned_menu), std::move(indicator)));
}

TrayIcon::TrayIcon(std::string id, OwnedWidgetPtr<GtkMenu> menu, GObjectPtr<GObject> indicator)
    : id_(std::move(id)), menu_(std::move(menu)), indicator_(std::move(indicator)) {}

void TrayIcon::set_title(const std::string& title) {
    const auto& api = indicator_library().value();
    api.set_title(indicator_.get(), title.c_str());
    api.set_icon_full(indicator_.get(), id_.c_str(), title.c_str());
}

void TrayIcon::set_visible(bool visible) {
    indicator_library().value().set_status(
        indicator_.get(),
        visible ? IndicatorLibrary::kStatusActive : IndicatorLibrary::kStatusPassive);
}

}  // namespace meridel::desktop
