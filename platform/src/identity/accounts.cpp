/*
 * Creates organisations with their first administrator, checks party passwords and looks parties
 * up, on top of the store's queries. Lookups by address or domain trim and lower-case the input
 * first, because the store compares the text it is given. The account name built from a party's
 * address links the guess counting at sign-in to the device cookie issued afterwards.
 */
#include "identity/accounts.hpp"

#include "core/random.hpp"
#include "core/text.hpp"
#include "crypto/password_hash.hpp"
#include "identity/device_tokens.hpp"
#include "services/limits.hpp"

namespace meridel::platform::identity {

nlohmann::json party_answer(const PartyRecord& party) {
    return {{"party_id", party.id},       {"tenant_id", party.tenant_id},
            {"email", party.email},       {"display_name", party.display_name},
            {"is_admin", party.is_admin}, {"handle", party.handle},
            {"org_name", party.org_name}, {"org_domain", party.org_domain},
            {"country", party.country}};
}

std::optional<std::string> organisation_domain_of_name(const Connection& connection,
                                                       const std::string& name) {
    return domain_of_name_key(connection, name_key(name));
}

bool organisation_domain_taken(const Connection& connection, const std::string& domain) {
    return domain_registered(connection, lower_case(trimmed(domain)));
}

Result<PartyRecord> create_organisation(const Connection& connection, const NewOrganisation& org,
                                        const Clock& clock) {
    // The name is checked first, so when both name and domain are taken the answer is
    // "organisation_name_taken".
    if (organisation_domain_of_name(connection, org.name)) {
        return fail("organisation_name_taken");
    }
    // An administrator address that already belongs to a party gets the same word as a taken
    // domain, so the answer does not tell the two apart.
    if (organisation_domain_taken(connection, org.domain) ||
        find_party_by_email(connection, lower_case(trimmed(org.admin_email)))) {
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
    // No transaction is opened here: the checks above and both inserts hold together only if the
    // caller runs them in one.
    insert_tenant(connection, party, name_key(party.org_name), clock.now());
    insert_party(connection, party, org.password_hash, clock.now());
    return party;
}

namespace {

/// The account a party's password guesses are counted against, and its known browsers kept for.
std::string guess_account(const std::string& address) { return "party:" + address; }

}  // namespace

PartySignIn sign_in_party(const Services& services, const std::string& email,
                          const std::string& password, const httplib::Request& request) {
    const std::string address = lower_case(trimmed(email));
    std::optional<PartyRecord> party;
    const auto checked = guarded_password_check(
        services, guess_account(address), request, [&](const HashingSlot& slot) {
            // Oversized input skips the lookup but still goes through the verification below, with
            // an empty password and no stored hash.
            const bool within_limits =
                email.size() <= limits::kEmail && password.size() <= limits::kPassword;
            const auto found = within_limits ? services.db.with([&](const Connection& c) {
                return find_party_by_email(c, address);
            })
                                             : std::nullopt;
            // A null hash stands for "no such party", so an unknown address takes this path too
            // instead of returning early.
            const bool verified =
                verify_password_or_decoy(slot, found ? &found->password_hash : nullptr,
                                         within_limits ? password : std::string());
            if (found && verified) party = found->party;
            return party.has_value();
        });
    return {checked, std::move(party)};
}

// The address must equal the normalised one that sign_in_party counts under, since the cookie's
// name is derived from it.
std::string known_device_cookie(const Services& services, const PartyRecord& party) {
    return services.devices.issue(guess_account(party.email));
}

std::optional<PartyRecord> party_by_id(Database& db, const std::string& party_id) {
    return db.with([&](const Connection& c) { return find_party(c, party_id); });
}

std::optional<PartyRecord> party_by_id(const Connection& connection, const std::string& party_id) {
    return find_party(connection, party_id);
}

}  // namespace meridel::platform::identity
