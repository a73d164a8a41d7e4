#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace meridel::desktop {

// The string argument `key` of a command, or the invalid-arguments text naming key and command.
Result<std::string> string_argument(const nlohmann::json& args, std::string_view key,
                                    std::string_view command);

// The same for a key that may be left out (or given as null).
Result<std::optional<std::string>> optional_string_argument(const nlohmann::json& args,
                                                            std::string_view key,
                                                            std::string_view command);

// A whole number argument within [minimum, maximum].
Result<long long> integer_argument(const nlohmann::json& args, std::string_view key,
                                   std::string_view command, long long minimum, long long maximum);

// A list argument, as given.
Result<nlohmann::json> array_argument(const nlohmann::json& args, std::string_view key,
                                      std::string_view command);

}  // namespace meridel::desktop
