// Launch at login for page script: enable, disable, is-enabled.
#include "operations/service_operations.h"

namespace meridel::desktop {
namespace {

using Json = nlohmann::ordered_json;

// Success becomes null and a failure keeps its error text. Both branches are wrapped in Answer
// because the conditional operator needs one common type.
Answer null_or_failure(const Status& status) {
    return status.ok() ? Answer(Json(nullptr)) : Answer(Failure{status.error()});
}

void enable(const OperationCall&, OperationScope& scope, Respond respond) {
    // The change is made before respond() is called, so the page's answer carries its real
    // outcome.
    respond(null_or_failure(scope.services.launch_at_login.enable()));
}

void disable(const OperationCall&, OperationScope& scope, Respond respond) {
    respond(null_or_failure(scope.services.launch_at_login.disable()));
}

void is_enabled(const OperationCall&, OperationScope& scope, Respond respond) {
    // Answers a plain boolean; unlike the other two, this handler has no failure to pass on.
    respond(Json(scope.services.launch_at_login.is_enabled()));
}

constexpr OperationEntry kOperations[] = {
    {"enable", enable},
    {"disable", disable},
    {"is_enabled", is_enabled},
};

}  // namespace

OperationEntries launch_at_login_operations() { return kOperations; }

}  // namespace meridel::desktop
