#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "util/result.h"

namespace meridel::desktop {

// The string argument `key` of a command, or the invalid-arguments text naming key and command.
Result<std::string> string_argument(const nlohmann::json& args, std::string_view key,
                                    std::string_view command);

}  // namespace meridel::desktop
