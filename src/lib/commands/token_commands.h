#pragma once

#include <nlohmann/json.hpp>

#include "util/result.h"
#include "vault/secret_store.h"

namespace meridel::desktop {

// The refresh-token vault: one secret-store item per (tenant, party) under the application
// identifier; the account is tenant + ":" + party, unescaped. No token is ever logged.
Result<nlohmann::ordered_json> token_save(const nlohmann::json& args, SecretStore& store);
Result<nlohmann::ordered_json> token_load(const nlohmann::json& args, SecretStore& store);
Result<nlohmann::ordered_json> token_clear(const nlohmann::json& args, SecretStore& store);

}  // namespace meridel::desktop
