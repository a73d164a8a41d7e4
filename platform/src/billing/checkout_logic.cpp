/*
 * Answers coupon queries and places orders. An order passes identity, payment and text checks
 * first; then one transaction looks for an earlier answer under the same key, prices the cart,
 * counts the coupon use, stores the order, creates or grows a grant for each line, queues the
 * receipt and keeps the answer. Refusals travel as failures up to place_order, which turns them
 * into replies.
 */
#include "billing/checkout_logic.hpp"

#include "billing/billing_mail.hpp"
#include "billing/checkout_key_store.hpp"
#include "billing/codes.hpp"
#include "billing/coupon_store.hpp"
#include "billing/grant_prices.hpp"
#include "billing/grants_logic.hpp"
#include "billing/order_checks.hpp"
#include "billing/order_store.hpp"
#include "core/random.hpp"
#include "core/text.hpp"
#include "http/json_fields.hpp"
#include "identity/accounts.hpp"
#include "outbox/outbox.hpp"

namespace meridel::platform::billing {
namespace {

// A clash of 60 random bits is already rare; several in a row mean something else is wrong.
constexpr int kDrawAttempts = 8;

// Holds the stored order with its new and grown grants in cart order, which is the order the
// answer lists them in.
struct PlacedOrder {
    OrderRow order;
    std::vector<GrantView> grants;
};

nlohmann::json placed_answer(const PlacedOrder& placed) {
    const OrderRow& order = placed.order;
    auto subscriptions = nlohmann::json::array();
    for (const auto& grant : placed.grants) subscriptions.push_back(grant_answer(grant));
    nlohmann::json answer = {
        {"payment_ref", order.payment_ref},     {"status", order.status},
        {"billing_cycle", order.billing_cycle}, {"monthly_subtotal", order.monthly_subtotal},
        {"discount", order.discount},           {"coupon_discount", order.coupon_discount},
        {"total_today", order.total_today},     {"subscriptions", std::move(subscriptions)}};
    // The field is left out, not sent empty, when no coupon was applied.
    if (!order.coupon_code.empty()) answer["coupon_code"] = order.coupon_code;
    return answer;
}

// Takes false from insert_order as a clash and draws again. The reference stays in the caller's
// order, where the grant views and the answer read it afterwards.
void store_order(const Connection& c, OrderRow& order, std::int64_t now) {
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        order.payment_ref = new_payment_reference();
        if (insert_order(c, order, now)) return;
    }
    throw DatabaseError("no free payment reference after repeated draws");
}

// Works as store_order does, but draws a code for each grant and leaves it in the caller's row.
void store_grant(const Connection& c, GrantRow& grant, std::int64_t now) {
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        grant.subscription_code = new_subscription_code();
        if (insert_grant(c, grant, now)) return;
    }
    throw DatabaseError("no free subscription code after repeated draws");
}

}  // namespace

// A coupon without a use limit gets a null max_uses, not 0, which would read as no uses at all.
nlohmann::json coupon_answer(const Coupon& coupon) {
    return {{"code", coupon.code},
            {"description", coupon.description},
            {"discount_kind", coupon.discount_kind},
            {"discount_value", coupon.discount_value},
            {"start_date", coupon.start_date},
            {"end_date", coupon.end_date},
            {"min_subtotal", coupon.min_subtotal},
            {"max_uses", coupon.max_uses ? nlohmann::json(*coupon.max_uses) : nlohmann::json()},
            {"uses_count", coupon.uses_count},
            {"active", coupon.active}};
}

Reply active_coupons(const Services& services) {
    const std::string today = utc_date(services.clock.now());
    const auto coupons =
        services.db.with([&](const Connection& c) { return coupons_open_on(c, today); });
    auto list = nlohmann::json::array();
    for (const auto& coupon : coupons) list.push_back(coupon_answer(coupon));
    return Reply::ok({{"coupons", std::move(list)}});
}

// Only previews the coupon: no use is counted, and the order path evaluates it again against its
// own amount due. A coupon that is missing or does not apply is still an ok reply, with valid set
// to false and an error word.
Reply validate_coupon(const Services& services, const std::string& code, Money subtotal) {
    const std::string key = coupon_code_key(code);
    const auto coupon =
        key.empty() ? std::nullopt
                    : services.db.with([&](const Connection& c) { return find_coupon(c, key); });
    const auto verdict = evaluate_coupon(coupon, subtotal, utc_date(services.clock.now()));
    if (!coupon) {
        return Reply::ok(
            {{"valid", false}, {"code", key}, {"discount", 0}, {"error", verdict.error}});
    }
    nlohmann::json answer = coupon_answer(*coupon);
    // coupon_answer also serves the listing, which keeps these fields. Another internal field
    // added there would appear in this reply too unless it is named here.
    for (const char* internal : {"max_uses", "uses_count", "active"}) answer.erase(internal);
    answer["valid"] = verdict.valid;
    answer["discount"] = verdict.discount;
    if (!verdict.valid) answer["error"] = verdict.error;
    return Reply::ok(std::move(answer));
}

