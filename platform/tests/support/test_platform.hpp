#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "app/platform.hpp"
#include "core/clock.hpp"
#include "crypto/rsa_key.hpp"
#include "support/test_database.hpp"

namespace meridel::platform::testing {

/// A folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

/// An answer as the portal would see it: sealed answers opened with the request's content key.
struct Answer {
    int status = 0;
    std::string content_type;
    std::string raw;
    nlohmann::json json;
    httplib::Headers headers;
};

/// The real platform (real HTTPS server, a fresh data folder and a fresh database of the given
/// backend) on a free loopback port, with a clock the test moves. Its periodic work runs only when
/// the test calls `platform().run_periodic_work()`.
class TestPlatform {
  public:
    explicit TestPlatform(Storage storage = Storage::sqlite);
    /// With the connection limits a test needs (patience for connections it holds open).
    explicit TestPlatform(const ConnectionLimits& limits, Storage storage = Storage::sqlite);
    ~TestPlatform();

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] ManualClock& clock() { return clock_; }
    [[nodiscard]] Platform& platform() { return *platform_; }
    [[nodiscard]] const DataFolder& data() const { return data_; }
    /// Where the platform's tables are, for a second connection of the test's own.
    [[nodiscard]] const DatabaseLocation& database_location() const { return database_.location(); }
    /// The portal build the platform serves; its files are read on each request.
    [[nodiscard]] std::filesystem::path web_root() const { return folder_.path() / "web"; }
    /// The desktop files folder (installers, signed update packages); read on each request.
    [[nodiscard]] std::filesystem::path desktop_files() const { return folder_.path() / "desktop"; }
    /// Rows in `table` (a fixed table name from the test, never outside input).
    [[nodiscard]] std::int64_t count(const std::string& table);

  private:
    TemporaryFolder folder_;
    TestDatabase database_;
    ManualClock clock_;
    DataFolder data_;
    std::unique_ptr<Platform> platform_;
    int port_ = 0;
    std::thread server_;
};

/// Sets `client` up as a browser of the platform: trusting exactly its certificate, and waiting for
/// an answer as long as a person would (hashing a password under the sanitizers on a busy machine
/// can outlast the library's five seconds).
void as_browser(httplib::SSLClient& client, const std::filesystem::path& certificate);

/// A client that speaks to the platform like the portal: seals request bodies, opens sealed
/// answers and keeps the session cookie it is given.
class PortalClient {
  public:
    explicit PortalClient(const TestPlatform& platform);
    /// A platform on `port` whose keys and certificate are in `data`.
    PortalClient(int port, const DataFolder& data);

    Answer sealed_post(const std::string& path, const nlohmann::json& body,
                       const httplib::Headers& extra = {}, const std::string& method = "POST");
    Answer sealed_get(const std::string& path, const httplib::Headers& extra = {});
    Answer get(const std::string& path, const httplib::Headers& extra = {});
    /// Sends `body` as it is, with `content_type`.
    Answer post_raw(const std::string& path, const std::string& body,
                    const std::string& content_type, const httplib::Headers& extra = {});
    Answer options(const std::string& path, const httplib::Headers& headers);

    /// The mail the outbox holds for `address`, oldest first, as the outbox endpoint lists it.
    nlohmann::json mail_to(const std::string& address);
    /// The latest six-digit code mailed to `address`, read from the outbox endpoint.
    std::string latest_code(const std::string& address);

    [[nodiscard]] const std::string& session_cookie() const { return cookie_; }
    void set_session_cookie(std::string cookie) { cookie_ = std::move(cookie); }

  private:
    Answer finish(const httplib::Result& result,
                  const std::optional<std::vector<std::uint8_t>>& key);

    httplib::SSLClient client_;
    RsaKey public_key_;
    std::string cookie_;
};

/// Makes the console's operator (if missing) and signs it in: the admin token that console reads
/// send in their admin header.
std::string operator_token(TestPlatform& platform);

/// Seals `body` as the portal does, under `key` and `kid`; returns the text and the content key.
std::pair<std::string, std::vector<std::uint8_t>> seal_request(const RsaKey& key,
                                                               const std::string& kid,
                                                               const std::string& body);

}  // namespace meridel::platform::testing
