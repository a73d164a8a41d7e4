/*
 * Drives the billing HTTP routes end to end and checks both the answers and the rows left in the
 * database. A fixture holds one test platform per test; it seeds the coupons first, then signs up
 * organisations whose clients carry a live session, and the tests post sealed JSON bodies through
 * those clients. A refusal on business grounds comes back as status 200 with an "error" word,
 * while a malformed body gets 400, a missing session 401 and someone else's data 403. Row counts
 * are compared as absolute numbers, so tests rely on starting from a new fixture. The whole suite
 * is repeated for each storage backend.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <latch>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "billing/billing_logic.hpp"
#include "billing/codes.hpp"
#include "billing/coupon_seed.hpp"
#include "billing/coupon_store.hpp"
#include "billing/price_tables.hpp"
#include "billing/tickets_logic.hpp"
#include "identity/accounts.hpp"
#include "identity/sessions.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

using nlohmann::json;

// This must stay above the other paths: strings at namespace scope in one source file are built in
// order of definition, and the ones below are made by appending to this one.
const std::string kBilling = "/api/zizovirured/api/v1/";
const std::string kCheckout = kBilling + "billing/checkout";
const std::string kValidate = kBilling + "billing/coupons/validate";
const std::string kCards = kBilling + "billing/payment-methods";
const std::string kTickets = kBilling + "support/tickets";

/// A signed-in organisation: its root administrator with a live session in its own client.
struct Customer {
    // Both ids go into request bodies and have to match the session behind `client`; a body naming
    // another customer's party or tenant is answered with 403.
    std::string party_id;
    std::string tenant_id;
    std::string email;
    // The owning pointer makes a Customer movable but not copyable, so helpers take it by
    // reference. Having a client each keeps the session cookies of two customers apart, also when
    // they post from two threads.
    std::unique_ptr<testing::PortalClient> client;
};

// Builds the "items" array of an order from product, plan and seats, in the order given. Prices
// are left out because the server works them out itself.
json lines(std::initializer_list<std::tuple<const char*, const char*, int>> items) {
    // Starting from an explicit array means an empty list of items gives [] and not null, which is
    // what a default json value would be.
    json list = json::array();
    for (const auto& [product, plan, seats] : items) {
        list.push_back({{"product_id", product}, {"plan_id", plan}, {"seats", seats}});
    }
    return list;
}

// Shared setup for the billing tests. GoogleTest makes a new fixture object for each test, so the
// platform, its clock and its rows are not carried from one test to the next. The helpers go
// either straight to the database, to prepare or inspect state, or through a client, to exercise
// the routes.
class BillingRoutes : public testing::OnEachStorage {
  protected:
    // Runs before each test body, so the tests can use seeded codes such as LAUNCH15, SCALE500 and
    // SPRING24 without inserting them.
    void SetUp() override { billing::seed_local_coupons(db()); }

    Database& db() { return platform.platform().database(); }

    Customer customer(const std::string& name) {
        const std::string domain = name + ".example";
        auto party = db().transaction([&](const Connection& c) {
            return identity::create_organisation(
                c, {name, domain, "Germany", "owner@" + domain, "Owner " + name, "not-a-hash"},
                platform.clock());
        });
        const std::string cookie = db().with([&](const Connection& c) {
            return platform.platform().services().sessions.open(c, party->id);
        });
        auto client = std::make_unique<testing::PortalClient>(platform);
        // Keeps the text before the first semicolon, the name=value pair that a browser would send
        // back, and drops the attributes after it. With no semicolon, find() gives npos and
        // substr() keeps the whole string.
        client->set_session_cookie(cookie.substr(0, cookie.find(';')));
        return {party->id, party->tenant_id, party->email, std::move(client)};
    }

    // A complete, valid card order for this customer. Tests take it as a base and change single
    // fields, so a refusal can be put down to the changed field. It should therefore stay
    // acceptable as it stands.
    static json order(const Customer& who, json items, const std::string& cycle = "annual") {
        return {{"party_id", who.party_id},       {"tenant_id", who.tenant_id},
                {"billing_cycle", cycle},         {"items", std::move(items)},
                {"auto_renewal", true},           {"payment_method", "card"},
                {"card_brand", "visa"},           {"card_last4", "4242"},
                {"cardholder_name", "Test User"}, {"billing_email", who.email},
                {"company_name", "Test Company"}, {"country", "Germany"}};
    }

    // Reads the counter from the database and not from an answer, so it shows what was really
    // committed. The code must belong to a stored coupon, since the result of the lookup is
    // dereferenced at once.
    std::int64_t coupon_uses(const std::string& code) {
        return db().with(
            [&](const Connection& c) { return billing::find_coupon(c, code)->uses_count; });
    }

    std::string admin_token() { return testing::operator_token(platform); }

    testing::TestPlatform platform{GetParam()};  // its clock reads 2025-06-15
};

// Loads the carts and their expected prices from the file whose path the build passes in as a
// macro. If the file can't be opened the text stays empty and json::parse throws, so the test
// fails instead of passing with no carts.
json priced_carts() {
    std::ifstream file(MERIDEL_PRICED_CARTS);
    std::stringstream text;
    text << file.rdbuf();
    return json::parse(text.str());
}

TEST_P(BillingRoutes, CheckoutPricesTheSharedCartsAsThePortalShowsThem) {
    std::set<std::string> codes;
    // Numbers the buyers across carts and cycles, so that each order gets a customer name not used
    // before in this test.
    int buyers = 0;
    std::size_t grants = 0;
    // The document is kept in a named variable because the loop holds references into it. Looping
    // over priced_carts().at("carts") directly would refer into a temporary that is already
    // destroyed.
    const json carts = priced_carts();
    for (const auto& cart : carts.at("carts")) {
        SCOPED_TRACE(cart.at("name").get<std::string>());
        const auto& items = cart.at("items");
        const auto& expected = cart.at("expected");
        // The page prices ids it does not know (an unknown plan as "team"); an order names only
        // what is sold, so such a cart is refused and writes nothing. A line that sales price is
        // never ordered at $0 either.
        bool sold = !items.empty() && !expected.at("needs_contact").get<bool>();
        // One line that can't be sold is enough to make the whole cart unsold. Once `sold` is
        // false the && skips the remaining lookups.
        for (const auto& item : items) {
            sold = sold &&
                   billing::price_tables().is_sellable(item.at("product_id").get<std::string>()) &&
                   billing::price_tables().find_plan(item.at("plan_id").get<std::string>());
        }
        // The cycle is a std::string so that the == "annual" tests below compare text; with const
        // char* they would compare addresses.
        for (const std::string cycle : {"monthly", "annual"}) {
            // A buyer of its own for each order: a product bought again would add to the first.
            auto buyer = customer("pricing-" + std::to_string(++buyers));
            // Earlier carts have already left orders in this database, so a refused cart is
            // checked against the count just before it and not against zero.
            const auto orders_before = platform.count("orders");
            const auto answer = buyer.client->sealed_post(kCheckout, order(buyer, items, cycle));
            ASSERT_EQ(answer.status, 200) << cycle;
            // An unsold cart has no totals to compare. It only has to carry an error and leave the
            // number of orders as it was.
            if (!sold) {
                EXPECT_TRUE(answer.json.contains("error")) << cycle;
                EXPECT_EQ(platform.count("orders"), orders_before);
                continue;
            }
            ASSERT_FALSE(answer.json.contains("error")) << answer.json.dump();
            EXPECT_EQ(answer.json.at("monthly_subtotal"), expected.at("monthly_base")) << cycle;
            // The carts file states the discount for the annual cycle, so a monthly order is
            // expected to show 0. Wrapping the 0 in json gives both branches of the conditional
            // one type.
            EXPECT_EQ(answer.json.at("discount"),
                      cycle == "annual" ? expected.at("annual_discount") : json(0));
            EXPECT_EQ(answer.json.at("total_today"),
                      expected.at(cycle == "annual" ? "due_annual" : "due_monthly"));
            EXPECT_EQ(answer.json.at("billing_cycle"), cycle);
            EXPECT_EQ(answer.json.at("status"), "succeeded");
            const auto& subscriptions = answer.json.at("subscriptions");
            // There is one entry per cart line, even where two lines name the same product. This
            // has to stop the test on failure, because the loop below indexes both arrays with the
            // same i.
            ASSERT_EQ(subscriptions.size(), items.size());
            // A product twice in one cart is one subscription holding the seats of both lines.
            std::map<std::string, std::int64_t> seats;
            // The += adds the line's seats to the running total for its product and yields the new
            // total, which is what the answer must show. Lines of 3 and then 2 seats of one
            // product are expected as 3 and then 5.
            for (std::size_t i = 0; i < items.size(); ++i) {
                EXPECT_EQ(subscriptions[i].at("product_id"), items[i].at("product_id"));
                EXPECT_EQ(subscriptions[i].at("seats"), seats[items[i].at("product_id")] +=
                                                        items[i].at("seats").get<std::int64_t>());
                const std::string code = subscriptions[i].at("subscription_code");
                EXPECT_TRUE(billing::is_subscription_code(code)) << code;
                // A repeated product brings back the code of the subscription it was added to. The
                // insert then reports a duplicate and `grants` stays as it is, so it ends up as
                // the number of distinct subscriptions.
                if (codes.insert(code).second) ++grants;
            }
        }
    }
    // Guards against a run that proves nothing: were the carts file empty or its carts all
    // refused, the loop above could pass without a single sale.
    EXPECT_GE(grants, 20u);
    EXPECT_EQ(codes.size(), grants);
    // Ties the answers to the database: one stored grant for each distinct code handed out, with
    // none left over from refused carts or repeated lines.
    EXPECT_EQ(platform.count("grants"), static_cast<std::int64_t>(grants));
}

TEST_P(BillingRoutes, ValidateAnswersEachCouponRuleWithItsWord) {
    // Adds a coupon whose first day, 2025-07-01, lies after the test clock's 2025-06-15. A coupon
    // that has not started gets the same word as one that has ended, "coupon_expired".
    db().with([](const Connection& c) {
        return billing::insert_coupon_if_absent(
            c, {"SUMMER10", "Summer", "percent", 10, "2025-07-01", "2025-08-31", 0, std::nullopt, 0,
                true});
    });
    // One row per rule. The code is accepted with spaces around it and in lower case, but a stray
    // character makes it unknown. 15 % of 3060 is exactly 459. An empty `error` stands for an
    // answer without an error word.
    const struct {
        const char* code;
        // Held as json so that a row can choose the number type: 3060 and 3060.0 must both be
        // accepted, since a whole number may arrive written as a fraction.
        json subtotal;
        bool valid;
        std::int64_t discount;
        const char* error;
    } cases[] = {
        {"LAUNCH15", 3060, true, 459, ""},
        {" launch15 ", 101, true, 15, ""},  // 15.15 rounds to 15
        {"SCALE500", 2000, true, 500, ""},  // the minimum itself is enough
        {"SCALE500", 1999, false, 0, "coupon_min_subtotal_not_met"},
        {"SPRING24", 5000, false, 0, "coupon_expired"},
        {"SUMMER10", 5000, false, 0, "coupon_expired"},  // not yet valid
        {"FOUNDERS100", 5000, false, 0, "coupon_exhausted"},
        {"PARTNER10", 5000, false, 0, "coupon_inactive"},
        {"TRIAL30", 5000, false, 0, "coupon_unsupported_kind"},
        {"NO-SUCH-CODE", 5000, false, 0, "coupon_unknown"},
        {"LAUNCH15!", 5000, false, 0, "coupon_unknown"},
        {"", 5000, false, 0, "coupon_unknown"},
        {"LAUNCH15", 3060.0, true, 459, ""},
    };
    // This client has no session cookie, so the cases also show that checking a coupon needs no
    // sign-in.
    testing::PortalClient anyone(platform);
    for (const auto& c : cases) {
        const auto answer =
            anyone.sealed_post(kValidate, {{"code", c.code}, {"subtotal", c.subtotal}});
        ASSERT_EQ(answer.status, 200) << c.code;
        EXPECT_EQ(answer.json.at("valid"), c.valid) << c.code;
        EXPECT_EQ(answer.json.at("discount").get<std::int64_t>(), c.discount) << c.code;
        EXPECT_EQ(answer.json.value("error", ""), c.error) << c.code;
    }
    // These values are not whole amounts of zero or more, which makes the request itself
    // malformed: it gets 400, and not a 200 that says the coupon is invalid.
    for (const json& subtotal : {json(-1), json(10.5), json("100"), json(nullptr)}) {
        EXPECT_EQ(
            anyone.sealed_post(kValidate, {{"code", "LAUNCH15"}, {"subtotal", subtotal}}).status,
            400)
            << subtotal.dump();
    }

    // The list must hold just the two usable coupons, in this order, because json arrays compare
    // element by element. SUMMER10, added above, is stored but has not started, so it must be
    // missing here.
    json offered = json::array();
    const auto active = anyone.get(kBilling + "billing/coupons/active");
    for (const auto& coupon : active.json.at("coupons")) {
        offered.push_back(coupon.at("code"));
    }
    EXPECT_EQ(offered, json({"LAUNCH15", "SCALE500"}));
    // Starting again adds nothing and leaves counted uses alone.
    const auto coupons = platform.count("coupons");
    billing::seed_local_coupons(db());
    EXPECT_EQ(platform.count("coupons"), coupons);
    EXPECT_EQ(coupon_uses("FOUNDERS100"), 50);
}

// Two customers send the same single-use code at the same moment. One order must win and the other
// must be refused as a whole, so that it leaves neither an order nor a grant behind. Several
// rounds give the race more chances to go wrong.
TEST_P(BillingRoutes, OrdersRacingForTheLastUseOfACouponGetItOnce) {
    constexpr int kRounds = 4;
    auto first = customer("racer-one");
    auto second = customer("racer-two");
    for (int round = 0; round < kRounds; ++round) {
        // A new code each round, since the previous one has been used up by its winner.
        const std::string code = "LAST" + std::to_string(round);
        // The coupon takes a fixed 10 off, has empty dates and allows one use, so running out is
        // the reason the loser must be given.
        db().with([&](const Connection& c) {
            return billing::insert_coupon_if_absent(
                c, {code, "Last one", "amount", 10, "", "", 0, std::int64_t{1}, 0, true});
        });
        // Each thread writes to its own slot and the main thread reads them only after both joins,
        // so no lock is needed.
        json answers[2];
        // A latch can't be reset, so each round needs a new one. Its count has to equal the number
        // of threads; a higher count would leave them waiting forever.
        std::latch start(2);
        // A product of its own each round, so that the winner's orders never add to its grant.
        const char* product =
            std::array{"zorvmail", "zorvconnect", "zorvhealth", "zorvbank"}[round];
        auto place = [&](Customer& who, json& answer) {
            auto body = order(who, lines({{product, "team", 2}}));
            body["coupon_code"] = code;
            // The body is built before this point, so once both threads are released little but
            // the request itself is left to run, which brings the two orders as close together as
            // possible.
            start.arrive_and_wait();
            answer = who.client->sealed_post(kCheckout, body).json;
        };
        std::thread one([&] { place(first, answers[0]); });
        std::thread two([&] { place(second, answers[1]); });
        one.join();
        two.join();
        // Adds two booleans: 2 would mean the coupon was spent twice, 0 that both orders were
        // turned away.
        const int won = !answers[0].contains("error") + !answers[1].contains("error");
        EXPECT_EQ(won, 1) << answers[0].dump() << answers[1].dump();
        const auto& lost = answers[0].contains("error") ? answers[0] : answers[1];
        EXPECT_EQ(lost.value("error", ""), "coupon_exhausted");
        EXPECT_EQ(coupon_uses(code), 1);
    }
    // Four rounds with one winner each must leave four orders and four grants. A higher number
    // would mean that a losing order had written something before it was refused.
    EXPECT_EQ(platform.count("orders"), kRounds);
    EXPECT_EQ(platform.count("grants"), kRounds);
}

TEST_P(BillingRoutes, AnOrderThatIsRefusedOrMalformedChangesNoRow) {
    auto buyer = customer("careful");
    auto other = customer("other");
    const json good = order(buyer, lines({{"zorvmail", "team", 3}}));
    // Both helpers copy the good order before changing it, so the cases stay independent and
    // differ from a valid order in a single field.
    const auto with = [&](const char* field, json value) {
        json body = good;
        body[field] = std::move(value);
        return body;
    };
    const auto without = [&](const char* field) {
        json body = good;
        body.erase(field);
        return body;
    };
    // Status 400 marks a body of the wrong shape, such as seats sent as text; a well-formed order
    // that can't be accepted gets 200 and its own word. Two rows put a good line beside a bad one
    // to show that no part of such a cart is sold. The NUL case passes its length, 4, because a
    // plain literal would end at the first byte.
    const struct {
        const char* name;
        json body;
        int status;
        const char* error;
    } cases[] = {
        {"an empty cart", with("items", json::array()), 200, "empty_cart"},
        {"an unknown product", with("items", lines({{"zorvmail", "team", 1}, {"gone", "team", 1}})),
         200, "unknown_product"},
        {"an unknown plan", with("items", lines({{"zorvmail", "gold", 1}})), 200, "unknown_plan"},
        {"no seats", with("items", lines({{"zorvmail", "team", 0}})), 200, "invalid_seats"},
        {"too many seats", with("items", lines({{"zorvmail", "team", 10001}})), 200,
         "invalid_seats"},
        {"seats as text",
         with("items",
              json::array({{{"product_id", "zorvmail"}, {"plan_id", "team"}, {"seats", "3"}}})),
         400, "invalid_request"},
        {"a fraction of a seat",
         with("items",
              json::array({{{"product_id", "zorvmail"}, {"plan_id", "team"}, {"seats", 1.5}}})),
         400, "invalid_request"},
        {"items not a list", with("items", json::object()), 400, "invalid_request"},
        {"no cycle", without("billing_cycle"), 400, "invalid_request"},
        {"a weekly cycle", with("billing_cycle", "weekly"), 200, "invalid_billing_cycle"},
        {"cash", with("payment_method", "cash"), 200, "invalid_payment_method"},
        {"a card without its last four", without("card_last4"), 200, "invalid_card"},
        {"a whole card number as the last four", with("card_last4", "4242424242424242"), 400,
         "invalid_request"},
        {"an unknown coupon", with("coupon_code", "NOPE"), 200, "coupon_unknown"},
        {"an expired coupon", with("coupon_code", "SPRING24"), 200, "coupon_expired"},
        {"a coupon below its minimum", with("coupon_code", "SCALE500"), 200,
         "coupon_min_subtotal_not_met"},
        {"another party", with("party_id", other.party_id), 403, "forbidden"},
        {"another tenant", with("tenant_id", other.tenant_id), 403, "forbidden"},
        {"a billing address without @", with("billing_email", "nobody"), 400, "invalid_request"},
        {"a line whose price sales set",
         with("items", lines({{"zorvmail", "team", 1}, {"zorvbank", "sovereign", 5}})), 200,
         "contact_sales"},
        {"a company name of spaces", with("company_name", "   "), 200, "company_name_required"},
        {"no company name", with("company_name", ""), 200, "company_name_required"},
        {"a company name with a line break", with("company_name", "Acme\nLtd"), 200,
         "invalid_text"},
        {"a cardholder name starting with a NUL byte",
         with("cardholder_name", std::string("\0Ada", 4)), 200, "invalid_text"},
        {"a country the portal does not offer", with("country", "Atlantis"), 200,
         "unknown_country"},
        {"a country in other letter case", with("country", "germany"), 200, "unknown_country"},
        {"an intent key with a space", with("idempotency_key", "key one"), 400, "invalid_request"},
    };
    for (const auto& c : cases) {
        const auto answer = buyer.client->sealed_post(kCheckout, c.body);
        EXPECT_EQ(answer.status, c.status) << c.name;
        EXPECT_EQ(answer.json.value("error", ""), c.error) << c.name;
    }
    // Sends the unchanged good order, so the missing session is the only thing that can cause the
    // 401.
    testing::PortalClient stranger(platform);
    EXPECT_EQ(stranger.sealed_post(kCheckout, good).status, 401);
    // Checked once after all the cases: a single row written by any of them would show up here.
    EXPECT_EQ(platform.count("orders"), 0);
    EXPECT_EQ(platform.count("grants"), 0);
    // SCALE500 was recognised but its minimum was not met, and being turned down that way must not
    // count as a use.
    EXPECT_EQ(coupon_uses("SCALE500"), 0);
    EXPECT_EQ(coupon_uses("LAUNCH15"), 0);
}

TEST_P(BillingRoutes, NoCardNumberOrSecurityCodeReachesTheDatabase) {
    // It reads every byte the database wrote, which only a file of its own shows.
    if (GetParam() == testing::Storage::postgresql) GTEST_SKIP() << "reads the SQLite file";
    auto buyer = customer("cardful");
    auto body = order(buyer, lines({{"zorvmail", "team", 1}}));
    // The portal does not need these two fields. They are sent anyway, and the order must go
    // through, to see what happens to card data that arrives uninvited.
    body["card_number"] = "4000056655665556";
    body["cvc"] = "987";
    // The number is also hidden in a free text field, which checkout accepts. The saved-card route
    // is stricter and refuses a name like this.
    body["cardholder_name"] = "Ada 4000056655665556";
    ASSERT_FALSE(buyer.client->sealed_post(kCheckout, body).json.contains("error"));
    ASSERT_FALSE(buyer.client
                     ->sealed_post(kCards, {{"party_id", buyer.party_id},
                                            {"tenant_id", buyer.tenant_id},
                                            {"brand", "visa"},
                                            {"last4", "5556"},
                                            {"number", "4000056655665556"},
                                            {"expiry_month", 12},
                                            {"expiry_year", 2030},
                                            {"cardholder_name", "Ada Byron"}})
                     .json.contains("error"));
    std::string stored;
    // In write-ahead mode SQLite keeps recent commits in the "-wal" file until they are moved to
    // the main one, so reading the main file alone could miss what was just written. A file that
    // isn't there adds nothing.
    for (const char* suffix : {"", "-wal"}) {
        std::ifstream file(platform.data().database().string() + suffix, std::ios::binary);
        stored += std::string(std::istreambuf_iterator<char>(file), {});
    }
    // The last four digits may be stored, so finding them proves that the bytes read really
    // include the new rows. Without this, the searches below would also succeed on an empty read.
    ASSERT_NE(stored.find("5556"), std::string::npos);
    EXPECT_EQ(stored.find("4000056655665556"), std::string::npos);
    // These are the ten digits left after dropping the first four and the last two. Finding them
    // would reveal a number that was stored with just its ends cut off or masked.
    EXPECT_EQ(stored.find("0566556655"), std::string::npos);
}

TEST_P(BillingRoutes, GrantsAreReadAndRenewedOnlyByTheirOwnParty) {
    auto owner = customer("owner");
    auto other = customer("nosy");
    // Three lines with different prices: 25 seats at 39 make 975, the free plan makes 0, and 7
    // seats at 28 make 196, together 1171 a month. The free line is there to test how the coupon
    // is shared out.
    auto body = order(owner, lines({{"bundle.crm", "team", 25},
                                    {"zorvmail", "free", 2},
                                    {"zorvbank", "enterprise", 7}}));
    body["coupon_code"] = "launch15";
    const auto placed = owner.client->sealed_post(kCheckout, body).json;
    ASSERT_FALSE(placed.contains("error")) << placed.dump();
    // 975 + 196 a month: 14052 a year, less 2108, less 15 % of 11944.
    EXPECT_EQ(placed.at("total_today"), 11944 - 1792);
    // The code was sent in lower case and comes back in its stored spelling. The 15 % of 11944 is
    // 1791.6, rounded to 1792, which leaves 10152 to pay.
    EXPECT_EQ(placed.at("coupon_code"), "LAUNCH15");
    EXPECT_EQ(coupon_uses("LAUNCH15"), 1);

    const std::string grants_path = kBilling + "parties/" + owner.party_id + "/grants";
    const auto mine = owner.client->sealed_get(grants_path);
    ASSERT_EQ(mine.status, 200);
    const auto& grants = mine.json.at("grants");
    ASSERT_EQ(grants.size(), 3u);
    // Each grant records its share of the coupon. The shares must add up to the discount of the
    // whole order, so rounding line by line may neither lose nor add anything.
    std::int64_t coupon_parts = 0;
    for (std::size_t i = 0; i < grants.size(); ++i) {
        EXPECT_EQ(grants[i].at("subscription_code"),
                  placed.at("subscriptions")[i].at("subscription_code"));
        EXPECT_EQ(grants[i].at("payment_ref"), placed.at("payment_ref"));
        EXPECT_EQ(grants[i].at("card_last4"), "4242");
        EXPECT_EQ(grants[i].at("start_date"), "2025-06-15");
        EXPECT_EQ(grants[i].at("end_date"), "2026-06-15");
        EXPECT_EQ(grants[i].at("auto_renewal"), true);
        coupon_parts += grants[i].at("coupon_discount").get<std::int64_t>();
    }
    EXPECT_EQ(grants[1].at("coupon_discount"), 0);  // the free line saved nothing
    EXPECT_EQ(coupon_parts, placed.at("coupon_discount"));

    const std::string grant_id = grants[0].at("grant_id");
    const std::string renewal = kBilling + "grants/" + grant_id + "/auto-renewal";
    testing::PortalClient stranger(platform);
    // The same path gives 403 to a signed-in stranger and 401 to a caller without a session.
    EXPECT_EQ(other.client->sealed_get(grants_path).status, 403);
    EXPECT_EQ(stranger.sealed_get(grants_path).status, 401);
    EXPECT_EQ(other.client->sealed_post(renewal, {{"auto_renewal", false}}).status, 403);
    EXPECT_EQ(stranger.sealed_post(renewal, {{"auto_renewal", false}}).status, 401);
    EXPECT_EQ(
        owner.client
            ->sealed_post(kBilling + "grants/grant-none/auto-renewal", {{"auto_renewal", false}})
            .status,
        404);
    EXPECT_EQ(owner.client->sealed_post(renewal, {{"auto_renewal", "no"}}).status, 400);
    // Read again after the refused attempts, to show that none of them switched renewal off before
    // being turned away.
    EXPECT_EQ(owner.client->sealed_get(grants_path).json.at("grants")[0].at("auto_renewal"), true);

    const auto changed = owner.client->sealed_post(renewal, {{"auto_renewal", false}});
    EXPECT_EQ(changed.json, json({{"ok", true}, {"auto_renewal", false}}));
    // `const auto` copies the array out of the answer. A reference would point into a temporary
    // that is gone at the end of this line.
    const auto after = owner.client->sealed_get(grants_path).json.at("grants");
    EXPECT_EQ(after[0].at("auto_renewal"), false);
    // Renewal belongs to a single grant: the others from the same order keep their setting.
    EXPECT_EQ(after[2].at("auto_renewal"), true);
}

TEST_P(BillingRoutes, SavedCardsKeepExactlyOneDefaultAndOnlyTheirOwner) {
    auto owner = customer("wallet");
    auto other = customer("pickpocket");
    const auto add = [&](Customer& who, const char* last4, bool make_default) {
        return who.client
            ->sealed_post(kCards, {{"party_id", who.party_id},
                                   {"tenant_id", who.tenant_id},
                                   {"kind", "card"},
                                   {"brand", "visa"},
                                   {"last4", last4},
                                   {"expiry_month", 3},
                                   {"expiry_year", 2030},
                                   {"cardholder_name", "Ada Byron"},
                                   {"make_default", make_default}})
            .json;
    };
    const std::string list_path = kCards + "?party_id=" + owner.party_id;
    // The last four digits of the default card, after checking there is exactly one.
    const auto default_card = [&] {
        std::string found;
        int defaults = 0;
        const auto listed = owner.client->sealed_get(list_path);
        for (const auto& card : listed.json.at("payment_methods")) {
            if (card.at("default") == true) {
                ++defaults;
                found = card.at("last4");
            }
        }
        EXPECT_EQ(defaults, 1);
        return found;
    };
    // Finds a card's id by its last four digits, which works because the cards in this test all
    // end differently. It looks through the owner's list even when another customer will use the
    // id. An unknown ending gives an empty string.
    const auto id_of = [&](const std::string& last4) {
        const auto listed = owner.client->sealed_get(list_path);
        for (const auto& card : listed.json.at("payment_methods")) {
            if (card.at("last4") == last4) return card.at("id").get<std::string>();
        }
        return std::string();
    };

    const auto first = add(owner, "1111", false);
    ASSERT_TRUE(first.contains("payment_method")) << first.dump();
    EXPECT_EQ(first.at("payment_method").at("default"), true);  // a first card is the default
    EXPECT_EQ(default_card(), "1111");
    add(owner, "2222", false);
    EXPECT_EQ(default_card(), "1111");
    add(owner, "3333", true);
    // Asking for a new default has to take the mark from the old one; `default_card` would
    // otherwise count two.
    EXPECT_EQ(default_card(), "3333");

    const auto set_default = [&](Customer& who, const std::string& id) {
        return who.client->sealed_post(kCards + "/" + id + "/set-default", json::object());
    };
    // The last argument replaces the method, so this is a DELETE with a sealed, empty object as
    // its body.
    const auto remove = [&](Customer& who, const std::string& id) {
        return who.client->sealed_post(kCards + "/" + id, json::object(), {}, "DELETE");
    };
    EXPECT_EQ(set_default(owner, id_of("2222")).json, json({{"ok", true}}));
    EXPECT_EQ(default_card(), "2222");
    EXPECT_EQ(remove(owner, id_of("2222")).json, json({{"ok", true}}));
    EXPECT_EQ(default_card(), "1111");  // the earliest remaining card takes over

    // The id is a real one taken from the owner's list, so the refusal is about ownership. An id
    // that doesn't exist gets 404, as the "card-none" check shows.
    EXPECT_EQ(set_default(other, id_of("3333")).status, 403);
    EXPECT_EQ(remove(other, id_of("3333")).status, 403);
    EXPECT_EQ(other.client->sealed_get(list_path).status, 403);
    EXPECT_EQ(set_default(owner, "card-none").status, 404);
    testing::PortalClient stranger(platform);
    EXPECT_EQ(stranger.sealed_get(list_path).status, 401);
    EXPECT_EQ(default_card(), "1111");
    // Of the three cards added, 2222 was removed by its owner, and the attempts by others took
    // away nothing more.
    EXPECT_EQ(owner.client->sealed_get(list_path).json.at("payment_methods").size(), 2u);

    // Each row spoils one field of an otherwise valid card. The year 2024 counts as expired
    // because the platform's clock stands in 2025.
    const struct {
        const char* name;
        const char* field;
        json value;
    } refused[] = {
        {"an unknown brand", "brand", "bogus"},
        {"an expired card", "expiry_year", 2024},
        {"month 13", "expiry_month", 13},
        {"a card number in the name", "cardholder_name", "Ada 4242424242424242"},
        {"a one-letter name", "cardholder_name", "A"},
    };
    for (const auto& c : refused) {
        json body = {{"party_id", owner.party_id},
                     {"tenant_id", owner.tenant_id},
                     {"brand", "visa"},
                     {"last4", "9999"},
                     {"expiry_month", 3},
                     {"expiry_year", 2030},
                     {"cardholder_name", "Ada Byron"}};
        body[c.field] = c.value;
        EXPECT_EQ(owner.client->sealed_post(kCards, body).json, json({{"error", "invalid_card"}}))
            << c.name;
    }
    // The default is kept per party: this customer's first card becomes the default although the
    // owner already has one.
    EXPECT_EQ(add(other, "4444", false).at("payment_method").at("default"), true);
    // The owner's 1111 and 3333 plus the other customer's 4444; the refused cards left no row.
    EXPECT_EQ(platform.count("payment_methods"), 3);
}

TEST_P(BillingRoutes, TicketsAreListedToTheirOwnPartyAndConfirmedByMail) {
    auto owner = customer("asker");
    auto other = customer("lurker");
    // No priority is given, so the ticket must come out as "normal". The line break is allowed in
    // a message, unlike in the company name of an order.
    const json ticket = {{"party_id", owner.party_id},
                         {"tenant_id", owner.tenant_id},
                         {"email", "someone@elsewhere.example"},
                         {"subject", "Invoice question"},
                         {"category", "billing"},
                         {"message", "Line one\nLine two"}};
    const auto created = owner.client->sealed_post(kTickets, ticket).json;
    ASSERT_TRUE(created.contains("ticket")) << created.dump();
    EXPECT_EQ(created.at("ticket").at("status"), "open");
    EXPECT_EQ(created.at("ticket").at("priority"), "normal");
    EXPECT_EQ(created.at("ticket").at("message"), "Line one\nLine two");

    const auto mail_to = [&](const std::string& address) {
        return owner.client->get("/__local/outbox?to=" + address).json.at("messages");
    };
    // The confirmation goes to the address of the signed-in account, not to the one typed into the
    // ticket.
    const auto confirmation = mail_to(owner.email);
    ASSERT_EQ(confirmation.size(), 1u);
    EXPECT_NE(confirmation[0].at("subject").get<std::string>().find("Invoice question"),
              std::string::npos);
    EXPECT_EQ(mail_to("support@ostrel.example").size(), 1u);
    // The address in the request is kept as the contact, but no mail goes to it.
    EXPECT_TRUE(mail_to("someone@elsewhere.example").empty());

    const std::string mine = kTickets + "?party_id=" + owner.party_id;
    EXPECT_EQ(owner.client->sealed_get(mine).json.at("tickets").size(), 1u);
    EXPECT_EQ(other.client->sealed_get(mine).status, 403);
    EXPECT_TRUE(other.client->sealed_get(kTickets + "?party_id=" + other.party_id)
                    .json.at("tickets")
                    .empty());
    json for_other = ticket;
    for_other["party_id"] = other.party_id;
    EXPECT_EQ(owner.client->sealed_post(kTickets, for_other).status, 403);

    // The first entry spells out its type because the compiler takes the element type of the list
    // from it; the bare braces that follow could not supply one.
    for (const auto& [field, value] : {std::pair<const char*, json>{"subject", "   "},
                                       {"message", ""},
                                       {"category", "sales"},
                                       {"priority", "asap"}}) {
        json body = ticket;
        body[field] = value;
        EXPECT_EQ(owner.client->sealed_post(kTickets, body).json,
                  json({{"error", "invalid_ticket"}}))
            << field;
    }
    // Only the first ticket was stored. Neither the one filed for another party nor the invalid
    // ones added a row.
    EXPECT_EQ(platform.count("support_tickets"), 1);
}

TEST_P(BillingRoutes, APartyFilesTicketsWithinADailyLimitAndASize) {
    auto owner = customer("chatty");
    // Files a ticket and returns its error word, or an empty string when it was accepted. Category
    // and priority are left out, so this also relies on both being optional.
    const auto file = [&](const std::string& subject, const std::string& message) {
        return owner.client
            ->sealed_post(kTickets, {{"party_id", owner.party_id},
                                     {"tenant_id", owner.tenant_id},
                                     {"subject", subject},
                                     {"message", message}})
            .json.value("error", "");
    };
    EXPECT_EQ(file(std::string(301, 's'), "Help"), "ticket_too_long");
    EXPECT_EQ(file("Help", std::string(20001, 'm')), "ticket_too_long");
    // Exactly 300 and 20000 characters are still accepted. This is the first ticket that counts
    // towards the day's limit.
    EXPECT_EQ(file(std::string(300, 's'), std::string(20000, 'm')), "");
    // Starts at 1 because the ticket above already took one place, so the loop fills the day up to
    // exactly kTicketsPerDay. The two overlong tickets must not have used up any places, or this
    // would fail early.
    for (int i = 1; i < billing::kTicketsPerDay; ++i) ASSERT_EQ(file("Again", "Help"), "") << i;
    EXPECT_EQ(file("Once more", "Help"), "too_many_tickets");
    EXPECT_EQ(platform.count("support_tickets"), billing::kTicketsPerDay);
    // A full day later the earlier tickets no longer count. The test moves the platform's clock
    // and does not wait.
    platform.clock().advance(24 * 60 * 60);
    EXPECT_EQ(file("The next day", "Help"), "");
}

TEST_P(BillingRoutes, AdminListingsNeedALiveAdminToken) {
    auto party = customer("insider");
    const std::string token = admin_token();
    // Every request below is sent by a client with a live party session, so these rows show that
    // such a session does not open the admin listings, not even when its cookie is passed as the
    // token. The forged token keeps the length of the real one and differs only at its end.
    const struct {
        const char* name;
        httplib::Headers headers;
    } refused[] = {
        {"no token, only a party session", {}},
        {"an empty token", {{"X-Sllquzi-Fadfl", ""}}},
        {"a forged token", {{"X-Sllquzi-Fadfl", token.substr(0, token.size() - 2) + "xx"}}},
        {"a party's session cookie as token",
         {{"X-Sllquzi-Fadfl", party.client->session_cookie()}}},
    };
    for (const std::string listing : {"admin/clients", "admin/tickets"}) {
        for (const auto& c : refused) {
            EXPECT_EQ(party.client->sealed_get(kBilling + listing, c.headers).status, 401)
                << listing << ": " << c.name;
        }
        // The same call with the real token succeeds, so the refusals above are due to the token
        // and not to the path or the client.
        EXPECT_EQ(party.client->sealed_get(kBilling + listing, {{"X-Sllquzi-Fadfl", token}}).status,
                  200)
            << listing;
    }
    // Goes one second past the allowed idle time, after which the token that worked a moment ago
    // must be refused.
    platform.clock().advance(billing::kAdminTokenIdleSeconds + 1);
    EXPECT_EQ(
        party.client->sealed_get(kBilling + "admin/clients", {{"X-Sllquzi-Fadfl", token}}).status,
        401);
}

TEST_P(BillingRoutes, AClientsFiguresComeFromItsGrantsAndTickets) {
    auto client = customer("figures");
    auto quiet = customer("quiet");
    auto annual = order(client, lines({{"bundle.crm", "team", 25}, {"zorvmail", "free", 3}}));
    annual["coupon_code"] = "LAUNCH15";
    ASSERT_FALSE(client.client->sealed_post(kCheckout, annual).json.contains("error"));
    // Moves the clock to 2025-06-25, so the monthly subscription ends on 2025-07-25, long before
    // the annual ones. The two orders can then be told apart by date.
    platform.clock().advance(10 * 24 * 60 * 60);
    // Differs from the first order in cycle, renewal and payment, so that each figure below has to
    // combine unlike grants.
    auto monthly = order(client, lines({{"zorvbank", "enterprise", 7}}), "monthly");
    monthly["auto_renewal"] = false;
    monthly["payment_method"] = "invoice";
    const auto invoiced = client.client->sealed_post(kCheckout, monthly).json;
    EXPECT_EQ(invoiced.at("status"), "invoiced");
    for (const char* subject : {"One", "Two", "Three", "Four"}) {
        client.client->sealed_post(kTickets, {{"party_id", client.party_id},
                                              {"tenant_id", client.tenant_id},
                                              {"subject", subject},
                                              {"category", "technical"},
                                              {"message", "Help"},
                                              {"priority", "high"}});
    }
    // Sets the states straight in the database to get one ticket of each kind. "Four" is left as
    // filed.
    db().with([](const Connection& c) {
        c.execute(
            "UPDATE support_tickets SET status = 'resolved' WHERE subject = 'One';"
            "UPDATE support_tickets SET status = 'closed' WHERE subject = 'Two';"
            "UPDATE support_tickets SET status = 'acknowledged' WHERE subject = 'Three';");
        return Done{};
    });

    const auto listing =
        client.client->sealed_get(kBilling + "admin/clients", {{"X-Sllquzi-Fadfl", admin_token()}});
    ASSERT_EQ(listing.status, 200);
    const auto& clients = listing.json.at("clients");
    // The organisation without purchases must be listed too, after the one with them.
    ASSERT_EQ(clients.size(), 2u);
    const auto& figures = clients[0];
    EXPECT_EQ(figures.at("tenant_id"), client.tenant_id);
    EXPECT_EQ(figures.at("admin_party_id"), client.party_id);
    EXPECT_EQ(figures.at("admin_email"), "owner@figures.example");
    EXPECT_EQ(figures.at("created_at"), "2025-06-15T15:06:40Z");
    // Worked by hand: the bundle at 39 a seat (975), the free line (0), seven
    // enterprise seats at 28 (196); the coupon paid once and is no recurring revenue.
    EXPECT_EQ(figures.at("subs_count"), 3);
    // 25 bundle seats, 3 free ones and 7 from the monthly order; seats count even where they cost
    // nothing.
    EXPECT_EQ(figures.at("seats"), 35);
    EXPECT_EQ(figures.at("monthly_rate"), 1171);
    EXPECT_EQ(figures.at("auto_renewing"), 2);
    // This is the nearest end date among the subscriptions, and it belongs to the one with
    // automatic renewal switched off. The figure is therefore not limited to those that renew by
    // themselves.
    EXPECT_EQ(figures.at("next_renewal"), "2025-07-25");
    // "Three", which is acknowledged, and "Four" count as open; resolved and closed tickets do
    // not.
    EXPECT_EQ(figures.at("open_tickets"), 2);
    json rates = json::array();
    for (const auto& subscription : figures.at("subscriptions"))
        rates.push_back(subscription.at("monthly_rate"));
    EXPECT_EQ(rates, json({975, 0, 196}));
    EXPECT_EQ(figures.at("subscriptions")[2].at("end_date"), "2025-07-25");
    EXPECT_EQ(figures.at("subscriptions")[2].at("auto_renewal"), false);

    EXPECT_EQ(clients[1].at("subs_count"), 0);
    EXPECT_EQ(clients[1].at("monthly_rate"), 0);
    // With no subscription there is no date to give, and the key is left out and not sent as null.
    EXPECT_FALSE(clients[1].contains("next_renewal"));
    // Page by page, each organisation comes with its own figures and none of the other's.
    const auto first = client.client->sealed_get(kBilling + "admin/clients?limit=1",
                                                 {{"X-Sllquzi-Fadfl", admin_token()}});
    ASSERT_EQ(first.json.at("clients"), json::array({clients[0]}));
    // Turning the cursor into a string throws if it is null, so the test fails here if the first
    // page wrongly claims to be the last.
    const std::string cursor = first.json.at("next_cursor");
    const auto second = client.client->sealed_get(
        kBilling + "admin/clients?limit=1&cursor=" + cursor, {{"X-Sllquzi-Fadfl", admin_token()}});
    EXPECT_EQ(second.json.at("clients"), json::array({clients[1]}));
    // A null cursor marks the end, even though this last page is as full as its limit of 1 allows.
    EXPECT_TRUE(second.json.at("next_cursor").is_null());
    const auto tickets =
        quiet.client->sealed_get(kBilling + "admin/tickets", {{"X-Sllquzi-Fadfl", admin_token()}})
            .json.at("tickets");
    EXPECT_EQ(tickets.size(), 4u);
    // Filed in the same second, the tickets keep one order across pages: none twice, none lost.
    const auto head = quiet.client->sealed_get(kBilling + "admin/tickets?limit=3",
                                               {{"X-Sllquzi-Fadfl", admin_token()}});
    const std::string rest_cursor = head.json.at("next_cursor");
    const auto rest =
        quiet.client->sealed_get(kBilling + "admin/tickets?limit=3&cursor=" + rest_cursor,
                                 {{"X-Sllquzi-Fadfl", admin_token()}});
    // Joins the page of three and the page with the fourth ticket, then compares them with the
    // unpaged list. Arrays compare in order, so a ticket that is repeated, lost or moved between
    // pages makes this fail.
    json walked = head.json.at("tickets");
    for (const auto& ticket : rest.json.at("tickets")) walked.push_back(ticket);
    EXPECT_EQ(walked, tickets);
    EXPECT_TRUE(rest.json.at("next_cursor").is_null());
}

// Runs each test above once per storage and adds the storage's name to the test's name, so a
// failure shows which backend it came from.
INSTANTIATE_TEST_SUITE_P(Storage, BillingRoutes, ::testing::ValuesIn(testing::every_storage()),
                         testing::storage_name);

}  // namespace
}  // namespace meridel::platform
