// The updater against a release server of the test's own (HTTPS with a certificate made for the
// test and pinned for its host), with small Debian packages made by dpkg-deb, signed by Debian's
// minisign, and an installer that only records what it is handed.
#include "updater/updater.h"

#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gobject/ptr.h"
#include "minisign_keys.h"

namespace meridel::desktop {
namespace {

using nlohmann::json;
using testing_support::MinisignKeys;
using testing_support::read_text;
using testing_support::run_program;
using testing_support::write_text;

// Runs the main loop until `start` has handed its callback a value.
template <typename T>
T await(const std::function<void(std::function<void(T)>)>& start) {
    // Starts empty, so T needs no default constructor, and an answer given before `start` returns
    // is kept just like one that comes later from the main loop.
    std::optional<T> value;
    start([&value](T answer) { value.emplace(std::move(answer)); });
    // The monotonic clock counts microseconds, so this is 60 * 1,000,000 from now, and changes to
    // the wall clock do not affect it.
    const gint64 deadline = g_get_monotonic_time() + 60 * G_USEC_PER_SEC;
    while (!value && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
    // T has no value that could stand for a missing answer, so the wait ends in an exception,
    // which GoogleTest reports as a failure of the running test.
    if (!value) throw std::runtime_error("no answer within a minute");
    return std::move(*value);
}

// Stands in for the system's package installer. It reads the file during the call, so the record
// keeps the bytes as they were at the handover, whatever becomes of the file later.
struct RecordingInstaller final : PackageInstaller {
    std::vector<std::string> installed;  // the content of each package handed over
    // Given as the answer to each install until a test replaces it, for example with a Failure to
    // play a refused authorisation.
    Status answer = Done{};
    void install(const std::string& package_path, std::function<void(Status)> done) override {
        installed.push_back(read_text(package_path));
        // The answer is given before install returns, so callers must cope with a callback that
        // runs at once.
        done(answer);
    }
};

// One canned answer of the server. The defaults let a table write {204, ""} for a bare status and
// {302, "", address} for a redirect.
struct Served {
    Served(unsigned status = 200, std::string body = "", std::string location = "")
        : status(status), body(std::move(body)), location(std::move(location)) {}
    unsigned status;
    std::string body;
    std::string location;  // for a redirect
};

// The server, the updater and the test share one thread and the default main loop, so requests are
// answered while await() runs that loop. A test fills served_, usually through offer(), then calls
// check, download and install in that order, passing on the id that check returned. Keys and
// certificate are made once for the suite; server, work folder and records are new for each test.
class Updates : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        keys_ = new MinisignKeys();
        const std::string folder = keys_->folder();
        run_program({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                     "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1", "-subj",
                     "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                     folder + "/tls.key", "-out", folder + "/tls.pem"});
    }
    static void TearDownTestSuite() { delete keys_; }

    Updates() {
        const std::string folder = keys_->folder();
        GError* error = nullptr;
        GTlsCertificate* certificate = g_tls_certificate_new_from_files(
            (folder + "/tls.pem").c_str(), (folder + "/tls.key").c_str(), &error);
        EXPECT_NE(certificate, nullptr) << (error != nullptr ? error->message : "");
        server_ = soup_server_new("tls-certificate", certificate, nullptr);
        // The server holds its own reference to the certificate from here on.
        g_object_unref(certificate);
        // With no path given, the handler receives requests for every path, so unknown ones also
        // reach serve() and are recorded.
        soup_server_add_handler(server_, nullptr, serve, this, nullptr);
        // Port 0 lets the system pick a free port, which keeps parallel test runs from colliding;
        // the chosen port is read back below.
        EXPECT_TRUE(soup_server_listen_local(server_, 0, SOUP_SERVER_LISTEN_HTTPS, &error))
            << (error != nullptr ? error->message : "");
        GSList* uris = soup_server_get_uris(server_);
        // Only the port comes from the listening URI. The host is written out so that it equals
        // both the address in the certificate and the host it is pinned for.
        origin_ =
            "https://127.0.0.1:" + std::to_string(g_uri_get_port(static_cast<GUri*>(uris->data)));
        g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    }
    ~Updates() override {
        g_object_unref(server_);
        // The inner folders go first, because g_rmdir removes only empty folders.
        for (const auto& folder : download_folders()) g_rmdir(folder.c_str());
        g_rmdir(work_folder_.c_str());
    }

    // A Debian package of `version` holding one file with `payload`.
    static std::string deb(const std::string& version, const std::string& payload = "Meridel") {
        // Each call reuses this tree and overwrites the control file, the payload and built.deb.
        // The returned bytes are therefore the package; the file on disk holds only the latest
        // one.
        const std::string root = keys_->folder() + "/deb";
        // dpkg-deb insists on a DEBIAN folder with permissions between 0755 and 0775.
        g_mkdir_with_parents((root + "/DEBIAN").c_str(), 0755);
        g_mkdir_with_parents((root + "/usr/share/meridel").c_str(), 0755);
        write_text(root + "/DEBIAN/control",
                   "Package: meridel\nVersion: " + version +
                       "\nArchitecture: amd64\nMaintainer: Ostrel <desktop@ostrel.example>\n"
                       "Description: test package\n");
        write_text(root + "/usr/share/meridel/payload", payload);
        const std::string out = keys_->folder() + "/built.deb";
        // -Znone stores the contents uncompressed, so the package is at least as large as its
        // payload. --root-owner-group records root as the owner without the test having to run as
        // root.
        run_program({"dpkg-deb", "-Znone", "--root-owner-group", "--build", root, out});
        return read_text(out);
    }

    // Builds a trusted comment of fields separated by tabs. For 0.2.0 the file field is
    // Meridel_0.2.0_amd64.deb, which joins the product name, the version and the package
    // architecture given in updater().
    static std::string signed_for(const std::string& version) {
        return "timestamp:1766016000\tfile:Meridel_" + version + "_amd64.deb\thashed";
    }

    // The private folders the updater has made for downloads.
    std::vector<std::string> download_folders() const {
        std::vector<std::string> folders;
        GDir* dir = g_dir_open(work_folder_.c_str(), 0, nullptr);
        // A work folder that cannot be opened counts as one without downloads.
        if (dir == nullptr) return folders;
        while (const gchar* name = g_dir_read_name(dir))
            folders.push_back(work_folder_ + "/" + name);
        g_dir_close(dir);
        return folders;
    }

    // Static because libsoup takes a plain function pointer; the fixture comes back through
    // `data`, as registered in the constructor.
    static void serve(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*,
                      gpointer data) {
        auto* self = static_cast<Updates*>(data);
        // Recorded before the lookup, so requests for paths that are not served show up in
        // requests_ too.
        self->requests_.emplace_back(path);
        const auto found = self->served_.find(path);
        // The answer is copied out of the map; a path without an entry answers 404.
        const Served answer = found != self->served_.end() ? found->second : Served{404, ""};
        soup_server_message_set_status(message, answer.status, nullptr);
        if (!answer.location.empty()) {
            soup_message_headers_replace(soup_server_message_get_response_headers(message),
                                         "Location", answer.location.c_str());
        }
        // A 204 answer must not carry a body, so none is set for it.
        if (answer.status != 204) {
            soup_server_message_set_response(message, "application/octet-stream", SOUP_MEMORY_COPY,
                                             answer.body.data(), answer.body.size());
        }
    }

    // An updater of version 0.1.0 on linux-x86_64 with the test's key and pinned certificate.
    std::unique_ptr<Updater> updater(std::string public_key = "",
                                     std::string pinned_host = "127.0.0.1") {
        // The certificate is trusted for `pinned_host` only. Passing another host leaves the
        // server unchanged but makes its certificate unacceptable at 127.0.0.1.
        auto client = ReleaseClient::create(
            "meridel-desktop/0.1.0",
            PinnedCertificate{pinned_host, read_text(keys_->folder() + "/tls.pem")});
        EXPECT_TRUE(client.ok());
        // The updater takes ownership of the client and of a forwarding installer. The recorder
        // itself stays in the fixture, so its list can still be read once the updater is gone.
        return std::make_unique<Updater>(
            UpdaterSettings{
                .endpoint = origin_ + "/releases/{{target}}-{{arch}}/{{current_version}}",
                .public_key = public_key.empty() ? keys_->public_key_line() : public_key,
                .current_version = "0.1.0",
                .target = "linux",
                .arch = "x86_64",
                .bundle_type = "deb",
                .product_name = "Meridel",
                .package_arch = "amd64",
                .work_folder = work_folder_},
            std::move(client).value(), std::make_unique<ForwardingInstaller>(installer_));
    }

    // The manifest of `version` whose package is served at /package.deb, signed over
    // `signed_data` with the trusted comment `comment` (by default the one minisign writes for the
    // package file of `version`).
    void offer(const std::string& version, const std::string& package,
               const std::string& signed_data, std::string comment = "") {
        // The signature covers `signed_data`, not `package`, so a test can serve bytes that differ
        // from the signed ones. The manifest's version, the trusted comment and the version inside
        // the package are likewise set independently, which lets one check fail at a time.
        served_[kEndpointPath] = {
            200, json{{"version", version},
                      {"pub_date", "2026-12-01T09:00:00Z"},
                      {"notes", "Faster"},
                      {"url", origin_ + "/package.deb"},
                      {"signature", keys_->sign(signed_data, false,
                                                comment.empty() ? signed_for(version) : comment)}}
                     .dump()};
        served_["/package.deb"] = {200, package};
    }

    // A signed package of `version` that passes every check.
    void offer(const std::string& version) {
        // The same bytes are served and signed, and all three versions agree.
        const std::string package = deb(version);
        offer(version, package, package);
    }

    // The result has three outcomes: a failure when the check itself went wrong, success with an
    // empty optional when there is nothing newer, and success with an update whose id the later
    // steps need.
    Result<std::optional<AvailableUpdate>> check(Updater& updater) {
        return await<Result<std::optional<AvailableUpdate>>>(
            [&](auto done) { updater.check(std::move(done)); });
    }

    // Waits for the final status while collecting progress events on the way; without a list the
    // events are dropped.
    Status download(Updater& updater, std::uint32_t id, std::vector<json>* events = nullptr) {
        return await<Status>([&](auto done) {
            updater.download(
                id,
                [events](const nlohmann::ordered_json& event) {
                    // Converted from ordered_json to json, which sorts its keys, so comparisons do
                    // not depend on the order in which the updater wrote the fields.
                    if (events != nullptr) events->push_back(json(event));
                },
                std::move(done));
        });
    }

    Status install(Updater& updater, std::uint32_t id) {
        return await<Status>([&](auto done) { updater.install(id, std::move(done)); });
    }

    // Runs both steps through the updater's single call, for tests that look only at the final
    // outcome.
    Status download_and_install(Updater& updater, std::uint32_t id) {
        return await<Status>([&](auto done) {
            updater.download_and_install(
                id, [](const nlohmann::ordered_json&) {}, std::move(done));
        });
    }

    // Uses EXPECT and not ASSERT, because ASSERT returns without a value and so works only in void
    // functions. After a failed expectation the caller gets 0.
    std::uint32_t found_id(Updater& updater) {
        const auto found = check(updater);
        EXPECT_TRUE(found.ok() && found.value()) << (found.ok() ? "no update" : found.error());
        return found.ok() && found.value() ? found.value()->id : 0;
    }

    // Hands packages to the fixture's recording installer, which outlives every updater.
    struct ForwardingInstaller final : PackageInstaller {
        explicit ForwardingInstaller(RecordingInstaller& target) : target(target) {}
        void install(const std::string& path, std::function<void(Status)> done) override {
            // The callback is passed on as it came, so the updater receives exactly the recorder's
            // answer.
            target.install(path, std::move(done));
        }
        RecordingInstaller& target;
    };

    // The endpoint template from updater() once filled: {{target}}-{{arch}} becomes linux-x86_64
    // and {{current_version}} becomes 0.1.0. It has to follow any change to those settings.
    static constexpr const char* kEndpointPath = "/releases/linux-x86_64/0.1.0";
    static MinisignKeys* keys_;
    SoupServer* server_ = nullptr;
    std::string origin_;
    // Answers by path. Tests change entries between steps, and the next request sees the new
    // answer.
    std::map<std::string, Served> served_;
    // Paths in order of arrival. Tests clear it partway to see only what a later step asked for.
    std::vector<std::string> requests_;
    RecordingInstaller installer_;
    // g_dir_make_tmp replaces the XXXXXX with characters that make the name unique, so tests do
    // not see each other's downloads.
    std::string work_folder_ = GCharPtr(g_dir_make_tmp("meridel-updates-XXXXXX", nullptr)).get();
};
MinisignKeys* Updates::keys_ = nullptr;

TEST_F(Updates, NoContentIsNoUpdate) {
    served_[kEndpointPath] = {204, ""};
    // The temporary updater lives until the end of this full expression, and check() waits for the
    // answer within it, so the updater outlasts the request.
    const auto found = check(*updater());
    ASSERT_TRUE(found.ok()) << found.error();
    EXPECT_FALSE(found.value().has_value());
    // Exactly one request: an answer without an update leads to no further fetch.
    EXPECT_EQ(requests_, std::vector<std::string>{kEndpointPath});
}

TEST_F(Updates, FailedChecksSayWhy) {
    // A complete entry, but for another platform, so the case below fails on the missing key and
    // not on the entry's content.
    const json entry = {{"url", "https://r.example/a.deb"}, {"signature", "s"}};
    // The status is judged before the body: 500 fails although {} is valid JSON, and a 302 that
    // names no location counts as an unsuccessful status. The 200 cases then fail in turn on the
    // syntax, on the platform and on the date.
    const struct {
        Served answer;
        std::string error;
    } cases[] = {
        {{404, "not here"}, "update endpoint did not respond with a successful status code"},
        {{500, "{}"}, "update endpoint did not respond with a successful status code"},
        {{302, ""}, "update endpoint did not respond with a successful status code"},
        {{200, "<html>maintenance</html>"}, "Could not fetch a valid release JSON from the remote"},
        {{200, json{{"version", "0.2.0"}, {"platforms", {{"darwin-aarch64", entry}}}}.dump()},
         "none of the platform keys `linux-x86_64` and `linux-x86_64-deb` was found in the "
         "response's `platforms` object"},
        {{200,
          json{{"version", "0.2.0"}, {"pub_date", "yesterday"}, {"url", "u"}, {"signature", "s"}}
              .dump()},
         "invalid value for `pub_date`: expected a date and time such as 2024-05-01T12:30:00Z or "
         "2024-05-01T14:30:00+02:00"},
    };
    for (const auto& [answer, error] : cases) {
        served_[kEndpointPath] = answer;
        const auto found = check(*updater());
        ASSERT_FALSE(found.ok()) << answer.status << " " << answer.body;
        EXPECT_EQ(found.error(), error) << answer.status << " " << answer.body;
    }
}

TEST_F(Updates, OnlyAVersionAboveTheRunningOneIsAnUpdate) {
    // The order is that of semantic versioning. A pre-release ranks below its release, so
    // 0.1.0-rc.1 is older than 0.1.0 while 0.1.1-alpha is newer. Build metadata such as +rebuilt
    // does not count, and parts compare as numbers, so 0.10.0 is above 0.1.0.
    const struct {
        const char* version;
        bool update;
    } cases[] = {{"0.1.0", false},         {"0.0.9", false},      {"0.1.0-rc.1", false},
                 {"0.1.0+rebuilt", false}, {"0.1.1-alpha", true}, {"0.1.1", true},
                 {"0.10.0", true}};
    for (const auto& [version, update] : cases) {
        // The package need not be real, since a check reads only the manifest.
        offer(version, "not fetched", "not fetched");
        const auto found = check(*updater());
        ASSERT_TRUE(found.ok()) << version << ": " << found.error();
        // Stops here on a mismatch, because the lines below read the optional's value.
        ASSERT_EQ(found.value().has_value(), update) << version;
        if (update) {
            EXPECT_EQ(found.value()->release.version, version);
            EXPECT_EQ(found.value()->current_version, "0.1.0");
            EXPECT_EQ(found.value()->release.notes, "Faster");
        }
    }
}

TEST_F(Updates, ACertificateTrustedForAnotherHostIsNotTrustedHere) {
    served_[kEndpointPath] = {204, ""};
    const auto found = check(*updater("", "localhost"));
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.error(), "Could not fetch a valid release JSON from the remote");
    // The TLS handshake comes before the HTTP request, so a refused certificate means that serve()
    // never ran.
    EXPECT_TRUE(requests_.empty()) << "the request went out over an untrusted connection";
}

TEST_F(Updates, AVerifiedPackageDownloadsWithProgressAndGoesToTheInstaller) {
    std::string payload(200'000, '\0');
    // The pattern runs through all 256 byte values, since 7 and 256 share no factor; at i = 37 the
    // product 259 is stored as 3. Zero bytes are among them, so code that treated the content as C
    // text would cut it short.
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 7);
    const std::string package = deb("0.2.0", payload);
    offer("0.2.0", package, package);
    auto subject = updater();
    const std::uint32_t id = found_id(*subject);

    std::vector<json> events;
    const auto downloaded = download(*subject, id, &events);
    ASSERT_TRUE(downloaded.ok()) << downloaded.error();
    // The least possible is Started, one Progress and Finished. Stopping here also keeps front()
    // and back() below from reading an empty list.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(),
              (json{{"event", "Started"}, {"data", {{"contentLength", package.size()}}}}));
    EXPECT_EQ(events.back(), (json{{"event", "Finished"}}));
    std::size_t received = 0;
    // Covers everything between the first and the last event. How the body is split into chunks is
    // up to the network layer, so only their sum is compared with the package size.
    for (std::size_t i = 1; i + 1 < events.size(); ++i) {
        EXPECT_EQ(events[i]["event"], "Progress");
        received += events[i]["data"]["chunkLength"].get<std::size_t>();
    }
    EXPECT_EQ(received, package.size());
    EXPECT_TRUE(installer_.installed.empty()) << "downloading alone installs nothing";

