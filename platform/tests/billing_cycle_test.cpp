/*
 * Runs the billing cycle against a whole test platform, once per kind of storage, and follows
 * subscriptions through renewal, grace and expiry. A test signs up organisations, buys through the
 * real checkout endpoint, moves the test clock with move_to() and calls run_billing_cycle()
 * itself. Results are read back through the API, the orders table and the mail. Other tests
 * overlap or interrupt runs to show that a term is charged once, check the operators' figures, and
 * repeat checkouts under one idempotency key. The clock stands still between moves, which
 * mail_now() relies on.
 */
#include "billing/billing_cycle.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>

#include "billing/admin_listings.hpp"
#include "billing/billing_logic.hpp"
#include "billing/calendar.hpp"
#include "identity/accounts.hpp"
#include "identity/sessions.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

using nlohmann::json;

const std::string kBilling = "/api/zizovirured/api/v1/";
const std::string kCheckout = kBilling + "billing/checkout";
const std::string kCards = kBilling + "billing/payment-methods";

/// A signed-in organisation with one subscription bought at the test clock's start.
struct Buyer {
    std::string party_id;
    std::string tenant_id;
    std::string email;
    // Each buyer has a client of their own, holding their session cookie. The unique_ptr makes
    // Buyer movable but not copyable.
    std::unique_ptr<testing::PortalClient> client;
    // Empty after sign_up(); buyer() fills it in, or the test does once it has placed an order.
    std::string grant_id;
};

// Which card buyer() saves for later renewals. It does not affect the purchase itself, which sends
// its own card details.
enum class Card { valid, none, expired };

/// Midday of a "YYYY-MM-DD" date, as Unix seconds.
std::int64_t midday(const std::string& date) {
    using namespace std::chrono;
    // std::chrono::day has to be written in full: the variable named day is already in scope
    // inside its own initialiser and hides the type.
    const year_month_day day{year{std::stoi(date.substr(0, 4))},
                             month{static_cast<unsigned>(std::stoi(date.substr(5, 2)))},
                             std::chrono::day{static_cast<unsigned>(std::stoi(date.substr(8, 2)))}};
    // Whole days since 1970 turned into seconds, plus half a day: "1970-01-02" gives 86400 + 43200
    // = 129600.
    return sys_days{day}.time_since_epoch().count() * 86400 + 12 * 3600;
}

// The shared fixture. GoogleTest builds a new one for each test, so every test starts with a fresh
// platform and clock.
class BillingCycle : public testing::OnEachStorage {
  protected:
    Database& db() { return platform.platform().database(); }
    const Services& services() { return platform.platform().services(); }

    Buyer sign_up(const std::string& name) {
        const std::string domain = name + ".example";
        // Writes the organisation directly instead of going through the sign-up steps. The
        // password hash is a dummy, which does no harm because the session is opened directly as
        // well and no password login takes place here.
        auto party = db().transaction([&](const Connection& c) {
            return identity::create_organisation(
                c, {name, domain, "Germany", "owner@" + domain, "Owner " + name, "not-a-hash"},
                platform.clock());
        });
        const std::string cookie =
            db().with([&](const Connection& c) { return services().sessions.open(c, party->id); });
        auto client = std::make_unique<testing::PortalClient>(platform);
        // The text from open() is cut at the first semicolon, leaving the name and value without
        // the cookie's attributes.
        client->set_session_cookie(cookie.substr(0, cookie.find(';')));
        return {party->id, party->tenant_id, party->email, std::move(client), {}};
    }

    // A checkout body with a single Team line. Its card ends in 4242, unlike the cards saved later
    // (5100 and 1881), so the digits on a renewal order tell which card was charged.
    json order(const Buyer& who, const std::string& product, int seats, const std::string& cycle,
               bool auto_renewal) {
        return {{"party_id", who.party_id},
                {"tenant_id", who.tenant_id},
                {"billing_cycle", cycle},
                {"items",
                 json::array({{{"product_id", product}, {"plan_id", "team"}, {"seats", seats}}})},
                {"auto_renewal", auto_renewal},
                {"payment_method", "card"},
                {"card_brand", "visa"},
                {"card_last4", "4242"},
                {"cardholder_name", "Test User"},
                {"billing_email", who.email},
                {"company_name", "Test Company"},
                {"country", "Germany"}};
    }

