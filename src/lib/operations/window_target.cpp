/*
 * Turns an operation's call into the GTK window or web view it concerns, and builds the JSON for
 * scaled positions and sizes. Both lookups take the label from one helper, then ask the host, and
 * report a missing target as a failure naming that label.
 */
#include "operations/window_target.h"

#include "operations/arguments.h"

namespace meridel::desktop {
namespace {

// An absent label falls back to the calling window's, so a page need not know its own.
Result<std::string> target_label(const OperationCall& call) {
    auto label = optional_string_argument(call.args, "label", call.name);
    if (!label.ok()) return Failure{label.error()};
    return label.value().value_or(call.window_label);
}

}  // namespace

Result<GtkWindow*> target_window(const OperationCall& call, const OperationScope& scope) {
    const auto label = target_label(call);
    if (!label.ok()) return Failure{label.error()};
    GtkWindow* window = scope.host.window(label.value());
    if (window == nullptr) return Failure{"no window labelled `" + label.value() + "`"};
    return window;
}

Result<WebKitWebView*> target_web_view(const OperationCall& call, const OperationScope& scope) {
    const auto label = target_label(call);
    if (!label.ok()) return Failure{label.error()};
    WebKitWebView* view = scope.host.web_view(label.value());
    if (view == nullptr) return Failure{"no web view labelled `" + label.value() + "`"};
    return view;
}

// For example, 100, 50 at scale 2 gives x 200 and y 100.
nlohmann::ordered_json physical_position(int x, int y, int scale) {
    nlohmann::ordered_json position;
    position["x"] = x * scale;
    position["y"] = y * scale;
    return position;
}

nlohmann::ordered_json physical_size(int width, int height, int scale) {
    nlohmann::ordered_json size;
    size["width"] = width * scale;
    size["height"] = height * scale;
    return size;
}

}  // namespace meridel::desktop
