/*
 * Reads a capability from JSON into sets of names, and answers whether a name is in either set.
 */
#include "config/capability.h"

#include <nlohmann/json.hpp>

namespace meridel::desktop {

bool Capability::grants(std::string_view name) const {
    return commands.contains(name) || operations.contains(name);
}

// A missing key or a wrong type throws inside the block and becomes a Failure, so a partly filled
// capability is not returned.
Result<Capability> parse_capability(const nlohmann::json& capability) {
    try {
        Capability parsed;
        parsed.identifier = capability.at("identifier").get<std::string>();
        parsed.local = capability.at("local").get<bool>();
        parsed.windows = capability.at("windows").get<std::vector<std::string>>();
        for (const auto& command : capability.at("commands")) {
            parsed.commands.insert(command.get<std::string>());
        }
        for (const auto& [service, operations] : capability.at("operations").items()) {
            for (const auto& operation : operations) {
                // {"window": ["title"]} is stored as "window:title", the form grants() looks up.
                parsed.operations.insert(service + ":" + operation.get<std::string>());
            }
        }
        return parsed;
    } catch (const nlohmann::json::exception& error) {
        return Failure{std::string("capability: ") + error.what()};
    }
}

}  // namespace meridel::desktop
