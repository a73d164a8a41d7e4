/*
 * Saves, loads and clears refresh tokens in the secret store. Each command reads its arguments,
 * opens the entry for the tenant and party, and performs one operation on it. The first step that
 * fails ends the command with its text.
 */
#include "commands/token_commands.h"

#include <memory>
#include <string>

#include "operations/arguments.h"

namespace meridel::desktop {
namespace {

struct Pair {
    std::string tenant;
    std::string party;
};

// Reports one problem at a time, tenantId before partyId. It does not look for empty strings;
// token_save does that itself.
Result<Pair> read_pair(const nlohmann::json& args, std::string_view command) {
    auto tenant = string_argument(args, "tenantId", command);
    if (!tenant.ok()) return Failure{tenant.error()};
    auto party = string_argument(args, "partyId", command);
    if (!party.ok()) return Failure{party.error()};
    return Pair{std::move(tenant).value(), std::move(party).value()};
}

// Tenant "acme" and party "7" give the account "acme:7". Save, load and clear all build it here,
// so they reach the same item.
Result<std::unique_ptr<SecretEntry>> open(const Vault& vault, const Pair& pair) {
    auto entry = vault.store.open_entry(vault.service, pair.tenant + ":" + pair.party);
    if (!entry.ok()) return Failure{"keychain entry: " + entry.error()};
    return entry;
}

}  // namespace

Result<nlohmann::ordered_json> token_save(const nlohmann::json& args, const Vault& vault) {
    constexpr std::string_view kCommand = "meridel_token_save";
    auto pair = read_pair(args, kCommand);
    if (!pair.ok()) return Failure{pair.error()};
    auto token = string_argument(args, "refreshToken", kCommand);
    if (!token.ok()) return Failure{token.error()};
    // Tested before open, so that no token is written under an account such as ":7".
    if (pair.value().tenant.empty() || pair.value().party.empty()) {
        return Failure{"tenant_id and party_id required"};
    }
    auto entry = open(vault, pair.value());
    if (!entry.ok()) return Failure{entry.error()};
    const auto written = entry.value()->set_secret(token.value());
    if (!written.ok()) return Failure{"keychain write: " + written.error()};
    return nlohmann::ordered_json(nullptr);
}

Result<nlohmann::ordered_json> token_load(const nlohmann::json& args, const Vault& vault) {
    auto pair = read_pair(args, "meridel_token_load");
    if (!pair.ok()) return Failure{pair.error()};
    auto entry = open(vault, pair.value());
    if (!entry.ok()) return Failure{entry.error()};
    auto secret = entry.value()->get_secret();
    if (!secret.ok()) return Failure{"keychain read: " + secret.error()};
    // A missing token is a success with null, so the caller can tell it from a keychain that could
    // not be read.
    if (!secret.value()) return nlohmann::ordered_json(nullptr);
    return nlohmann::ordered_json(std::move(*secret.value()));
}

Result<nlohmann::ordered_json> token_clear(const nlohmann::json& args, const Vault& vault) {
    auto pair = read_pair(args, "meridel_token_clear");
    if (!pair.ok()) return Failure{pair.error()};
    auto entry = open(vault, pair.value());
    if (!entry.ok()) return Failure{entry.error()};
    const auto removed = entry.value()->delete_entry();
    if (!removed.ok()) return Failure{"keychain delete: " + removed.error()};
    return nlohmann::ordered_json(nullptr);
}

}  // namespace meridel::desktop
