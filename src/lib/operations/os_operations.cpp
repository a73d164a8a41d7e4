// The running system as gathered at start-up.
#include "operations/service_operations.h"

namespace meridel::desktop {
namespace {

using Json = nlohmann::ordered_json;

// This handler and the two below only read values already held in the services, so they ignore
// their arguments, cannot fail and answer before returning.
void arch(const OperationCall&, OperationScope& scope, Respond respond) {
    respond(Json(scope.services.os.arch));
}

void platform(const OperationCall&, OperationScope& scope, Respond respond) {
    respond(Json(scope.services.os.platform));
}

void version(const OperationCall&, OperationScope& scope, Respond respond) {
    respond(Json(scope.services.os.version));
}

// Each key is matched exactly against the text after "os:".
constexpr OperationEntry kOperations[] = {
    {"arch", arch},
    {"platform", platform},
    {"version", version},
};

}  // namespace

OperationEntries os_operations() { return kOperations; }

}  // namespace meridel::desktop
