/*
 * Runs the platform as two nodes over one PostgreSQL database with a balancer in front, and checks
 * that what one node begins or records holds on the other. The tests act through HTTPS clients
 * aimed at one node's port or at the balancer's, and most then read the tables by SQL to see what
 * was really written. The first fixture shares one cluster among its tests, so their customers and
 * counted rows must stay apart. The second builds a cluster per test, and the last test starts two
 * clusters in turn on one database folder. Where a cluster cannot run, the tests are skipped with
 * the reason.
 */
#include "cluster/cluster.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <latch>
#include <memory>
#include <regex>
#include <thread>
#include <vector>

#include "http/router.hpp"
#include "identity/totp.hpp"
#include "services/throttle.hpp"

namespace meridel::platform {
namespace {

using nlohmann::json;
using testing::Cluster;
using testing::Customer;
using testing::kCustomerPassword;
using testing::PortalClient;

const std::string kLogin = "/api/zeruzo/api/v1/auth/login";
const std::string kCheckout = "/api/zizovirured/api/v1/billing/checkout";
// Ends in an open query parameter: callers append the party id.
const std::string kMe = "/api/zizovirured/api/v1/me?party_id=";
const std::string kCards = "/api/zizovirured/api/v1/billing/payment-methods";
const std::string kMfaSetup = "/api/zeruzo/api/v1/me/mfa/setup";
const std::string kMfaVerify = "/api/zeruzo/api/v1/me/mfa/verify";
// A code verifier and its S256 challenge, computed with openssl dgst -sha256 and base64url.
constexpr const char* kVerifier = "dBjftJeZ4CVP-mJ92K1cX0eEh6s8iF1RQkMaVcQ7BXk";
// Goes out with the authorize request, while the verifier is held back until the token request;
// the two constants must change together or the code exchange fails.
constexpr const char* kChallenge = "R2SaD2zGIG09PW12_dtCn17EQtg6kNKIJDkJC6zmDjI";

json order(const Customer& who, const std::string& product) {
    return testing::card_order(who, product, 2);
}

// Reads the leading integer of a query's output and ignores what follows it, so "5" and a line
// break gives 5. Output without a number makes std::stoll throw, which fails the test rather than
// passing as zero.
std::int64_t number(const std::string& rows) { return std::stoll(rows); }

// One cluster serves the whole suite, because starting one per test would be slow and these tests
// leave it running. Rows therefore pile up from test to test: a new test needs its own sign-up
// name and should count rows by party or code, not over a whole table.
class TwoNodes : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // An empty string means the cluster can run. Otherwise it holds the reason, no cluster is
        // built, and SetUp skips every test of the suite before its body could reach the null
        // pointer.
        missing_ = testing::cluster_missing();
        if (missing_.empty()) cluster_ = std::make_unique<Cluster>(2);
    }
    // Ends the cluster with the suite instead of leaving it to the destruction of statics at
    // process exit.
    static void TearDownTestSuite() { cluster_.reset(); }
    void SetUp() override {
        if (!missing_.empty()) GTEST_SKIP() << missing_;
    }

    // Valid only while missing_ is empty, since it dereferences the pointer unchecked.
    static Cluster& cluster() { return *cluster_; }
    // Nodes are counted from 1. Without a customer the client carries no session cookie, which is
    // how a test plays a browser that has not signed in.
    static std::unique_ptr<PortalClient> client(int node, const Customer* who = nullptr) {
        auto client = std::make_unique<PortalClient>(cluster().node_port(node), cluster().data());
        if (who) client->set_session_cookie(who->cookie);
        return client;
    }

