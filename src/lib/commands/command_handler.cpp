/*
 * Matches a command name against the program's own commands and runs the one that fits, giving the
 * token commands the environment's secret store under the application identifier. An unmatched
 * name yields nullopt, which is distinct from a Failure.
 */
#include "commands/command_handler.h"

#include "commands/app_info.h"
#include "commands/token_commands.h"

namespace meridel::desktop {

std::optional<Result<nlohmann::ordered_json>> handle_command(
    std::string_view name, const nlohmann::json& args, const CommandEnvironment& environment) {
    if (name == "meridel_app_info") {
        return Result<nlohmann::ordered_json>(app_info(environment.context.identity));
    }
    const Vault vault{.store = environment.secrets,
                      .service = environment.context.identity.identifier};
    if (name == "meridel_token_save") return token_save(args, vault);
    if (name == "meridel_token_load") return token_load(args, vault);
    if (name == "meridel_token_clear") return token_clear(args, vault);
    return std::nullopt;
}

}  // namespace meridel::desktop
