/*
 * Keeps the page listeners in the order they registered, selects those an event reaches, and
 * builds the script that delivers the event to one of them. The hub itself runs no script.
 */
#include "events/event_hub.h"

#include <algorithm>

namespace meridel::desktop {

bool is_valid_event_name(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '/' || c == ':' || c == '_';
    });
}

// Ids count up from 1 and are not handed back by unlisten, so a repeated unlisten does not hit a
// newer listener unless the 32-bit counter has wrapped.
std::uint32_t EventHub::listen(std::string window_label, std::string event) {
    listeners_.push_back({++last_id_, std::move(window_label), std::move(event)});
    return last_id_;
}

void EventHub::unlisten(std::uint32_t id) {
    std::erase_if(listeners_, [id](const EventListener& listener) { return listener.id == id; });
}

void EventHub::forget_window(std::string_view window_label) {
    std::erase_if(listeners_, [window_label](const EventListener& listener) {
        return listener.window_label == window_label;
    });
}

// Returns copies, so the hub may change while the caller walks the result. Without a target, the
// windows are not compared.
std::vector<EventListener> EventHub::listeners_of(std::string_view event,
                                                  std::optional<std::string_view> target) const {
    std::vector<EventListener> reached;
    for (const auto& listener : listeners_) {
        if (listener.event != event) continue;
        if (target && listener.window_label != *target) continue;
        reached.push_back(listener);
    }
    return reached;
}

std::string event_dispatch_script(const EventListener& listener, const nlohmann::json& payload) {
    nlohmann::ordered_json detail;
    detail["event"] = listener.event;
    detail["id"] = listener.id;
    detail["payload"] = payload;
    // The detail travels as a JSON string literal, which is also a JavaScript one: nothing in the
    // payload can end it early.
    const std::string text = detail.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    // The second dump quotes the first: {"id":1} becomes "{\"id\":1}", so page script receives a
    // string it has to parse. Non-ASCII characters are escaped, and invalid UTF-8 is replaced
    // instead of throwing.
    const std::string literal =
        nlohmann::json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    return "window.dispatchEvent(new CustomEvent('meridel-host-event', {detail: " + literal +
           "}));";
}

}  // namespace meridel::desktop
