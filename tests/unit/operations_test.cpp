// The framework operations page script is granted: each answers, none "not found", and the
// argument and refusal texts reach page script as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "bridge/invoke.h"
#include "fake_secret_store.h"
#include "operations/operation_table.h"

namespace meridel::desktop {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// An application without windows or tray, whose exit requests are recorded.
class WindowlessHost final : public OperationHost {
  public:
    // Stays empty until an exit is requested, so a test can tell "no request" from a request with
    // status 0.
    std::optional<int> exit_status;

    // A null window makes the window operations answer with a refusal, so they can be called
    // without a display.
    GtkWindow* window(std::string_view) const override { return nullptr; }
    void request_exit(int status) override { exit_status = status; }
    std::vector<std::string> window_labels() const override { return {}; }
    WebKitWebView* web_view(std::string_view) const override { return nullptr; }
    TrayIcon* tray(std::string_view) const override { return nullptr; }
};

// Runs operations the way page script does: call sends a message through invoke, which checks it
// against context_ and passes it to run_operation with the host and services held here. Each test
// gets its own fixture, so recorded exit requests and the autostart entry do not carry over
// between tests.
class Operations : public testing::Test {
  protected:
    // The empty program path makes restart refuse instead of starting something. The autostart
    // folder lies in the temporary folder, so enabling launch at login leaves the real desktop
    // session's settings alone.
    Operations()
        : context_(build_config_context(embedded_config_texts()).value()),
          config_home_(make_temp()),
          services_{.logging = nullptr,
                    .notifications = NotificationCenter("Meridel"),
                    .process = ProcessControl(""),
                    .os = OsInfo{.arch = "x86_64", .platform = "linux", .version = "12"},
                    .updater = idle_updater(),
                    .launch_at_login = LaunchAtLogin("Meridel", "/usr/bin/meridel-desktop",
                                                     (config_home_ / "autostart").string()),
                    .events = EventHub()} {}
    ~Operations() override { fs::remove_all(config_home_); }

    // An updater whose endpoint is refused before anything is sent, so that every updater
    // operation answers at once.
    static std::unique_ptr<Updater> idle_updater() {
        auto client = ReleaseClient::create("meridel-desktop/0.1.0", std::nullopt);
        return std::make_unique<Updater>(
            UpdaterSettings{.endpoint = "http://127.0.0.1:1/{{target}}",
                            .public_key = "",
                            .current_version = "0.1.0",
                            .target = "linux",
                            .arch = "x86_64",
                            .bundle_type = "deb",
                            .product_name = "Meridel",
                            .package_arch = "amd64",
                            .work_folder = g_get_tmp_dir()},
            std::move(client).value(), std::make_unique<PackageKitInstaller>(G_BUS_TYPE_SESSION));
    }

    static fs::path make_temp() {
        // mkdtemp fills in the X characters within this string, so the string must be a modifiable
        // local.
        std::string pattern = (fs::temp_directory_path() / "meridel-ops-XXXXXX").string();
        return mkdtemp(pattern.data());
    }

    // The answer of a call made through the bridge from the main window's page, if it came at once.
    std::optional<Answer> call(const std::string& command, const json& args = json::object()) {
        // The environment refers to this fixture's context and store, and its operations callback
        // builds a new scope for each call. All of it lives only as long as this function, which
        // is enough for operations that answer before invoke returns.
        const CommandEnvironment environment{
            .context = context_,
            .secrets = store_,
            .operations = [this](OperationCall operation, Respond respond) {
                OperationScope scope{.context = context_, .host = host_, .services = services_};
                run_operation(operation, scope, std::move(respond));
            }};
        // Remains empty if no answer came by the time invoke returns, which callers check before
        // reading it. The callback writes to this local by reference, so call suits only
        // operations that reply at once.
        std::optional<Answer> answer;
        // The key in the message equals the expected key passed next to the page, and the page is
        // the main window at the app's own address. The call thus gets past the bridge's checks of
        // its origin, and the outcome depends on the operation.
        invoke(InvokeMessage{.key = "k", .command = command, .args = args},
               {"main", "meridel://localhost/"}, "k", environment,
               [&answer](Answer given) { answer.emplace(std::move(given)); });
        return answer;
    }

