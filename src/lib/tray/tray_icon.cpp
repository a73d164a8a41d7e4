#include "tray/tray_icon.h"

#include <glib/gstdio.h>

#include "gobject/ptr.h"
#include "tray/indicator_library.h"

namespace meridel::desktop {

Result<std::unique_ptr<TrayIcon>> TrayIcon::build(std::string_view id, std::string_view tooltip,
                                                  embedded::IconPixels image, GtkMenu* menu) {
    // The icon owns the menu from here on, also when it cannot be built.
    std::unique_ptr<GtkMenu, void (*)(GtkMenu*)> owned_menu(
        GTK_MENU(g_object_ref_sink(menu)), [](GtkMenu* unused) {
            gtk_widget_destroy(GTK_WIDGET(unused));
            g_object_unref(unused);
        });
    const auto& library = indicator_library();
    if (!library.ok()) return Failure{library.error()};
    const auto& api = library.value();

    ErrorSlot error;
    const GCharPtr folder(g_dir_make_tmp("meridel-tray-XXXXXX", error.out()));
    if (!folder) return Failure{"temporary icon folder: " + error.message()};
    const std::string name(id);
    const GCharPtr file(g_build_filename(folder.get(), (name + ".png").c_str(), nullptr));
    const auto pixbuf = adopt(gdk_pixbuf_new_from_data(
        image.rgba, GDK_COLORSPACE_RGB, TRUE, 8, embedded::IconPixels::kSide,
        embedded::IconPixels::kSide, embedded::IconPixels::kSide * 4, nullptr, nullptr));
    if (!gdk_pixbuf_save(pixbuf.get(), file.get(), "png", error.out(), nullptr)) {
        g_rmdir(folder.get());
        return Failure{"tray image: " + error.message()};
    }

    GObject* indicator = api.create(name.c_str(), name.c_str(),
                                    IndicatorLibrary::kCategoryApplicationStatus, folder.get());
    if (indicator == nullptr) {
        g_unlink(file.get());
        g_rmdir(folder.get());
        return Failure{"the app indicator could not be created"};
    }
    const std::string title(tooltip);
    api.set_title(indicator, title.c_str());
    api.set_menu(indicator, menu);
    api.set_status(indicator, IndicatorLibrary::kStatusActive);
    return std::unique_ptr<TrayIcon>(
        new TrayIcon(indicator, folder.get(), file.get(), owned_menu.release()));
}

TrayIcon::TrayIcon(GObject* indicator, std::string folder, std::string image_file, GtkMenu* menu)
    : indicator_(indicator),
      folder_(std::move(folder)),
      image_file_(std::move(image_file)),
      menu_(menu) {}

TrayIcon::~TrayIcon() {
    g_object_unref(indicator_);
    gtk_widget_destroy(GTK_WIDGET(menu_));
    g_object_unref(menu_);
    g_unlink(image_file_.c_str());
    g_rmdir(folder_.c_str());
}

}  // namespace meridel::desktop
