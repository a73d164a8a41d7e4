/*
 * Tests the hook that moves a platform's clock forward, over HTTP against a running server and by
 * calling its handler directly. The HTTP tests start a platform on a thread, post to `kClockPath`,
 * and read the effects back as grant status, mail and clock readings. Moves add up within one
 * clock, so each test, and each address in the table of callers, begins with a new one. Real time
 * keeps running between two readings, which is why times are compared with bounds rather than for
 * equality.
 */
#include "app/clock_route.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "billing/calendar.hpp"
#include "identity/accounts.hpp"
#include "identity/sessions.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

using nlohmann::json;

const std::string kBilling = "/api/zizovirured/api/v1/";
constexpr std::int64_t kDay = 24 * 60 * 60;

/// The platform as `serve --movable-clock --local-outbox` runs it, on SQLite, except that its own
/// periodic work stays off: whatever falls due is settled by the hook or not at all.
class MovablePlatform {
  public:
    MovablePlatform() {
        auto data = open_data_folder(folder_.path() / "data");
        if (!data) throw std::runtime_error(data.failure().detail);
        // Copied out before `data` is moved into the platform, because `client` needs the folder
        // for as long as this object lives.
        data_ = data->folder;
        PlatformConfig config;
        config.local_outbox = true;
        config.periodic_work = false;
        // The same clock goes in twice: here for the hook to move, and below as the time the
        // platform runs on. With two separate clocks a move would not change what the services
        // read.
        config.movable_clock = &clock_;
        auto platform = Platform::start(std::move(data).value(), config, clock_);
        if (!platform) throw std::runtime_error(platform.failure().detail);
        platform_ = std::move(platform).value();
        // Started last, since the thread uses `platform_` at once. It captures `this`, which is
        // one reason the class cannot be copied or moved.
        server_ = std::thread([this] { platform_->listen(); });
    }
    ~MovablePlatform() {
        // `stop` has to come before `join`, which waits for `listen` to return. Without the join,
        // destroying a thread that is still joinable would end the whole process.
        platform_->stop();
        server_.join();
    }
    MovablePlatform(const MovablePlatform&) = delete;
    MovablePlatform& operator=(const MovablePlatform&) = delete;

    [[nodiscard]] testing::PortalClient client() const {
        return testing::PortalClient(platform_->port(), data_);
    }
    [[nodiscard]] Platform& platform() { return *platform_; }

    testing::Answer move(const json& body) {
        return client().post_raw(kClockPath, body.dump(), "application/json");
    }

  private:
    testing::TemporaryFolder folder_;
    // Members are destroyed in reverse order, so the clock outlives the platform that holds a
    // pointer to it, and the folder outlives both.
    MovableClock clock_;
    DataFolder data_;
    std::unique_ptr<Platform> platform_;
    std::thread server_;
};

/// An organisation with a session, and the monthly subscription it bought without auto-renewal.
struct Buyer {
    std::string party_id;
    std::string email;
    std::string grant_id;
};

// Puts the organisation straight into the database and places the order over HTTP. The stored
// password hash is a placeholder, so the session is opened through the sessions service instead of
// by a login.
Buyer buy_monthly_without_renewal(MovablePlatform& movable) {
    auto& db = movable.platform().database();
    const auto party = db.transaction([&](const Connection& c) {
        return identity::create_organisation(c,
                                             {"Fjordline Cargo", "fjordline.example", "Germany",
                                              "owner@fjordline.example", "Owner", "not-a-hash"},
                                             movable.platform().services().clock);
    });
    EXPECT_TRUE(party) << party.failure().word;
    auto client = movable.client();
    const std::string cookie = db.with([&](const Connection& c) {
        return movable.platform().services().sessions.open(c, party->id);
    });
    // Keeps the part before the first semicolon, as a browser sends it back: "name=value; Path=/"
    // becomes "name=value". Without a semicolon `find` gives npos and the whole string is kept.
    client.set_session_cookie(cookie.substr(0, cookie.find(';')));
    const auto placed =
        client
            .sealed_post(
                kBilling + "billing/checkout",
                {{"party_id", party->id},
                 {"tenant_id", party->tenant_id},
                 {"billing_cycle", "monthly"},
                 {"items",
                  json::array({{{"product_id", "zorvmail"}, {"plan_id", "team"}, {"seats", 5}}})},
                 {"auto_renewal", false},
                 {"payment_method", "card"},
                 {"card_brand", "visa"},
                 {"card_last4", "4242"},
                 {"cardholder_name", "Test User"},
                 {"billing_email", party->email},
                 {"company_name", "Fjordline Cargo"},
                 {"country", "Germany"}})
            .json;
    EXPECT_FALSE(placed.contains("error")) << placed.dump();
    // The order has a single item, so its grant is the first subscription in the answer.
    return {party->id, party->email, placed.at("subscriptions")[0].at("grant_id")};
}