    /// The portal's address on the provider: where its sign-ins come back to.
    static std::string callback() {
        // Uses the balancer's port whichever node is addressed. The authorize and token requests
        // must name the same redirect address, so both take it from here.
        return "https://127.0.0.1:" + std::to_string(cluster().port()) + "/auth/callback";
    }
    /// A browser talking to node `node`'s sign-in pages.
    static std::unique_ptr<httplib::SSLClient> provider(int node) {
        auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", cluster().node_port(node));
        testing::as_browser(*client, cluster().data().tls_certificate());
        return client;
    }
    /// Opens the portal's sign-in on node `node`; the pending request's id, empty on a failure.
    static std::string open_sign_in(int node) {
        // The state is a fixed value because no test reads it back. The challenge binds the code
        // issued later to whoever can show the matching verifier.
        const httplib::Params authorize{{"client_id", "meridel-portal-web"},
                                        {"redirect_uri", callback()},
                                        {"response_type", "code"},
                                        {"scope", "openid profile email meridel.all"},
                                        {"state", "s"},
                                        {"code_challenge", kChallenge},
                                        {"code_challenge_method", "S256"}};
        const auto page = provider(node)->Get("/daravev/authorize", authorize, {});
        std::smatch request;
        // The pending request's id sits in a form field of the sign-in page. The pattern expects
        // the name attribute directly before the value, so a change in the page's markup makes
        // this return empty.
        if (!page || page->status != 200 ||
            !std::regex_search(page->body, request,
                               std::regex("name=\"request\" value=\"([^\"]+)\""))) {
            return {};
        }
        // The match points into the page's body, so the id is copied into a string of its own
        // before the page is destroyed.
        return request[1];
    }

    static inline std::string missing_;
    static inline std::unique_ptr<Cluster> cluster_;
};

TEST_F(TwoNodes, ASessionMadeOnOneNodeIsHonouredOnTheOtherAndThroughTheBalancer) {
    // Both node ports go into the sign-up here, where most other tests pass the same port twice.
    const auto who = testing::sign_up(cluster().node_port(1), cluster().node_port(2),
                                      cluster().data(), "session-travels");
    // The same cookie is shown to node 1, node 2 and the balancer, each time from a new client, so
    // nothing but the cookie can carry the session.
    for (const int port : {cluster().node_port(1), cluster().node_port(2), cluster().port()}) {
        PortalClient browser(port, cluster().data());
        browser.set_session_cookie(who.cookie);
        const auto profile = browser.get(kMe + who.party_id);
        EXPECT_EQ(profile.status, 200) << port;
        // A missing field reads as an empty string and fails the comparison instead of throwing.
        EXPECT_EQ(profile.json.value("tenant_id", ""), who.tenant_id) << port;
    }
}

TEST_F(TwoNodes, TheLastUseOfACouponRacedFromBothNodesGivesExactlyOneOrder) {
    const auto one = testing::sign_up(cluster().node_port(1), cluster().node_port(1),
                                      cluster().data(), "racer-one");
    const auto two = testing::sign_up(cluster().node_port(2), cluster().node_port(2),
                                      cluster().data(), "racer-two");
    // One use allowed and none taken: max_uses is 1 and uses_count 0, so the two orders compete
    // for a single use.
    cluster().sql(
        "INSERT INTO coupons (code, description, discount_kind, discount_value, start_date, "
        "end_date, min_subtotal, max_uses, uses_count, active) VALUES ('LASTONE', 'Last one', "
        "'amount', 10, NULL, NULL, 0, 1, 0, 1)");
    // Each thread writes its own slot and the slots are read after both joins, so no lock is
    // needed.
    json answers[2];
    // Holds both threads until each has built its client and body, so that the two checkouts leave
    // as close together as possible.
    std::latch start(2);
    auto place = [&](const Customer& who, int node, json& answer) {
        auto browser = client(node, &who);
        auto body = order(who, "zorvmail");
        body["coupon_code"] = "LASTONE";
        start.arrive_and_wait();
        answer = browser->sealed_post(kCheckout, body).json;
    };
    std::thread first([&] { place(one, 1, answers[0]); });
    std::thread second([&] { place(two, 2, answers[1]); });
    first.join();
    second.join();

    // Adds up the orders without an error: 1 + 0 is the wanted result, 2 would mean the coupon was
    // used twice, 0 that both buyers were turned away.
    EXPECT_EQ(!answers[0].contains("error") + !answers[1].contains("error"), 1)
        << answers[0] << answers[1];
    // If neither answer has an error this picks the second, and the check below then fails on an
    // empty error.
    const auto& lost = answers[0].contains("error") ? answers[0] : answers[1];
    EXPECT_EQ(lost.value("error", ""), "coupon_exhausted");
    // The answers alone do not prove the outcome: the stored count must be 1 as well, and the
    // refused buyer must have left no order behind.
    EXPECT_EQ(number(cluster().sql("SELECT uses_count FROM coupons WHERE code = 'LASTONE'")), 1);
    EXPECT_EQ(number(cluster().sql("SELECT COUNT(*) FROM orders WHERE party_id IN ('" +
                                   one.party_id + "', '" + two.party_id + "')")),
              1);
}

