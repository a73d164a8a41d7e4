/*
 * Reloads a page whose web process has ended, and offers a button when that does not help. One
 * heap-allocated state links the handlers: the termination handler reads and sets the time of the
 * last automatic reload, the load handler moves it on, and the button clears it. The state is
 * deleted with the termination handler's connection to the view.
 */
#include "window/web_process_recovery.h"

#include <optional>
#include <string>

#include "log/log.h"

namespace meridel::desktop {
namespace {

struct Recovery {
    WebKitWebView* view;
    GtkWidget* notice;
    // When the last automatic reload was asked for, moved on to when its page finished loading:
    // an end while that page loads, or soon after, is the same failure again.
    std::optional<gint64> reloaded_at;
};

const char* reason_text(WebKitWebProcessTerminationReason reason) {
    return reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "exceeded its memory limit"
                                                              : "crashed";
}

void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
    // An end the host asked for itself is no failure of the page.
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    auto* recovery = static_cast<Recovery*>(data);
    const gint64 now = g_get_monotonic_time();
    // Say the reload was asked for at 0 s and finished at 8 s: an end at 15 s is 7 s after that
    // and shows the notice, while one at 18 s or later gets another automatic reload.
    if (recovery->reloaded_at && now - *recovery->reloaded_at < kRecrashWindowMicroseconds) {
        log_warning(std::string("the web process ") + reason_text(reason) +
                    " again; offering a reload");
        gtk_widget_show(recovery->notice);
        return;
    }
    log_warning(std::string("the web process ") + reason_text(reason) + "; reloading the page");
    // Set before the reload, so that an end while the page is still loading already counts as a
    // repeat.
    recovery->reloaded_at = now;
    webkit_web_view_reload(view);
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    auto* recovery = static_cast<Recovery*>(data);
    // Without an earlier automatic reload the time stays empty, so an ordinary page load does not
    // make the first end look like a repeat.
    if (event == WEBKIT_LOAD_FINISHED && recovery->reloaded_at) {
        recovery->reloaded_at = g_get_monotonic_time();
    }
}

void on_reload_clicked(GtkButton*, gpointer data) {
    auto* recovery = static_cast<Recovery*>(data);
    gtk_widget_hide(recovery->notice);
    // Forgetting the time gives the user's own reload a fresh start: the next end is again
    // answered by an automatic reload.
    recovery->reloaded_at.reset();
    webkit_web_view_reload(recovery->view);
}

GtkWidget* crash_notice(Recovery* recovery) {
    GtkWidget* bar = gtk_info_bar_new();
    gtk_info_bar_set_message_type(GTK_INFO_BAR(bar), GTK_MESSAGE_ERROR);
    gtk_container_add(GTK_CONTAINER(gtk_info_bar_get_content_area(GTK_INFO_BAR(bar))),
                      gtk_label_new(kCrashNoticeText));
    GtkWidget* reload = gtk_info_bar_add_button(GTK_INFO_BAR(bar), kCrashNoticeButton, 1);
    g_signal_connect(reload, "clicked", G_CALLBACK(on_reload_clicked), recovery);
    // The label and button must be made visible themselves, since the later gtk_widget_show on the
    // bar does not reach its children.
    gtk_widget_show_all(bar);
    gtk_widget_hide(bar);
    // Showing the window's content must not show the notice with it.
    gtk_widget_set_no_show_all(bar, TRUE);
    return bar;
}

}  // namespace

GtkWidget* web_view_with_recovery(WebKitWebView* view) {
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    auto* recovery = new Recovery{view, nullptr, std::nullopt};
    // The state and the notice need each other: the button's handler takes the state, so that is
    // created first with an empty notice and completed here.
    recovery->notice = crash_notice(recovery);
    gtk_box_pack_start(GTK_BOX(box), recovery->notice, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), GTK_WIDGET(view), TRUE, TRUE, 0);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), recovery);
    g_signal_connect_data(
        view, "web-process-terminated", G_CALLBACK(on_terminated), recovery,
        [](gpointer data, GClosure*) { delete static_cast<Recovery*>(data); }, GConnectFlags{});
    return box;
}

}  // namespace meridel::desktop
