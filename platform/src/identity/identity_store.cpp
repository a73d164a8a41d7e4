/*
 * Holds the SQL for tenants, parties and pending sign-up requests. Each function works on the
 * connection it is given and opens no transaction, so the caller decides which steps commit
 * together. Two shared select texts fix the column names that the row readers look up, and the
 * finders append their own WHERE clause. Values are bound as parameters and compared as given, so
 * normalising them is up to the caller.
 */
#include "identity/identity_store.hpp"

#include "db/query.hpp"

namespace meridel::platform::identity {
namespace {

// The aliases are needed because both tables have an id, and the trailing space lets a WHERE
// clause follow directly. The inner join means that a party whose tenant row is missing is not
// found at all.
constexpr const char* kPartySelect =
    "SELECT p.id AS id, p.tenant_id AS tenant_id, p.email AS email, "
    "p.display_name AS display_name, p.handle AS handle, p.is_admin AS is_admin, "
    "t.name AS org_name, t.domain AS org_domain, t.country AS country, "
    "p.password_hash AS password_hash FROM parties p JOIN tenants t ON t.id = p.tenant_id ";

// A column added here must also be read in read_signup_request, and the other way round.
constexpr const char* kSignupSelect =
    "SELECT id, code_hash, failed_attempts, expires_at, organisation_name, "
    "organisation_domain, admin_email, admin_name, password_hash, country, delivery_email, "
    "codes_sent FROM signup_requests ";

// Values are matched to PartyRecord by position, so the order must follow its declaration; two
// swapped strings would still compile. The selected password hash is left out, so only
// find_party_by_email hands it on.
PartyRecord read_party(const Statement& row) {
    return PartyRecord{
        row.text("id"),           row.text("tenant_id"),  row.text("email"),
        row.text("display_name"), row.text("handle"),     row.integer("is_admin") != 0,
        row.text("org_name"),     row.text("org_domain"), row.text("country")};
}

// Filled by position as well: the two integers after the code hash are the failure count and the
// expiry, in that order.
SignupRequest read_signup_request(const Statement& row) {
    return SignupRequest{row.text("id"),
                         row.text("code_hash"),
                         row.integer("failed_attempts"),
                         row.integer("expires_at"),
                         row.text("organisation_name"),
                         row.text("organisation_domain"),
                         row.text("admin_email"),
                         row.text("admin_name"),
                         row.text("password_hash"),
                         row.text("country"),
                         row.text("delivery_email"),
                         row.integer("codes_sent")};
}

}  // namespace

// The address must already be trimmed and in lower case, as sign_in_party passes it.
std::optional<PartyCredentials> find_party_by_email(const Connection& connection,
                                                    const std::string& email) {
    return first_row(
        connection, std::string(kPartySelect) + "WHERE p.email = ?",
        [](const Statement& row) {
            return PartyCredentials{read_party(row), row.text("password_hash")};
        },
        email);
}

std::optional<PartyRecord> find_party(const Connection& connection, const std::string& party_id) {
    return first_row(connection, std::string(kPartySelect) + "WHERE p.id = ?", read_party,
                     party_id);
}

// Expects the result of `name_key`, not the name as typed, because that is the form
// create_organisation stores.
std::optional<std::string> domain_of_name_key(const Connection& connection,
                                              const std::string& name_key) {
    return first_row(connection, "SELECT domain FROM tenants WHERE name_key = ?",
                     text_column("domain"), name_key);
}

bool domain_registered(const Connection& connection, const std::string& domain) {
    // The row's content does not matter: step() tells whether there is one.
    return prepare_bound(connection, "SELECT 1 FROM tenants WHERE domain = ?", domain).step();
}

// The organisation's columns come from the party record, which carries them; the name key is not
// part of it and is passed separately.
void insert_tenant(const Connection& connection, const PartyRecord& party,
                   const std::string& name_key, std::int64_t now) {
    run(connection,
        "INSERT INTO tenants (id, name, name_key, domain, country, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        party.tenant_id, party.org_name, name_key, party.org_domain, party.country, now);
}

// The tenant's name, domain and country are not stored here: reads fetch them through tenant_id,
// so the tenant row must exist too.
void insert_party(const Connection& connection, const PartyRecord& party,
                  const std::string& password_hash, std::int64_t now) {
    run(connection,
        "INSERT INTO parties (id, tenant_id, email, display_name, handle, is_admin, "
        "password_hash, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        party.id, party.tenant_id, party.email, party.display_name, party.handle, party.is_admin,
        password_hash, now);
}

// `now` becomes created_at, which the record has no field for; it serves to pick the newest
// request in find_signup_request_of. The bound values follow the column list, whose order differs
// from the record's.
void insert_signup_request(const Connection& connection, const SignupRequest& request,
                           std::int64_t now) {
    run(connection,
        "INSERT INTO signup_requests (id, code_hash, organisation_name, "
        "organisation_domain, admin_email, admin_name, password_hash, country, "
        "delivery_email, expires_at, created_at, failed_attempts, codes_sent) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        request.id, request.code_hash, request.organisation_name, request.organisation_domain,
        request.admin_email, request.admin_name, request.password_hash, request.country,
        request.delivery_email, request.expires_at, now, request.failed_attempts,
        request.codes_sent);
}

// Expired requests are returned too, so the caller has to compare expires_at itself.
std::optional<SignupRequest> find_signup_request(const Connection& connection,
                                                 const std::string& id) {
    return first_row(connection, std::string(kSignupSelect) + "WHERE id = ?", read_signup_request,
                     id);
}

std::optional<SignupRequest> find_signup_request_of(const Connection& connection,
                                                    const std::string& domain,
                                                    const std::string& admin_email) {
    // Several requests may exist for the same pair; of two created at 100 and 160, the one from
    // 160 is returned. Expiry is not looked at here either.
    return first_row(connection,
                     std::string(kSignupSelect) +
                         "WHERE organisation_domain = ? AND admin_email = ? "
                         "ORDER BY created_at DESC LIMIT 1",
                     read_signup_request, domain, admin_email);
}

void purge_signup_requests(const Connection& connection, std::int64_t before) {
    // The bound is inclusive: with `before` at 1000, a request expiring at 1000 is deleted and one
    // expiring at 1001 stays.
    run(connection, "DELETE FROM signup_requests WHERE expires_at <= ?", before);
}

void count_signup_failure(const Connection& connection, const std::string& id) {
    // The database does the adding, so two failures at the same moment both count, which writing
    // back a value read earlier would not ensure. An unknown id changes nothing.
    run(connection, "UPDATE signup_requests SET failed_attempts = failed_attempts + 1 WHERE id = ?",
        id);
}

// Deleting an id that is already gone has no effect.
void delete_signup_request(const Connection& connection, const std::string& id) {
    run(connection, "DELETE FROM signup_requests WHERE id = ?", id);
}

}  // namespace meridel::platform::identity
