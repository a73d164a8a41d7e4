// What page script may ask about the application itself.
#include <string>

#include "operations/service_operations.h"

namespace meridel::desktop {
namespace {

using Json = nlohmann::ordered_json;

// The host cannot tell how it was installed: it is the same program in every package.
void bundle_type(const OperationCall&, OperationScope&, Respond respond) { respond(Json(nullptr)); }

void identifier(const OperationCall&, OperationScope& scope, Respond respond) {
    respond(Json(scope.context.identity.identifier));
}

void name(const OperationCall&, OperationScope& scope, Respond respond) {
    respond(Json(scope.context.identity.product_name));
}

void version(const OperationCall&, OperationScope& scope, Respond respond) {
    respond(Json(scope.context.identity.version));
}

// The web-view runtime the host is built on, as loaded.
void framework_version(const OperationCall&, OperationScope&, Respond respond) {
    respond(Json(std::to_string(webkit_get_major_version()) + "." +
                 std::to_string(webkit_get_minor_version()) + "." +
                 std::to_string(webkit_get_micro_version())));
}

// The host shows its one main window and opens no others.
void supports_multiple_windows(const OperationCall&, OperationScope&, Respond respond) {
    respond(Json(false));
}

constexpr OperationEntry kOperations[] = {
    {"bundle_type", bundle_type},
    {"identifier", identifier},
    {"name", name},
    {"version", version},
    {"framework_version", framework_version},
    {"supports_multiple_windows", supports_multiple_windows},
};

}  // namespace

OperationEntries app_operations() { return kOperations; }

}  // namespace meridel::desktop
