#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/clock.hpp"
#include "core/result.hpp"
#include "db/database.hpp"

namespace meridel::platform {

/// A party with its organisation, as the identity service answers it.
struct PartyRecord {
    std::string id;
    std::string tenant_id;
    std::string email;
    std::string display_name;
    std::string handle;
    bool is_admin = false;
    std::string org_name;
    std::string org_domain;
    std::string country;
};

/// The answer fields of a party (snake_case).
nlohmann::json party_answer(const PartyRecord& party);

struct PartyCredentials {
    PartyRecord party;
    std::string password_hash;
};

std::optional<PartyCredentials> find_party_by_email(const Connection& connection,
                                                    const std::string& email);
std::optional<PartyRecord> find_party(const Connection& connection, const std::string& party_id);

/// The registered domain of the organisation with this name (compared by `name_key`), if any.
std::optional<std::string> organisation_domain_of_name(const Connection& connection,
                                                       const std::string& name);
bool organisation_domain_taken(const Connection& connection, const std::string& domain);

struct NewOrganisation {
    std::string name;
    std::string domain;
    std::string country;
    std::string admin_email;
    std::string admin_name;
    std::string password_hash;
};

/// Creates the tenant and its root administrator (a fresh handle). Refuses with
/// "organisation_name_taken" or "organisation_domain_taken" when another tenant came first.
Result<PartyRecord> create_organisation(const Connection& connection, const NewOrganisation& org,
                                        const Clock& clock);

/// The party whose address and password these are. An unknown address costs as much as a wrong
/// password, so timing tells nothing; the slow check runs outside the connection's lock.
std::optional<PartyRecord> check_party_password(Database& db, const std::string& email,
                                                const std::string& password);

}  // namespace meridel::platform
