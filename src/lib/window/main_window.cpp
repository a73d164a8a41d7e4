/*
 * Creates a window around one web view and starts its first load. The view is made first and gets
 * its memory settings, script channel and link rules; the window then takes its configuration and
 * the view inside the recovery container. Loading comes last, so the handlers are in place before
 * the first navigation.
 */
#include "window/main_window.h"

#include <string>

#include "assets/icon_pixbuf.h"
#include "embedded/embedded.h"
#include "gobject/ptr.h"
#include "scheme/app_scheme.h"
#include "web/memory_use.h"
#include "web/outside_links.h"
#include "window/web_process_recovery.h"

namespace meridel::desktop {
namespace {

void apply_config(GtkWindow* window, const WindowConfig& config) {
    gtk_window_set_title(window, config.title.c_str());
    gtk_window_set_default_size(window, config.width, config.height);
    // Zeroed, with only the minimum size filled in; GDK_HINT_MIN_SIZE makes GTK read just those
    // two fields.
    GdkGeometry minimum{};
    minimum.min_width = config.min_width;
    minimum.min_height = config.min_height;
    gtk_window_set_geometry_hints(window, nullptr, &minimum, GDK_HINT_MIN_SIZE);
    gtk_window_set_resizable(window, config.resizable);
    gtk_window_set_deletable(window, config.closable);
    gtk_window_set_decorated(window, config.decorations);
    gtk_window_set_keep_above(window, config.always_on_top);
    gtk_window_set_keep_below(window, config.always_on_bottom);
    gtk_window_set_skip_taskbar_hint(window, config.skip_taskbar);
    gtk_window_set_accept_focus(window, config.focusable);
    gtk_window_set_focus_on_map(window, config.focus);
    // From here on the calls are requests rather than on/off setters, so each is made only when
    // its option is set. GTK remembers them for a window that is not shown yet.
    if (config.visible_on_all_workspaces) gtk_window_stick(window);
    if (config.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    if (config.maximized) gtk_window_maximize(window);
    if (config.fullscreen) gtk_window_fullscreen(window);
    gtk_window_set_icon(window, icon_pixbuf(embedded::window_icon_rgba()).get());
}

}  // namespace

WebWindow create_web_window(GtkApplication* app, WebKitWebContext* web_context,
                            const WindowConfig& config, const std::string& provider_url,
                            ScriptChannel channel, bool controlled_by_automation) {
    const auto content = adopt(webkit_user_content_manager_new());
    // The context and the automation flag are fixed at construction, so neither can be changed on
    // a finished view.
    auto* view = WEBKIT_WEB_VIEW(g_object_new(
        WEBKIT_TYPE_WEB_VIEW, "web-context", web_context, "user-content-manager", content.get(),
        "is-controlled-by-automation", controlled_by_automation, nullptr));
    keep_view_memory_flat(view);
    attach_script_channel(view, std::move(channel));
    keep_outside_links_out(view, provider_url);

    auto* window = GTK_WINDOW(gtk_application_window_new(app));
    apply_config(window, config);
    GtkWidget* holder = web_view_with_recovery(view);
    gtk_container_add(GTK_CONTAINER(window), holder);
    // Shows the content but not the window, whose visibility is left to config.visible below; an
    // invisible window still loads its page and is ready when shown later.
    gtk_widget_show_all(holder);

    const std::string uri = std::string(kAppOrigin) + "/" + config.url;
    webkit_web_view_load_uri(view, uri.c_str());
    if (config.visible) gtk_widget_show(GTK_WIDGET(window));
    // The extra references belong to the returned struct; GTK and the container hold their own, so
    // dropping the struct does not close the window.
    return WebWindow{.window = GObjectPtr<GtkWindow>(GTK_WINDOW(g_object_ref(window))),
                     .view = GObjectPtr<WebKitWebView>(WEBKIT_WEB_VIEW(g_object_ref(view)))};
}

}  // namespace meridel::desktop
