#pragma once

#include <nlohmann/json.hpp>

#include "util/result.h"
#include "vault/secret_store.h"

namespace meridel::desktop {

// The refresh-token vault: one secret-store item per (tenant, party) under the service name (the
// application identifier); the account is tenant + ":" + party, unescaped. No token is ever
// logged.
struct Vault {
    SecretStore& store;
    std::string_view service;
};

Result<nlohmann::ordered_json> token_save(const nlohmann::json& args, const Vault& vault);
Result<nlohmann::ordered_json> token_load(const nlohmann::json& args, const Vault& vault);
Result<nlohmann::ordered_json> token_clear(const nlohmann::json& args, const Vault& vault);

}  // namespace meridel::desktop
