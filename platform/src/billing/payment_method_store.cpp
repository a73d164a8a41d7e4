#include "billing/payment_method_store.hpp"

namespace meridel::platform::billing {

std::vector<PaymentMethod> cards_of_party(const Connection& connection,
                                          const std::string& party_id) {
    auto rows = connection.prepare(
        "SELECT id, kind, brand, last4, expiry_month, expiry_year, cardholder_name, is_default, "
        "created_at FROM payment_methods WHERE party_id = ? ORDER BY created_at, rowid");
    rows.bind(1, party_id);
    std::vector<PaymentMethod> cards;
    while (rows.step()) {
        PaymentMethod card;
        card.id = rows.text("id");
        card.kind = rows.text("kind");
        card.brand = rows.text("brand");
        card.last4 = rows.text("last4");
        card.expiry_month = static_cast<int>(rows.integer("expiry_month"));
        card.expiry_year = static_cast<int>(rows.integer("expiry_year"));
        card.cardholder_name = rows.text("cardholder_name");
        card.is_default = rows.integer("is_default") != 0;
        card.created_at = rows.integer("created_at");
        cards.push_back(std::move(card));
    }
    return cards;
}

std::optional<std::string> card_owner(const Connection& connection, const std::string& id) {
    auto row = connection.prepare("SELECT party_id FROM payment_methods WHERE id = ?");
    row.bind(1, id);
    if (!row.step()) return std::nullopt;
    return row.text("party_id");
}

void insert_card(const Connection& connection, const std::string& party_id,
                 const std::string& tenant_id, const PaymentMethod& card) {
    connection
        .prepare(
            "INSERT INTO payment_methods (id, party_id, tenant_id, kind, brand, last4, "
            "expiry_month, expiry_year, cardholder_name, is_default, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)")
        .bind(1, card.id)
        .bind(2, party_id)
        .bind(3, tenant_id)
        .bind(4, card.kind)
        .bind(5, card.brand)
        .bind(6, card.last4)
        .bind(7, std::int64_t{card.expiry_month})
        .bind(8, std::int64_t{card.expiry_year})
        .bind(9, card.cardholder_name)
        .bind(10, card.created_at)
        .run();
}

void delete_card(const Connection& connection, const std::string& id) {
    connection.prepare("DELETE FROM payment_methods WHERE id = ?").bind(1, id).run();
}

void make_default_card(const Connection& connection, const std::string& party_id,
                       const std::string& id) {
    connection
        .prepare("UPDATE payment_methods SET is_default = 0 WHERE party_id = ? AND is_default = 1")
        .bind(1, party_id)
        .run();
    if (id.empty()) return;
    connection
        .prepare("UPDATE payment_methods SET is_default = 1 WHERE party_id = ? AND id = ?")
        .bind(1, party_id)
        .bind(2, id)
        .run();
}

}  // namespace meridel::platform::billing