TEST_F(TwoNodes, FiveWrongPasswordsSpreadOverBothNodesCountAsFive) {
    const auto who = testing::sign_up(cluster().node_port(1), cluster().node_port(1),
                                      cluster().data(), "five-guesses");
    // The nodes take turns as 1, 2, 1, 2, 1, so they see three and two guesses. The fifth must
    // still be answered as a wrong password, not as a throttled one.
    for (int guess = 0; guess < 5; ++guess) {
        // A browser the platform never saw each time, so no device cookie exempts a guess.
        auto browser = client(1 + guess % 2);
        const auto answer =
            browser->sealed_post(kLogin, {{"email", who.email}, {"password", "Wrong-guess-1"}});
        EXPECT_EQ(answer.json.value("error", ""), "invalid_credentials") << guess;
    }
    // SUM over no rows is NULL, which COALESCE turns into a 0 that can be parsed. The query does
    // not filter by account; it holds because no other test body in this suite sends a wrong
    // password, and one that did would be added to the sum.
    EXPECT_EQ(number(cluster().sql("SELECT COALESCE(SUM(failures), 0) FROM guess_counts WHERE "
                                   "kind = 'password-account'")),
              5);
}

TEST_F(TwoNodes, ASingleSignOnStartedOnOneNodeFinishesOnTheOther) {
    const auto who = testing::sign_up(cluster().node_port(2), cluster().node_port(2),
                                      cluster().data(), "single-sign-on");
    // The sign-in opens on node 1, takes the password on node 2 and redeems its code on node 1. It
    // can succeed only if the pending request and the issued code are both known beyond the node
    // that made them.
    const auto request = open_sign_in(1);
    ASSERT_FALSE(request.empty());
    const auto signed_in =
        provider(2)->Post("/daravev/authorize", httplib::Params{{"request", request},
                                                                {"email", who.email},
                                                                {"password", kCustomerPassword}});
    ASSERT_TRUE(signed_in);
    // Success is a redirect, whose Location carries the code; a page with status 200 would mean
    // that the sign-in did not go through.
    ASSERT_EQ(signed_in->status, 302) << signed_in->body;
    std::smatch code;
    // Kept in a variable because the match below points into it and is still read when the token
    // request is built.
    const auto location = signed_in->get_header_value("Location");
    // Matches the parameter after ? or & only, so another parameter whose name merely ends in
    // "code" is not taken for it.
    ASSERT_TRUE(std::regex_search(location, code, std::regex("[?&]code=([^&]+)"))) << location;

    // The redirect address and client id repeat those of the authorize request, and the verifier
    // answers its challenge.
    const auto tokens =
        provider(1)->Post("/daravev/token", httplib::Params{{"grant_type", "authorization_code"},
                                                            {"code", code[1]},
                                                            {"redirect_uri", callback()},
                                                            {"client_id", "meridel-portal-web"},
                                                            {"code_verifier", kVerifier}});
    ASSERT_TRUE(tokens);
    EXPECT_EQ(tokens->status, 200) << tokens->body;
    EXPECT_TRUE(json::parse(tokens->body).contains("id_token"));
}

