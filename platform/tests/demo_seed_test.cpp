/*
 * Checks the demo data on three levels: the portfolio that `demo_portfolio` generates, what
 * `seed_demo_portfolio` makes of it on a running platform, and the command-line option and printed
 * list around it. The seeding tests read the result back through the console listings, as an
 * operator would, and `expect_every_story` checks that the listings cover the wanted range of
 * plans, renewal dates, ticket states and ages. Dates are measured against the platform's test
 * clock, not the real one. Tests of the `DemoSeed` fixture share two platforms seeded once with
 * the same value.
 */
#include "seed/demo_seed.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "app/options.hpp"
#include "billing/admin_tokens.hpp"
#include "billing/billing_cycle.hpp"
#include "billing/billing_logic.hpp"
#include "billing/calendar.hpp"
#include "billing/checkout.hpp"
#include "billing/order_checks.hpp"
#include "seed/demo_portfolio.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

using nlohmann::json;

const std::string kBilling = "/api/zizovirured/api/v1/";
const std::string kLogin = "/api/zeruzo/api/v1/auth/login";
constexpr std::int64_t kDay = 86400;

/// The two console listings, read with a fresh admin token.
struct ConsoleView {
    json clients;
    json tickets;
};

// The listings are read with `at`, which throws when a key is missing, so a refused call fails the
// test instead of passing as an empty list.
ConsoleView console_view(testing::TestPlatform& platform) {
    testing::PortalClient console(platform);
    const httplib::Headers admin = {{"X-Sllquzi-Fadfl", testing::operator_token(platform)}};
    return {console.sealed_get(kBilling + "admin/clients", admin).json.at("clients"),
            console.sealed_get(kBilling + "admin/tickets", admin).json.at("tickets")};
}

/// The listings without what every seeding draws afresh (ids, handles, subscription codes).
json without_ids(ConsoleView view) {
    // `view` is a copy, so the caller's listings keep their ids. What remains, such as names,
    // dates and seats, has to be the same on two platforms seeded alike.
    for (auto& client : view.clients) {
        for (const char* key : {"tenant_id", "admin_party_id", "admin_handle"}) client.erase(key);
        for (auto& subscription : client.at("subscriptions"))
            subscription.erase("subscription_code");
    }
    for (auto& ticket : view.tickets) {
        for (const char* key : {"id", "party_id", "tenant_id"}) ticket.erase(key);
    }
    return {{"clients", view.clients}, {"tickets", view.tickets}};
}

/// Whole days from the test clock's day to a "YYYY-MM-DD" date.
std::int64_t days_from(testing::TestPlatform& platform, const std::string& date) {
    using namespace std::chrono;
    const year_month_day day{year{std::stoi(date.substr(0, 4))},
                             month{static_cast<unsigned>(std::stoi(date.substr(5, 2)))},
                             std::chrono::day{static_cast<unsigned>(std::stoi(date.substr(8, 2)))}};
    // Whole-number division drops the time of day. With the clock at 1'750'000'000, which is day
    // 20254 or 2025-06-15, the date 2025-06-22 gives 7 and 2025-06-14 gives -1.
    return sys_days{day}.time_since_epoch().count() - platform.clock().now() / kDay;
}

