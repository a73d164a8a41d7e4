#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "billing/checkout.hpp"
#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::billing {

/// An order as the page sends it. No amount: every figure is computed here.
struct OrderForm {
    std::string party_id;
    std::string tenant_id;
    std::string billing_cycle;
    std::vector<CartLine> items;
    bool auto_renewal = true;
    PaymentChoice payment;
    std::string billing_email;
    std::string company_name;
    std::string country;
    /// Empty without a coupon.
    std::string coupon_code;
    /// Read for its checks only: an order keeps no more of a card than brand and last four.
    std::string cardholder_name;
    /// One per "Confirm & pay" intent; empty when the client sent none.
    std::string idempotency_key;
};

/// A coupon's answer fields (snake_case), as the offers list and the validation give them.
nlohmann::json coupon_answer(const Coupon& coupon);

/// The offers that apply today.
Reply active_coupons(const Services& services);

/// The verdict on `code` for `subtotal` (the amount due for the page's cycle).
Reply validate_coupon(const Services& services, const std::string& code, Money subtotal);

/// Places the order of the session's own party in one unit of work: the order, one grant per
/// line with a fresh subscription code, the payment reference, the coupon's use and the receipt
/// mail. A product the organisation holds live already takes the line's seats (and what they are
/// charged) on its live grant instead of a second grant. A refusal writes nothing: besides the
/// pricing words, "contact_sales" for a line whose price sales set and the words of
/// `check_order_texts`. An intent key the party sent before answers that first order's answer and
/// places nothing. `placed_at` (Unix seconds) dates the order: its records, the day its coupon is
/// judged on and the start of its grants.
Reply place_order(const Services& services, const std::string& session_party, const OrderForm& form,
                  std::int64_t placed_at);

/// The coupon discount shared over the lines in proportion to their monthly amounts, in whole
/// dollars; the parts add up to `discount` exactly (the last priced line takes the remainder).
std::vector<Money> split_coupon_discount(Money discount, std::span<const PricedLine> lines);

}  // namespace meridel::platform::billing
