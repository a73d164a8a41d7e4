// One billing run over 10,000 due grants (1,000 organisations with ten products each, every one
// renewing from a saved card), on the real platform and SQLite, and the checkout round trips of
// another customer during that run: how long the run takes and whether it stalls checkout.
// Usage: meridel_billing_cycle_bench
#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "billing/billing_cycle.hpp"
#include "billing/checkout_logic.hpp"
#include "billing/payment_methods_logic.hpp"
#include "identity/accounts.hpp"
#include "identity/sessions.hpp"
#include "support/test_platform.hpp"

namespace {

using Stopwatch = std::chrono::steady_clock;
using namespace meridel::platform;

// With ten products each this gives the 10,000 grants of the run; the exit status at the end
// depends on the same product.
constexpr int kOrganisations = 1000;
const std::vector<std::string> kProducts = {"zorvmail",   "zorvconnect", "zorvhealth", "zorvbank",
                                            "zorvinsure", "zorvgov",     "zorvcampus", "zorvretail",
                                            "zorvenergy", "zorvfarm"};

double milliseconds(Stopwatch::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Each organisation is created in a transaction of its own. Its mail address is built from its
// name, so callers pass a different name each time.
identity::PartyRecord organisation(meridel::platform::testing::TestPlatform& platform,
                                   const std::string& name) {
    return platform.platform().database().transaction([&](const Connection& c) {
        return identity::create_organisation(c,
                                             {name, name + ".example", "Germany",
                                              "owner@" + name + ".example", "Owner", "unused"},
                                             platform.clock())
            .value();
    });
}

// One order carries an item for each of the ten products, so placing it once per organisation sets
// up ten grants to renew.
billing::OrderForm monthly_order(const identity::PartyRecord& party) {
    billing::OrderForm form;
    form.party_id = party.id;
    form.tenant_id = party.tenant_id;
    form.billing_cycle = "monthly";
    for (const auto& product : kProducts) form.items.push_back({product, "team", 5});
    form.payment = {"card", "visa", "4242"};
    form.billing_email = party.email;
    form.company_name = "Bench Buyer";
    form.country = "Germany";
    return form;
}

}  // namespace

int main() {
    meridel::platform::testing::TestPlatform platform;
    const Services& services = platform.platform().services();
    const auto setup = Stopwatch::now();
    for (int i = 0; i < kOrganisations; ++i) {
        const auto party = organisation(platform, "bench-" + std::to_string(i));
        billing::NewCardForm card{party.id, party.tenant_id, {}, true};
        card.card = {"", "card", "visa", "4242", 12, 2040, "Bench Owner", false, 0};
        // Failures come back as an "error" key in the body. The bench stops at the first one,
        // since a missing card or order would leave fewer renewals than the run is meant to
        // measure.
        if (billing::add_payment_method(services, party.id, card).body.contains("error")) return 1;
        const Reply placed =
            billing::place_order(services, party.id, monthly_order(party), platform.clock().now());
        if (placed.body.contains("error")) return 1;
    }
    std::cout << "set-up: " << kOrganisations * kProducts.size() << " grants in "
              << milliseconds(Stopwatch::now() - setup) / 1000 << " s\n";

    // A customer checking out over HTTPS while the run goes on, signed in once the month has
    // passed (a session idle that long has ended).
    platform.clock().advance(31 * 86400);
    const auto shopper = organisation(platform, "bench-shopper");
    const std::string cookie = platform.platform().database().with(
        [&](const Connection& c) { return services.sessions.open(c, shopper.id); });
    meridel::platform::testing::PortalClient client(platform);
    // The session text is cut at its first ";", which leaves the name=value pair a client sends
    // back and drops the attributes. Without a ";" the whole text is kept.
    client.set_session_cookie(cookie.substr(0, cookie.find(';')));
    nlohmann::json order = {
        {"party_id", shopper.id},
        {"tenant_id", shopper.tenant_id},
        {"billing_cycle", "annual"},
        {"items", {{{"product_id", "zorvmail"}, {"plan_id", "team"}, {"seats", 1}}}},
        {"payment_method", "card"},
        {"card_brand", "visa"},
        {"card_last4", "4242"},
        {"cardholder_name", "Bench Shopper"},
        {"billing_email", shopper.email},
        {"company_name", "Bench Shopper"},
        {"country", "Germany"}};
    client.sealed_post("/api/zizovirured/api/v1/billing/checkout", order);  // warm-up

    // Written by this thread and read by the shopping thread, hence atomic.
    std::atomic<bool> running = true;
    // Only the shopping thread touches this list until it is joined, so it needs no lock.
    std::vector<double> checkouts;
    std::thread shopping([&] {
        while (running) {
            const auto start = Stopwatch::now();
            const auto answer =
                client.sealed_post("/api/zizovirured/api/v1/billing/checkout", order);
            // A failed order ends the shopping but keeps the times gathered so far. If the very
            // first one fails, the list stays empty and the bench exits with 1 further down.
            if (answer.status != 200 || answer.json.contains("error")) return;
            checkouts.push_back(milliseconds(Stopwatch::now() - start));
        }
    });
    // The run takes place on this thread while the other one keeps ordering, so both compete for
    // the same database.
    const auto start = Stopwatch::now();
    const auto run = billing::run_billing_cycle(services);
    const double elapsed = milliseconds(Stopwatch::now() - start);
    // This must come before the join, as the shopping loop otherwise ends only on a failed order.
    // An order already under way is finished and still counted.
    running = false;
    shopping.join();

    // Milliseconds times 1,000 over the renewals gives microseconds per grant: 20,000 ms for
    // 10,000 renewals is 2,000 us. The max keeps a run without renewals from dividing by zero.
    std::cout << "billing run: " << run.renewed << " renewals in " << elapsed / 1000 << " s ("
              << elapsed * 1000 / std::max<std::int64_t>(run.renewed, 1)
              << " us per grant: one transaction, order, grant, receipt mail)\n";
    if (checkouts.empty()) return 1;
    std::sort(checkouts.begin(), checkouts.end());
    // Picks from the sorted times by position: of 200 orders, 0.5 takes index 100 and 0.99 index
    // 198. The cap keeps a share of 1 on the last element instead of one past it.
    const auto at = [&](double share) {
        return checkouts[std::min(
            checkouts.size() - 1,
            static_cast<std::size_t>(share * static_cast<double>(checkouts.size())))];
    };
    std::cout << "checkout during the run: " << checkouts.size() << " orders, p50 " << at(0.5)
              << " ms, p99 " << at(0.99) << " ms, max " << checkouts.back() << " ms\n";
    // Any count other than 10,000 renewals fails the bench, even though the figures have been
    // printed by then.
    return run.renewed == static_cast<std::int64_t>(kOrganisations * kProducts.size()) ? 0 : 1;
}
