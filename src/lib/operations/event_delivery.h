#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "events/event_hub.h"
#include "operations/operation_host.h"

namespace meridel::desktop {

// Hands `event` with `payload` to its listeners (only those of the `target` window when one is
// named), as a "meridel-host-event" in the page of each listener's window. Pages outside the app
// scheme (a sign-in page of the portal's web origin, say) receive nothing.
void emit_event(const EventHub& hub, const OperationHost& host, std::string_view event,
                const nlohmann::json& payload, std::optional<std::string_view> target = {});

}  // namespace meridel::desktop