// Shares the discount in proportion to monthly amounts. A discount of 100 over amounts 200, none
// and 600 has base 800: the first line gets 100 * 200 / 800 = 25, the unpriced one 0, and the last
// priced line the remaining 75.
std::vector<Money> split_coupon_discount(Money discount, std::span<const PricedLine> lines) {
    std::vector<Money> parts(lines.size(), 0);
    Money base = 0;
    std::size_t last_priced = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Money amount = lines[i].monthly_amount.value_or(0);
        base += amount;
        if (amount > 0) last_priced = i;
    }
    // A positive base also proves that some line is priced, so last_priced is a valid index below.
    // Without this test an empty or unpriced cart would divide by zero or write past the end.
    if (discount <= 0 || base <= 0) return parts;
    Money given = 0;
    for (std::size_t i = 0; i < last_priced; ++i) {
        parts[i] = discount * lines[i].monthly_amount.value_or(0) / base;
        given += parts[i];
    }
    // Taking the remainder instead of a computed share keeps the sum equal to the discount even
    // when the divisions do not come out even. Lines after this one have no amount and keep 0.
    parts[last_priced] = discount - given;
    return parts;
}

namespace {

/// The order's line `line` on the grant the organisation already holds live: its seats added and
/// what they are charged added to what the grant is charged, so that renewals go on charging
/// exactly what was bought. The grant keeps its plan; seats bought on another plan make its
/// price per seat the average of the two.
Result<GrantRow> with_line_added(GrantRow live, const CartLine& line) {
    // The present charge is read before the seats change, so it covers what the organisation held
    // before this order.
    const GrantPrices kept = grant_prices(live);
    const GrantPrices added = line_prices(line);
    live.seats += line.seats;
    // price_order bounds each line by itself; this bounds the sum. A grant of 6000 seats cannot
    // take 5000 more, though both counts are allowed alone.
    if (live.seats > kMaxSeats) {
        return fail("invalid_seats", "seats must be 1 to " + std::to_string(kMaxSeats));
    }
    if (!kept.monthly_amount || !added.monthly_amount) return fail("contact_sales");
    live.monthly_amount = *kept.monthly_amount + *added.monthly_amount;
    // With 3 seats charged 3000 and 2 seats of another plan charged 5000, the grant has 5 seats at
    // 8000 a month, so the price per seat becomes 1600.
    live.unit_price = line.plan_id == live.plan_id
                          ? added.unit_price
                          : std::optional(*live.monthly_amount / live.seats);
    return live;
}

// Must run inside a transaction: refusals can come after the coupon use is counted and rows are
// written, and only a rollback takes those back. Prices come from price_order, never from the
// form.
Result<nlohmann::json> record_order(const Services& services, const Connection& c,
                                    const identity::PartyRecord& party, const OrderForm& form,
                                    const PaymentTerms& terms, std::int64_t placed_at) {
    // The date comes from placed_at, not from a second look at the clock, so coupon check, grant
    // period and row times agree even around midnight.
    const std::string today = utc_date(placed_at);
    std::optional<CouponRequest> coupon;
    if (!form.coupon_code.empty()) {
        const std::string key = coupon_code_key(form.coupon_code);
        // A code without a usable key still makes a coupon request, only without a record, so the
        // order goes through the coupon check and is not silently placed without the discount.
        coupon = CouponRequest{form.coupon_code, key.empty() ? std::nullopt : find_coupon(c, key)};
    }
    auto priced = price_order(form.items, form.billing_cycle, coupon, today);
    if (!priced) return priced.failure();
    // Charging $0 for a line whose price sales set would hand the product over unpaid.
    if (priced->needs_contact) return fail("contact_sales", "sales prices this plan");
    // The rules passed on the count read above; the guarded update settles a race for the
    // last use, and a lost race refuses the whole order.
    if (coupon && !count_coupon_use(c, priced->coupon_code)) return fail("coupon_exhausted");

    PlacedOrder result;
    OrderRow& order = result.order;
    order.id = random_id("order-");
    order.party_id = party.id;
    order.tenant_id = party.tenant_id;
    order.status = terms.status;
    order.billing_cycle = std::string(billing_cycle_text(priced->billing_cycle));
    order.payment_method = terms.method;
    order.card_brand = terms.card_brand;
    order.card_last4 = terms.card_last4;
    order.billing_email = trimmed(form.billing_email);
    order.company_name = trimmed(form.company_name);
    order.country = form.country;
    order.monthly_subtotal = priced->monthly_subtotal;
    order.discount = priced->discount;
    order.coupon_code = priced->coupon_code;
    order.coupon_discount = priced->coupon_discount;
    order.total_today = priced->total_today;
    // Runs before the grants because they carry the order's id and their views its payment
    // reference, which is drawn here.
    store_order(c, order, placed_at);

    const GrantPeriod period = grant_period(priced->billing_cycle, today);
    const auto coupon_parts = split_coupon_discount(priced->coupon_discount, priced->lines);
    std::vector<GrantRow> receipt_lines;
    for (std::size_t i = 0; i < priced->lines.size(); ++i) {
        const CartLine& line = priced->lines[i].line;
        // The lookup runs again for each line on the same connection, so it works on the table as
        // earlier lines of this order left it.
        if (auto live = live_grant(c, order.tenant_id, line.product_id)) {
            auto grown = with_line_added(std::move(*live), line);
            if (!grown) return grown.failure();
            update_grant_seats(c, *grown);
            receipt_lines.push_back(*grown);
            // The receipt copy is made first because this moves the row away; swapping the two
            // would put an emptied row on the receipt.
            result.grants.push_back({std::move(*grown), order.payment_ref, order.card_brand,
                                     order.card_last4, order.coupon_code});
            continue;
        }
        GrantRow grant;
        grant.id = random_id("grant-");
        grant.order_id = order.id;
        grant.position = static_cast<std::int64_t>(i);
        grant.party_id = order.party_id;
        grant.tenant_id = order.tenant_id;
        grant.product_id = line.product_id;
        grant.plan_id = line.plan_id;
        grant.seats = line.seats;
        grant.start_date = period.start_date;
        grant.end_date = period.end_date;
        grant.billing_cycle = order.billing_cycle;
        grant.auto_renewal = form.auto_renewal;
        grant.provisioned_at = placed_at;
        grant.coupon_discount = coupon_parts[i];
        const GrantPrices prices = line_prices(line);
        grant.unit_price = prices.unit_price;
        grant.monthly_amount = prices.monthly_amount;
        store_grant(c, grant, placed_at);
        receipt_lines.push_back(grant);
        result.grants.push_back({std::move(grant), order.payment_ref, order.card_brand,
                                 order.card_last4, order.coupon_code});
    }
    // Sent over the transaction's connection, after all grants are settled, so the receipt lists
    // final seats and prices.
    services.outbox.send(c, order_receipt(order, receipt_lines));
    nlohmann::json answer = placed_answer(result);
    // Only a placed order reaches this point, so a refused attempt leaves no answer and may be
    // tried again with the same key. Without a key, each request places its own order.
    if (!form.idempotency_key.empty()) {
        keep_checkout_answer(c, party.id, form.idempotency_key, order.id, dump_json(answer),
                             placed_at);
    }
    return answer;
}

}  // namespace

