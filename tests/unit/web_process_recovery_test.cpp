// A web view whose web process ends: reloaded once, then a native notice with "Reload".
#include "window/web_process_recovery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/log.h"

namespace meridel::desktop {
namespace {

// Fixture that puts a web view and its recovery widget in a real window and counts the view's
// loads. Each test starts after the first page has finished loading, so load_starts_ is 1 and
// later loads count on from there.
class WebProcessRecovery : public testing::Test {
  protected:
    // gtk_init_check returns FALSE when there is no display, where gtk_init would end the whole
    // program.
    static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }

    void SetUp() override {
        // Warnings logged under kLogTarget land in records_, in order, so tests can compare their
        // text.
        log_handler_ = g_log_set_handler(
            kLogTarget.data(), G_LOG_LEVEL_WARNING,
            +[](const gchar*, GLogLevelFlags, const gchar* message, gpointer records) {
                static_cast<std::vector<std::string>*>(records)->push_back(message);
            },
            &records_);
        window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
        // Connected before the first load is requested, so that its start is counted too.
        g_signal_connect(view_, "load-changed",
                         G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
                             auto* test = static_cast<WebProcessRecovery*>(self);
                             if (event == WEBKIT_LOAD_STARTED) ++test->load_starts_;
                             if (event == WEBKIT_LOAD_FINISHED) ++test->loads_finished_;
                         }),
                         this);
        GtkWidget* content = web_view_with_recovery(view_);
        gtk_container_add(GTK_CONTAINER(window_), content);
        gtk_widget_show_all(window_);
        GList* children = gtk_container_get_children(GTK_CONTAINER(content));
        // The notice is taken as the first child of the recovery widget, so the order of the
        // children there matters to these tests.
        notice_ = GTK_WIDGET(children->data);
        g_list_free(children);
        webkit_web_view_load_uri(view_, "data:text/html,<p>page</p>");
        wait_until([this] { return loads_finished_ == 1; });
        ASSERT_EQ(load_starts_, 1);
    }

    void TearDown() override {
        // The load and log handlers both hold raw pointers into the fixture, so they have to go
        // before it does.
        gtk_widget_destroy(window_);
        g_log_remove_handler(kLogTarget.data(), log_handler_);
    }

    // Emits the signal without ending a process. Handlers run before this returns, so the notice
    // and the log can be checked straight away.
    void terminate(WebKitWebProcessTerminationReason reason) {
        g_signal_emit_by_name(view_, "web-process-terminated", reason);
    }

    // Loads go through the web process, which may be slow to answer on a busy machine.
    template <typename Done>
    static void wait_until(Done done) {
        const gint64 deadline = g_get_monotonic_time() + 60 * G_USEC_PER_SEC;
        // Running out of time is not reported here; the caller's next assertion has to catch it.
        while (!done() && g_get_monotonic_time() < deadline) {
            while (gtk_events_pending()) gtk_main_iteration();
            g_usleep(10'000);
        }
    }

    // Waits for at least `count` starts, then demands exactly that many, so an extra reload fails
    // as well.
    void wait_for_load_starts(int count) {
        wait_until([this, count] { return load_starts_ >= count; });
        ASSERT_EQ(load_starts_, count);
    }

    // Null when no button in the notice's action area is labelled "Reload".
    GtkButton* reload_button() {
        GList* buttons = gtk_container_get_children(
            GTK_CONTAINER(gtk_info_bar_get_action_area(GTK_INFO_BAR(notice_))));
        GtkButton* found = nullptr;
        for (GList* node = buttons; node != nullptr; node = node->next) {
            if (GTK_IS_BUTTON(node->data) &&
                std::string(gtk_button_get_label(GTK_BUTTON(node->data))) == "Reload") {
                found = GTK_BUTTON(node->data);
            }
        }
        g_list_free(buttons);
        return found;
    }

    guint log_handler_ = 0;
    std::vector<std::string> records_;
    GtkWidget* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    GtkWidget* notice_ = nullptr;
    int load_starts_ = 0;
    int loads_finished_ = 0;
};

TEST_F(WebProcessRecovery, ACrashReloadsOnceAndASecondAtOnceOffersReload) {
    // SetUp has called gtk_widget_show_all, so this also shows that the call does not reveal the
    // notice.
    EXPECT_FALSE(gtk_widget_get_visible(notice_));

    terminate(WEBKIT_WEB_PROCESS_CRASHED);
    wait_for_load_starts(2);
    EXPECT_FALSE(gtk_widget_get_visible(notice_));
    EXPECT_EQ(records_, std::vector<std::string>{"the web process crashed; reloading the page"});

    terminate(WEBKIT_WEB_PROCESS_CRASHED);
    EXPECT_TRUE(gtk_widget_get_visible(notice_));
    EXPECT_EQ(load_starts_, 2) << "no second automatic reload";
    EXPECT_EQ(records_.back(), "the web process crashed again; offering a reload");

    GtkButton* reload = reload_button();
    ASSERT_NE(reload, nullptr);
    // The click is handled at once, but the load it asks for starts only as the main loop runs.
    gtk_button_clicked(reload);
    wait_for_load_starts(3);
    EXPECT_FALSE(gtk_widget_get_visible(notice_));

    // After the person's reload, the next crash is reloaded by itself again.
    terminate(WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT);
    wait_for_load_starts(4);
    EXPECT_FALSE(gtk_widget_get_visible(notice_));
    EXPECT_EQ(records_.back(), "the web process exceeded its memory limit; reloading the page");
}

TEST_F(WebProcessRecovery, AnEndTheHostAskedForIsLeftAlone) {
    terminate(WEBKIT_WEB_PROCESS_TERMINATED_BY_API);
    // A reload that must not happen gives no event to wait for, so events run for 20 rounds of 10
    // ms, about 200 ms, before checking.
    for (int i = 0; i < 20; ++i) {
        while (gtk_events_pending()) gtk_main_iteration();
        g_usleep(10'000);
    }
    EXPECT_EQ(load_starts_, 1);
    EXPECT_FALSE(gtk_widget_get_visible(notice_));
    EXPECT_TRUE(records_.empty());
}

}  // namespace
}  // namespace meridel::desktop