    const auto installed = install(*subject, id);
    ASSERT_TRUE(installed.ok()) << installed.error();
    // Compares the whole content, so the installer was handed exactly the bytes that were served
    // and signed.
    EXPECT_EQ(installer_.installed, std::vector<std::string>{package});
    EXPECT_FALSE(install(*subject, id).ok()) << "an installed update is forgotten";
}

TEST_F(Updates, APackageThatFailsVerificationNeverReachesTheInstaller) {
    const std::string package = deb("0.2.0");
    const std::string refused = "the update package was refused and nothing was installed: ";
    // The first case adds one byte after signing. The second serves a correctly signed package,
    // but the updater is configured with text that is no key.
    const struct {
        const char* name;
        std::string served;
        std::string signed_data;
        std::string public_key;
        std::string error;
    } cases[] = {
        {"tampered", package + "\n", package, "",
         refused + "the update package does not match its signature"},
        {"placeholder key", package, package,
         "placeholder: no release key is configured for this profile",
         refused + "the configured update public key is not a minisign public key, so no update "
                   "package can be verified"},
    };
    for (const auto& [name, served, signed_data, public_key, error] : cases) {
        offer("0.2.0", served, signed_data);
        auto subject = updater(public_key);
        const std::uint32_t id = found_id(*subject);
        // Drops the request made by the check, so that whatever is listed afterwards came from the
        // download.
        requests_.clear();
        const auto answer = download_and_install(*subject, id);
        ASSERT_FALSE(answer.ok()) << name;
        EXPECT_EQ(answer.error(), error) << name;
        EXPECT_TRUE(installer_.installed.empty()) << name;
        // The id is still known after the refusal, as the error shows: it speaks of an update not
        // verified, not of an update that does not exist.
        const auto later = install(*subject, id);
        ASSERT_FALSE(later.ok()) << name;
        EXPECT_EQ(later.error(),
                  "update " + std::to_string(id) +
                      " has not been downloaded and verified: nothing was installed");
        // A tampered package has to be fetched before its signature can fail, so only the case
        // with a key of its own goes on to expect no requests.
        if (public_key.empty()) continue;
        EXPECT_TRUE(requests_.empty()) << name << ": a package no key can verify is not fetched";
    }
}

TEST_F(Updates, AMissingPackageOrAStaleUpdateIsReported) {
    offer("0.2.0");
    // Kept as a copy, so the same package can be served again after the 404.
    const Served package = served_["/package.deb"];
    served_.erase("/package.deb");
    auto subject = updater();
    const std::uint32_t first = found_id(*subject);
    const auto missing = download(*subject, first);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(),
              "the update package was refused and nothing was installed: the "
              "update package download answered status 404");

