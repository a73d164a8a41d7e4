/*
 * Screens the texts of an order without changing them. The byte-level checks run over all four
 * fields first, then the e-mail, company and country rules, and the first failure decides the
 * refusal word. Trimming is done only for the comparison, so the caller's texts keep their outer
 * spaces.
 */
#include "billing/order_checks.hpp"

#include <algorithm>

#include "core/text.hpp"

namespace meridel::platform::billing {

bool has_control_character(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // char may be signed: without the cast a UTF-8 byte such as 0xC3 would be negative,
        // compare below 0x20 and count as a control character.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

Result<Done> check_order_texts(const OrderTexts& texts) {
    for (const std::string* text :
         {&texts.billing_email, &texts.company_name, &texts.country, &texts.cardholder_name}) {
        if (has_control_character(*text) || !is_utf8(*text)) {
            return fail("invalid_text", "order fields hold no control characters");
        }
    }
    if (!is_email(trimmed(texts.billing_email))) {
        return fail("invalid_billing_email", "the billing address is no e-mail address");
    }
    if (trimmed(texts.company_name).empty()) {
        return fail("company_name_required", "an order names its company");
    }
    // The match is exact, untrimmed and case-sensitive: "india" or "India " is refused.
    if (std::find(kOrderCountries.begin(), kOrderCountries.end(), texts.country) ==
        kOrderCountries.end()) {
        return fail("unknown_country", "the country is one of those the portal offers");
    }
    return Done{};
}

}  // namespace meridel::platform::billing
