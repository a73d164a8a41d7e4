/*
 * Creates the first console operator when the database holds none, hashing the password before the
 * transaction opens so that the transaction only checks again and inserts.
 */
#include "app/operator_account.hpp"

#include "billing/operators.hpp"
#include "core/random.hpp"
#include "crypto/password_hash.hpp"

namespace meridel::platform {

Result<std::optional<std::string>> ensure_operator(Database& db, const Clock& clock,
                                                   const std::optional<std::string>& password) {
    if (db.with([](const Connection& c) { return any_operator(c); })) {
        return std::optional<std::string>();
    }
    const std::string chosen = password.value_or(random_token().substr(0, 24));
    auto hash = hash_password(chosen);
    if (!hash) return hash.failure();
    db.transaction([&](const Connection& c) {
        // Asked again here, because another node sharing the database may have created an operator
        // while this one was hashing.
        if (!any_operator(c)) {
            create_operator(
                c, {random_id("operator-"), kConsoleAdminEmail, "Ostrel Operations", *hash}, clock);
        }
        return Done{};
    });
    return password ? std::optional<std::string>() : std::optional<std::string>(chosen);
}

}  // namespace meridel::platform