Reply place_order(const Services& services, const std::string& session_party, const OrderForm& form,
                  std::int64_t placed_at) {
    // The party in the form must be the signed-in one, and the tenant below must be that party's
    // own; the order is then written from the party record, not from the form's ids.
    if (form.party_id != session_party) return Reply::error(403, "forbidden");
    const auto party = identity::party_by_id(services.db, session_party);
    if (!party || party->tenant_id != form.tenant_id) return Reply::error(403, "forbidden");
    // Payment and texts are checked before the transaction opens, so a form refused for them
    // touches no order data.
    const auto terms = payment_terms(form.payment);
    if (!terms) return Reply::refusal(terms.failure().word);
    const auto texts = check_order_texts(
        {form.billing_email, form.company_name, form.country, form.cardholder_name});
    if (!texts) return Reply::refusal(texts.failure().word);

    auto placed = services.db.transaction([&](const Connection& c) -> Result<nlohmann::json> {
        if (!form.idempotency_key.empty()) {
            // The lookup shares the transaction with the insert of the answer. A hit returns
            // before pricing, so a repeat counts no coupon use, adds no seats and sends no second
            // receipt.
            if (auto first = checkout_answer(c, party->id, form.idempotency_key)) {
                // Stored text that does not parse gives an empty object, still without placing a
                // second order.
                return parse_json(*first).value_or(nlohmann::json::object());
            }
        }
        return record_order(services, c, *party, form, *terms, placed_at);
    });
    if (!placed) return Reply::refusal(placed.failure().word);
    return Reply::ok(std::move(*placed));
}

}  // namespace meridel::platform::billing