    /// Buys ZorvMail Team for five seats (60 a month) and saves `card` as the default.
    Buyer buyer(const std::string& name, const std::string& cycle, bool auto_renewal, Card card) {
        Buyer who = sign_up(name);
        const auto placed =
            who.client->sealed_post(kCheckout, order(who, "zorvmail", 5, cycle, auto_renewal)).json;
        // The body goes into the failure message, because the next line throws if the
        // subscriptions are absent.
        EXPECT_FALSE(placed.contains("error")) << placed.dump();
        who.grant_id = placed.at("subscriptions")[0].at("grant_id");
        if (card != Card::none) {
            // Still good in the month of purchase (June 2025), gone before any renewal.
            const int year = card == Card::valid ? 2030 : 2025;
            // Saved after the purchase, through the endpoint a customer would use, so its checks
            // on cards apply here too.
            const auto saved = who.client
                                   ->sealed_post(kCards, {{"party_id", who.party_id},
                                                          {"tenant_id", who.tenant_id},
                                                          {"brand", "mastercard"},
                                                          {"last4", "5100"},
                                                          {"expiry_month", 6},
                                                          {"expiry_year", year},
                                                          {"cardholder_name", "Test User"}})
                                   .json;
            EXPECT_FALSE(saved.contains("error")) << saved.dump();
        }
        return who;
    }

    /// A fresh session for the buyer: a year on the clock outlives any idle one.
    void sign_in(const Buyer& who) {
        const std::string cookie = db().with(
            [&](const Connection& c) { return services().sessions.open(c, who.party_id); });
        who.client->set_session_cookie(cookie.substr(0, cookie.find(';')));
    }

    // Reads the grant through the API as its buyer. It signs in first, so it can be called after
    // any jump of the clock, and it replaces the client's session each time.
    json grant_of(const Buyer& who) {
        sign_in(who);
        // The list is copied out of the answer, which is a temporary and is gone after this
        // statement.
        const auto grants = who.client->sealed_get(kBilling + "parties/" + who.party_id + "/grants")
                                .json.at("grants");
        for (const auto& grant : grants) {
            if (grant.at("grant_id") == who.grant_id) return grant;
        }
        ADD_FAILURE() << "no grant " << who.grant_id;
        // An empty object lets the helper return, but a caller that then reads a field with at()
        // gets an exception, so the test fails either way.
        return json::object();
    }

    /// The renewal orders of the grant: how many and what the latest charged, to which card.
    struct Renewals {
        std::int64_t count = 0;
        std::int64_t last_total = 0;
        std::string last_card;
    };
    Renewals renewals_of(const std::string& grant_id) {
        return db().with([&](const Connection& c) {
            Renewals renewals;
            // Ordered by term, so the last row read is the latest renewal. The first purchase is
            // not counted, since renewal_of has to match the grant. A missing card becomes empty
            // text.
            auto row = c.prepare(
                "SELECT total_today, COALESCE(card_last4, '') FROM orders WHERE renewal_of = ? "
                "ORDER BY renewal_term");
            row.bind(1, grant_id);
            while (row.step()) {
                ++renewals.count;
                renewals.last_total = row.integer(0);
                renewals.last_card = row.text(1);
            }
            return renewals;
        });
    }

