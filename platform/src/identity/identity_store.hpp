#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "db/database.hpp"

namespace meridel::platform::identity {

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

struct PartyCredentials {
    PartyRecord party;
    std::string password_hash;
};

/// An application waiting for its code.
struct SignupRequest {
    std::string id;
    std::string code_hash;
    std::int64_t failed_attempts = 0;
    std::int64_t expires_at = 0;
    std::string organisation_name;
    std::string organisation_domain;
    std::string admin_email;
    std::string admin_name;
    std::string password_hash;
    std::string country;
    std::string delivery_email;
    /// Codes sent for this sign-up so far, this one included.
    std::int64_t codes_sent = 1;
};

std::optional<PartyCredentials> find_party_by_email(const Connection& connection,
                                                    const std::string& email);
std::optional<PartyRecord> find_party(const Connection& connection, const std::string& party_id);

/// The registered domain of the organisation with this name key, if any.
std::optional<std::string> domain_of_name_key(const Connection& connection,
                                              const std::string& name_key);
bool domain_registered(const Connection& connection, const std::string& domain);

void insert_tenant(const Connection& connection, const PartyRecord& party,
                   const std::string& name_key, std::int64_t now);
void insert_party(const Connection& connection, const PartyRecord& party,
                  const std::string& password_hash, std::int64_t now);

void insert_signup_request(const Connection& connection, const SignupRequest& request,
                           std::int64_t now);
std::optional<SignupRequest> find_signup_request(const Connection& connection,
                                                 const std::string& id);
/// The live request of the same applicant (organisation domain and administrator address).
std::optional<SignupRequest> find_signup_request_of(const Connection& connection,
                                                    const std::string& domain,
                                                    const std::string& admin_email);
/// Requests whose code expired before `before`.
void purge_signup_requests(const Connection& connection, std::int64_t before);
void count_signup_failure(const Connection& connection, const std::string& id);
void delete_signup_request(const Connection& connection, const std::string& id);

}  // namespace meridel::platform::identity