/// Every story of the portfolio shows among `clients` and their `tickets`, as the console lists
/// them.
void expect_every_story(testing::TestPlatform& platform, const json& clients, const json& tickets) {
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_GE(clients.size(), 25u);

    std::set<std::string> countries, plans, months, renewal_windows;
    std::set<std::string> renew_modes;
    bool bundle = false, single = false;
    // `newest` starts far above any expected age so that the first client replaces it, and
    // `oldest` starts at 0 for the same reason.
    std::int64_t oldest = 0, newest = 100000, dormant = 0;
    for (const auto& client : clients) {
        countries.insert(client.at("country"));
        // The first ten characters of the timestamp are its date. The minus sign turns days in the
        // past into a positive age.
        const std::int64_t age =
            -days_from(platform, client.at("created_at").get<std::string>().substr(0, 10));
        oldest = std::max(oldest, age);
        newest = std::min(newest, age);
        months.insert(client.at("created_at").get<std::string>().substr(0, 7));
        const auto subs = client.at("subs_count").get<std::int64_t>();
        const auto automatic = client.at("auto_renewing").get<std::int64_t>();
        if (subs == 0) ++dormant;
        // Clients without subscriptions are left out, since 0 automatic of 0 would otherwise count
        // as "all".
        if (subs > 0)
            renew_modes.insert(automatic == subs ? "all" : automatic == 0 ? "none" : "mixed");
        if (client.contains("next_renewal")) {
            const auto days = days_from(platform, client.at("next_renewal"));
            // The bounds are inclusive: 0 to 7 days is "week", 8 to 30 is "month", and a renewal
            // due yesterday is "past".
            renewal_windows.insert(days < 0     ? "past"
                                   : days <= 7  ? "week"
                                   : days <= 30 ? "month"
                                                : "later");
        }
        // The conditional expression below picks one of the two flags itself, not its value, so
        // the assignment sets `bundle` or `single` depending on the product's prefix.
        for (const auto& subscription : client.at("subscriptions")) {
            plans.insert(subscription.at("plan_id"));
            (subscription.at("product_id").get<std::string>().starts_with("bundle.") ? bundle
                                                                                     : single) =
                true;
        }
    }
    EXPECT_GE(countries.size(), 10u);
    // Sovereign is priced by sales, never through the checkout the portfolio orders through.
    EXPECT_EQ(plans, (std::set<std::string>{"enterprise", "free", "team"}));
    EXPECT_TRUE(bundle && single);
    EXPECT_EQ(renewal_windows, (std::set<std::string>{"later", "month", "past", "week"}));
    EXPECT_EQ(renew_modes, (std::set<std::string>{"all", "mixed", "none"}));
    EXPECT_GE(dormant, 1);
    // Signed up over the last fourteen months, some within the last thirty days.
    EXPECT_GT(oldest, 365);
    // Fourteen months of at most 31 days give an upper bound of 434 days.
    EXPECT_LE(oldest, 14 * 31);
    EXPECT_LE(newest, 30);
    // No client may have signed up on the clock's own day.
    EXPECT_GE(newest, 1);
    EXPECT_GE(months.size(), 10u);

    std::map<std::string, std::set<std::string>> statuses_by_category;
    std::set<std::string> priorities;
    for (const auto& ticket : tickets) {
        statuses_by_category[ticket.at("category")].insert(ticket.at("status"));
        priorities.insert(ticket.at("priority"));
        // Compared as text, which follows time as long as both timestamps use the same year-first
        // layout.
        EXPECT_LE(ticket.at("created_at"), ticket.at("updated_at"));
    }
    const std::set<std::string> every_status = {"acknowledged", "closed", "open", "resolved"};
    for (const char* category : {"billing", "general", "grievance", "technical"}) {
        // A category without tickets gets an empty set from `operator[]` and so fails here too.
        EXPECT_EQ(statuses_by_category[category], every_status) << category;
    }
    EXPECT_EQ(priorities, (std::set<std::string>{"high", "low", "normal", "urgent"}));
}

// Holds two separate platforms seeded with the same value, created once for the suite. The tests
// share them, so a test that changes subscriptions or tickets needs a platform of its own.
class DemoSeed : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        first = new testing::TestPlatform();
        second = new testing::TestPlatform();
        for (auto* platform : {second, first}) {
            auto seeded = seed_demo_portfolio(platform->platform().services(), 7);
            ASSERT_TRUE(seeded) << seeded.failure().detail;
            accounts = *seeded;  // the first platform's, which the tests sign in to
        }
    }
    static void TearDownTestSuite() {
        delete first;
        delete second;
    }

    static testing::TestPlatform* first;
    static testing::TestPlatform* second;
    static std::vector<SeededAccount> accounts;
};

testing::TestPlatform* DemoSeed::first = nullptr;
testing::TestPlatform* DemoSeed::second = nullptr;
std::vector<SeededAccount> DemoSeed::accounts;

