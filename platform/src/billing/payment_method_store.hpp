#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "billing/payment_methods.hpp"
#include "db/database.hpp"

namespace meridel::platform::billing {

/// The party's saved cards in the order they were added.
std::vector<PaymentMethod> cards_of_party(const Connection& connection,
                                          const std::string& party_id);

/// The party that saved card `id`, if the card exists.
std::optional<std::string> card_owner(const Connection& connection, const std::string& id);

/// Stores the card as not the default; `make_default_card` then moves the flag.
void insert_card(const Connection& connection, const std::string& party_id,
                 const std::string& tenant_id, const PaymentMethod& card);

void delete_card(const Connection& connection, const std::string& id);

/// Makes card `id` the party's only default (none for an empty id). The old flag is cleared first:
/// the schema allows one default per party at any moment.
void make_default_card(const Connection& connection, const std::string& party_id,
                       const std::string& id);

}  // namespace meridel::platform::billing
