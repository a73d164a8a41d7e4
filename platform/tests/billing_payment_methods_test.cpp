/*
 * Checks the rules for an organisation's list of payment cards and the form of generated billing
 * codes. The list functions take a list and hand back a changed one, so the first test carries
 * each result into the next step and the order of its steps matters. Card validation runs
 * separately over a table of records, each judged against a fixed month, June 2025, so the results
 * don't depend on the day of the run. The code checks combine freshly generated values with
 * handwritten good and bad ones.
 */
#include <gtest/gtest.h>

#include <set>

#include "billing/codes.hpp"
#include "billing/payment_methods.hpp"

namespace meridel::platform::billing {
namespace {

PaymentMethod card(std::string id, bool is_default = false) {
    // `kind` is left at the type's own default, which the validation must accept for the unchanged
    // card to pass.
    PaymentMethod method;
    method.id = std::move(id);
    method.brand = "visa";
    method.last4 = "4242";
    method.expiry_month = 12;
    method.expiry_year = 2030;
    method.cardholder_name = "Test User";
    method.is_default = is_default;
    return method;
}

/// The ids of the default cards, in list order.
std::string defaults(const std::vector<PaymentMethod>& cards) {
    // Joining the ids lets one string comparison prove both which card is the default and that it
    // is the only one: two defaults would read "ab", none would read "".
    std::string ids;
    for (const auto& c : cards) {
        if (c.is_default) ids += c.id;
    }
    return ids;
}

TEST(PaymentMethods, KeepExactlyOneDefaultWhileAnyExist) {
    // The first card is the default even when not asked; a later one only when asked.
    auto cards = with_card_added({}, card("a"), false);
    EXPECT_EQ(defaults(cards), "a");
    cards = with_card_added(cards, card("b"), false);
    EXPECT_EQ(defaults(cards), "a");
    cards = with_card_added(cards, card("c", true), false);
    EXPECT_EQ(defaults(cards), "a") << "a default flag on the new record itself is ignored";
    cards = with_card_added(cards, card("d"), true);
    EXPECT_EQ(defaults(cards), "d");

    cards = *with_default_set(cards, "b");
    EXPECT_EQ(defaults(cards), "b");
    // The refused result is not assigned, so the list still has b as its default for the removals
    // below.
    EXPECT_EQ(with_default_set(cards, "zzz").failure().word, "not_found");

    // Removing another card leaves the default; removing the default promotes the earliest left.
    cards = *with_card_removed(cards, "c");
    EXPECT_EQ(defaults(cards), "b");
    // The list is now a, d. Although d was the default before b, a takes over because it comes
    // first.
    cards = *with_card_removed(cards, "b");
    EXPECT_EQ(defaults(cards), "a");
    cards = *with_card_removed(cards, "a");
    EXPECT_EQ(defaults(cards), "d");
    cards = *with_card_removed(cards, "d");
    EXPECT_TRUE(cards.empty());
    EXPECT_EQ(with_card_removed(cards, "d").failure().word, "not_found");
}

TEST(PaymentMethods, StoreNoMoreThanBrandLastFourExpiryAndName) {
    // Each case starts from the valid card and alters only what it names, so a refusal can be put
    // down to that change.
    const auto with = [](auto change) {
        PaymentMethod c = card("x");
        change(c);
        return c;
    };
    const struct {
        const char* name;
        PaymentMethod card;
        bool accepted;
    } cases[] = {
        {"a good card", card("x"), true},
        {"expiring this month", with([](PaymentMethod& c) {
             c.expiry_year = 2025;
             c.expiry_month = 6;
         }),
         true},
        {"expired last month", with([](PaymentMethod& c) {
             c.expiry_year = 2025;
             c.expiry_month = 5;
         }),
         false},
        {"month 13", with([](PaymentMethod& c) { c.expiry_month = 13; }), false},
        {"a two-digit year", with([](PaymentMethod& c) { c.expiry_year = 30; }), false},
        {"a full number as last four", with([](PaymentMethod& c) { c.last4 = "4242424242424242"; }),
         false},
        {"an unknown brand", with([](PaymentMethod& c) { c.brand = "VISA"; }), false},
        {"a one-letter name", with([](PaymentMethod& c) { c.cardholder_name = " J "; }), false},
        {"a card number as the name",
         with([](PaymentMethod& c) { c.cardholder_name = "4242 4242 4242 4242"; }), false},
        {"a name with a few digits",
         with([](PaymentMethod& c) { c.cardholder_name = "Unit 42 Ltd"; }), true},
        {"another kind", with([](PaymentMethod& c) { c.kind = "bank"; }), false},
    };
    for (const auto& c : cases) {
        // Expiry counts by whole months: 6/2025 still passes in June 2025, 5/2025 does not. " J "
        // is three characters long yet refused, so the surrounding spaces don't count towards a
        // name's length.
        EXPECT_EQ(check_new_card(c.card, 2025, 6).ok(), c.accepted) << c.name;
    }
}

TEST(SubscriptionCodes, HaveTheirFormAndDoNotRepeat) {
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const auto code = new_subscription_code();
        ASSERT_TRUE(is_subscription_code(code)) << code;
        seen.insert(code);
    }
    // The set drops repeats, so its size reaches 2000 only if no two generated codes were equal.
    EXPECT_EQ(seen.size(), 2000u);
    for (const char* text : {"ZRV-ABCD-EFGH-JKMN", "ZRV-0000-9999-ZZZZ"}) {
        EXPECT_TRUE(is_subscription_code(text)) << text;
    }
    for (const char* text : {"ZRV-ABCD-EFGH-IJKL", "ZRV-abcd-efgh-jkmn", "ZRV-ABCD-EFGH-JKM",
                             "ZRV-ABCD_EFGH-JKMN", "XYZ-ABCD-EFGH-JKMN", "ZRV-ABCD-EFGH-JKMNP"}) {
        EXPECT_FALSE(is_subscription_code(text)) << text;
    }
    const auto reference = new_payment_reference();
    EXPECT_EQ(reference.size(), 16u);
    EXPECT_TRUE(reference.starts_with("PAY-"));
}

}  // namespace
}  // namespace meridel::platform::billing