// Equal listings on two platforms show that the value alone decides the portfolio. A second
// seeding of the first platform must then report no new accounts and leave its listings as they
// were.
TEST_F(DemoSeed, TheSameValueGivesTheSamePortfolioAndSeedingAgainAddsNothing) {
    const json portfolio = without_ids(console_view(*first));
    EXPECT_EQ(portfolio, without_ids(console_view(*second)));
    // Seeding returns one account for each client that the console lists.
    EXPECT_EQ(accounts.size(), portfolio.at("clients").size());

    auto again = seed_demo_portfolio(first->platform().services(), 7);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(without_ids(console_view(*first)), portfolio);
}

// Covers the portfolio at its default size; the larger size is put through the same helper further
// down.
TEST_F(DemoSeed, EveryPageOfTheConsoleHasSomethingTrueToShow) {
    const auto view = console_view(*first);
    expect_every_story(*first, view.clients, view.tickets);
}

// Compares two views of the same data: the totals in the operator's listing, and the grants that a
// client's own administrator gets after signing in.
TEST_F(DemoSeed, AClientsFiguresAgreeWithTheGrantsItsAdministratorSees) {
    const auto clients = console_view(*first).clients;
    std::map<std::string, json> by_email;
    for (const auto& client : clients) by_email[client.at("admin_email")] = client;
    // The first and the last account stand for the rest.
    for (const auto& account : {accounts.front(), accounts.back()}) {
        testing::PortalClient owner(*first);
        const auto login =
            owner.sealed_post(kLogin, {{"email", account.email}, {"password", account.password}});
        // Without a `party_id` the sign-in failed, and the reason is in the printed reply.
        ASSERT_TRUE(login.json.contains("party_id")) << account.email << " " << login.json.dump();
        const std::string party = login.json.at("party_id");
        const auto grants =
            owner.sealed_get(kBilling + "parties/" + party + "/grants").json.at("grants");
        const auto& client = by_email.at(account.email);
        std::int64_t seats = 0, automatic = 0;
        std::set<std::string> codes;
        // Rebuilds the console's figures from the grants. Two grants of 5 and 10 seats, one of
        // them renewing itself, must show as 2 subscriptions, 15 seats and 1 automatic renewal.
        for (const auto& grant : grants) {
            seats += grant.at("seats").get<std::int64_t>();
            automatic += grant.at("auto_renewal").get<bool>() ? 1 : 0;
            codes.insert(grant.at("subscription_code"));
        }
        std::set<std::string> listed;
        for (const auto& subscription : client.at("subscriptions"))
            listed.insert(subscription.at("subscription_code"));
        EXPECT_EQ(client.at("subs_count"), grants.size()) << account.email;
        EXPECT_EQ(client.at("seats"), seats) << account.email;
        EXPECT_EQ(client.at("auto_renewing"), automatic) << account.email;
        // Comparing the codes shows that both sides mean the same subscriptions, which equal
        // totals alone would not.
        EXPECT_EQ(listed, codes) << account.email;
    }
}

// Uses a platform of its own, because the billing run changes subscriptions that the shared
// fixture relies on.
TEST(DemoSeedToday, TheFirstBillingRunShowsRenewalsGraceAndExpiries) {
    testing::TestPlatform platform;
    const Services& services = platform.platform().services();
    ASSERT_TRUE(seed_demo_portfolio(services, 7));
    const auto run = billing::run_billing_cycle(services);
    EXPECT_GE(run.renewed, 1);
    EXPECT_GE(run.failed, 1);
    EXPECT_GE(run.expired, 2);
    // A second run at the same clock time must find nothing left to renew.
    EXPECT_EQ(billing::run_billing_cycle(services).renewed, 0);

    std::set<std::string> statuses;
    std::int64_t lapsed_clients = 0;
    for (const auto& client : console_view(platform).clients) {
        for (const auto& subscription : client.at("subscriptions")) {
            statuses.insert(subscription.at("status"));
            // A live subscription is either within its term or within its grace.
            const auto end = days_from(platform, subscription.at("end_date"));
            EXPECT_TRUE(end >= 0 || (subscription.at("status") == "grace" &&
                                     days_from(platform, subscription.at("grace_until")) > 0))
                << subscription.dump();
        }
        // Counts clients left without a subscription, whether they never bought or their last one
        // expired in the run. Entries with an empty administrator address are not counted.
        if (client.at("subs_count") == 0 && client.at("admin_email") != "") ++lapsed_clients;
    }
    // The run expired at least two subscriptions, yet no such status shows up, so expired ones
    // must have left the listing.
    EXPECT_EQ(statuses, (std::set<std::string>{"active", "grace"}));
    // Two never bought; at least one more let its only subscription end.
    EXPECT_GE(lapsed_clients, 3);
}

