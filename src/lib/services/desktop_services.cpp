#include "services/desktop_services.h"

#include "process/executable.h"

namespace meridel::desktop {

Result<std::unique_ptr<DesktopServices>> register_desktop_services(const ConfigContext& context) {
    const Identity& identity = context.identity;
    auto logging = std::make_unique<LogService>(LogSettings{
        .folder = application_log_folder(identity.identifier), .name = identity.product_name});
    const std::string program = program_path();
    auto updater = create_updater(context);
    if (!updater.ok()) return Failure{"the updater cannot start: " + updater.error()};
    return std::unique_ptr<DesktopServices>(new DesktopServices{
        .logging = std::move(logging),
        .notifications = NotificationCenter(identity.product_name),
        .process = ProcessControl(program),
        .os = gather_os_info(),
        .updater = std::move(updater).value(),
        .launch_at_login = LaunchAtLogin(identity.product_name, program, autostart_folder()),
        .events = EventHub(),
    });
}

}  // namespace meridel::desktop
