/*
 * Stores the answer of a placed order under party and idempotency key together, so the same key
 * sent by two parties names two separate intents. The text is kept and returned as given; the
 * caller does the JSON conversion.
 */
#include "billing/checkout_key_store.hpp"

#include "db/query.hpp"

namespace meridel::platform::billing {

// No row gives nothing, which place_order takes as leave to record a new order.
std::optional<std::string> checkout_answer(const Connection& connection,
                                           const std::string& party_id, const std::string& key) {
    return first_row(connection,
                     "SELECT answer FROM checkout_keys WHERE party_id = ? AND idempotency_key = ?",
                     text_column("answer"), party_id, key);
}

void keep_checkout_answer(const Connection& connection, const std::string& party_id,
                          const std::string& key, const std::string& order_id,
                          const std::string& answer, std::int64_t now) {
    run(connection,
        "INSERT INTO checkout_keys (party_id, idempotency_key, order_id, answer, created_at) "
        "VALUES (?, ?, ?, ?, ?)",
        party_id, key, order_id, answer, now);
}

}  // namespace meridel::platform::billing
