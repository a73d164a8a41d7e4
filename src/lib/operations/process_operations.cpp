// Exit and restart of the host, for page script. Each answers before the event loop ends.
#include "operations/arguments.h"
#include "operations/service_operations.h"

namespace meridel::desktop {
namespace {

void exit_process(const OperationCall& call, OperationScope& scope, Respond respond) {
    // The system keeps only the low eight bits of a status: 256 would end the process as a success.
    const bool given = call.args.is_object() && call.args.contains("code");
    const auto code =
        given ? integer_argument(call.args, "code", call.name, 0, 255) : Result<long long>(0LL);
    if (!code.ok()) {
        respond(Failure{code.error()});
        return;
    }
    respond(nlohmann::ordered_json(nullptr));
    ProcessControl::exit(scope.host, static_cast<int>(code.value()));
}

void restart(const OperationCall&, OperationScope& scope, Respond respond) {
    const auto restarted = scope.services.process.restart(scope.host);
    respond(restarted.ok() ? Answer(nlohmann::ordered_json(nullptr))
                           : Answer(Failure{restarted.error()}));
}

constexpr OperationEntry kOperations[] = {
    {"exit", exit_process},
    {"restart", restart},
};

}  // namespace

OperationEntries process_operations() { return kOperations; }

}  // namespace meridel::desktop
