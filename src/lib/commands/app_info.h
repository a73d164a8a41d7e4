#pragma once

#include <nlohmann/json.hpp>

#include "config/context.h"

namespace meridel::desktop {

// The answer of "meridel_app_info", members in their fixed order.
nlohmann::ordered_json app_info(const Identity& identity);

}  // namespace meridel::desktop