    /// Subjects of the mail sent to `address` at the clock's present moment.
    std::vector<std::string> mail_now(const std::string& address) {
        testing::PortalClient reader(platform);
        const auto messages = reader.mail_to(address);
        std::vector<std::string> subjects;
        for (const auto& message : messages) {
            // Mail from earlier steps stays in the mailbox, so the exact time picks out what was
            // sent since the last move of the clock.
            if (message.at("created_at") == platform.clock().now()) {
                // Thirteen characters are enough to tell the kinds of mail apart and leave out the
                // part that differs from one subscription to another. The constants below must
                // have the same length.
                subjects.push_back(message.at("subject").get<std::string>().substr(0, 13));
            }
        }
        return subjects;
    }

    void move_to(const std::string& date) {
        // Advances by the difference, so the clock lands on midday of the date wherever it stood
        // before. The tests call this with rising dates.
        platform.clock().advance(midday(date) - platform.clock().now());
    }

    // The parameter is the storage under test.
    testing::TestPlatform platform{GetParam()};  // its clock reads 2025-06-15
};

// Subject openings of the four mails, as mail_now gives them.
const std::string kReceipt = "Renewal recei";
const std::string kFailed = "Renewal payme";
const std::string kExpired = "Subscription ";

// Eight kinds of subscription live through the same eight dates on one platform. After each date
// there is a single run, and all eight are checked against their row for that date.
TEST_P(BillingCycle, GrantsRenewFallIntoGraceOrExpireAsTheClockCrossesTheirTerms) {
    struct Expected {
        const char* status;
        const char* end_date;
        const char* grace_until;  // empty outside grace
        std::int64_t renewals;
        std::vector<std::string> mail;  // sent by this step's run
    };
    struct Case {
        const char* name;
        const char* cycle;
        bool auto_renewal;
        Card card;
        std::vector<Expected> steps;  // one per date below
    };
    // The dates sit on the edges: the day before a monthly term ends, that day, a day into grace,
    // the day grace ends, the next monthly end, and then the same points for the annual term.
    const std::vector<std::string> dates = {"2025-07-14", "2025-07-15", "2025-07-16", "2025-07-22",
                                            "2025-08-15", "2026-06-15", "2026-06-22", "2027-06-15"};
    // What an annual subscription shows on the five dates before its first term ends: nothing has
    // happened to it.
    const Expected quiet_annual = {"active", "2026-06-15", "", 0, {}};
    // A term is due on its end date itself. Without a usable card, grace lasts seven days, from
    // 2025-07-15 to 2025-07-22, and the subscription is already expired on that last date. By
    // 2026-06-15 the renewing monthly one is paid up to 2025-09-15, so the ten terms ending from
    // September to June fall due together and move the end to 2026-07-15. The failure mail goes
    // out once, not on each run in grace.
    const std::vector<Case> cases = {
        {"monthly, renewing, card on file",
         "monthly",
         true,
         Card::valid,
         {{"active", "2025-07-15", "", 0, {}},
          {"active", "2025-08-15", "", 1, {kReceipt}},
          {"active", "2025-08-15", "", 1, {}},
          {"active", "2025-08-15", "", 1, {}},
          {"active", "2025-09-15", "", 2, {kReceipt}},
          // Ten months at once: each term is charged on its own.
          {"active", "2026-07-15", "", 12, std::vector<std::string>(10, kReceipt)},
          {"active", "2026-07-15", "", 12, {}},
          {"active", "2027-07-15", "", 24, std::vector<std::string>(12, kReceipt)}}},
        {"monthly, renewing, no card",
         "monthly",
         true,
         Card::none,
         {{"active", "2025-07-15", "", 0, {}},
          {"grace", "2025-07-15", "2025-07-22", 0, {kFailed}},
          {"grace", "2025-07-15", "2025-07-22", 0, {}},
          {"expired", "2025-07-15", "", 0, {kExpired}},
          {"expired", "2025-07-15", "", 0, {}},
          {"expired", "2025-07-15", "", 0, {}},
          {"expired", "2025-07-15", "", 0, {}},
          {"expired", "2025-07-15", "", 0, {}}}},
        {"monthly, renewing, card expired",
         "monthly",
         true,
         Card::expired,
         {{"active", "2025-07-15", "", 0, {}},
          {"grace", "2025-07-15", "2025-07-22", 0, {kFailed}},
          {"grace", "2025-07-15", "2025-07-22", 0, {}},
          {"expired", "2025-07-15", "", 0, {kExpired}},
          {"expired", "2025-07-15", "", 0, {}},
          {"expired", "2025-07-15", "", 0, {}},
          {"expired", "2025-07-15", "", 0, {}},
          {"expired", "2025-07-15", "", 0, {}}}},
        {"monthly, not renewing, card on file",
         "monthly",
         false,
         Card::valid,
         {{"active", "2025-07-15", "", 0, {}},
          {"expired", "2025-07-15", "", 0, {kExpired}},
          {"expired", "2025-07-15", "", 0, {}},
          {"expired", "2025-07-15", "", 0, {}},
          {"expired", "2025-07-15", "", 0, {}},
          {"expired", "2025-07-15", "", 0, {}},
          {"expired", "2025-07-15", "", 0, {}},
          {"expired", "2025-07-15", "", 0, {}}}},
        {"annual, renewing, card on file",
         "annual",
         true,
         Card::valid,
         {quiet_annual,
          quiet_annual,
          quiet_annual,
          quiet_annual,
          quiet_annual,
          {"active", "2027-06-15", "", 1, {kReceipt}},
          {"active", "2027-06-15", "", 1, {}},
          {"active", "2028-06-15", "", 2, {kReceipt}}}},
        {"annual, renewing, no card",
         "annual",
         true,
         Card::none,
         {quiet_annual,
          quiet_annual,
          quiet_annual,
          quiet_annual,
          quiet_annual,
          {"grace", "2026-06-15", "2026-06-22", 0, {kFailed}},
          {"expired", "2026-06-15", "", 0, {kExpired}},
          {"expired", "2026-06-15", "", 0, {}}}},
        {"annual, renewing, card expired",
         "annual",
         true,
         Card::expired,
         {quiet_annual,
          quiet_annual,
          quiet_annual,
          quiet_annual,
          quiet_annual,
          {"grace", "2026-06-15", "2026-06-22", 0, {kFailed}},
          {"expired", "2026-06-15", "", 0, {kExpired}},
          {"expired", "2026-06-15", "", 0, {}}}},
        {"annual, not renewing, no card",
         "annual",
         false,
         Card::none,
         {quiet_annual,
          quiet_annual,
          quiet_annual,
          quiet_annual,
          quiet_annual,
          {"expired", "2026-06-15", "", 0, {kExpired}},
          {"expired", "2026-06-15", "", 0, {}},
          {"expired", "2026-06-15", "", 0, {}}}},
    };

    std::vector<Buyer> buyers;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index gives each buyer a name, and so a domain and mailbox, of their own. buyers[i]
        // belongs to cases[i] from here on.
        buyers.push_back(buyer("cycle-" + std::to_string(i), cases[i].cycle, cases[i].auto_renewal,
                               cases[i].card));
    }
    for (std::size_t step = 0; step < dates.size(); ++step) {
        move_to(dates[step]);
        // One run serves all buyers of this date. It stands outside the inner loop so that no case
        // is checked after a different number of runs.
        billing::run_billing_cycle(services());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const auto& c = cases[i];
            const Expected& want = c.steps[step];
            SCOPED_TRACE(std::string(c.name) + " on " + dates[step]);
            const json grant = grant_of(buyers[i]);
            EXPECT_EQ(grant.at("status"), want.status);
            EXPECT_EQ(grant.at("end_date"), want.end_date);
            // The field is absent outside grace, and value() turns that into the empty text used
            // in the table.
            EXPECT_EQ(grant.value("grace_until", ""), want.grace_until);
            // Five seats at 12 each. Checked at every step, because neither renewal nor expiry may
            // change the price on the grant.
            EXPECT_EQ(grant.at("monthly_amount"), 60);
            EXPECT_EQ(grant.at("unit_price"), 12);
            const auto renewals = renewals_of(buyers[i].grant_id);
            EXPECT_EQ(renewals.count, want.renewals);
            if (renewals.count > 0) {
                // A year is 60 * 12 = 720, less the 15 % annual discount = 612. Renewals are thus
                // expected to get the same discount as the first purchase.
                EXPECT_EQ(renewals.last_total, std::string(c.cycle) == "annual" ? 612 : 60);
                // The saved card was charged, not the one typed in at checkout.
                EXPECT_EQ(renewals.last_card, "5100");
            }
            // The whole list is compared, so a missing mail, an extra one or a wrong order fails.
            EXPECT_EQ(mail_now(buyers[i].email), want.mail);
        }
    }
}

