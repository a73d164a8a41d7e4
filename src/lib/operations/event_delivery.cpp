/*
 * Delivers one event by asking the hub for its listeners and running a dispatch script in the web
 * view of each listener's window. Scripts are started without a callback, so their outcome is not
 * reported.
 */
#include "operations/event_delivery.h"

#include "config/access_check.h"

namespace meridel::desktop {

void emit_event(const EventHub& hub, const OperationHost& host, std::string_view event,
                const nlohmann::json& payload, std::optional<std::string_view> target) {
    for (const auto& listener : hub.listeners_of(event, target)) {
        WebKitWebView* view = host.web_view(listener.window_label);
        if (view == nullptr) continue;
        const char* uri = webkit_web_view_get_uri(view);
        // The address is read at each delivery because a window may have moved to another page
        // since it began to listen; it is null while nothing has been loaded.
        if (uri == nullptr || !is_app_origin(uri)) continue;
        const std::string script = event_dispatch_script(listener, payload);
        webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
    }
}

}  // namespace meridel::desktop
