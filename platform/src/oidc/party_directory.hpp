#pragma once

#include <optional>
#include <string>

#include "db/database.hpp"
#include "identity/accounts.hpp"

namespace meridel::platform::oidc {

/// The identity service's accounts, as the provider reads them.
class PartyDirectory {
  public:
    /// Longest address and password the sign-in form passes on.
    static constexpr std::size_t kMaxEmail = 320;
    static constexpr std::size_t kMaxPassword = 1024;

    explicit PartyDirectory(Database& db) : db_(db) {}

    /// The party whose address and password these are; nothing for a wrong pair.
    [[nodiscard]] std::optional<PartyRecord> check_credentials(const std::string& email,
                                                               const std::string& password);
    [[nodiscard]] std::optional<PartyRecord> find(const std::string& party_id);

  private:
    Database& db_;
};

}  // namespace meridel::platform::oidc