TEST_P(BillingCycle, AnExpiredSubscriptionCodeNoLongerProvisionsTeamMembers) {
    // Bought without renewal, so the run on 2025-07-15 expires it at once, with no grace.
    Buyer who = buyer("lapsed", "monthly", false, Card::none);
    const std::string code = grant_of(who).at("subscription_code");
    const auto provision = [&](const std::string& first_name) {
        return who.client
            ->sealed_post("/api/zeruzo/api/v1/team/provision",
                          {{"admin_party_id", who.party_id},
                           {"product_id", "zorvmail"},
                           {"subscription_code", code},
                           {"first_name", first_name},
                           {"last_name", "Lund"},
                           {"email", first_name + "@lapsed.example"},
                           {"password", "Lund-Member-2025!x"},
                           {"role", "member"}})
            .json;
    };
    // The code has to work while the subscription is live; otherwise the refusal below would prove
    // nothing.
    const auto live = provision("mia");
    EXPECT_EQ(live.value("ok", false), true) << live.dump();
    move_to("2025-07-15");
    billing::run_billing_cycle(services());
    // A different name and address from the first member, so a duplicate cannot be the cause of
    // the refusal.
    EXPECT_EQ(provision("ole").value("error", ""), "unknown_subscription");
}

TEST_P(BillingCycle, OverlappingRunsOnTwoNodesChargeEachTermOnce) {
    std::vector<Buyer> buyers;
    for (int i = 0; i < 12; ++i)
        buyers.push_back(buyer("overlap-" + std::to_string(i), "monthly", true, Card::valid));
    move_to("2025-08-15");  // two terms due for every grant

    // A second node: its own connections to the same database.
    auto other_db = Database::open(platform.database_location());
    ASSERT_TRUE(other_db);
    const Services& mine = services();
    // Only the database differs. The clock, keys, mail and the rest are shared with the first
    // node, so both nodes agree on which terms are due.
    const Services other{**other_db,      mine.clock,   mine.keys,         mine.signing_key,
                         mine.web_origin, mine.outbox,  mine.sessions,     mine.admin_tokens,
                         mine.guesses,    mine.devices, mine.desktop_files};
    // Holds the threads back until all three have arrived, to make their runs overlap as much as
    // possible. The count has to match the number of threads, or they would wait for ever.
    std::latch start(3);
    std::vector<std::thread> runs;
    // Two runs on the first node and one on the second cover overlap within a process as well as
    // between separate database connections.
    for (const Services* node : {&mine, &other, &mine}) {
        // node is captured by value because the loop variable changes while the thread is
        // starting.
        runs.emplace_back([&, node] {
            start.arrive_and_wait();
            billing::run_billing_cycle(*node);
        });
    }
    // All runs must be over before the results are read; a thread still joinable at the end would
    // also terminate the program.
    for (auto& run : runs) run.join();

    for (const auto& who : buyers) {
        // The terms ending 2025-07-15 and 2025-08-15 were due, so two orders, two receipts and an
        // end date of 2025-09-15 are right however the three runs shared the work.
        EXPECT_EQ(renewals_of(who.grant_id).count, 2) << who.email;
        EXPECT_EQ(grant_of(who).at("end_date"), "2025-09-15") << who.email;
        EXPECT_EQ(mail_now(who.email), std::vector<std::string>(2, kReceipt)) << who.email;
    }
}

