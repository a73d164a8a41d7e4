#pragma once

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace meridel::desktop {

// What page script in the listed windows may invoke: the program's own commands and the
// framework operations, the latter named "<service>:<operation>" (such as "window:title").
struct Capability {
    std::string identifier;
    bool local = true;  // granted only to documents of the app scheme
    std::vector<std::string> windows;
    std::set<std::string, std::less<>> commands;
    std::set<std::string, std::less<>> operations;

    bool grants(std::string_view name) const;
};

Result<Capability> parse_capability(const nlohmann::json& capability);

}  // namespace meridel::desktop
