/*
 * Checks what HTTP clients see of the database's state: a healthy platform answers its health
 * route, and a service route turns a lost database into a 503. The `LostDatabase` fixture runs a
 * real server with a probe route that throws while the `lost` flag is set, and the test flips that
 * flag between two requests.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "db/unavailable.hpp"
#include "http/router.hpp"
#include "http/web_policy.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

TEST(Health, ANodeThatReachesItsDatabaseAnswersOkAndNothingCachesIt) {
    testing::TestPlatform platform;
    testing::PortalClient client{platform};
    const auto health = client.get("/health");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.json, nlohmann::json({{"status", "ok"}}));
    const auto cache = health.headers.find("Cache-Control");
    // Asserted, because the next line reads through the iterator.
    ASSERT_NE(cache, health.headers.end());
    EXPECT_EQ(cache->second, "no-store");
}

/// A service route behind the real Router and web policy whose database can be taken away and
/// given back while the server runs.
class LostDatabase : public ::testing::Test {
  protected:
    // The policy and the route are in place before the server accepts requests, and `port` is set
    // before the thread starts. The wait at the end makes sure that requests and `stop` meet a
    // running server.
    void SetUp() override {
        install_web_policy(server);
        Router router(server, keys);
        router.plain_get("/api/zeruzo/api/v1/probe", [this](const Call&) {
            if (lost) throw DatabaseUnavailable("connection refused");
            return Reply::ok({{"served", true}});
        });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        // `listen_after_bind` returns once the server is stopped, so joining first would hang.
        server.stop();
        serving.join();
    }

    httplib::Server server;
    KeyRing keys;
    // Atomic because the test thread writes it while a server thread reads it.
    std::atomic<bool> lost = false;
    int port = 0;
    std::thread serving;
};

TEST_F(LostDatabase, ServiceCallsAnswer503WithTheUsualShapeThenServeAgainWithoutARestart) {
    httplib::Client client("127.0.0.1", port);
    lost = true;
    const auto refused = client.Get("/api/zeruzo/api/v1/probe");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503);
    EXPECT_EQ(refused->body, R"({"error":"service_unavailable"})");
    EXPECT_EQ(refused->get_header_value("Retry-After"), "5");
    EXPECT_EQ(refused->get_header_value("Cache-Control"), "no-store");
    EXPECT_EQ(refused->body.find("refused"), std::string::npos) << "nothing of the failure";

    lost = false;
    const auto served = client.Get("/api/zeruzo/api/v1/probe");
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
    EXPECT_EQ(served->body, R"({"served":true})");
}

}  // namespace
}  // namespace meridel::platform
