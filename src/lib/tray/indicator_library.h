#pragma once

#include <gtk/gtk.h>

#include "util/result.h"

namespace meridel::desktop {

// The few entry points of libayatana-appindicator3 (or libappindicator3) the tray uses, loaded at
// run time so that the host starts on desktops without the library.
struct IndicatorLibrary {
    using New = GObject* (*)(const gchar* id, const gchar* icon_name, int category,
                             const gchar* icon_theme_path);
    using SetStatus = void (*)(GObject* indicator, int status);
    using SetMenu = void (*)(GObject* indicator, GtkMenu* menu);
    using SetTitle = void (*)(GObject* indicator, const gchar* title);
    using SetIconFull = void (*)(GObject* indicator, const gchar* icon_name,
                                 const gchar* icon_desc);
    using SetSecondaryActivateTarget = void (*)(GObject* indicator, GtkWidget* menu_item);

    New create;
    SetStatus set_status;
    SetMenu set_menu;
    SetTitle set_title;
    SetIconFull set_icon_full;
    SetSecondaryActivateTarget set_secondary_activate_target;

    static constexpr int kCategoryApplicationStatus = 0;
    static constexpr int kStatusPassive = 0;
    static constexpr int kStatusActive = 1;
};

// Loads the library once per process; later calls give the same answer.
const Result<IndicatorLibrary>& indicator_library();

}  // namespace meridel::desktop
