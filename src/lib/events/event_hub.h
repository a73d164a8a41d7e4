#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meridel::desktop {

// Event names: letters, digits and "-", "/", ":", "_".
bool is_valid_event_name(std::string_view name);

// One listener of page script: an event name in a window.
struct EventListener {
    std::uint32_t id;
    std::string window_label;
    std::string event;
};

// Who listens to which event. Events come from page script (emit, emit to a window) or from the
// host itself, and go to every listener of their name, or only to those in the target window.
class EventHub {
  public:
    std::uint32_t listen(std::string window_label, std::string event);
    // Removes the listener; an id that is not (or no longer) listening is no error.
    void unlisten(std::uint32_t id);
    // A window's page was replaced: its listeners went with it.
    void forget_window(std::string_view window_label);

    // The listeners an event reaches, in the order they listened.
    std::vector<EventListener> listeners_of(std::string_view event,
                                            std::optional<std::string_view> target) const;

  private:
    std::uint32_t last_id_ = 0;
    std::vector<EventListener> listeners_;
};

// The script that hands one event to page script in a window: a "meridel-host-event" on window
// whose detail is the JSON text {"event", "id" (the listener's), "payload"}.
std::string event_dispatch_script(const EventListener& listener, const nlohmann::json& payload);

}  // namespace meridel::desktop