TEST_P(BillingCycle, ARunStoppedHalfWayAndStartedAgainChargesEachTermOnce) {
    std::vector<Buyer> buyers;
    for (int i = 0; i < 8; ++i)
        buyers.push_back(buyer("stopped-" + std::to_string(i), "monthly", true, Card::valid));
    move_to("2025-07-15");

    int settled = 0;
    // The callback throws on its third call, which stands in for a process that dies in the middle
    // of a run.
    EXPECT_THROW(billing::run_billing_cycle(services(),
                                            [&](const std::string&) {
                                                if (++settled == 3)
                                                    throw std::runtime_error("stopped");
                                            }),
                 std::runtime_error);
    std::int64_t renewed = 0;
    for (const auto& who : buyers) renewed += renewals_of(who.grant_id).count;
    // Three renewals survive the exception, so the work is committed grant by grant before the
    // callback is told of it, and not as one transaction for the run.
    EXPECT_EQ(renewed, 3);

    const auto again = billing::run_billing_cycle(services());
    // The five left over from eight. The new run finds them by what is still due and needs no
    // record of where the first one stopped.
    EXPECT_EQ(again.renewed, 5);
    for (const auto& who : buyers) {
        EXPECT_EQ(renewals_of(who.grant_id).count, 1) << who.email;
        // Includes the buyers renewed before the stop: their receipt was not lost, and the second
        // run did not send another.
        EXPECT_EQ(mail_now(who.email), std::vector<std::string>{kReceipt}) << who.email;
    }
    // With nothing due any more, a further run on the same day renews nothing.
    EXPECT_EQ(billing::run_billing_cycle(services()).renewed, 0);
}