/// The grant's status, read as the portal reads it, with a session opened at the present time.
std::string status_of(MovablePlatform& movable, const Buyer& buyer) {
    // A new session for each reading: by the last one the clock stands 32 days past the purchase,
    // and the session used at checkout would be just as old.
    auto client = movable.client();
    const std::string cookie = movable.platform().database().with([&](const Connection& c) {
        return movable.platform().services().sessions.open(c, buyer.party_id);
    });
    client.set_session_cookie(cookie.substr(0, cookie.find(';')));
    const auto grants =
        client.sealed_get(kBilling + "parties/" + buyer.party_id + "/grants").json.at("grants");
    for (const auto& grant : grants) {
        if (grant.at("grant_id") == buyer.grant_id) return grant.at("status");
    }
    // A word that matches no expected status, so a lost grant shows up as a readable mismatch in
    // the test.
    return "missing";
}

/// How many expiry notices the outbox holds for `address`.
std::int64_t expiry_notices_to(MovablePlatform& movable, const std::string& address) {
    const auto mail = movable.client().mail_to(address);
    return std::count_if(mail.begin(), mail.end(), [](const json& message) {
        return message.at("subject") == "Subscription expired: zorvmail";
    });
}

TEST(ClockHook, MovesTimeOnAndSettlesWhatFellDueBeforeItAnswers) {
    MovablePlatform movable;
    const Buyer buyer = buy_monthly_without_renewal(movable);
    const auto& clock = movable.platform().services().clock;
    const std::int64_t bought = clock.now();

    // A day on, the month has not ended; 31 more days on, it has, whatever the month.
    const auto day_on = movable.move({{"advance_days", 1}});
    ASSERT_EQ(day_on.status, 200) << day_on.raw;
    EXPECT_GE(day_on.json.at("now").get<std::int64_t>(), bought + kDay);
    EXPECT_EQ(status_of(movable, buyer), "active");
    EXPECT_EQ(expiry_notices_to(movable, buyer.email), 0);

    // Both moves add up to 1 + 31 = 32 days, more than the longest month. This one uses the other
    // field, in seconds: 31 * 86400 = 2678400.
    const auto month_on = movable.move({{"advance_seconds", 31 * kDay}});
    ASSERT_EQ(month_on.status, 200) << month_on.raw;
    const std::int64_t now = month_on.json.at("now");
    // The answer's time lies between the purchase plus both moves and a reading taken after the
    // answer, since the clock also ticks by itself.
    EXPECT_GE(now, bought + 32 * kDay);
    EXPECT_LE(now, clock.now());
    EXPECT_EQ(month_on.json.at("time"), billing::utc_timestamp(now));
    // Periodic work is off on this platform, so the hook must have done the expiry, and done it
    // before it replied.
    EXPECT_EQ(status_of(movable, buyer), "expired") << "settled before the answer";
    EXPECT_EQ(expiry_notices_to(movable, buyer.email), 1);
}

