/*
 * Tells by scheme whether a URL is one to hand to the desktop, and starts the default handler for
 * a URI asynchronously. The two are separate steps: the launch does no scheme check of its own,
 * which lets reveal_item.cpp pass it a file URI, so a caller that wants the check makes it first.
 */
#include "opener/url_opener.h"

#include <gtk/gtk.h>

#include <array>

#include "gobject/ptr.h"

namespace meridel::desktop {
namespace {

struct Launch {
    std::string uri;
    std::function<void(Status)> done;
};

void on_launched(GObject*, GAsyncResult* result, gpointer data) {
    const std::unique_ptr<Launch> launch(static_cast<Launch*>(data));
    ErrorSlot error;
    if (g_app_info_launch_default_for_uri_finish(result, error.out())) {
        launch->done(Done{});
    } else {
        launch->done(Failure{"failed to open `" + launch->uri + "`: " + error.message()});
    }
}

}  // namespace

bool is_openable_url(std::string_view url) {
    constexpr std::array<std::string_view, 4> kSchemes{"http", "https", "mailto", "tel"};
    const std::string text(url);
    const GCharPtr scheme(g_uri_parse_scheme(text.c_str()));
    if (!scheme) return false;
    for (const auto allowed : kSchemes) {
        if (g_ascii_strcasecmp(scheme.get(), allowed.data()) == 0) return true;
    }
    return false;
}

void open_with_default_program(const std::string& uri, std::function<void(Status)> done) {
    // The launch context carries the display and the start-up notification of the launch.
    GdkDisplay* display = gdk_display_get_default();
    // Without a display the context stays empty and the launch goes ahead with a null one, which
    // GIO accepts.
    const auto context =
        display != nullptr
            ? adopt(G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display)))
            : GObjectPtr<GAppLaunchContext>();
    g_app_info_launch_default_for_uri_async(uri.c_str(), context.get(), nullptr, on_launched,
                                            new Launch{uri, std::move(done)});
}

}  // namespace meridel::desktop
