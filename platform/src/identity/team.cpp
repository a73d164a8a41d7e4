#include "identity/team.hpp"

#include "core/deployment_profile.hpp"
#include "core/random.hpp"
#include "core/text.hpp"
#include "crypto/password_hash.hpp"
#include "identity/accounts.hpp"
#include "identity/password_guard.hpp"
#include "identity/password_policy.hpp"
#include "identity/team_store.hpp"
#include "outbox/outbox.hpp"

namespace meridel::platform::identity {
namespace {

bool known_role(const std::string& role) { return role == "org_admin" || role == "member"; }

/// One word for every address the organisation cannot use, so the answer never tells an outsider
/// that an address belongs to another organisation.
constexpr const char* kEmailUnavailable = "email_unavailable";

/// Whether `party_id` (empty for a new identity) may take a seat of the subscription: it holds
/// one already, or one is free.
bool seat_available(const Connection& c, const SubscriptionOwner& subscription,
                    const std::string& party_id, const std::string& code) {
    if (!party_id.empty() && holds_seat(c, party_id, code)) return true;
    return count_seat_holders(c, code) < subscription.seats;
}

/// The mail that tells a person where to sign in. A new identity's password never travels in
/// it: the administrator hands it over, as the team page shows.
outbox::Mail invitation(const PartyRecord& admin, const PartyRecord& member,
                        const std::string& product_id, const std::string& role, bool existed) {
    const std::string as = role == "org_admin" ? "an administrator" : "a member";
    return {member.email, "You have been added to " + admin.org_name + " on Meridel",
            admin.display_name + " added you to " + admin.org_name + " as " + as + " of " +
                product_id + ".\nSign in at " + deployment::kMemberSignInUrl + " with " +
                member.email + ".\n" +
                (existed ? "Use the password you already have.\n"
                         : "Your administrator gives you your password.\n")};
}

struct Standing {
    std::string refusal;
    bool identity_exists = false;
};

}  // namespace

Reply provision_team_member(const Services& services, const std::string& session_party,
                            const TeamMember& member) {
    if (session_party != member.admin_party_id) return Reply::error(403, "forbidden");
    const auto admin = party_by_id(services.db, session_party);
    if (!admin || !admin->is_admin) return Reply::error(403, "forbidden");

    const std::string email = lower_case(trimmed(member.email));
    const std::string display_name = trimmed(member.first_name) + " " + trimmed(member.last_name);
    if (trimmed(member.first_name).empty() || trimmed(member.last_name).empty() ||
        member.product_id.empty() || !known_role(member.role)) {
        return Reply::invalid_request();
    }
    if (!is_email(email)) return Reply::refusal(kEmailUnavailable);

    const auto standing = services.db.with([&](const Connection& c) -> Standing {
        const auto subscription = find_subscription_owner(c, member.subscription_code);
        // Another organisation's code reads as unknown: codes of others are not confirmed.
        if (!subscription || subscription->tenant_id != admin->tenant_id) {
            return {"unknown_subscription"};
        }
        if (subscription->product_id != member.product_id) return {"product_mismatch"};
        const auto existing = find_party_by_email(c, email);
        if (existing && existing->party.tenant_id != admin->tenant_id) return {kEmailUnavailable};
        if (!seat_available(c, *subscription, existing ? existing->party.id : std::string(),
                            member.subscription_code)) {
            return {"seats_full"};
        }
        return {{}, existing.has_value()};
    });
    if (!standing.refusal.empty()) return Reply::refusal(standing.refusal);

    // Only a new identity takes the password; hashing is slow, so it happens before the
    // database is held.
    std::optional<std::string> password_hash;
    if (!standing.identity_exists) {
        if (!failed_password_rules(member.password, email, admin->org_domain, kTeamPasswordSpecials)
                 .empty()) {
            return Reply::refusal("password_policy");
        }
        const auto slot = HashingSlot::take();
        if (!slot) return hashing_busy();
        auto hash = hash_password(*slot, member.password);
        if (!hash) return Reply::error(503, "service_unavailable");
        password_hash = std::move(hash).value();
    }

    return services.db.transaction([&](const Connection& c) -> Reply {
        const auto now = services.clock.now();
        auto found = find_party_by_email(c, email);
        // Someone else may have taken the address, or the last seat, while the password was
        // hashed.
        if (found && found->party.tenant_id != admin->tenant_id) {
            return Reply::refusal(kEmailUnavailable);
        }
        const auto subscription = find_subscription_owner(c, member.subscription_code);
        if (!subscription ||
            !seat_available(c, *subscription, found ? found->party.id : std::string(),
                            member.subscription_code)) {
            return Reply::refusal("seats_full");
        }
        const bool existed = found.has_value();
        if (!existed && !password_hash) return Reply::error(409, "conflict");
        PartyRecord party;
        if (existed) {
            party = found->party;
        } else {
            party = PartyRecord{random_id("party-"), admin->tenant_id,  email,
                                display_name,        random_handle(),   false,
                                admin->org_name,     admin->org_domain, admin->country};
            insert_party(c, party, *password_hash, now);
        }
        const bool role_assigned = find_product_role(c, party.id, member.product_id) != member.role;
        if (role_assigned) {
            store_product_role(
                c, {party.id, member.product_id, member.role, member.subscription_code, admin->id},
                now);
            services.outbox.send(
                c, invitation(*admin, party, member.product_id, member.role, existed));
        }
        return Reply::ok({{"ok", true},
                          {"party_id", party.id},
                          {"tenant_id", party.tenant_id},
                          {"email", party.email},
                          {"display_name", party.display_name},
                          {"role", member.role},
                          {"existed", existed},
                          {"role_assigned", role_assigned}});
    });
}

}  // namespace meridel::platform::identity
