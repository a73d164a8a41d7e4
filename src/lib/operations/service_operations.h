#pragma once

#include "operations/operation_scope.h"

namespace meridel::desktop {

// The operations each service carries out for page script, one list per service; each is defined
// beside its service.
OperationEntries app_operations();
OperationEntries event_operations();
OperationEntries path_operations();
OperationEntries tray_operations();
OperationEntries webview_operations();
OperationEntries window_operations();
OperationEntries launch_at_login_operations();
OperationEntries log_operations();
OperationEntries notification_operations();
OperationEntries opener_operations();
OperationEntries os_operations();
OperationEntries process_operations();
OperationEntries shell_operations();
OperationEntries updater_operations();

}  // namespace meridel::desktop
