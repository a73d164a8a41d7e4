#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "commands/command_handler.h"
#include "config/access_check.h"

namespace meridel::desktop {

// One call of core.invoke as the bridge script posts it: {key, command, args}.
struct InvokeMessage {
    std::string key;
    std::string command;
    nlohmann::json args;
};

Result<InvokeMessage> parse_invoke_message(std::string_view json_text);

// Checks the call against the invoke key and the capability, then runs it: one of the program's
// own commands, else a granted framework operation. A refused call runs nothing. `respond` gets
// the answer, at once or (for operations that wait for the desktop) later.
void invoke(const InvokeMessage& message, const InvokeSource& source, std::string_view invoke_key,
            const CommandEnvironment& environment, Respond respond);

// What the bridge script receives: {"ok":true,"value":…} or {"ok":false,"error":"…"}.
std::string invoke_reply(const Result<nlohmann::ordered_json>& answer);

}  // namespace meridel::desktop
