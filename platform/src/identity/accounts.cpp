#include "identity/accounts.hpp"

#include "core/random.hpp"
#include "core/text.hpp"
#include "crypto/password_hash.hpp"

namespace meridel::platform {
namespace {

constexpr const char* kPartyColumns =
    "SELECT p.id, p.tenant_id, p.email, p.display_name, p.handle, p.is_admin, t.name, t.domain, "
    "t.country, p.password_hash FROM parties p JOIN tenants t ON t.id = p.tenant_id ";

PartyRecord read_party(const Statement& row) {
    return PartyRecord{row.text(0),         row.text(1), row.text(2), row.text(3), row.text(4),
                       row.integer(5) != 0, row.text(6), row.text(7), row.text(8)};
}

}  // namespace

nlohmann::json party_answer(const PartyRecord& party) {
    return {{"party_id", party.id},       {"tenant_id", party.tenant_id},
            {"email", party.email},       {"display_name", party.display_name},
            {"is_admin", party.is_admin}, {"handle", party.handle},
            {"org_name", party.org_name}, {"org_domain", party.org_domain},
            {"country", party.country}};
}

std::optional<PartyCredentials> find_party_by_email(const Connection& connection,
                                                    const std::string& email) {
    auto row = connection.prepare(std::string(kPartyColumns) + "WHERE p.email = ?");
    row.bind(1, lower_case(trimmed(email)));
    if (!row.step()) return std::nullopt;
    return PartyCredentials{read_party(row), row.text(9)};
}

std::optional<PartyRecord> find_party(const Connection& connection, const std::string& party_id) {
    auto row = connection.prepare(std::string(kPartyColumns) + "WHERE p.id = ?");
    row.bind(1, party_id);
    if (!row.step()) return std::nullopt;
    return read_party(row);
}

std::optional<std::string> organisation_domain_of_name(const Connection& connection,
                                                       const std::string& name) {
    auto row = connection.prepare("SELECT domain FROM tenants WHERE name_key = ?");
    row.bind(1, name_key(name));
    if (!row.step()) return std::nullopt;
    return row.text(0);
}

bool organisation_domain_taken(const Connection& connection, const std::string& domain) {
    auto row = connection.prepare("SELECT 1 FROM tenants WHERE domain = ?");
    row.bind(1, lower_case(trimmed(domain)));
    return row.step();
}

Result<PartyRecord> create_organisation(const Connection& connection, const NewOrganisation& org,
                                        const Clock& clock) {
    if (organisation_domain_of_name(connection, org.name)) {
        return fail("organisation_name_taken");
    }
    if (organisation_domain_taken(connection, org.domain) ||
        find_party_by_email(connection, org.admin_email)) {
        return fail("organisation_domain_taken");
    }
    const PartyRecord party{random_id("party-"),
                            random_id("tenant-"),
                            lower_case(org.admin_email),
                            org.admin_name,
                            random_handle(),
                            true,
                            org.name,
                            lower_case(org.domain),
                            org.country};
    connection
        .prepare(
            "INSERT INTO tenants (id, name, name_key, domain, country, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?)")
        .bind(1, party.tenant_id)
        .bind(2, party.org_name)
        .bind(3, name_key(party.org_name))
        .bind(4, party.org_domain)
        .bind(5, party.country)
        .bind(6, clock.now())
        .run();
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
        .bind(7, org.password_hash)
        .bind(8, clock.now())
        .run();
    return party;
}

std::optional<PartyRecord> check_party_password(Database& db, const std::string& email,
                                                const std::string& password) {
    const auto found = db.with([&](const Connection& c) { return find_party_by_email(c, email); });
    const bool verified =
        verify_password(found ? found->password_hash : decoy_password_hash(), password);
    if (!found || !verified) return std::nullopt;
    return found->party;
}

}  // namespace meridel::platform