TEST_P(BillingCycle, ARetriedChargeThatSucceedsInGraceRenewsFromTheEndOfTheTerm) {
    // With no card saved, the first run can only put the subscription into grace, which here would
    // last until 2025-07-22.
    Buyer who = buyer("late-card", "monthly", true, Card::none);
    move_to("2025-07-15");
    billing::run_billing_cycle(services());
    ASSERT_EQ(grant_of(who).at("status"), "grace");

    // Three days into grace, so a renewal counted from the day of payment would end on 2025-08-18
    // and be told apart from the right one.
    move_to("2025-07-18");
    sign_in(who);
    const auto saved = who.client->sealed_post(kCards, {{"party_id", who.party_id},
                                                        {"tenant_id", who.tenant_id},
                                                        {"brand", "visa"},
                                                        {"last4", "1881"},
                                                        {"expiry_month", 1},
                                                        {"expiry_year", 2031},
                                                        {"cardholder_name", "Test User"}});
    ASSERT_FALSE(saved.json.contains("error"));
    billing::run_billing_cycle(services());
    const json grant = grant_of(who);
    EXPECT_EQ(grant.at("status"), "active");
    EXPECT_FALSE(grant.contains("grace_until"));
    // One month from the old end of 2025-07-15, so the days in grace belong to the paid term and
    // are not given away.
    EXPECT_EQ(grant.at("end_date"), "2025-08-15");
    EXPECT_EQ(renewals_of(who.grant_id).last_card, "1881");
    // The failure mail of 2025-07-15 is still in the mailbox but carries an earlier time, so it
    // does not appear here.
    EXPECT_EQ(mail_now(who.email), std::vector<std::string>{kReceipt});
}

