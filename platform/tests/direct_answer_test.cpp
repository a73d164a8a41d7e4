// The portal's pages and files are answered on the connection's own thread, without the library
// and a worker. Those answers must go out byte for byte as the library writes them through the
// routes, and every request the portal's route is not the one to answer must still reach the
// library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "envelope/key_ring.hpp"
#include "http/static_site.hpp"
#include "http/web_policy.hpp"
#include "support/bare_server.hpp"

namespace meridel::platform {
namespace {

namespace fs = std::filesystem;
using testing::BareServer;

/// The routes that come before the portal's on the real platform, in miniature: one whose
/// pattern has a capture and one whose last character is optional.
void add_other_routes(Router& router) {
    router.plain_get("/other/([^/]+)", [](const Call&) { return Reply::ok({{"route", "other"}}); });
    router.plain_get("/versions?", [](const Call&) { return Reply::ok({{"route", "versions"}}); });
}

class DirectAnswers : public ::testing::Test {
  protected:
    DirectAnswers() {
        const auto root = web_.path();
        fs::create_directories(root / "assets");
        std::ofstream(root / "index.html") << "<html><script>start()</script>home</html>";
        std::ofstream(root / "shell.html") << "<html>any page</html>";
        std::ofstream(root / "pricing.html") << "<html>pricing</html>";
        std::ofstream(root / "assets" / "entry-1a2b.js") << "console.log('portal');";
        std::ofstream(root / "favicon.svg") << "<svg/>";
        std::ofstream(root / "empty.txt");
        limits_.keep_alive_requests = 3;
    }

    /// Everything as the platform serves it, through the library only.
    [[nodiscard]] BareServer through_the_library() const {
        return BareServer(limits_, [this](GuardedServer& server) {
            install_web_policy(server);
            Router router(server, keys_);
            add_other_routes(router);
            ASSERT_TRUE(serve_portal(router, web_.path()));
        });
    }

    /// Only the direct answers: the library behind them has no route at all, so what they leave
    /// to it is answered 404 without the policy's headers.
    [[nodiscard]] BareServer direct_only() const {
        return BareServer(limits_, [this](GuardedServer& server) {
            httplib::Server elsewhere;
            Router router(elsewhere, keys_);
            add_other_routes(router);
            ASSERT_TRUE(serve_portal(router, web_.path()));
            server.answer_directly(router.direct_get());
        });
    }

    testing::TemporaryFolder web_;
    KeyRing keys_;
    ConnectionLimits limits_;
};

std::string answer_to(const BareServer& server, const std::string& request) {
    auto connection = server.open();
    if (!connection || !connection->send(request) || connection->read_answer() == 0) return {};
    return connection->last_answer();
}

TEST_F(DirectAnswers, AreTheLibrarysAnswersForThePortalAndLeaveTheRestToIt) {
    const auto library = through_the_library();
    const auto direct = direct_only();
    struct Case {
        const char* what;
        std::string request;
        bool direct;
    };
    const auto get = [](const std::string& target, const std::string& fields = "") {
        return "GET " + target + " HTTP/1.1\r\nHost: a\r\n" + fields + "\r\n";
    };
    const Case cases[] = {
        {"the home page", get("/"), true},
        {"the home page by name", get("/index.html"), true},
        {"a page rendered ahead", get("/pricing"), true},
        {"any other page", get("/products/bundle.hcm"), true},
        {"a hashed asset", get("/assets/entry-1a2b.js"), true},
        {"a file with a query", get("/favicon.svg?v=2&x"), true},
        {"an empty file", get("/empty.txt"), true},
        {"a missing file", get("/assets/missing.js"), true},
        {"a service path no route takes", get("/api/nothing"), true},
        {"a dot segment", get("/assets/../index.html"), true},
        {"a file the peer holds", get("/favicon.svg", "If-None-Match: *\r\n"), true},
        {"a page the peer holds", get("/", "If-Modified-Since: Fri, 01 Jan 2100 00:00:00 GMT\r\n"),
         true},
        {"the app's origin", get("/favicon.svg", "Origin: meridel://localhost\r\n"), true},
        {"a peer that closes", get("/", "Connection: close\r\n"), true},
        {"another route", get("/other/thing"), false},
        {"another route without its optional letter", get("/version"), false},
        {"an escaped path", get("/%69ndex.html"), false},
        {"a byte range", get("/favicon.svg", "Range: bytes=0-1\r\n"), false},
        {"HTTP/1.0", "GET / HTTP/1.0\r\n\r\n", false},
        {"a body", "GET / HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\n\r\nhi", false},
        {"another method", "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n", false},
    };
    for (const auto& c : cases) {
        const auto expected = answer_to(library, c.request);
        const auto answered = answer_to(direct, c.request);
        ASSERT_FALSE(expected.empty()) << c.what;
        if (c.direct) {
            EXPECT_EQ(answered, expected) << c.what;
        } else {
            EXPECT_TRUE(answered.starts_with("HTTP/1.1 404 Not Found\r\n")) << c.what;
            EXPECT_EQ(answered.find("X-Frame-Options"), std::string::npos) << c.what;
        }
    }
}

// A kept-alive connection's last answer says it closes, whoever writes it.
TEST_F(DirectAnswers, CloseTheConnectionAfterItsLastRequestAsTheLibraryDoes) {
    const auto library = through_the_library();
    const auto direct = direct_only();
    auto through_library = library.open();
    auto answered_directly = direct.open();
    ASSERT_TRUE(through_library && answered_directly);
    for (std::size_t i = 1; i <= limits_.keep_alive_requests; ++i) {
        const std::string request = "GET /pricing HTTP/1.1\r\nHost: a\r\n\r\n";
        ASSERT_TRUE(through_library->send(request) && answered_directly->send(request));
        ASSERT_EQ(through_library->read_answer(), 200) << i;
        ASSERT_EQ(answered_directly->read_answer(), 200) << i;
        EXPECT_EQ(answered_directly->last_answer(), through_library->last_answer()) << i;
    }
    EXPECT_NE(through_library->last_answer().find("Connection: close\r\n"), std::string::npos);
}

}  // namespace
}  // namespace meridel::platform