    served_["/package.deb"] = package;
    // A new check replaces the update found before. The first id is then refused even though its
    // version and package are the same as the second's.
    const std::uint32_t second = found_id(*subject);
    EXPECT_NE(second, first);
    const auto stale = download(*subject, first);
    ASSERT_FALSE(stale.ok());
    EXPECT_EQ(stale.error(),
              "there is no update " + std::to_string(first) + ": check for updates first");
    // The earlier 404 and the stale id leave the current update usable.
    EXPECT_TRUE(download(*subject, second).ok());
}

TEST_F(Updates, AFailedInstallCanBeTriedAgain) {
    const std::string package = deb("0.2.0");
    offer("0.2.0", package, package);
    auto subject = updater();
    const std::uint32_t id = found_id(*subject);
    ASSERT_TRUE(download(*subject, id).ok());
    // Plays a user who dismisses the authorisation; the updater must pass the installer's words on
    // unchanged.
    installer_.answer = Failure{
        "the system package installer did not install the update: "
        "authorisation was dismissed"};
    const auto first = install(*subject, id);
    ASSERT_FALSE(first.ok());
    EXPECT_EQ(first.error(),
              "the system package installer did not install the update: "
              "authorisation was dismissed");
    installer_.answer = Done{};
    // The second attempt uses the same id with no new download, so a failed install must keep the
    // verified package.
    EXPECT_TRUE(install(*subject, id).ok());
    // Two entries, because the installer was handed the package on both attempts.
    EXPECT_EQ(installer_.installed, (std::vector<std::string>{package, package}));
}

