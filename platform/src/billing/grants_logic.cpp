/*
 * Lists a party's grants as JSON and lets the party switch their auto-renewal. Both requests
 * compare the session's party with the owner before they show or change anything. Prices are not
 * read straight from the row but come from `grant_prices`, so older grants show figures too.
 */
#include "billing/grants_logic.hpp"

#include "billing/calendar.hpp"
#include "billing/grant_prices.hpp"

namespace meridel::platform::billing {

nlohmann::json grant_answer(const GrantView& view) {
    const GrantRow& grant = view.grant;
    const GrantPrices prices = grant_prices(grant);
    // A missing price becomes JSON null, so the key is present in every answer and a reader can
    // tell "no price" from 0.
    const auto price = [](const std::optional<Money>& amount) {
        return amount ? nlohmann::json(*amount) : nlohmann::json();
    };
    nlohmann::json answer = {{"grant_id", grant.id},
                             {"product_id", grant.product_id},
                             {"plan_id", grant.plan_id},
                             {"seats", grant.seats},
                             {"provisioned", grant.provisioned},
                             {"user_enabled", grant.user_enabled},
                             {"provisioned_at", utc_timestamp(grant.provisioned_at)},
                             {"subscription_code", grant.subscription_code},
                             {"start_date", grant.start_date},
                             {"end_date", grant.end_date},
                             {"billing_cycle", grant.billing_cycle},
                             {"payment_ref", view.payment_ref},
                             {"auto_renewal", grant.auto_renewal},
                             {"status", grant.status},
                             {"unit_price", price(prices.unit_price)},
                             {"monthly_amount", price(prices.monthly_amount)}};
    // The key appears only in this status, so a client must test for it before reading it.
    if (grant.status == "grace") answer["grace_until"] = grant.grace_until;
    if (!view.card_brand.empty()) {
        answer["card_brand"] = view.card_brand;
        answer["card_last4"] = view.card_last4;
    }
    if (!view.coupon_code.empty()) {
        answer["coupon_code"] = view.coupon_code;
        // The code comes from the view, but the discount is the grant's own figure, so grants that
        // share a coupon can show different amounts.
        answer["coupon_discount"] = grant.coupon_discount;
    }
    return answer;
}

Reply party_grants(const Services& services, const std::string& session_party,
                   const std::string& party_id, const Page& page) {
    // Compared before the database is touched, so a foreign id gets the same 403 whether or not
    // that party exists.
    if (session_party != party_id) return Reply::error(403, "forbidden");
    const auto grants =
        services.db.with([&](const Connection& c) { return grants_of_party(c, party_id); });
    // The query takes no limit: all the party's grants are loaded and `paged` receives the whole
    // list, with `grant_answer` to turn rows into JSON.
    return Reply::ok(paged(grants, page, "grants", grant_answer));
}

Reply change_auto_renewal(const Services& services, const std::string& session_party,
                          const std::string& grant_id, bool auto_renewal) {
    // The owner lookup and the update share one transaction, so ownership cannot change between
    // them. Both refusals return before the write.
    return services.db.transaction([&](const Connection& c) {
        const auto owner = grant_owner(c, grant_id);
        // An unknown grant has to be caught first, because the next line dereferences the owner.
        if (!owner) return Reply::error(404, "not_found");
        if (*owner != session_party) return Reply::error(403, "forbidden");
        set_auto_renewal(c, grant_id, auto_renewal);
        // Setting the value a grant already has succeeds as well, so a repeated request gets the
        // same answer.
        return Reply::ok({{"ok", true}, {"auto_renewal", auto_renewal}});
    });
}

}  // namespace meridel::platform::billing
