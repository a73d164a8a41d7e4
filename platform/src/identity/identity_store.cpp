#include "identity/identity_store.hpp"

namespace meridel::platform::identity {
namespace {

constexpr const char* kPartySelect =
    "SELECT p.id AS id, p.tenant_id AS tenant_id, p.email AS email, "
    "p.display_name AS display_name, p.handle AS handle, p.is_admin AS is_admin, "
    "t.name AS org_name, t.domain AS org_domain, t.country AS country, "
    "p.password_hash AS password_hash FROM parties p JOIN tenants t ON t.id = p.tenant_id ";

PartyRecord read_party(const Statement& row) {
    return PartyRecord{row.text("id"),          row.text("tenant_id"),
                       row.text("email"),       row.text("display_name"),
                       row.text("handle"),      row.integer("is_admin") != 0,
                       row.text("org_name"),    row.text("org_domain"),
                       row.text("country")};
}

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

std::optional<PartyCredentials> find_party_by_email(const Connection& connection,
                                                    const std::string& email) {
    auto row = connection.prepare(std::string(kPartySelect) + "WHERE p.email = ?");
    row.bind(1, email);
    if (!row.step()) return std::nullopt;
    return PartyCredentials{read_party(row), row.text("password_hash")};
}

std::optional<PartyRecord> find_party(const Connection& connection, const std::string& party_id) {
    auto row = connection.prepare(std::string(kPartySelect) + "WHERE p.id = ?");
    row.bind(1, party_id);
    if (!row.step()) return std::nullopt;
    return read_party(row);
}

std::optional<std::string> domain_of_name_key(const Connection& connection,
                                              const std::string& name_key) {
    auto row = connection.prepare("SELECT domain FROM tenants WHERE name_key = ?");
    row.bind(1, name_key);
    if (!row.step()) return std::nullopt;
    return row.text("domain");
}

bool domain_registered(const Connection& connection, const std::string& domain) {
    auto row = connection.prepare("SELECT 1 FROM tenants WHERE domain = ?");
    row.bind(1, domain);
    return row.step();
}

void insert_tenant(const Connection& connection, const PartyRecord& party,
                   const std::string& name_key, std::int64_t now) {
    connection
        .prepare(
            "INSERT INTO tenants (id, name, name_key, domain, country, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?)")
        .bind(1, party.tenant_id)
        .bind(2, party.org_name)
        .bind(3, name_key)
        .bind(4, party.org_domain)
        .bind(5, party.country)
        .bind(6, now)
        .run();
}

void insert_party(const Connection& connection, const PartyRecord& party,
                  const std::string& password_hash, std::int64_t now) {
    connection
        .prepare(
            "INSERT INTO parties (id, tenant_id, email, display_name, handle, is_admin, "
            "password_hash, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(1, party.id)
        .bind(2, party.tenant_id)
        .bind(3, party.email)
        .bind(4, party.display_name)
        .bind(5, party.handle)
        .bind(6, party.is_admin)
        .bind(7, password_hash)
        .bind(8, now)
        .run();
}

void insert_signup_request(const Connection& connection, const SignupRequest& request,
                           std::int64_t now) {
    connection
        .prepare(
            "INSERT INTO signup_requests (id, code_hash, organisation_name, "
            "organisation_domain, admin_email, admin_name, password_hash, country, "
            "delivery_email, expires_at, created_at, failed_attempts, codes_sent) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(1, request.id)
        .bind(2, request.code_hash)
        .bind(3, request.organisation_name)
        .bind(4, request.organisation_domain)
        .bind(5, request.admin_email)
        .bind(6, request.admin_name)
        .bind(7, request.password_hash)
        .bind(8, request.country)
        .bind(9, request.delivery_email)
        .bind(10, request.expires_at)
        .bind(11, now)
        .bind(12, request.failed_attempts)
        .bind(13, request.codes_sent)
        .run();
}

std::optional<SignupRequest> find_signup_request(const Connection& connection,
                                                 const std::string& id) {
    auto row = connection.prepare(
        "SELECT id, code_hash, failed_attempts, expires_at, organisation_name, "
        "organisation_domain, admin_email, admin_name, password_hash, country, delivery_email, "
        "codes_sent FROM signup_requests WHERE id = ?");
    row.bind(1, id);
    if (!row.step()) return std::nullopt;
    return read_signup_request(row);
}

std::optional<SignupRequest> find_signup_request_of(const Connection& connection,
                                                    const std::string& domain,
                                                    const std::string& admin_email) {
    auto row = connection.prepare(
        "SELECT id, code_hash, failed_attempts, expires_at, organisation_name, "
        "organisation_domain, admin_email, admin_name, password_hash, country, delivery_email, "
        "codes_sent FROM signup_requests WHERE organisation_domain = ? AND admin_email = ? "
        "ORDER BY created_at DESC LIMIT 1");
    row.bind(1, domain).bind(2, admin_email);
    if (!row.step()) return std::nullopt;
    return read_signup_request(row);
}

void purge_signup_requests(const Connection& connection, std::int64_t before) {
    connection.prepare("DELETE FROM signup_requests WHERE expires_at <= ?").bind(1, before).run();
}

void count_signup_failure(const Connection& connection, const std::string& id) {
    connection.prepare("UPDATE signup_requests SET failed_attempts = failed_attempts + 1 WHERE id = ?")
        .bind(1, id)
        .run();
}

void delete_signup_request(const Connection& connection, const std::string& id) {
    connection.prepare("DELETE FROM signup_requests WHERE id = ?").bind(1, id).run();
}

}  // namespace meridel::platform::identity
