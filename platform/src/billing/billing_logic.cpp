#include "billing/billing_logic.hpp"

#include "billing/admin_tokens.hpp"
#include "billing/billing_store.hpp"
#include "core/random.hpp"
#include "core/text.hpp"
#include "crypto/password_hash.hpp"
#include "identity/accounts.hpp"
#include "services/limits.hpp"

namespace meridel::platform::billing {

Reply admin_login(const Services& services, const std::string& email,
                  const std::string& password, const std::string& from) {
    const std::string account = "operator:" + lower_case(trimmed(email));
    if (!services.guesses.allows(account, from)) return Reply::refusal("invalid_credentials");
    const bool within_limits = email.size() <= limits::kEmail && password.size() <= limits::kPassword;
    const auto found = within_limits ? services.db.with([&](const Connection& c) {
        return find_operator_by_email(c, lower_case(trimmed(email)));
    })
                                     : std::nullopt;
    const bool verified = verify_password_or_decoy(found ? &found->password_hash : nullptr,
                                                   within_limits ? password : std::string());
    if (!found || !verified) {
        services.guesses.failed(account, from);
        return Reply::refusal("invalid_credentials");
    }
    services.guesses.succeeded(account);

    const std::string token = services.db.with(
        [&](const Connection& c) { return services.admin_tokens.issue(c, found->id); });
    return Reply::ok({{"token", token}, {"email", found->email}, {"name", found->name}});
}

Reply party_profile(const Services& services, const std::string& session_party,
                    const std::string& party_id) {
    if (session_party != party_id) return Reply::error(403, "forbidden");
    const auto party = identity::party_by_id(services.db, session_party);
    if (!party) return Reply::error(404, "not_found");
    return Reply::ok(identity::party_answer(*party));
}

Result<std::optional<std::string>> ensure_operator(Database& db, const Clock& clock,
                                                   const std::optional<std::string>& password) {
    if (db.with([](const Connection& c) { return any_operator(c); })) {
        return std::optional<std::string>();
    }
    const std::string chosen = password.value_or(random_token().substr(0, 24));
    auto hash = hash_password(chosen);
    if (!hash) return hash.failure();
    db.transaction([&](const Connection& c) {
        if (!any_operator(c)) {
            insert_operator(c,
                            {random_id("operator-"), lower_case(kConsoleAdminEmail),
                             "Ostrel Operations", *hash},
                            clock.now());
        }
        return Done{};
    });
    return password ? std::optional<std::string>() : std::optional<std::string>(chosen);
}

}  // namespace meridel::platform::billing