TEST_P(BillingCycle, ClientFiguresCountEachLiveProductOnceWhateverHappenedToIt) {
    // Places a further order for ten seats of the same product. It signs in first because it is
    // used both before and after the clock moves.
    const auto buy = [&](Buyer& who, bool auto_renewal) {
        sign_in(who);
        const auto placed =
            who.client->sealed_post(kCheckout, order(who, "zorvmail", 10, "monthly", auto_renewal))
                .json;
        EXPECT_FALSE(placed.contains("error")) << placed.dump();
        return placed;
    };
    Buyer twice = buyer("twice", "monthly", true, Card::valid);  // five seats already
    buy(twice, true);
    Buyer renewed = buyer("renewed", "monthly", true, Card::valid);
    Buyer lapsed = buyer("lapsed", "monthly", false, Card::valid);
    Buyer returning = buyer("returning", "monthly", false, Card::valid);
    Buyer mixed = buyer("mixed", "monthly", false, Card::valid);
    // A renewing annual bundle beside a monthly product that will lapse, to see that the two are
    // kept apart in the figures.
    mixed.client->sealed_post(kCheckout, order(mixed, "bundle.crm", 4, "annual", true));

    move_to("2025-07-15");
    billing::run_billing_cycle(services());
    const auto again = buy(returning, true);
    // A purchase after expiry opens a new grant, while one made during a live term adds seats to
    // the existing grant.
    EXPECT_NE(again.at("subscriptions")[0].at("grant_id"), returning.grant_id);

    const std::string token = testing::operator_token(platform);
    testing::PortalClient console(platform);
    const auto clients =
        console.sealed_get(kBilling + "admin/clients", {{"X-Sllquzi-Fadfl", token}})
            .json.at("clients");
    // Looks a buyer up by tenant. If there is none, the empty object makes the first at() below
    // throw, so a missing client cannot pass for one with zeros.
    const auto figures_of = [&](const Buyer& who) {
        for (const auto& client : clients) {
            if (client.at("tenant_id") == who.tenant_id) return client;
        }
        return json::object();
    };
    const struct {
        const char* name;
        // A reference, since Buyer holds a unique_ptr and cannot be copied into the table.
        const Buyer& who;
        std::int64_t subs_count;
        std::int64_t seats;
        std::int64_t monthly_rate;
        std::int64_t auto_renewing;
        const char* next_renewal;  // empty: none
    } cases[] = {
        {"one product bought twice adds seats to one subscription", twice, 1, 15, 180, 1,
         "2025-08-15"},
        {"a renewal stays one subscription", renewed, 1, 5, 60, 1, "2025-08-15"},
        {"an expiry stops counting", lapsed, 0, 0, 0, 0, ""},
        {"a repurchase after expiry is one new subscription", returning, 1, 10, 120, 1,
         "2025-08-15"},
        // The bundle at 39 a seat; the lapsed product counts for nothing.
        {"an expired product beside a live one", mixed, 1, 4, 156, 1, "2026-06-15"},
    };
    for (const auto& c : cases) {
        const auto figures = figures_of(c.who);
        EXPECT_EQ(figures.at("subs_count"), c.subs_count) << c.name;
        EXPECT_EQ(figures.at("seats"), c.seats) << c.name;
        EXPECT_EQ(figures.at("monthly_rate"), c.monthly_rate) << c.name;
        EXPECT_EQ(figures.at("auto_renewing"), c.auto_renewing) << c.name;
        EXPECT_EQ(figures.value("next_renewal", ""), c.next_renewal) << c.name;
        // The list behind the count must have the same length, so the console cannot show a number
        // that its own rows contradict.
        EXPECT_EQ(figures.at("subscriptions").size(), static_cast<std::size_t>(c.subs_count))
            << c.name;
    }
}

// Calls client_figures() on rows made by hand, because two live grants of one product no longer
// come about through checkout, which adds seats instead.
TEST(ClientFigures, ProductsHeldTwiceFromBeforeCountOnce) {
    const auto grant = [](const char* product, std::int64_t seats, const char* status,
                          const char* end) {
        billing::GrantRow row;
        row.product_id = product;
        row.plan_id = "team";
        row.seats = seats;
        row.status = status;
        row.end_date = end;
        return row;
    };
    // Two live grants of one product, as orders placed before repurchases added seats left them.
    const std::vector<billing::GrantRow> grants = {grant("zorvmail", 10, "active", "2025-07-15"),
                                                   grant("zorvmail", 10, "grace", "2025-07-01"),
                                                   grant("zorvbank", 3, "expired", "2025-05-01")};
    const auto figures = billing::client_figures(grants, 0);
    // The two live grants count as one subscription but their seats add up: 20 seats at 12 are
    // 240. Grace counts as live, the expired product is left out, and the earlier of the two end
    // dates is the next renewal.
    EXPECT_EQ(figures.subs_count, 1);
    EXPECT_EQ(figures.seats, 20);
    EXPECT_EQ(figures.monthly_rate, 240);
    EXPECT_EQ(figures.next_renewal, "2025-07-01");
}

