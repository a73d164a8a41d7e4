/*
 * Brings the main window back to the user and centres windows on a monitor's work area.
 */
#include "window/show_main_window.h"

namespace meridel::desktop {

void show_main_window(const AppHandle& app) {
    GtkWindow* window = app.window(kMainWindowLabel);
    if (window == nullptr) return;
    gtk_widget_show(GTK_WIDGET(window));
    gtk_window_deiconify(window);
    gtk_window_present(window);
}

void centre_window(GtkWindow* window) {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
    GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
    // A window not yet realized has no GDK surface, so the primary monitor stands in, and then the
    // first one where none is marked primary.
    GdkMonitor* monitor = surface != nullptr ? gdk_display_get_monitor_at_window(display, surface)
                                             : gdk_display_get_primary_monitor(display);
    if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
    if (monitor == nullptr) return;
    GdkRectangle area{};
    gdk_monitor_get_workarea(monitor, &area);
    int width = 0;
    int height = 0;
    gtk_window_get_size(window, &width, &height);
    // With a work area at y 27 and height 1053, a 600 high window goes to 27 + 453 / 2 = 253.
    gtk_window_move(window, area.x + (area.width - width) / 2, area.y + (area.height - height) / 2);
}

}  // namespace meridel::desktop
