// The tray menu and show_main_window with real GTK widgets (on the test's Xvfb display).
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <vector>

#include "app/tray_menu.h"
#include "window/show_main_window.h"

namespace meridel::desktop {
namespace {

class FakeApp final : public AppHandle {
  public:
    GtkWindow* main = nullptr;
    std::optional<int> exit_status;

    GtkWindow* window(std::string_view label) const override {
        return label == "main" ? main : nullptr;
    }
    void request_exit(int status) override { exit_status = status; }
};

// Drains the event queue fifty times with 10 ms pauses, half a second at least. One drain is not
// enough: replies from the X server can arrive after the queue has first run empty.
void settle() {
    for (int i = 0; i < 50; ++i) {
        while (gtk_events_pending()) gtk_main_iteration();
        g_usleep(10'000);
    }
}

class TrayAndWindow : public testing::Test {
  protected:
    // gtk_init_check returns false when no display can be opened, where gtk_init would end the
    // whole test program.
    static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }

    void TearDown() override {
        // GTK holds the reference to a toplevel window, so it stays alive until it is destroyed
        // explicitly.
        if (app_.main != nullptr) gtk_widget_destroy(GTK_WIDGET(app_.main));
    }

    GtkWindow* make_main_window() {
        app_.main = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
        gtk_window_set_default_size(app_.main, 320, 200);
        return app_.main;
    }

    FakeApp app_;
};

TEST_F(TrayAndWindow, MenuHoldsOpenSeparatorQuitInOrder) {
    GtkMenu* menu = build_tray_menu(app_);
    // Takes over the floating reference, so the menu stays valid until the unref that follows its
    // destruction.
    g_object_ref_sink(menu);
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    std::vector<std::pair<std::string, std::string>> items;
    for (GList* node = children; node != nullptr; node = node->next) {
        auto* item = GTK_WIDGET(node->data);
        const char* label =
            GTK_IS_SEPARATOR_MENU_ITEM(item) ? "-" : gtk_menu_item_get_label(GTK_MENU_ITEM(item));
        items.emplace_back(std::string(tray_menu_item_id(item)), label);
        EXPECT_TRUE(gtk_widget_get_sensitive(item));
    }
    // The list belongs to the caller but the items in it belong to the menu, so only the list is
    // freed.
    g_list_free(children);
    EXPECT_EQ(items, (std::vector<std::pair<std::string, std::string>>{
                         {"show", "Open Meridel"}, {"", "-"}, {"quit", "Quit Meridel"}}));

    // Activating the items runs their actions.
    children = gtk_container_get_children(GTK_CONTAINER(menu));
    // Quit is the last child. Activation runs its handler before returning, so the status can be
    // read without settle().
    gtk_menu_item_activate(GTK_MENU_ITEM(g_list_last(children)->data));
    g_list_free(children);
    EXPECT_EQ(app_.exit_status, 0);
    gtk_widget_destroy(GTK_WIDGET(menu));
    g_object_unref(menu);
}

TEST_F(TrayAndWindow, QuitAsksForStatusZeroAndOtherIdsDoNothing) {
    // Near misses in case, a trailing space and unknown ids show that ids are compared exactly.
    for (const auto* id : {"Quit", "QUIT", "quit ", "", "main", "hide"}) {
        handle_tray_menu_event(id, app_);
    }
    EXPECT_FALSE(app_.exit_status.has_value());
    handle_tray_menu_event("quit", app_);
    EXPECT_EQ(app_.exit_status, 0);
}

TEST_F(TrayAndWindow, OpenRestoresAHiddenOrMinimisedMainWindow) {
    GtkWindow* window = make_main_window();
    gtk_widget_show(GTK_WIDGET(window));
    settle();
    // The window is both minimised and hidden, so showing it again has to undo two separate
    // states.
    gtk_window_iconify(window);
    gtk_widget_hide(GTK_WIDGET(window));
    settle();
    ASSERT_FALSE(gtk_widget_get_visible(GTK_WIDGET(window)));

    handle_tray_menu_event("show", app_);
    settle();
    EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(window)));
    const auto state = gdk_window_get_state(gtk_widget_get_window(GTK_WIDGET(window)));
    EXPECT_FALSE(state & GDK_WINDOW_STATE_ICONIFIED);
    EXPECT_FALSE(app_.exit_status.has_value());
}

TEST_F(TrayAndWindow, ShowMainWindowWithoutAWindowDoesNothing) {
    show_main_window(app_);
    handle_tray_menu_event("show", app_);
    EXPECT_EQ(app_.main, nullptr);
}

TEST_F(TrayAndWindow, CentreWindowPlacesItInTheMiddleOfTheWorkArea) {
    GtkWindow* window = make_main_window();
    gtk_widget_show(GTK_WIDGET(window));
    settle();
    centre_window(window);
    settle();
    GdkRectangle area{};
    gdk_monitor_get_workarea(gdk_display_get_monitor(gdk_display_get_default(), 0), &area);
    int x = 0, y = 0, width = 0, height = 0;
    gtk_window_get_position(window, &x, &y);
    gtk_window_get_size(window, &width, &height);
    // Half of the space left over goes on each side: a 320 pixel window in a work area 1280 wide
    // starting at 0 belongs at x = 480. Two pixels of tolerance cover rounding.
    EXPECT_NEAR(x, area.x + (area.width - width) / 2, 2);
    EXPECT_NEAR(y, area.y + (area.height - height) / 2, 2);
}

}  // namespace
}  // namespace meridel::desktop