// Each node checking codes against a count of its own would give a guesser the limit once per
// node; the count is the account's, wherever the sign-in started and wherever each code lands.
TEST_F(TwoNodes, SecondFactorCodesGuessedOverBothNodesCountAgainstOneLimit) {
    const auto who = testing::sign_up(cluster().node_port(1), cluster().node_port(1),
                                      cluster().data(), "code-guesses");
    // Enrolment crosses the nodes too: node 1 hands out the secret and node 2 accepts the first
    // code made from it.
    const auto secret = client(1, &who)->sealed_post(kMfaSetup, {{"party_id", who.party_id}});
    ASSERT_TRUE(secret.json.contains("secret")) << secret.raw;
    const std::string secret_text = secret.json.at("secret");
    const auto key = identity::base32_decode(secret_text);
    ASSERT_TRUE(key);
    // A function rather than a value, because a code is good for a short time and must be computed
    // from the clock at the moment it is used.
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const auto enrolled =
        client(2, &who)->sealed_post(kMfaVerify, {{"party_id", who.party_id},
                                                  {"secret", secret.json.at("secret")},
                                                  {"code", identity::totp_code(*key, now())}});
    ASSERT_EQ(enrolled.json, json({{"ok", true}})) << enrolled.raw;

    // Taken from the throttle's own setting, so the test follows when the limit changes.
    const int limit = GuessThrottle::kCodePerParty.free_failures;
    int checked = 0;
    std::string last_page;
    // Every round sends one wrong code to each node, twice the limit in all. With a limit of 5
    // that is ten codes, of which five may be checked; nodes counting separately would see five
    // each and check all ten.
    for (int attempt = 0; attempt < limit; ++attempt) {
        // Started on one node, the password given on the other, the wrong codes on both.
        const auto request = open_sign_in(1 + attempt % 2);
        ASSERT_FALSE(request.empty()) << attempt;
        // The node opposite to the one that opened the sign-in: round 0 opens on 1 and gives the
        // password to 2, round 1 the other way round.
        provider(2 - attempt % 2)
            ->Post("/daravev/authorize", httplib::Params{{"request", request},
                                                         {"email", who.email},
                                                         {"password", kCustomerPassword}});
        for (const int node : {1, 2}) {
            const auto page = provider(node)->Post(
                "/daravev/authorize", httplib::Params{{"request", request}, {"code", "000000"}});
            ASSERT_TRUE(page) << attempt;
            last_page = page->body;
            // This text marks a code that was really compared. Once the limit is reached the page
            // says something else, so refused codes are not counted here.
            if (last_page.find("That code is not valid") != std::string::npos) ++checked;
        }
    }
    EXPECT_EQ(checked, limit);
    EXPECT_NE(last_page.find("Too many attempts"), std::string::npos) << last_page;
    // The stored count stops at the limit: codes refused unchecked add nothing to it. The row is
    // keyed by the party id, which keeps other customers out.
    EXPECT_EQ(number(cluster().sql("SELECT failures FROM guess_counts WHERE kind = 'code-party' "
                                   "AND subject = '" +
                                   who.party_id + "'")),
              limit);

    // While the account waits, the right code is not checked on either node.
    for (const int node : {1, 2}) {
        const auto request = open_sign_in(node);
        provider(node)->Post(
            "/daravev/authorize",
            httplib::Params{
                {"request", request}, {"email", who.email}, {"password", kCustomerPassword}});
        // Computed after the password step, so that the code is current when it is sent and a
        // refusal cannot be blamed on its age.
        const std::string right = identity::totp_code(*key, now());
        const auto refused = provider(node)->Post(
            "/daravev/authorize", httplib::Params{{"request", request}, {"code", right}});
        ASSERT_TRUE(refused) << node;
        // A completed sign-in would redirect with a Location header, so its absence shows that
        // even the right code did not get through.
        EXPECT_FALSE(refused->has_header("Location")) << node;
    }
}

/// Faults change the cluster, so each test has one of its own.
class TwoNodeFaults : public ::testing::Test {
  protected:
    // A fixture object lives for one test, so each test starts a cluster here and ends it when the
    // object is destroyed. On a skip the pointer stays null and the body does not run.
    void SetUp() override {
        const auto missing = testing::cluster_missing();
        if (!missing.empty()) GTEST_SKIP() << missing;
        cluster = std::make_unique<Cluster>(2);
    }
    [[nodiscard]] std::unique_ptr<PortalClient> client_of(int node, const Customer& who) const {
        auto client = std::make_unique<PortalClient>(cluster->node_port(node), cluster->data());
        client->set_session_cookie(who.cookie);
        return client;
    }
    std::unique_ptr<Cluster> cluster;
};

