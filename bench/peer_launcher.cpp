// The peer of meridel-desktop in the start-up and memory benches: the smallest WebKitGTK program
// that shows the same portal build, read uncompressed from disk and looked up as the host looks up
// its store (the path, then with ".html", then its index.html, else shell.html), in a 1280 x 800
// window. It accepts WebDriver automation so the benches drive both the same way.
// Usage: meridel-bench-peer-launcher DIST_DIR [--automation]
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace {

std::string dist;
WebKitWebView* view = nullptr;

void serve(WebKitURISchemeRequest* request, gpointer) {
    const std::string path = webkit_uri_scheme_request_get_path(request);
    std::string file = dist + "/shell.html";
    const std::string trimmed =
        path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
    for (const std::string& candidate :
         {dist + trimmed, dist + trimmed + ".html", dist + trimmed + "/index.html"}) {
        if (g_file_test(candidate.c_str(), G_FILE_TEST_IS_REGULAR)) {
            file = candidate;
            break;
        }
    }
    gchar* data = nullptr;
    gsize size = 0;
    g_file_get_contents(file.c_str(), &data, &size, nullptr);
    GInputStream* stream =
        g_memory_input_stream_new_from_data(data, static_cast<gssize>(size), g_free);
    gchar* type = g_content_type_guess(file.c_str(), nullptr, 0, nullptr);
    gchar* mime = g_content_type_get_mime_type(type);
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(size), mime);
    g_free(mime);
    g_free(type);
    g_object_unref(stream);
}

WebKitWebView* automation_view(WebKitAutomationSession*, gpointer) { return view; }

void automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, "meridel-bench-peer");
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(automation_view), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    dist = argv[1];
    const bool automation = argc > 2 && std::string(argv[2]) == "--automation";
    gtk_init(nullptr, nullptr);
    WebKitWebContext* context = webkit_web_context_new();
    webkit_web_context_register_uri_scheme(context, "peer", serve, nullptr, nullptr);
    webkit_security_manager_register_uri_scheme_as_secure(
        webkit_web_context_get_security_manager(context), "peer");
    webkit_security_manager_register_uri_scheme_as_cors_enabled(
        webkit_web_context_get_security_manager(context), "peer");
    if (automation) {
        webkit_web_context_set_automation_allowed(context, TRUE);
        g_signal_connect(context, "automation-started", G_CALLBACK(automation_started), nullptr);
    }
    view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                        "is-controlled-by-automation", automation, nullptr));
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    webkit_web_view_load_uri(view, "peer://localhost/index.html");
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