// Works on the generated portfolio alone, without a platform, which makes it cheap enough to try
// 40 values.
TEST(DemoPortfolio, EveryValueTellsEveryStoryAndDifferentValuesTellThemDifferently) {
    const std::int64_t now = 1'750'000'000;
    const std::string today = billing::utc_date(now);
    // What each value gives its first organisation: the story (orders) and the days.
    std::set<std::pair<std::size_t, std::int64_t>> first_stories;
    for (std::uint64_t value = 0; value < 40; ++value) {
        const auto portfolio = demo_portfolio(value, now);
        // `now` is 15:06:40 UTC, so an hour later is still the same day and must give an identical
        // portfolio.
        EXPECT_EQ(portfolio, demo_portfolio(value, now + 3600)) << "the same day, value " << value;
        std::set<std::string> windows, statuses, categories, priorities;
        for (const auto& customer : portfolio) {
            EXPECT_LT(customer.created_at, now) << value;
            // The console's next renewal: the earliest end of the customer's subscriptions.
            std::optional<std::string> next_renewal;
            for (const auto& order : customer.orders) {
                EXPECT_GT(order.placed_at, customer.created_at) << value << " " << customer.name;
                EXPECT_LT(order.placed_at, now) << value;
                // The portfolio holds orders, not end dates, so the end is worked out with the
                // billing code's own period rule from the day the order was placed.
                const auto cycle = *billing::parse_billing_cycle(order.billing_cycle);
                const auto end =
                    billing::grant_period(cycle, billing::utc_date(order.placed_at)).end_date;
                // Keeps the earliest end. The dates compare as text, which works while they are
                // written year first.
                if (!next_renewal || end < *next_renewal) next_renewal = end;
            }
            if (next_renewal) {
                const auto& end = *next_renewal;
                // Uses the same bounds as `expect_every_story`: an end exactly 7 days ahead is
                // still "week", and one 30 days ahead is still "month".
                windows.insert(end < today                                 ? "past"
                               : end <= billing::utc_date(now + 7 * kDay)  ? "week"
                               : end <= billing::utc_date(now + 30 * kDay) ? "month"
                                                                           : "later");
            }
            for (const auto& ticket : customer.tickets) {
                // A ticket may carry the same second as the sign-up, whereas an order has to come
                // strictly after it.
                EXPECT_GE(ticket.created_at, customer.created_at) << value;
                statuses.insert(ticket.status);
                categories.insert(ticket.category);
                priorities.insert(ticket.priority);
            }
        }
        // There are four possible names, so a size of 4 means that each window occurs.
        EXPECT_EQ(windows.size(), 4u) << value;
        EXPECT_EQ(statuses.size(), 4u) << value;
        EXPECT_EQ(categories.size(), 4u) << value;
        EXPECT_EQ(priorities.size(), 4u) << value;
        first_stories.insert({portfolio.front().orders.size(), portfolio.front().created_at});
    }
    // More than half of the 40 values must give their first organisation a different start.
    EXPECT_GT(first_stories.size(), 20u);
}