TEST_F(TwoNodeFaults, AKilledNodeLosesNoAcknowledgedOrderAndTheOtherKeepsServing) {
    constexpr int kBuyers = 6;
    std::vector<Customer> buyers;
    for (int i = 0; i < kBuyers; ++i) {
        // Buyers alternate between the nodes, three on each, and all sign up before the kill so
        // that their sessions exist when it comes.
        buyers.push_back(testing::sign_up(cluster->node_port(1 + i % 2),
                                          cluster->node_port(1 + i % 2), cluster->data(),
                                          "burst-" + std::to_string(i)));
    }
    // Each buyer orders product after product through the balancer until the node is gone.
    const std::vector<std::string> products{"zorvmail", "zorvconnect", "zorvhealth", "zorvbank"};
    std::atomic<int> acknowledged = 0;
    // Tells that all six threads are running, not that an order is under way. The checks below
    // hold wherever in the burst the kill lands.
    std::latch started(kBuyers);
    std::vector<std::thread> burst;
    for (const auto& who : buyers) {
        // The customer is copied; the rest is used by reference, which is sound because the
        // threads are joined before those locals go. Put no ASSERT between here and the joins:
        // returning with a joinable thread ends the whole process.
        burst.emplace_back([&, who] {
            started.count_down();
            for (const auto& product : products) {
                // An exception that left a thread's function would also end the process, so the
                // try sits inside the loop and the next product is still ordered.
                try {
                    // A new client per order, so a connection cut by the kill does not spoil the
                    // next one.
                    PortalClient browser(cluster->port(), cluster->data());
                    browser.set_session_cookie(who.cookie);
                    const auto answer = browser.sealed_post(kCheckout, order(who, product));
                    if (answer.status == 200 && !answer.json.contains("error")) ++acknowledged;
                } catch (const std::exception&) {
                    // A connection cut by the kill: not acknowledged, and the buyer goes on.
                }
            }
        });
    }
    started.wait();
    cluster->kill_node(1);
    for (auto& thread : burst) thread.join();

    // At least, not equal: an order may be committed and its answer lost with the node. Fewer rows
    // than acknowledgements would mean that a confirmed order vanished. The whole table can be
    // counted because the cluster is this test's own.
    EXPECT_GE(number(cluster->sql("SELECT COUNT(*) FROM orders")), acknowledged.load());
    PortalClient survivor(cluster->node_port(2), cluster->data());
    // The first buyer signed up on node 1, the one now dead, so this also shows that a session
    // outlives the node it was made on.
    survivor.set_session_cookie(buyers[0].cookie);
    EXPECT_EQ(survivor.get(kMe + buyers[0].party_id).status, 200);
    PortalClient balanced(cluster->port(), cluster->data());
    balanced.set_session_cookie(buyers[1].cookie);
    EXPECT_EQ(balanced.get(kMe + buyers[1].party_id).status, 200);
}