    ConfigContext context_;
    // Must be declared before services_: members are initialised in declaration order, and the
    // autostart path in services_ is built from this one.
    fs::path config_home_;
    testing_support::FakeSecretStore store_;
    WindowlessHost host_;
    DesktopServices services_;
};

// The names come from the configured capability, so a newly granted operation is covered without
// editing this test. Refusals are fine, for example for missing arguments; only silence or a "not
// found" text fails, as that would mean a grant with nothing behind it.
TEST_F(Operations, EveryGrantedOperationAnswersAndNoneIsNotFound) {
    for (const auto& name : context_.capability.operations) {
        // Without arguments each either refuses them, answers at once, or waits for nothing.
        const auto answer = call(name);
        ASSERT_TRUE(answer.has_value()) << name << " did not answer";
        if (!answer->ok()) {
            EXPECT_EQ(answer->error().find("not found"), std::string::npos)
                << name << ": " << answer->error();
        }
    }
}

// The reverse of the test above: an operation the table offers but the configuration does not
// grant could never be reached by page script.
TEST_F(Operations, EveryOfferedOperationIsGranted) {
    for (const auto& name : offered_operations()) {
        EXPECT_TRUE(context_.capability.operations.contains(name)) << name;
    }
}

// The texts are compared whole because page script receives them unchanged, so a reworded message
// has to be changed here too. The reveal and icon rows cover paths that only look as if they
// belong to the app: one that climbs out through "..", and a sibling folder whose name merely
// begins with the identifier. A plain text-prefix comparison would accept both.
TEST_F(Operations, AnswersAndRefusals) {
    const std::string app_data = std::string(g_get_user_data_dir()) + "/com.ostrel.meridel";
    // The first ".." cancels logs, the second leaves the identifier's folder, and the other two
    // climb above the user data folder. The text begins with the app's folder, but the path ends
    // outside it.
    const std::string escaping = app_data + "/logs/../../../../etc/passwd";
    // A row with a value expects success and ignores its error; a row with nullopt expects exactly
    // the error text. Arguments written as {} become JSON null, not an empty object, so those rows
    // also show that operations without required arguments accept null.
    const struct {
        std::string command;
        json args;
        std::optional<json> value;  // nullopt: a refusal with `error`
        std::string error;
    } cases[] = {
        {"app:name", {}, "Meridel", ""},
        {"app:version", {}, "0.1.0", ""},
        {"app:identifier", {}, "com.ostrel.meridel", ""},
        {"os:platform", {}, "linux", ""},
        {"os:version", {}, "12", ""},
        {"menu:new",
         {},
         std::nullopt,
         "operation `menu:new` is not offered by this build of Meridel"},
        {"image:from_bytes",
         {{"bytes", json::array()}},
         std::nullopt,
         "operation `image:from_bytes` is not offered by this build of Meridel"},
        {"notification:create_channel",
         {{"id", "c"}},
         std::nullopt,
         "operation `notification:create_channel` is not offered by this build of Meridel"},
        {"window:activity_name",
         {},
         std::nullopt,
         "operation `window:activity_name` is not offered by this build of Meridel"},
        {"window:title", {}, std::nullopt, "no window labelled `main`"},
        {"window:title",
         {{"label", 7}},
         std::nullopt,
         "invalid args `label` for command `window:title`: invalid type: integer `7`, expected a "
         "string"},
        {"notification:permission_state", {}, "granted", ""},
        {"notification:get_pending", {}, json::array(), ""},
        {"notification:notify",
         {{"body", "b"}},
         std::nullopt,
         "invalid args `title` for command `notification:notify`: command notification:notify "
         "missing required key title"},
        {"log:log",
         {{"level", 6}, {"message", "m"}},
         std::nullopt,
         "invalid args `level` for command `log:log`: invalid value: 6, expected a number from 1 "
         "to 5"},
        {"opener:open_url",
         {{"url", "ftp://files.ostrel.example/x"}},
         std::nullopt,
         "not allowed to open `ftp://files.ostrel.example/x`: only http, https, mailto and tel "
         "URLs open"},
        {"opener:open_url",
         {{"url", "https://ostrel.example"}, {"with", "firefox"}},
         std::nullopt,
         "`opener:open_url` opens with the desktop's default program only; naming one (`with`) is "
         "not offered by this build of Meridel"},
        {"opener:reveal_item_in_dir",
         {{"path", "relative/file"}},
         std::nullopt,
         "cannot reveal `relative/file`: the path is not absolute"},
        // Outside the host's folders and the downloads, existing or not, the answer is the same.
        {"opener:reveal_item_in_dir",
         {{"path", "/etc/passwd"}},
         std::nullopt,
         "cannot reveal `/etc/passwd`: only items in Meridel's own folders and the Downloads "
         "folder are revealed"},
        {"opener:reveal_item_in_dir",
         {{"path", "/etc/no-such-file"}},
         std::nullopt,
         "cannot reveal `/etc/no-such-file`: only items in Meridel's own folders and the "
         "Downloads folder are revealed"},
        {"opener:reveal_item_in_dir",
         {{"path", escaping}},
         std::nullopt,
         "cannot reveal `" + escaping +
             "`: only items in Meridel's own folders and the Downloads folder are revealed"},
        {"opener:reveal_item_in_dir",
         {{"path", app_data + "-other/file"}},
         std::nullopt,
         "cannot reveal `" + app_data + "-other/file" +
             "`: only items in Meridel's own folders and the Downloads folder are revealed"},
        {"shell:open",
         {{"path", "file:///etc/passwd"}},
         std::nullopt,
         R"(not allowed to open `file:///etc/passwd`: it does not match ^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)"},
        {"event:listen",
         {{"event", "bad name"}},
         std::nullopt,
         "invalid args `event` for command `event:listen`: event names hold only letters, digits, "
         "`-`, `/`, `:` and `_`"},
        {"path:join", {{"paths", {"/a", "b", "../c"}}}, "/a/c", ""},
        {"path:resolve_directory",
         {{"directory", "resource"}},
         std::nullopt,
         "no folder `resource` on this desktop; known names: appData, appConfig, appLocalData, "
         "appCache, appLog, home, config, data, localData, cache, runtime, temp, desktop, "
         "document, download, picture, audio, video, public, template"},
        {"process:restart", {}, std::nullopt, "cannot restart: the running program is unknown"},
        {"notification:notify",
         {{"title", "t"}, {"icon", "file:///etc/shadow"}},
         std::nullopt,
         "invalid args `icon` for command `notification:notify`: an icon is the name of a theme "
         "icon or a file in Meridel's own folders"},
        {"notification:notify",
         {{"title", "t"}, {"icon", app_data + "/../secret.png"}},
         std::nullopt,
         "invalid args `icon` for command `notification:notify`: an icon is the name of a theme "
         "icon or a file in Meridel's own folders"},
        {"notification:notify",
         {{"title", "t"}, {"icon", "../icons/x"}},
         std::nullopt,
         "invalid args `icon` for command `notification:notify`: an icon is the name of a theme "
         "icon or a file in Meridel's own folders"},
        {"process:exit",
         {{"code", 256}},
         std::nullopt,
         "invalid args `code` for command `process:exit`: invalid value: 256, expected a number "
         "from 0 to 255"},
        {"process:exit",
         {{"code", -1}},
         std::nullopt,
         "invalid args `code` for command `process:exit`: invalid value: -1, expected a number "
         "from 0 to 255"},
    };
    for (const auto& c : cases) {
        const auto answer = call(c.command, c.args);
        // Stops at the first command that gave no answer, since the checks below dereference it.
        ASSERT_TRUE(answer.has_value()) << c.command;
        if (c.value) {
            ASSERT_TRUE(answer->ok()) << c.command << ": " << answer->error();
            // The answer is converted to JSON so that strings, empty arrays and other values can
            // all be compared in the same way.
            EXPECT_EQ(json(answer->value()), *c.value) << c.command;
        } else {
            ASSERT_FALSE(answer->ok()) << c.command;
            EXPECT_EQ(answer->error(), c.error);
        }
    }
    // The table holds a refused restart and two exits with codes just outside 0 to 255. None of
    // them may have asked the host to end, not even with a clamped or wrapped status: 256 cut to
    // eight bits would be 0, which looks like success.
    EXPECT_FALSE(host_.exit_status.has_value());
}

// The expected paths are built from GLib's user folders rather than written out, so the test holds
// for any user and any XDG settings. The log folder lies under the data folder, not the config
// folder, and the optional path argument is joined to the resolved folder.
TEST_F(Operations, TheAppFoldersAreTheUsersFoldersUnderTheIdentifier) {
    const auto log_folder =
        call("path:resolve_directory", {{"directory", "appLog"}, {"path", "Meridel.log"}});
    // Checks both that an answer came and that it is no refusal before its value is read.
    ASSERT_TRUE(log_folder && log_folder->ok());
    EXPECT_EQ(log_folder->value(),
              std::string(g_get_user_data_dir()) + "/com.ostrel.meridel/logs/Meridel.log");
    const auto config = call("path:resolve_directory", {{"directory", "appConfig"}});
    EXPECT_EQ(config->value(), std::string(g_get_user_config_dir()) + "/com.ostrel.meridel");
}

// Enabling and disabling are each done twice because both must be idempotent: page script may
// repeat a request, and the second one has to succeed without changing the state. The state is
// read back through the bridge before, between and after.
TEST_F(Operations, LaunchAtLoginThroughTheBridge) {
    EXPECT_EQ(json(call("autostart:is_enabled")->value()), false);
    ASSERT_TRUE(call("autostart:enable")->ok());
    ASSERT_TRUE(call("autostart:enable")->ok());
    EXPECT_EQ(json(call("autostart:is_enabled")->value()), true);
    ASSERT_TRUE(call("autostart:disable")->ok());
    ASSERT_TRUE(call("autostart:disable")->ok());
    EXPECT_EQ(json(call("autostart:is_enabled")->value()), false);
}

// The exit request only records a status here, so the test can see that the call was answered as
// well as that the host was told to end.
TEST_F(Operations, ExitAnswersThenEndsTheLoopWithTheGivenStatus) {
    const auto answer = call("process:exit", {{"code", 3}});
    ASSERT_TRUE(answer && answer->ok());
    EXPECT_EQ(host_.exit_status, 3);
    // Without a code the status defaults to 0. It replaces the 3 recorded by the first call, which
    // shows that this second request reached the host as well.
    ASSERT_TRUE(call("process:exit")->ok());
    EXPECT_EQ(host_.exit_status, 0);
}

// The host may be told to exit only after the new process has started. Otherwise a failed start
// would leave the user with no running program at all.
TEST(ProcessControlRestart, StartsTheProgramAnewThenEndsThisOneOrEndsNothing) {
    WindowlessHost host;
    // /bin/true stands for the program because it exists, starts and ends by itself without any
    // effect.
    ASSERT_TRUE(ProcessControl("/bin/true").restart(host).ok());
    EXPECT_EQ(host.exit_status, 0);

    // A separate host is used, so the exit status recorded above cannot hide a wrong request made
    // after the failed start.
    WindowlessHost staying;
    const auto failed = ProcessControl("/nonexistent/meridel-desktop").restart(staying);
    ASSERT_FALSE(failed.ok());
    // Only the beginning of the message is fixed; what follows may vary with the reason for the
    // failure.
    EXPECT_TRUE(failed.error().starts_with("cannot restart: ")) << failed.error();
    EXPECT_FALSE(staying.exit_status.has_value());
}

}  // namespace
}  // namespace meridel::desktop
