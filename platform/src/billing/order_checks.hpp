#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/result.hpp"

namespace meridel::platform::billing {

/// The countries the portal offers an organisation, exactly as it writes them.
inline constexpr std::array<std::string_view, 18> kOrderCountries = {"India",
                                                                     "United States",
                                                                     "United Kingdom",
                                                                     "Germany",
                                                                     "France",
                                                                     "Singapore",
                                                                     "United Arab Emirates",
                                                                     "Saudi Arabia",
                                                                     "Brazil",
                                                                     "South Africa",
                                                                     "Ghana",
                                                                     "Kenya",
                                                                     "Nigeria",
                                                                     "Egypt",
                                                                     "Japan",
                                                                     "Australia",
                                                                     "Canada",
                                                                     "Other"};

/// The texts of an order that people wrote.
struct OrderTexts {
    std::string billing_email;
    std::string company_name;
    std::string country;
    std::string cardholder_name;
};

/// Refusals: "invalid_text" (a control character or text that is not UTF-8 in any of them),
/// "invalid_billing_email", "company_name_required" (blank) and "unknown_country" (one the
/// portal does not offer).
Result<Done> check_order_texts(const OrderTexts& texts);

/// True for text with a byte below 0x20 or DEL: nothing a person types into these fields.
bool has_control_character(std::string_view text);

}  // namespace meridel::platform::billing
