// The shell's open operation for page script: targets that match the pattern go to the desktop's
// default program; nothing is ever run through a shell.
#include "opener/url_opener.h"
#include "operations/arguments.h"
#include "operations/service_operations.h"
#include "shell/shell_open.h"

namespace meridel::desktop {
namespace {

void open_target(const OperationCall& call, OperationScope&, Respond respond) {
    const auto path = string_argument(call.args, "path", call.name);
    const auto with = optional_string_argument(call.args, "with", call.name);
    if (!path.ok() || !with.ok()) {
        respond(Failure{!path.ok() ? path.error() : with.error()});
        return;
    }
    if (with.value()) {
        respond(
            Failure{"`shell:open` opens with the desktop's default program only; naming one "
                    "(`with`) is not offered by this build of Meridel"});
        return;
    }
    if (!shell_may_open(path.value())) {
        respond(Failure{"not allowed to open `" + path.value() + "`: it does not match " +
                        kShellOpenPattern});
        return;
    }
    open_with_default_program(path.value(), [respond = std::move(respond)](Status done) {
        respond(done.ok() ? Answer(nlohmann::ordered_json(nullptr))
                          : Answer(Failure{done.error()}));
    });
}

constexpr OperationEntry kOperations[] = {{"open", open_target}};

}  // namespace

OperationEntries shell_operations() { return kOperations; }

}  // namespace meridel::desktop
