#include "commands/arguments.h"

namespace meridel::desktop {
namespace {

Failure invalid(std::string_view key, std::string_view command, std::string_view reason) {
    return Failure{"invalid args `" + std::string(key) + "` for command `" + std::string(command) +
                   "`: " + std::string(reason)};
}

}  // namespace

Result<std::string> string_argument(const nlohmann::json& args, std::string_view key,
                                    std::string_view command) {
    if (!args.is_object()) {
        return invalid(key, command, "command arguments must be an object");
    }
    const auto found = args.find(key);
    if (found == args.end()) {
        return invalid(
            key, command,
            "command " + std::string(command) + " missing required key " + std::string(key));
    }
    if (!found->is_string()) {
        return invalid(key, command,
                       "invalid type: " + std::string(found->type_name()) + ", expected a string");
    }
    return found->get<std::string>();
}

}  // namespace meridel::desktop