// Adds nothing to the fixture; it gives the idempotency test a suite name of its own.
class CheckoutIntent : public BillingCycle {};

TEST_P(CheckoutIntent, OneKeyPlacesOneOrderAndTwoKeysTwo) {
    Buyer who = sign_up("intent");
    Buyer other = sign_up("intent-other");
    // Places the same two-seat order under a key, sent either as a header or as a field of the
    // body.
    const auto place = [&](Buyer& buyer, const std::string& key, bool in_header) {
        auto body = order(buyer, "zorvmail", 2, "monthly", true);
        httplib::Headers headers;
        if (in_header) {
            headers.emplace("Idempotency-Key", key);
        } else {
            body["idempotency_key"] = key;
        }
        return buyer.client->sealed_post(kCheckout, body, headers).json;
    };
    // Counts rows rather than answers, so a second order hidden behind a repeated answer would
    // still be found.
    const auto orders_of = [&](const Buyer& buyer) {
        return db().with([&](const Connection& c) {
            auto row = c.prepare("SELECT COUNT(*) FROM orders WHERE party_id = ?");
            row.bind(1, buyer.party_id);
            row.step();
            return row.integer(0);
        });
    };

    const auto first = place(who, "intent-1", false);
    ASSERT_FALSE(first.contains("error")) << first.dump();
    // A repeat gets the whole first answer back, payment reference included, not an error about a
    // duplicate.
    EXPECT_EQ(place(who, "intent-1", false), first);
    // The key means the same in the header as in the body.
    EXPECT_EQ(place(who, "intent-1", true), first);
    EXPECT_EQ(orders_of(who), 1);

    // Sent twice at the same moment, as a retrying client would.
    json racing[2];
    std::latch start(2);
    std::vector<std::thread> senders;
    // answer refers to one element of the array, so the two threads write to different objects and
    // need no lock.
    for (auto& answer : racing) {
        senders.emplace_back([&] {
            start.arrive_and_wait();
            answer = place(who, "intent-2", false);
        });
    }
    for (auto& sender : senders) sender.join();
    // Whichever request comes second must get the first one's answer, and the order count rises by
    // one, from 1 to 2.
    EXPECT_EQ(racing[0], racing[1]);
    EXPECT_NE(racing[0].at("payment_ref"), first.at("payment_ref"));
    EXPECT_EQ(orders_of(who), 2);
    // The second intent bought the same product: its seats went onto the first grant.
    who.grant_id = first.at("subscriptions")[0].at("grant_id");
    // Two seats from each intent. Six would mean that both racing requests had been carried out.
    EXPECT_EQ(grant_of(who).at("seats"), 4);

    // Another party's key of the same text is its own intent.
    EXPECT_NE(place(other, "intent-1", false).at("payment_ref"), first.at("payment_ref"));
    EXPECT_EQ(orders_of(other), 1);
}

// Tests written with TEST_P run only through an instantiation, here once per storage. A derived
// fixture does not inherit it, so CheckoutIntent needs its own.
INSTANTIATE_TEST_SUITE_P(Storage, BillingCycle, ::testing::ValuesIn(testing::every_storage()),
                         testing::storage_name);
INSTANTIATE_TEST_SUITE_P(Storage, CheckoutIntent, ::testing::ValuesIn(testing::every_storage()),
                         testing::storage_name);

}  // namespace
}  // namespace meridel::platform
