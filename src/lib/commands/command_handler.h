#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "config/context.h"
#include "operations/operation.h"
#include "util/result.h"
#include "vault/secret_store.h"

namespace meridel::desktop {

struct CommandEnvironment {
    const ConfigContext& context;
    SecretStore& secrets;
    // The granted framework operations; empty where the host offers none (tests of the commands).
    OperationHandler operations = {};
};

// The program's own commands. nullopt: the name is none of them (not handled here).
std::optional<Result<nlohmann::ordered_json>> handle_command(std::string_view name,
                                                             const nlohmann::json& args,
                                                             const CommandEnvironment& environment);

}  // namespace meridel::desktop
