/*
 * Gives the provider its view of accounts: one lookup by email and password, one by party id.
 */
#include "oidc/party_directory.hpp"

namespace meridel::platform::oidc {

std::optional<PartyRecord> PartyDirectory::check_credentials(const std::string& email,
                                                             const std::string& password) {
    // Overlong input gets the same answer as a wrong pair and costs no password check; exactly 320
    // and 1024 bytes still pass.
    if (email.size() > kMaxEmail || password.size() > kMaxPassword) return std::nullopt;
    return check_party_password(db_, email, password);
}

std::optional<PartyRecord> PartyDirectory::find(const std::string& party_id) {
    return db_.with([&](const Connection& connection) { return find_party(connection, party_id); });
}

}  // namespace meridel::platform::oidc