TEST_F(TwoNodeFaults, WhileTheDatabaseIsDownNodesAnswer503AndAfterwardsServeWithoutARestart) {
    // Signs up before the database stops, since the requests below need a session.
    const auto who = testing::sign_up(cluster->node_port(1), cluster->node_port(2), cluster->data(),
                                      "database-down");
    cluster->stop_database();
    for (const int node : {1, 2}) {
        auto browser = client_of(node, who);
        const auto refused = browser->sealed_post(kCheckout, order(who, "zorvmail"));
        EXPECT_EQ(refused.status, 503) << node;
        EXPECT_EQ(refused.raw, R"({"error":"service_unavailable"})") << node;
        const auto retry = refused.headers.find("Retry-After");
        // Must stop the test when the header is missing, because the next line reads through the
        // iterator.
        ASSERT_NE(retry, refused.headers.end()) << node;
        EXPECT_EQ(retry->second, std::to_string(kDatabaseRetryAfterSeconds)) << node;
        // The health answer follows the database, which is what lets the loop further down use it
        // as the sign of recovery.
        EXPECT_EQ(browser->get("/health").status, 503) << node;
    }
    cluster->start_database();

    // The nodes notice by themselves; a person would retry for a while.
    for (const int node : {1, 2}) {
        auto browser = client_of(node, who);
        int status = 0;
        // At most 300 pauses of 200 ms, about a minute per node besides the requests themselves.
        for (int attempt = 0; attempt < 300 && status != 200; ++attempt) {
            status = browser->get("/health").status;
            if (status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        ASSERT_EQ(status, 200) << node;
        // A different product on each node, so the second order does not repeat the first. With
        // the two refused checkouts leaving nothing, exactly two orders must exist.
        const auto placed =
            browser->sealed_post(kCheckout, order(who, node == 1 ? "zorvmail" : "zorvbank"));
        EXPECT_FALSE(placed.json.contains("error")) << placed.raw;
    }
    // No order without its grants: nothing half-written while the database went away.
    EXPECT_EQ(
        number(cluster->sql("SELECT COUNT(*) FROM orders WHERE party_id = '" + who.party_id + "'")),
        2);
    EXPECT_EQ(number(cluster->sql("SELECT COUNT(*) FROM orders o WHERE NOT EXISTS (SELECT 1 "
                                  "FROM grants g WHERE g.order_id = o.id)")),
              0);
}

// Both nodes start their billing run as they come up. Grants that fell due while the platform
// was stopped are renewed by one node alone: each is charged and receipted once, and one node's
// line reports every renewal (nodes that shared the run would split it between their lines).
TEST(TwoNodesStarting, SettleWhatFellDueWhileStoppedOnceBetweenThem) {
    const auto missing = testing::cluster_missing();
    if (!missing.empty()) GTEST_SKIP() << missing;
    // Declared before both clusters and so removed after them: it carries the database from the
    // first to the second.
    const testing::TemporaryFolder kept;
    // The database server runs as a user of its own, which must be able to reach its folder.
    std::filesystem::permissions(kept.path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    const auto postgres = kept.path() / "postgres";
    const std::vector<std::string> products{"zorvmail", "zorvconnect", "zorvhealth", "zorvbank"};
    std::vector<Customer> buyers;
    {
        // The inner block ends this cluster before the next one starts on the same folder. A
        // single node is enough to prepare the data.
        Cluster before(1, postgres);
        const int node = before.node_port(1);
        for (int i = 0; i < 3; ++i) {
            buyers.push_back(
                testing::sign_up(node, node, before.data(), "due-" + std::to_string(i)));
            PortalClient browser(node, before.data());
            browser.set_session_cookie(buyers.back().cookie);
            for (const auto& product : products) {
                const auto placed = browser.sealed_post(kCheckout, order(buyers.back(), product));
                ASSERT_FALSE(placed.json.contains("error")) << placed.raw;
            }
            // A card far from expiry is put on file for every buyer before the platform stops, so
            // that the renewals do not meet an expired one.
            const auto card = browser.sealed_post(kCards, {{"party_id", buyers.back().party_id},
                                                           {"tenant_id", buyers.back().tenant_id},
                                                           {"brand", "mastercard"},
                                                           {"last4", "5100"},
                                                           {"expiry_month", 12},
                                                           {"expiry_year", 2099},
                                                           {"cardholder_name", "Wile Coyote"}});
            ASSERT_FALSE(card.json.contains("error")) << card.raw;
        }
        // Bought three months and a day ago and never renewed: three terms fell due.
        before.sql(
            "UPDATE grants SET start_date = to_char(CURRENT_DATE - INTERVAL '3 months 1 day', "
            "'YYYY-MM-DD'), end_date = to_char(CURRENT_DATE - INTERVAL '2 months 1 day', "
            "'YYYY-MM-DD')");
    }
    // 3 buyers with 4 products make 12 grants, and three terms each make 36 renewals.
    const auto grants = static_cast<std::int64_t>(buyers.size() * products.size());
    const auto due = 3 * grants;

    Cluster cluster(2, postgres);
    const auto renewals = [&] {
        return number(cluster.sql("SELECT COUNT(*) FROM orders WHERE renewal_of IS NOT NULL"));
    };
    // The lines in which the nodes report renewals; a run reports once its work is committed.
    const auto reports = [&] {
        // The pattern would match "0 renewed" as well, so expecting a single line also means that
        // the node which renewed nothing prints none.
        const std::regex line("node\\d: meridel-platform: billing cycle: \\d+ renewed");
        // A named copy, because the iterators refer to the text and the pattern while they run.
        const auto output = cluster.output();
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(output.begin(), output.end(), line);
             it != std::sregex_iterator(); ++it) {
            found.push_back((*it)[0]);
        }
        return found;
    };
    // Waits up to 600 pauses of 200 ms, about two minutes, for the first report.
    for (int attempt = 0; attempt < 600 && reports().empty(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_EQ(reports().size(), 1U) << cluster.output();
    // The leading ": " pins the whole number, so 136 would not pass for 36.
    EXPECT_NE(reports()[0].find(": " + std::to_string(due) + " renewed"), std::string::npos)
        << reports()[0];
    EXPECT_EQ(renewals(), due);
    // The first term plus three renewals makes 4, on every grant.
    EXPECT_EQ(number(cluster.sql("SELECT COUNT(*) FROM grants WHERE terms = 4")), grants);
    EXPECT_EQ(number(cluster.sql("SELECT COUNT(*) FROM outbox WHERE subject LIKE 'Renewal "
                                 "receipt%'")),
              due);
}

}  // namespace
}  // namespace meridel::platform