TEST(ClockHook, RefusesBodiesThatDoNotMoveItForwardByAWholeBoundedAmount) {
    MovablePlatform movable;
    // Used below with a "1" appended as text, which gives ten times the bound plus one: 86400
    // would be sent as 864001.
    const auto most_seconds = std::to_string(kMostDaysMoved * kDay);
    // Whole numbers outside the bounds answer `advance_out_of_range`; a wrong type, wrong fields
    // or broken JSON answer `invalid_request`. 1e9 belongs to the second group because the JSON
    // parser reads it as a floating-point number. 18446744073709551615 is 2^64 - 1, which would
    // turn into -1 if it were forced into a signed 64-bit integer. The last two rows are refused
    // for their content type, although the first of them holds a valid body.
    const struct {
        std::string body;
        const char* content_type;
        int status;
        const char* word;
    } cases[] = {
        {R"({"advance_days": -1})", "application/json", 400, "advance_out_of_range"},
        {R"({"advance_seconds": -86400})", "application/json", 400, "advance_out_of_range"},
        {R"({"advance_days": 3661})", "application/json", 400, "advance_out_of_range"},
        {R"({"advance_seconds": )" + most_seconds + "1}", "application/json", 400,
         "advance_out_of_range"},
        {R"({"advance_days": 18446744073709551615})", "application/json", 400,
         "advance_out_of_range"},
        {R"({"advance_days": 1.5})", "application/json", 400, "invalid_request"},
        {R"({"advance_days": 1e9})", "application/json", 400, "invalid_request"},
        {R"({"advance_days": "3"})", "application/json", 400, "invalid_request"},
        {R"({"advance_days": true})", "application/json", 400, "invalid_request"},
        {R"({})", "application/json", 400, "invalid_request"},
        {R"({"advance_days": 1, "advance_seconds": 1})", "application/json", 400,
         "invalid_request"},
        {R"({"advance_days": 1, "reason": "test"})", "application/json", 400, "invalid_request"},
        {R"({"advance_hours": 1})", "application/json", 400, "invalid_request"},
        {R"([{"advance_days": 1}])", "application/json", 400, "invalid_request"},
        {R"({"advance_days": 1)", "application/json", 400, "invalid_request"},
        {"", "application/json", 400, "invalid_request"},
        // A page of another site can post these without asking first.
        {R"({"advance_days": 1})", "text/plain", 415, "unsupported_media_type"},
        {"advance_days=1", "application/x-www-form-urlencoded", 415, "unsupported_media_type"},
    };
    auto client = movable.client();
    for (const auto& c : cases) {
        const auto answer = client.post_raw(kClockPath, c.body, c.content_type);
        EXPECT_EQ(answer.status, c.status) << c.body;
        EXPECT_EQ(answer.json.value("error", ""), c.word) << c.body;
    }
    const std::int64_t real = SystemClock().now();
    // The smallest amount a well-formed body here could add is one day, so a clock less than a day
    // ahead of real time shows that none of them was applied.
    EXPECT_LT(movable.platform().services().clock.now(), real + kDay) << "no refusal moved it";

    // Comes last because it does move the clock, which would upset the check above.
    const auto most = movable.move({{"advance_days", kMostDaysMoved}});
    EXPECT_EQ(most.status, 200) << "the bound itself is taken";
}

TEST(ClockHook, AnswersOnlyCallersOnThisMachine) {
    const struct {
        const char* address;
        int status;
    } cases[] = {
        {"127.0.0.1", 200},         {"127.8.9.10", 200},  {"::1", 200},
        {"::ffff:127.0.0.1", 200},  {"192.0.2.10", 403},  {"10.0.0.1", 403},
        {"::ffff:192.0.2.10", 403}, {"2001:db8::1", 403},
    };
    for (const auto& [address, status] : cases) {
        MovableClock clock;
        int runs = 0;
        httplib::Request request;
        request.remote_addr = address;
        const json body = {{"advance_days", 40}};
        const httplib::Params no_form;
        // The callback stands in for the settling of due work. It must run once on an accepted
        // move and not at all on a refusal.
        const Reply reply = move_clock(Call{request, body, no_form}, clock, [&] { ++runs; });
        EXPECT_EQ(reply.status, status) << address;
        // A move of 40 days is checked against 39, which leaves a day of slack for the time
        // between the two readings. A refused clock stays near real time and falls far short.
        const bool moved = clock.now() >= SystemClock().now() + 39 * kDay;
        EXPECT_EQ(moved, status == 200) << address;
        EXPECT_EQ(runs, status == 200 ? 1 : 0) << address;
        if (status == 403) {
            EXPECT_EQ(reply.body.at("error"), "forbidden") << address;
        }
    }
}

// Only `--movable-clock` makes the hook; the other local hook does not bring it along.
TEST(ClockHook, DoesNotExistOnAPlatformWhoseClockCannotMove) {
    testing::TestPlatform platform;
    testing::PortalClient client(platform);
    const auto answer = client.post_raw(kClockPath, R"({"advance_days": 1})", "application/json");
    EXPECT_EQ(answer.status, 404);
    // An empty array, not an error, shows that the server answers local hooks, so the 404 above
    // concerns the clock path alone.
    EXPECT_EQ(client.mail_to("nobody@example.com"), json::array()) << "the outbox hook is there";
}

}  // namespace
}  // namespace meridel::platform
