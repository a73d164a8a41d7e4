#include "commands/command_handler.h"

#include "commands/app_info.h"
#include "commands/token_commands.h"

namespace meridel::desktop {

std::optional<Result<nlohmann::ordered_json>> handle_command(
    std::string_view name, const nlohmann::json& args, const CommandEnvironment& environment) {
    if (name == "meridel_app_info") {
        return Result<nlohmann::ordered_json>(app_info(environment.context.identity));
    }
    if (name == "meridel_token_save") return token_save(args, environment.secrets);
    if (name == "meridel_token_load") return token_load(args, environment.secrets);
    if (name == "meridel_token_clear") return token_clear(args, environment.secrets);
    return std::nullopt;
}

}  // namespace meridel::desktop
