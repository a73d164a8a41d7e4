/*
 * Starts a platform that listens on a loopback port but is configured with another public origin,
 * then checks over TLS that the issuer and the accepted sign-in callback follow the configured
 * origin and not the bound port. The fixture serves on a thread of its own while the test's
 * browser asks from the main thread. TearDown has to stop the platform before it joins that
 * thread, as the join waits for listen() to return.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "app/platform.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

constexpr const char* kBalancer = "https://127.0.0.1:9443";

/// A node behind a balancer: it listens on a port of its own but names the balancer's origin.
class PublicOrigin : public ::testing::Test {
  protected:
    void SetUp() override {
        auto data = open_data_folder(folder.path() / "data");
        ASSERT_TRUE(data);
        // Read before the data is moved into Platform::start below, after which it must not be
        // used.
        certificate = data->folder.tls_certificate();
        auto started = Platform::start(
            std::move(data).value(),
            PlatformConfig{
                "127.0.0.1", 0, kBalancer, std::nullopt, nullptr, {}, false, std::nullopt, false},
            clock);
        ASSERT_TRUE(started);
        platform = std::move(started).value();
        serving = std::thread([this] { platform->listen(); });
        browser = std::make_unique<httplib::SSLClient>("127.0.0.1", platform->port());
        testing::as_browser(*browser, certificate);
    }
    void TearDown() override {
        // An assertion that fails in SetUp leaves no platform and no thread, and joining a thread
        // that was never started throws.
        if (!platform) return;
        platform->stop();
        serving.join();
    }

    /// The status of the sign-in page asked for with `redirect_uri`.
    int authorize(const std::string& redirect_uri) {
        // An S256 challenge is an unpadded base64url SHA-256, which is 43 characters long; with
        // the other parameters fixed, the status depends on redirect_uri.
        const auto page = browser->Get("/daravev/authorize",
                                       httplib::Params{{"client_id", "meridel-portal-web"},
                                                       {"redirect_uri", redirect_uri},
                                                       {"response_type", "code"},
                                                       {"scope", "openid"},
                                                       {"state", "s"},
                                                       {"code_challenge", std::string(43, 'a')},
                                                       {"code_challenge_method", "S256"}},
                                       {});
        // 0 is no HTTP status, so a request without an answer cannot pass for an expected 200.
        return page ? page->status : 0;
    }

    // Members are destroyed in reverse order, so the folder and the clock outlive the platform
    // that uses them.
    testing::TemporaryFolder folder;
    const ManualClock clock{1'750'000'000};
    std::filesystem::path certificate;
    std::unique_ptr<Platform> platform;
    std::thread serving;
    std::unique_ptr<httplib::SSLClient> browser;
};

TEST_F(PublicOrigin, TheIssuerAndTheCallbackAreTheBalancersWhicheverNodeAnswers) {
    EXPECT_EQ(platform->web_origin(), kBalancer);
    const auto discovery = browser->Get("/daravev/.well-known/openid-configuration");
    ASSERT_TRUE(discovery);
    EXPECT_EQ(nlohmann::json::parse(discovery->body).at("issuer"),
              std::string(kBalancer) + "/daravev");

    EXPECT_EQ(authorize(std::string(kBalancer) + "/auth/callback"), 200);
    const std::string own = "https://127.0.0.1:" + std::to_string(platform->port());
    EXPECT_NE(authorize(own + "/auth/callback"), 200) << "the node's own address is no client's";
}

}  // namespace
}  // namespace meridel::platform
