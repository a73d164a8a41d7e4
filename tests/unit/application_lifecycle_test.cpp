// The whole application with real GTK and WebKit (on the test's Xvfb display).
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/tray_menu.h"

namespace meridel::desktop {
namespace {

// Drives the quit path from inside the running main loop: a timer waits for the window, then sends
// the same "quit" event as the tray menu.
TEST(ApplicationLifecycle, QuitFromTheTrayMenuEndsWithStatusZeroAndDestroysTheWindows) {
    auto built = Application::build(build_config_context(embedded_config_texts()).value());
    ASSERT_TRUE(built.ok()) << built.error();
    Application& app = *built.value();
    int polls = 0;
    // The timer receives this object by address, so it has to stay in scope while run() dispatches
    // the loop.
    struct Probe {
        Application& app;
        int& polls;
        bool window_seen = false;
    } probe{app, polls};
    // "Quit Meridel" as soon as the main window exists.
    g_timeout_add(
        20,
        +[](gpointer data) -> gboolean {
            auto* probe = static_cast<Probe*>(data);
            // Gives up at the 500th look, about 10 s at 20 ms each, and quits anyway, so a window
            // that never appears fails the window_seen check below instead of hanging the test.
            if (probe->app.window("main") == nullptr && ++probe->polls < 500) return TRUE;
            probe->window_seen = probe->app.window("main") != nullptr;
            handle_tray_menu_event("quit", probe->app);
            return FALSE;
        },
        &probe);
    EXPECT_EQ(app.run(), 0);
    EXPECT_TRUE(probe.window_seen);
    // The destructor destroys the remaining windows, whose destroy handlers update the same list.
    built.value().reset();
}

TEST(ApplicationLifecycle, ClosingTheMainWindowEndsTheApplication) {
    auto built = Application::build(build_config_context(embedded_config_texts()).value());
    ASSERT_TRUE(built.ok()) << built.error();
    Application& app = *built.value();
    g_timeout_add(
        20,
        +[](gpointer data) -> gboolean {
            auto* app = static_cast<Application*>(data);
            GtkWindow* main = app->window("main");
            // Returning TRUE keeps the timer going until the window exists; FALSE after the
            // destroy makes it fire no more.
            if (main == nullptr) return TRUE;
            gtk_widget_destroy(GTK_WIDGET(main));
            return FALSE;
        },
        &app);
    EXPECT_EQ(app.run(), 0);
    // The lookup by label must no longer find the destroyed window, or callers would get a
    // dangling pointer.
    EXPECT_EQ(app.window("main"), nullptr);
    built.value().reset();
}

TEST(ApplicationLifecycle, AServiceThatCannotStartStopsTheStart) {
    auto context = build_config_context(embedded_config_texts()).value();
    // Not empty, so it is not taken for "no extra certificate", and not PEM, so parsing must fail.
    context.trusted_certificate_pem = "not a certificate";
    const auto built = Application::build(std::move(context));
    ASSERT_FALSE(built.ok());
    // Only the start of the message is compared, as the rest is not fixed by this test.
    EXPECT_TRUE(built.error().starts_with("the updater cannot start: trusted certificate: "))
        << built.error();
}

}  // namespace
}  // namespace meridel::desktop
