#pragma once

#include <string>
#include <string_view>

namespace meridel::platform::billing {

/// The 32 characters of subscription codes: digits and capitals without I, L, O and U, so that
/// a code read aloud or retyped cannot be misread.
inline constexpr std::string_view kSubscriptionCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

/// "ZRV-XXXX-XXXX-XXXX" from the system's cryptographic random source (60 bits). Uniqueness is
/// the database's to enforce: store under a unique index and draw again on a clash.
std::string new_subscription_code();

/// True for text of exactly the subscription code's form.
bool is_subscription_code(std::string_view text);

/// "PAY-" and twelve characters of the same alphabet: the reference of one order.
std::string new_payment_reference();

}  // namespace meridel::platform::billing
