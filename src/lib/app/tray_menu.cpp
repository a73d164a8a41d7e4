/*
 * Builds the tray menu and maps a clicked item to its action. Each command item carries its id as
 * object data; activation reads the id back and hands it to handle_tray_menu_event.
 */
#include "app/tray_menu.h"

#include "window/show_main_window.h"

namespace meridel::desktop {
namespace {

constexpr const char* kIdKey = "meridel-menu-id";

void on_activate(GtkMenuItem* item, gpointer app) {
    handle_tray_menu_event(tray_menu_item_id(GTK_WIDGET(item)), *static_cast<AppHandle*>(app));
}

GtkWidget* command_item(const char* id, const char* text, AppHandle& app) {
    GtkWidget* item = gtk_menu_item_new_with_label(text);
    // Only the pointer is stored, with no copy and no free function, so id must outlive the item;
    // the callers pass literals.
    g_object_set_data(G_OBJECT(item), kIdKey, const_cast<char*>(id));
    g_signal_connect(item, "activate", G_CALLBACK(on_activate), &app);
    return item;
}

}  // namespace

void handle_tray_menu_event(std::string_view id, AppHandle& app) {
    if (id == "show") {
        show_main_window(app);
    } else if (id == "quit") {
        app.request_exit(0);
    }
}

GtkMenu* build_tray_menu(AppHandle& app) {
    GtkWidget* menu = gtk_menu_new();
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), command_item("show", "Open Meridel", app));
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_separator_menu_item_new());
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), command_item("quit", "Quit Meridel", app));
    gtk_widget_show_all(menu);
    return GTK_MENU(menu);
}

std::string_view tray_menu_item_id(GtkWidget* item) {
    const auto* id = static_cast<const char*>(g_object_get_data(G_OBJECT(item), kIdKey));
    // An item without an id, such as the separator, gives an empty id, which matches no action.
    return id != nullptr ? id : "";
}

}  // namespace meridel::desktop
