/*
 * Holds the rules for saved cards as functions on plain values, without database access.
 * check_new_card judges one card, while the with_ functions take a party's list by value and
 * return the changed copy, so the caller's own list is untouched when a rule refuses. They tell
 * cards apart by id alone and expect ids to be unique within the list.
 */
#include "billing/payment_methods.hpp"

#include <algorithm>
#include <array>

#include "core/text.hpp"

namespace meridel::platform::billing {
namespace {

// "unknown" is a key like the others, so a card with that brand is accepted, while an empty brand
// is refused.
constexpr std::array<std::string_view, 9> kCardBrands = {
    "visa", "amex", "mastercard", "discover", "diners", "jcb", "unionpay", "rupay", "unknown"};

// Compared with std::string::size(), which counts bytes: an accented letter in UTF-8 takes two or
// more.
constexpr std::size_t kMinNameLength = 2;
constexpr std::size_t kMaxNameLength = 100;
// Card numbers have 12 to 19 digits; a name never needs that many.
constexpr std::size_t kMaxNameDigits = 11;

// Sets and clears in one pass over the list. An id that is not in it would leave no default at
// all, so callers make sure it is present.
void make_only_default(std::vector<PaymentMethod>& cards, std::string_view id) {
    for (auto& card : cards) card.is_default = card.id == id;
}

}  // namespace

bool is_card_brand(std::string_view brand) {
    return std::find(kCardBrands.begin(), kCardBrands.end(), brand) != kCardBrands.end();
}

bool is_last4(std::string_view text) {
    return text.size() == 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Result<Done> check_new_card(const PaymentMethod& card, int current_year, int current_month) {
    const std::string name = trimmed(card.cardholder_name);
    // Digits are counted over the whole name, whatever stands between them: twelve digits split
    // into three groups by spaces still count as 12 and are refused, while eleven pass.
    const auto digits = static_cast<std::size_t>(
        std::count_if(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }));
    const bool name_ok =
        name.size() >= kMinNameLength && name.size() <= kMaxNameLength && digits <= kMaxNameDigits;
    // A card stays good through its expiry month. In June 2030, 6/2030 passes and 5/2030 is
    // refused, while 1/2031 passes because the month is compared only within the current year.
    const bool expiry_ok =
        card.expiry_month >= 1 && card.expiry_month <= 12 && card.expiry_year >= 1000 &&
        card.expiry_year <= 9999 &&
        (card.expiry_year > current_year ||
         (card.expiry_year == current_year && card.expiry_month >= current_month));
    if (card.kind != "card" || !is_card_brand(card.brand) || !is_last4(card.last4) || !name_ok ||
        !expiry_ok) {
        return fail("invalid_card",
                    "a card is a known brand, four digits, a live expiry and a name");
    }
    return Done{};
}

std::vector<PaymentMethod> with_card_added(std::vector<PaymentMethod> cards, PaymentMethod card,
                                           bool make_default) {
    // Decided before push_back, after which the list is never empty and a first card would go
    // without the flag.
    const bool becomes_default = make_default || cards.empty();
    card.is_default = false;
    cards.push_back(std::move(card));
    // `card` has been moved from, so the id is read from the list. The view into it stays valid
    // because make_only_default changes flags only.
    if (becomes_default) make_only_default(cards, cards.back().id);
    return cards;
}

Result<std::vector<PaymentMethod>> with_default_set(std::vector<PaymentMethod> cards,
                                                    std::string_view id) {
    const auto found = std::find_if(cards.begin(), cards.end(),
                                    [&](const PaymentMethod& card) { return card.id == id; });
    // Checked before any flag changes: an unknown id would otherwise clear the present default and
    // set none.
    if (found == cards.end()) return fail("not_found", "no such card");
    make_only_default(cards, id);
    return cards;
}

Result<std::vector<PaymentMethod>> with_card_removed(std::vector<PaymentMethod> cards,
                                                     std::string_view id) {
    const auto found = std::find_if(cards.begin(), cards.end(),
                                    [&](const PaymentMethod& card) { return card.id == id; });
    if (found == cards.end()) return fail("not_found", "no such card");
    cards.erase(found);
    const bool has_default = std::any_of(cards.begin(), cards.end(),
                                         [](const PaymentMethod& card) { return card.is_default; });
    // erase keeps the order, so the front is the earliest card left. With A (default), B and C,
    // removing A makes B the default, while removing C leaves A as it is. An emptied list has no
    // default.
    if (!cards.empty() && !has_default) cards.front().is_default = true;
    return cards;
}

}  // namespace meridel::platform::billing
