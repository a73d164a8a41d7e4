#pragma once

#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::configuration {

/// {"products": [...]}: the sellable products (empty until products are loaded).
Reply product_list(const Services& services);

}  // namespace meridel::platform::configuration