// Whoever controls the release server's answers (or another program of the same user) must not
// get any build but the offered one installed, however validly it was once signed.
TEST_F(Updates, OnlyTheOfferedPackageAsVerifiedIsInstalled) {
    // The step that must stop each case. The steps before it have to succeed, which shows that the
    // intended check refused and not an earlier one.
    enum class Refused { at_check, at_download, at_install };
    const std::string refused = "the update package was refused and nothing was installed: ";
    const std::string older = deb("0.0.9");
    const std::string offered = deb("0.7.0");
    // Nothing has to listen there, because the expected errors refuse the address for its scheme.
    const std::string insecure = "http://127.0.0.1:1";
    // Each case satisfies the checks before the one it aims at. "control version differs", for
    // instance, has a valid signature whose comment names the offered file, so only the version
    // inside the package, 0.0.9, gives it away.
    const struct {
        const char* name;
        const char* version;  // offered by the manifest
        std::string package;
        std::string comment;  // the signature's trusted comment
        // Runs after offer() has set up the answers, to change what is served without signing
        // anew.
        std::function<void()> meddle;
        Refused refused;
        std::string error;
    } cases[] = {
        {"renamed older package", "0.7.0", older, signed_for("0.0.9"), nullptr,
         Refused::at_download,
         refused + "the update signature was made for `Meridel_0.0.9_amd64.deb`, not for the "
                   "offered `Meridel_0.7.0_amd64.deb`"},
        {"control version differs", "0.7.0", older, signed_for("0.7.0"), nullptr,
         Refused::at_download,
         refused + "the update package is version 0.0.9, not the offered "
                   "version 0.7.0"},
        {"no package at all", "0.7.0", "Meridel 0.7.0", signed_for("0.7.0"), nullptr,
         Refused::at_download,
         refused + "the update package is no Debian package: Unrecognized archive format"},
        {"comment names no file", "0.7.0", offered, "timestamp:1766016000", nullptr,
         Refused::at_download,
         refused + "the update signature names no file, so it cannot be for the offered "
                   "`Meridel_0.7.0_amd64.deb`"},
        {"trusted comment changed", "0.7.0", older, signed_for("0.0.9"),
         [this] {
             auto& manifest = served_[kEndpointPath].body;
             // Finds the version within the file name in the trusted comment and overwrites its
             // five characters with five others. The manifest's own version is already 0.7.0, so
             // only the comment changes, and its signature no longer fits.
             manifest.replace(manifest.find("0.0.9_amd64"), 5, "0.7.0");
         },
         Refused::at_download,
         refused + "the trusted comment of the update signature is not signed by the configured "
                   "key"},
        {"downgrade", "0.0.9", older, signed_for("0.0.9"), nullptr, Refused::at_check, ""},
        {"manifest redirected to http", "0.7.0", offered, signed_for("0.7.0"),
         [this, insecure] {
             // Replaces the manifest with a redirect. `insecure` is captured by copy, while
             // served_ is reached through the fixture.
             served_[kEndpointPath] = {302, "", insecure + kEndpointPath};
         },
         Refused::at_check,
         "the update check was redirected to an address that is not https: " + insecure +
             kEndpointPath},
        {"package redirected to http", "0.7.0", offered, signed_for("0.7.0"),
         [this, insecure] {
             served_["/package.deb"] = {301, "", insecure + "/package.deb"};
         },
         Refused::at_download,
         refused + "the update package download was redirected to an address that is not https: " +
             insecure + "/package.deb"},
        {"swapped after verification", "0.7.0", offered, signed_for("0.7.0"), nullptr,
         Refused::at_install, refused + "the downloaded package changed after it was verified"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        installer_.installed.clear();
        offer(c.version, c.package, c.package, c.comment);
        if (c.meddle) c.meddle();
        // Leaves only this case's requests for the comparison below.
        requests_.clear();
        auto subject = updater();
        const auto found = check(*subject);
        if (c.refused == Refused::at_check) {
            // A case without an error text expects the check to succeed and find nothing: an older
            // version is not an error, just no update.
            if (c.error.empty()) {
                ASSERT_TRUE(found.ok()) << found.error();
                EXPECT_FALSE(found.value().has_value()) << "offered as an update";
            } else {
                ASSERT_FALSE(found.ok());
                EXPECT_EQ(found.error(), c.error);
            }
            // Holds for redirects too, because the path requested here is recorded but the address
            // it points to must not be followed.
            EXPECT_EQ(requests_, std::vector<std::string>{kEndpointPath}) << "nothing else fetched";
            // Without a found update there is no id to download or install.
            continue;
        }
        ASSERT_TRUE(found.ok() && found.value()) << (found.ok() ? "no update" : found.error());
        const std::uint32_t id = found.value()->id;
        const auto downloaded = download(*subject, id);
        if (c.refused == Refused::at_download) {
            ASSERT_FALSE(downloaded.ok());
            EXPECT_EQ(downloaded.error(), c.error);
            // A refused download must leave nothing behind that a later install would accept.
            EXPECT_FALSE(install(*subject, id).ok());
        } else {
            ASSERT_TRUE(downloaded.ok()) << downloaded.error();
            const auto folders = download_folders();
            // The work folder is shared by all cases of this test, so a count of one also shows
            // that the downloads refused before left no folder behind.
            ASSERT_EQ(folders.size(), 1u);
            // Puts another package in place after verification has passed. The install must
            // therefore look at the file's content again and not rely on the earlier result.
            write_text(folders.front() + "/update.deb", older);
            const auto installed = install(*subject, id);
            ASSERT_FALSE(installed.ok());
            EXPECT_EQ(installed.error(), c.error);
        }
        EXPECT_TRUE(installer_.installed.empty());
    }
}

TEST_F(Updates, RedirectsWithinHttpsAreFollowed) {
    offer("0.2.0");
    // The answers are copied to their new paths first, because the next line overwrites the
    // original entry with the redirect.
    served_["/moved/manifest"] = served_[kEndpointPath];
    // A relative location, which the client has to resolve against the endpoint's address; the
    // package redirect below uses an absolute one.
    served_[kEndpointPath] = {302, "", "/moved/manifest"};
    served_["/moved/package.deb"] = served_["/package.deb"];
    // The signed manifest still names /package.deb. Verification concerns the bytes and the file
    // name in the trusted comment, so the different final address does not matter.
    served_["/package.deb"] = {307, "", origin_ + "/moved/package.deb"};
    auto subject = updater();
    const std::uint32_t id = found_id(*subject);
    const auto installed = download_and_install(*subject, id);
    ASSERT_TRUE(installed.ok()) << installed.error();
    // Compared with the body at the new path, since /package.deb now holds only a redirect.
    EXPECT_EQ(installer_.installed, std::vector<std::string>{served_["/moved/package.deb"].body});
}

TEST_F(Updates, OnlyHttpsEndpointsAreAsked) {
    // No certificate is pinned, as the endpoint is expected to be refused for its scheme before
    // certificates matter.
    auto client = ReleaseClient::create("meridel-desktop/0.1.0", std::nullopt);
    ASSERT_TRUE(client.ok());
    // Built by hand because updater() uses the server's https origin for its endpoint.
    Updater subject(UpdaterSettings{.endpoint = "http://127.0.0.1:1/{{target}}",
                                    .public_key = keys_->public_key_line(),
                                    .current_version = "0.1.0",
                                    .target = "linux",
                                    .arch = "x86_64",
                                    .bundle_type = "deb",
                                    .product_name = "Meridel",
                                    .package_arch = "amd64",
                                    .work_folder = work_folder_},
                    std::move(client).value(), std::make_unique<ForwardingInstaller>(installer_));
    const auto found = check(subject);
    ASSERT_FALSE(found.ok());
    // The error quotes the address with {{target}} already filled as linux, so the scheme is
    // judged on the finished URL and not on the template.
    EXPECT_EQ(found.error(), "the update endpoint is no https URL: http://127.0.0.1:1/linux");
}

}  // namespace
}  // namespace meridel::desktop