// Growing a portfolio must not disturb the organisations already in it, because seeding at a
// larger size adds to a platform that holds the smaller one.
TEST(DemoPortfolio, ASizeGivesThatManyDistinctOrganisationsTheSmallerPortfolioFirst) {
    const std::int64_t now = 1'750'000'000;
    const auto named = demo_portfolio(3, now);
    ASSERT_EQ(named.size(), kDemoClients);
    // The sizes include the smallest, one just past the default and the largest allowed.
    for (const std::size_t size :
         {std::size_t{1}, std::size_t{29}, kDemoClients + 1, std::size_t{3000}, kMaxDemoClients}) {
        const auto portfolio = demo_portfolio(3, now, size);
        ASSERT_EQ(portfolio.size(), size);
        std::set<std::string> names, domains, emails;
        for (std::size_t i = 0; i < portfolio.size(); ++i) {
            const auto& customer = portfolio[i];
            names.insert(customer.name);
            domains.insert(customer.domain);
            emails.insert(customer.admin_email);
            // Beyond the default size there is no counterpart to compare with. A smaller portfolio
            // has to be a prefix of the default one.
            if (i < named.size()) {
                EXPECT_EQ(customer.domain, named[i].domain) << size;
                EXPECT_EQ(customer.orders, named[i].orders) << size << " " << customer.name;
            }
            // The checkout refuses any other country, and an address outside the domain would
            // belong to someone else's organisation.
            EXPECT_NE(std::find(billing::kOrderCountries.begin(), billing::kOrderCountries.end(),
                                customer.country),
                      billing::kOrderCountries.end())
                << customer.name;
            EXPECT_TRUE(customer.admin_email.ends_with("@" + customer.domain)) << customer.name;
        }
        // Sets drop duplicates, so a full count proves that no name, domain or address repeats.
        EXPECT_EQ(names.size(), size);
        EXPECT_EQ(domains.size(), size);
        EXPECT_EQ(emails.size(), size);
    }
}

/// The paying clients' mean monthly rate.
double mean_paying_rate(const json& clients) {
    double total = 0;
    int paying = 0;
    for (const auto& client : clients) {
        // Clients that pay nothing are skipped, since they would pull the mean down: rates of 0,
        // 100 and 300 give 200.
        if (client.at("monthly_rate").get<double>() <= 0) continue;
        total += client.at("monthly_rate").get<double>();
        ++paying;
    }
    // With no paying client the mean is 0 instead of a division by zero.
    return paying == 0 ? 0 : total / paying;
}

// Seeds the default portfolio first and then asks for 75 organisations with the same value, so the
// second call has to add just the difference and return accounts for those alone.
TEST(DemoSeedAtSize, ALargerSizeAddsOrganisationsThatLiveTheSameStories) {
    testing::TestPlatform platform;
    const Services& services = platform.platform().services();
    ASSERT_TRUE(seed_demo_portfolio(services, 7));
    auto grown = seed_demo_portfolio(services, 7, 75);
    ASSERT_TRUE(grown) << grown.failure().detail;
    ASSERT_EQ(grown->size(), 45u);
    std::set<std::string> added, passwords;
    for (const auto& account : *grown) {
        added.insert(account.email);
        passwords.insert(account.password);
    }
    EXPECT_EQ(passwords.size(), 1u) << "one password, hashed once, for the whole seeding";

    testing::PortalClient console(platform);
    const httplib::Headers admin = {{"X-Sllquzi-Fadfl", testing::operator_token(platform)}};
    // The limit is above the 75 clients expected, and the null cursors asserted below show that
    // neither listing was cut off at a page end.
    const auto listing = console.sealed_get(kBilling + "admin/clients?limit=500", admin).json;
    const auto tickets = console.sealed_get(kBilling + "admin/tickets?limit=500", admin).json;
    ASSERT_TRUE(listing.at("next_cursor").is_null());
    ASSERT_TRUE(tickets.at("next_cursor").is_null());
    ASSERT_EQ(listing.at("clients").size(), 75u);

    json named = json::array(), made = json::array(), made_tickets = json::array();
    std::set<std::string> names, made_tenants;
    for (const auto& client : listing.at("clients")) {
        names.insert(client.at("name"));
        // An address returned by the second seeding marks an added client; the others come from
        // the first.
        if (added.contains(client.at("admin_email"))) {
            made.push_back(client);
            made_tenants.insert(client.at("tenant_id"));
        } else {
            named.push_back(client);
        }
    }
    EXPECT_EQ(names.size(), 75u);
    ASSERT_EQ(made.size(), 45u);
    for (const auto& ticket : tickets.at("tickets")) {
        // Tickets carry no administrator address, so they are matched to the added clients by
        // tenant.
        if (made_tenants.contains(ticket.at("tenant_id"))) made_tickets.push_back(ticket);
    }
    // Passing the added clients alone shows that they cover the stories without help from the
    // first portfolio.
    expect_every_story(platform, made, made_tickets);
    // The same stories with other seat counts: revenue of the same order as the named clients'.
    const double ratio = mean_paying_rate(made) / mean_paying_rate(named);
    EXPECT_GT(ratio, 0.5);
    EXPECT_LT(ratio, 2.0);

    // Signs in as the last account added, to show that the shared password works for a generated
    // organisation too.
    testing::PortalClient owner(platform);
    const auto login = owner.sealed_post(
        kLogin, {{"email", grown->back().email}, {"password", grown->back().password}});
    EXPECT_TRUE(login.json.contains("party_id")) << login.json.dump();
}

