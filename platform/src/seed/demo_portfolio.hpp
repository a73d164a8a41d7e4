#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace meridel::platform {

/// One order line as a customer would put it in the cart.
struct DemoLine {
    std::string product_id;
    std::string plan_id;
    std::int64_t seats = 1;

    friend bool operator==(const DemoLine&, const DemoLine&) = default;
};

/// One order, as the checkout page would place it at `placed_at`.
struct DemoOrder {
    std::int64_t placed_at = 0;
    std::string billing_cycle;
    std::vector<DemoLine> lines;
    bool auto_renewal = true;
    std::string payment_method;
    /// Only for "card".
    std::string card_brand;
    std::string card_last4;

    friend bool operator==(const DemoOrder&, const DemoOrder&) = default;
};

/// The card a customer saved in the dashboard; renewals charge it.
struct DemoCard {
    std::string brand;
    std::string last4;
    int expiry_month = 1;
    int expiry_year = 2000;

    friend bool operator==(const DemoCard&, const DemoCard&) = default;
};

/// A support ticket and where the operator has taken it since it was opened.
struct DemoTicket {
    std::int64_t created_at = 0;
    std::int64_t updated_at = 0;
    std::string subject;
    std::string message;
    std::string category;
    std::string priority;
    std::string status;

    friend bool operator==(const DemoTicket&, const DemoTicket&) = default;
};

struct DemoCustomer {
    std::string name;
    std::string domain;
    std::string country;
    std::string admin_name;
    std::string admin_email;
    std::int64_t created_at = 0;
    /// Oldest first; none for an organisation that signed up and never bought.
    std::vector<DemoOrder> orders;
    /// Oldest first.
    std::vector<DemoTicket> tickets;
    /// The card of its first card order, saved for renewals; none for customers who never
    /// paid by card.
    std::optional<DemoCard> saved_card;

    friend bool operator==(const DemoCustomer&, const DemoCustomer&) = default;
};

/// Organisations in the portfolio when no size is asked for: the hand-named ones.
inline constexpr std::size_t kDemoClients = 30;
/// The largest portfolio: beyond the hand-named organisations, names are put together from word
/// lists, and there are only so many of those.
inline constexpr std::size_t kMaxDemoClients = 50'000;

/// The demonstration portfolio for `seed_value`, dated back from `now` (Unix seconds): `clients`
/// organisations (at most kMaxDemoClients) signed up over the last fourteen months in several
/// countries, on every plan, with bundles and single products, renewals already past, within a
/// week, within a month and later, auto-renewal on, off and mixed, and tickets of every status,
/// category and priority. Those properties hold for every seed value from thirty organisations
/// on; the value decides who gets which story, seat counts, products and exact days. The same
/// value and day give the same portfolio. A larger portfolio names the organisations of a smaller
/// one first, so seeding again with a larger size adds only the difference.
std::vector<DemoCustomer> demo_portfolio(std::uint64_t seed_value, std::int64_t now,
                                         std::size_t clients = kDemoClients);

}  // namespace meridel::platform
