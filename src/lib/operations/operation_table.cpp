#include "operations/operation_table.h"

#include "operations/service_operations.h"

namespace meridel::desktop {
namespace {

struct ServiceEntry {
    std::string_view service;  // the capability's service name
    OperationEntries (*operations)();
};

// Services the capability grants but this build does not carry out (images, menus and the
// resources they would live in) have no entry: each of their operations is refused as not offered.
constexpr ServiceEntry kServices[] = {
    {"app", app_operations},
    {"autostart", launch_at_login_operations},
    {"event", event_operations},
    {"log", log_operations},
    {"notification", notification_operations},
    {"opener", opener_operations},
    {"os", os_operations},
    {"path", path_operations},
    {"process", process_operations},
    {"shell", shell_operations},
    {"tray", tray_operations},
    {"updater", updater_operations},
    {"webview", webview_operations},
    {"window", window_operations},
};

}  // namespace

void run_operation(const OperationCall& call, OperationScope& scope, Respond respond) {
    const std::string_view name = call.name;
    const auto colon = name.find(':');
    if (colon != std::string_view::npos) {
        const auto service = name.substr(0, colon);
        const auto operation = name.substr(colon + 1);
        for (const auto& entry : kServices) {
            if (entry.service != service) continue;
            for (const auto& offered : entry.operations()) {
                if (offered.name == operation) {
                    offered.run(call, scope, std::move(respond));
                    return;
                }
            }
        }
    }
    respond(not_offered(name));
}

std::set<std::string> offered_operations() {
    std::set<std::string> names;
    for (const auto& entry : kServices) {
        for (const auto& offered : entry.operations()) {
            names.insert(std::string(entry.service) + ":" + std::string(offered.name));
        }
    }
    return names;
}

}  // namespace meridel::desktop
