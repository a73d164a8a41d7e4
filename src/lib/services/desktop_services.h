#pragma once

#include <memory>

#include "autostart/launch_at_login.h"
#include "config/context.h"
#include "events/event_hub.h"
#include "log/log_service.h"
#include "notifications/notification_center.h"
#include "os/os_info.h"
#include "process/process_control.h"
#include "updater/updater.h"

namespace meridel::desktop {

// The desktop services the host registers at start-up, in this order: logging, URL opener,
// notifications, process control, OS information, shell, updater, launch at login. The URL opener
// and the shell keep no state and appear only as their operations; events carry page script's
// and the host's events between windows.
struct DesktopServices {
    std::unique_ptr<LogService> logging;
    NotificationCenter notifications;
    ProcessControl process;
    OsInfo os;
    std::unique_ptr<Updater> updater;
    LaunchAtLogin launch_at_login;
    EventHub events;
};

// Registers the services for the application `context` describes. A service that cannot be set up
// fails the registration with its name and the reason: the host does not start without it.
Result<std::unique_ptr<DesktopServices>> register_desktop_services(const ConfigContext& context);

}  // namespace meridel::desktop
