/*
 * Signs operators in to the console, answers a party's own profile and creates the first operator.
 * Sign-in runs the lookup and the password check inside `guarded_password_check`, which decides
 * whether the attempt may go ahead, and issues a token only after a right answer.
 * `ensure_operator` does nothing once any operator exists, so it can run at every start.
 */
#include "billing/billing_logic.hpp"

#include "billing/admin_tokens.hpp"
#include "billing/billing_store.hpp"
#include "core/random.hpp"
#include "core/text.hpp"
#include "crypto/password_hash.hpp"
#include "identity/accounts.hpp"
#include "identity/password_guard.hpp"
#include "services/limits.hpp"

namespace meridel::platform::billing {

Reply admin_login(const Services& services, const std::string& email, const std::string& password,
                  const httplib::Request& request) {
    // The normalised address is used for both the throttle's subject and the lookup, so changing
    // case or adding spaces doesn't open a fresh count.
    const std::string address = lower_case(trimmed(email));
    std::optional<OperatorRecord> found;
    const auto checked = identity::guarded_password_check(
        services, "operator:" + address, request, [&](const HashingSlot& slot) {
            const bool within_limits =
                email.size() <= limits::kEmail && password.size() <= limits::kPassword;
            found = within_limits ? services.db.with([&](const Connection& c) {
                return find_operator_by_email(c, address);
            })
                                  : std::nullopt;
            // An unknown address or an overlong value still goes through the verification, with no
            // stored hash or an empty password, so these cases don't return early.
            return verify_password_or_decoy(slot, found ? &found->password_hash : nullptr,
                                            within_limits ? password : std::string());
        });
    if (checked.outcome != identity::GuardedCheck::Outcome::right) {
        return identity::password_refusal(checked);
    }

    // `found` was filled inside the callback. Reading it here relies on a missing operator never
    // giving the outcome `right`.
    const std::string token = services.db.with(
        [&](const Connection& c) { return services.admin_tokens.issue(c, found->id); });
    Reply reply = Reply::ok({{"token", token}, {"email", found->email}, {"name", found->name}});
    reply.cookies.push_back(checked.device_cookie);
    return reply;
}

Reply party_profile(const Services& services, const std::string& session_party,
                    const std::string& party_id) {
    // Compared before any lookup, so asking for another party gets 403 whether or not that party
    // exists.
    if (session_party != party_id) return Reply::error(403, "forbidden");
    const auto party = identity::party_by_id(services.db, session_party);
    if (!party) return Reply::error(404, "not_found");
    return Reply::ok(identity::party_answer(*party));
}

Result<std::optional<std::string>> ensure_operator(Database& db, const Clock& clock,
                                                   const std::optional<std::string>& password) {
    // A first look that spares later starts the cost of hashing a password.
    if (db.with([](const Connection& c) { return any_operator(c); })) {
        return std::optional<std::string>();
    }
    const std::string chosen = password.value_or(random_token().substr(0, 24));
    auto hash = hash_password(chosen);
    if (!hash) return hash.failure();
    db.transaction([&](const Connection& c) {
        // Asked again inside the transaction, since another process may have created the operator
        // while this one was hashing.
        if (!any_operator(c)) {
            insert_operator(c,
                            {random_id("operator-"), lower_case(kConsoleAdminEmail),
                             "Ostrel Operations", *hash},
                            clock.now());
        }
        return Done{};
    });
    // A password the caller supplied is not handed back; only a generated one is returned.
    return password ? std::optional<std::string>() : std::optional<std::string>(chosen);
}

}  // namespace meridel::platform::billing
