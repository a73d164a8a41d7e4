#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"

namespace meridel::platform::billing {

/// A saved card: never more of it than brand, last four digits, expiry and cardholder.
struct PaymentMethod {
    std::string id;
    std::string kind = "card";
    std::string brand;
    std::string last4;
    int expiry_month = 0;
    int expiry_year = 0;
    std::string cardholder_name;
    bool is_default = false;
    std::int64_t created_at = 0;
};

/// The card brand keys the portal detects ("visa", "amex", "mastercard", "discover", "diners",
/// "jcb", "unionpay", "rupay", "unknown").
bool is_card_brand(std::string_view brand);

/// Exactly four ASCII digits.
bool is_last4(std::string_view text);

/// Refusal "invalid_card" unless: a known brand, four digits, month 1–12, a four-digit year,
/// not expired before `current_year`/`current_month`, and a trimmed cardholder name of 2 to 100
/// characters holding fewer than 12 digits (so no card number can hide in it).
Result<Done> check_new_card(const PaymentMethod& card, int current_year, int current_month);

// The rules below keep exactly one default card while a party has any. Each takes the party's
// cards in the order they were added and gives the new list; a store writes the flags back.

/// Adds the card; it becomes the default when asked to or when it is the party's first card.
std::vector<PaymentMethod> with_card_added(std::vector<PaymentMethod> cards, PaymentMethod card,
                                           bool make_default);

/// Makes the card with `id` the only default; "not_found" when the list lacks it.
Result<std::vector<PaymentMethod>> with_default_set(std::vector<PaymentMethod> cards,
                                                    std::string_view id);

/// Removes the card with `id`; when it was the default, the earliest remaining card takes over.
/// "not_found" when the list lacks it.
Result<std::vector<PaymentMethod>> with_card_removed(std::vector<PaymentMethod> cards,
                                                     std::string_view id);

}  // namespace meridel::platform::billing
