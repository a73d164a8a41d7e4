/*
 * Keeps saved cards, each row tied to a party and a tenant. New rows go in unflagged, and
 * make_default_card is the one function here that touches the flag afterwards, so a caller that
 * adds or deletes a card runs it next, in the same transaction. Ownership is not checked here:
 * card_owner supplies the party for the caller to compare.
 */
#include "billing/payment_method_store.hpp"

#include "db/query.hpp"

namespace meridel::platform::billing {
namespace {

PaymentMethod read_card(const Statement& row) {
    PaymentMethod card;
    card.id = row.text("id");
    card.kind = row.text("kind");
    card.brand = row.text("brand");
    card.last4 = row.text("last4");
    card.expiry_month = static_cast<int>(row.integer("expiry_month"));
    card.expiry_year = static_cast<int>(row.integer("expiry_year"));
    card.cardholder_name = row.text("cardholder_name");
    card.is_default = row.integer("is_default") != 0;
    card.created_at = row.integer("created_at");
    return card;
}

}  // namespace

std::vector<PaymentMethod> cards_of_party(const Connection& connection,
                                          const std::string& party_id) {
    // rowid settles cards with equal creation times, so the card that counts as the earliest, and
    // inherits the default, is the same on each read.
    return all_rows(connection,
                    "SELECT id, kind, brand, last4, expiry_month, expiry_year, cardholder_name, "
                    "is_default, created_at FROM payment_methods WHERE party_id = ? "
                    "ORDER BY created_at, rowid",
                    read_card, party_id);
}

std::optional<std::string> card_owner(const Connection& connection, const std::string& id) {
    return first_row(connection, "SELECT party_id FROM payment_methods WHERE id = ?",
                     text_column("party_id"), id);
}

void insert_card(const Connection& connection, const std::string& party_id,
                 const std::string& tenant_id, const PaymentMethod& card) {
    // The flag is a literal 0 and card.is_default is ignored: a second flagged row beside the
    // present default would break the schema's rule.
    run(connection,
        "INSERT INTO payment_methods (id, party_id, tenant_id, kind, brand, last4, "
        "expiry_month, expiry_year, cardholder_name, is_default, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)",
        card.id, party_id, tenant_id, card.kind, card.brand, card.last4, card.expiry_month,
        card.expiry_year, card.cardholder_name, card.created_at);
}

void delete_card(const Connection& connection, const std::string& id) {
    // Deleting the default card leaves the party without one until make_default_card runs.
    run(connection, "DELETE FROM payment_methods WHERE id = ?", id);
}

void make_default_card(const Connection& connection, const std::string& party_id,
                       const std::string& id) {
    run(connection,
        "UPDATE payment_methods SET is_default = 0 WHERE party_id = ? AND is_default = 1",
        party_id);
    // An empty id comes from a list without a default, as after the last card is removed; clearing
    // the flags is then all there is to do.
    if (id.empty()) return;
    // The party is part of the condition, so the id of another party's card flags nothing.
    run(connection, "UPDATE payment_methods SET is_default = 1 WHERE party_id = ? AND id = ?",
        party_id, id);
}

}  // namespace meridel::platform::billing
