#pragma once

#include <string_view>

#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::configuration {

/// {"products": [...]}: the sellable products, as `publish_sellable_catalogue` stored them.
Reply product_list(const Services& services);

/// The sellable catalogue the portal is built from (contracts/sellable-catalogue.json), compiled
/// in: a JSON array of product records.
std::string_view embedded_sellable_catalogue_json();

/// Makes the compiled-in catalogue the published product list, so that a newer build publishes
/// its own catalogue on its first start.
void publish_sellable_catalogue(Database& db);

}  // namespace meridel::platform::configuration
