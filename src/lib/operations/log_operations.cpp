// Page script's records: written like the host's own, under the target "webview".
#include "log/log.h"
#include "operations/arguments.h"
#include "operations/service_operations.h"

namespace meridel::desktop {
namespace {

constexpr std::string_view kPageTarget = "webview";

// Levels as page script's logging numbers them: 1 trace, 2 debug, 3 info, 4 warn, 5 error.
LogLevel level_of(long long number) {
    switch (number) {
        case 1:
            return LogLevel::trace;
        case 2:
            return LogLevel::debug;
        case 3:
            return LogLevel::info;
        case 4:
            return LogLevel::warn;
        default:
            return LogLevel::error;
    }
}

void write_record(const OperationCall& call, OperationScope&, Respond respond) {
    const auto level = integer_argument(call.args, "level", call.name, 1, 5);
    const auto message = string_argument(call.args, "message", call.name);
    if (!level.ok() || !message.ok()) {
        respond(Failure{!level.ok() ? level.error() : message.error()});
        return;
    }
    log_record(level_of(level.value()), kPageTarget, message.value());
    respond(nlohmann::ordered_json(nullptr));
}

constexpr OperationEntry kOperations[] = {{"log", write_record}};

}  // namespace

OperationEntries log_operations() { return kOperations; }

}  // namespace meridel::desktop
