#pragma once

#include <gtk/gtk.h>

#include <string_view>

#include "handle/app_handle.h"

namespace meridel::desktop {

// "show" shows the main window, "quit" asks the application to exit with status 0; any other id
// does nothing. Ids are compared exactly.
void handle_tray_menu_event(std::string_view id, AppHandle& app);

// The tray menu: "Open Meridel" (id "show"), a separator, "Quit Meridel" (id "quit"). Its items
// call handle_tray_menu_event(); `app` must outlive the menu.
GtkMenu* build_tray_menu(AppHandle& app);

// The id of a menu item made by build_tray_menu(), or "" for a separator.
std::string_view tray_menu_item_id(GtkWidget* item);

}  // namespace meridel::desktop
