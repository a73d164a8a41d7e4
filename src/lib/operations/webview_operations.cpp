// The web views of the host's windows, for page script: one per window, labelled like it.
#include "operations/service_operations.h"
#include "operations/window_target.h"

namespace meridel::desktop {
namespace {

using Json = nlohmann::ordered_json;

// Both keys carry the same label, because a window has a single web view. With no open window the
// answer is an empty array.
void get_all_webviews(const OperationCall&, OperationScope& scope, Respond respond) {
    Json views = Json::array();
    for (const auto& label : scope.host.window_labels()) {
        Json view;
        view["label"] = label;
        view["windowLabel"] = label;
        views.push_back(std::move(view));
    }
    respond(std::move(views));
}

// Where the web view sits inside its window's content.
void webview_position(const OperationCall& call, OperationScope& scope, Respond respond) {
    const auto view = target_web_view(call, scope);
    if (!view.ok()) {
        respond(Failure{view.error()});
        return;
    }
    GtkWidget* widget = GTK_WIDGET(view.value());
    int x = 0;
    int y = 0;
    // GTK returns the widget itself when it has no parent, and the position then stays 0, 0.
    // Otherwise the view's own origin, 0, 0, is translated into the coordinates of its toplevel.
    if (GtkWidget* top = gtk_widget_get_toplevel(widget); top != widget) {
        gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y);
    }
    // GTK 3 measures in logical pixels, so the widget's scale factor is passed along for the
    // physical position.
    respond(physical_position(x, y, gtk_widget_get_scale_factor(widget)));
}

// Uses the size GTK last allocated to the view, which is also in logical pixels and needs the
// scale factor beside it.
void webview_size(const OperationCall& call, OperationScope& scope, Respond respond) {
    const auto view = target_web_view(call, scope);
    if (!view.ok()) {
        respond(Failure{view.error()});
        return;
    }
    GtkWidget* widget = GTK_WIDGET(view.value());
    respond(physical_size(gtk_widget_get_allocated_width(widget),
                          gtk_widget_get_allocated_height(widget),
                          gtk_widget_get_scale_factor(widget)));
}

constexpr OperationEntry kOperations[] = {
    {"get_all_webviews", get_all_webviews},
    {"webview_position", webview_position},
    {"webview_size", webview_size},
};

}  // namespace

// The span stays valid after the return because the table is static.
OperationEntries webview_operations() { return kOperations; }

}  // namespace meridel::desktop
