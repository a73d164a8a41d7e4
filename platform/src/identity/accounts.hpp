#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/clock.hpp"
#include "core/result.hpp"
#include "db/database.hpp"
#include "identity/identity_store.hpp"
#include "identity/password_guard.hpp"
#include "services/services.hpp"

namespace meridel::platform::identity {

/// The answer fields of a party (snake_case).
nlohmann::json party_answer(const PartyRecord& party);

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

/// The registered domain of the organisation with this name (compared by `name_key`), if any.
std::optional<std::string> organisation_domain_of_name(const Connection& connection,
                                                       const std::string& name);
bool organisation_domain_taken(const Connection& connection, const std::string& domain);

/// A party's password sign-in, behind the hashing queue and the guess limits (see
/// `guarded_password_check`). An unknown address costs as much as a wrong password, so timing
/// tells nothing; the slow check runs outside the connection's lock. Values longer than the shared
/// limits are refused after the same decoy check.
struct PartySignIn {
    GuardedCheck checked;
    std::optional<PartyRecord> party;
};
PartySignIn sign_in_party(const Services& services, const std::string& email,
                          const std::string& password, const httplib::Request& request);

/// The Set-Cookie value that keeps this browser known to the party's account, for a sign-in that
/// ended after the password (a second factor).
std::string known_device_cookie(const Services& services, const PartyRecord& party);

/// The party with this id, if it still exists (alone, or inside the caller's unit of work).
std::optional<PartyRecord> party_by_id(Database& db, const std::string& party_id);
std::optional<PartyRecord> party_by_id(const Connection& connection, const std::string& party_id);

}  // namespace meridel::platform::identity