// Checks the printed list at its edges: no accounts, a few, and two more than are listed one by
// one.
TEST(DemoSeedAccounts, TheFirstOrganisationsAreListedOneALineAndTheRestCounted) {
    const std::regex line(R"(demo organisation: (.+), (\S+@\S+), password \(shown once\): (\S+))");
    struct Case {
        std::size_t accounts;
        std::size_t lines;
        std::string last;
    };
    // With `kDemoClients + 2` accounts, `kDemoClients` lines name an organisation and one closing
    // line counts the other 2.
    for (const auto& c : std::vector<Case>{
             {0, 0, ""},
             {2, 2, "demo organisation: Org 1, admin@org1.example, password (shown once): Pw-1"},
             {kDemoClients + 2, kDemoClients + 1,
              "and 2 more demo organisations, whose administrators sign in with the same "
              "password"}}) {
        std::vector<SeededAccount> accounts;
        for (std::size_t i = 0; i < c.accounts; ++i) {
            const auto n = std::to_string(i);
            accounts.push_back({"Org " + n, "admin@org" + n + ".example", "Pw-1"});
        }
        std::ostringstream out;
        print_seeded_accounts(out, accounts);
        std::istringstream printed(out.str());
        std::vector<std::string> lines;
        for (std::string text; std::getline(printed, text);) lines.push_back(text);
        ASSERT_EQ(lines.size(), c.lines) << c.accounts;
        if (lines.empty()) continue;
        EXPECT_EQ(lines.back(), c.last);
        // Stops at `kDemoClients`, because the closing line does not follow the pattern.
        for (std::size_t i = 0; i < std::min(c.accounts, kDemoClients); ++i) {
            EXPECT_TRUE(std::regex_match(lines[i], line)) << lines[i];
        }
    }
}

TEST(DemoSeedAccounts, TheSizeOptionTurnsTheSeedOnWithinItsBounds) {
    const std::vector<std::string> serve = {"serve", "--web-root", "ui/dist"};
    // Copies the base arguments on each call, so options from one case do not carry over into the
    // next.
    const auto with = [&](std::vector<std::string> extra) {
        auto arguments = serve;
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return parse_options(arguments);
    };
    const auto plain = with({});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->seed);
    // The size has its default even while seeding is off, so `seed` is what tells whether to seed.
    EXPECT_EQ(plain->seed_clients, kDemoClients);
    for (const auto& [value, clients] : std::vector<std::pair<std::string, std::size_t>>{
             {"1", 1}, {"3000", 3000}, {std::to_string(kMaxDemoClients), kMaxDemoClients}}) {
        const auto options = with({"--seed-clients", value, "--seed-value", "9"});
        ASSERT_TRUE(options) << value;
        EXPECT_TRUE(options->seed);
        EXPECT_EQ(options->seed_clients, clients);
        EXPECT_EQ(options->seed_value, 9u);
    }
    // 0 and the maximum plus one lie just outside the range, "3k" has trailing text that must not
    // be cut off to 3, and the last value has more digits than a 64-bit integer can hold.
    for (const std::string& value :
         {std::string("0"), std::string("-1"), std::string("3k"), std::string(),
          std::to_string(kMaxDemoClients + 1), std::string("99999999999999999999999")}) {
        EXPECT_FALSE(with({"--seed-clients", value})) << value;
    }
    EXPECT_FALSE(with({"--seed-clients"}));
    // 300 is a valid size, so the refusal here comes from `init` not accepting the option.
    EXPECT_FALSE(parse_options({"init", "--seed-clients", "300"}));
}

}  // namespace
}  // namespace meridel::platform
