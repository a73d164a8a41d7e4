// The installer's conversation with PackageKit, against a python-dbusmock stand-in on the test's
// own session bus (the shipped program speaks to the system bus).
#include "updater/package_installer.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace meridel::desktop {
namespace {

constexpr const char* kName = "org.freedesktop.PackageKit";

// Turns the installer's callback into a return value. Nothing else runs a main loop here, so this
// function iterates GLib's default context, where the answer has to be delivered, until the
// callback fills the outcome. An install without an answer becomes a failure text of its own,
// distinct from what the installer reports.
Status install(PackageInstaller& installer, const std::string& path) {
    std::optional<Status> outcome;
    installer.install(path, [&outcome](Status status) { outcome.emplace(std::move(status)); });
    const gint64 deadline = g_get_monotonic_time() + 60 * G_USEC_PER_SEC;
    while (!outcome && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
    if (!outcome) return Failure{"no answer within a minute"};
    return *outcome;
}

class PackageKitStandIn : public testing::Test {
  protected:
    // Returns void because the fatal ASSERT macros leave the function with a bare return. The
    // parameters are a JSON object for the mock template: "{}" for an install that succeeds, a
    // refuse flag for one that does not.
    void start(const char* parameters) {
        bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        ASSERT_NE(bus_, nullptr) << "run under dbus-run-session";
        const gchar* argv[] = {"/usr/bin/python3",      "-m", "dbusmock", "--session", "-t",
                               MERIDEL_PACKAGEKIT_MOCK, "-p", parameters, nullptr};
        GError* error = nullptr;
        // The no-reap flag keeps the process a direct child, so the destructor can wait for it by
        // its pid.
        ASSERT_TRUE(g_spawn_async(
            nullptr, const_cast<gchar**>(argv), nullptr,
            static_cast<GSpawnFlags>(G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_DO_NOT_REAP_CHILD),
            nullptr, nullptr, &mock_, &error))
            << error->message;
        // Spawning returns long before Python has claimed the bus name. An installer started at
        // once could find no PackageKit, so poll every 50 ms for up to 30 seconds.
        const gint64 deadline = g_get_monotonic_time() + 30 * G_USEC_PER_SEC;
        while (!has_owner()) {
            ASSERT_LT(g_get_monotonic_time(), deadline) << "the stand-in did not take its name";
            g_usleep(50'000);
        }
    }

    // The pid stays 0 when a test never called start, and kill with pid 0 would signal the whole
    // process group, test runner included. Waiting after the signal leaves no zombie and lets the
    // process end before the next test begins.
    ~PackageKitStandIn() override {
        if (mock_ != 0) {
            kill(mock_, SIGTERM);
            waitpid(mock_, nullptr, 0);
            g_spawn_close_pid(mock_);
        }
        if (bus_ != nullptr) g_object_unref(bus_);
    }

    // Asks the bus daemon, which answers without activating the service. A failed call gives no
    // reply and counts as not owned.
    bool has_owner() {
        GVariant* reply = g_dbus_connection_call_sync(
            bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "NameHasOwner", g_variant_new("(s)", kName), G_VARIANT_TYPE("(b)"),
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        gboolean owned = FALSE;
        if (reply != nullptr) {
            g_variant_get(reply, "(b)", &owned);
            g_variant_unref(reply);
        }
        return owned;
    }

    // The transaction's calls as the stand-in logged them: name and arguments as text.
    std::vector<std::string> transaction_calls() {
        GVariant* reply = g_dbus_connection_call_sync(
            bus_, kName, "/1", "org.freedesktop.DBus.Mock", "GetCalls", nullptr,
            G_VARIANT_TYPE("(a(tsav))"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        std::vector<std::string> calls;
        // An empty list fails the caller's comparison instead of crashing on a null reply.
        if (reply == nullptr) return calls;
        GVariantIter* iter = nullptr;
        g_variant_get(reply, "(a(tsav))", &iter);
        guint64 time = 0;
        const gchar* name = nullptr;
        GVariantIter* arguments = nullptr;
        // "&s" lends a pointer into the reply, so the name is copied and never freed. "av" hands
        // out a new iterator each round, which has to be freed by hand.
        while (g_variant_iter_next(iter, "(t&sav)", &time, &name, &arguments)) {
            std::string call = name;
            GVariant* argument = nullptr;
            while (g_variant_iter_next(arguments, "v", &argument)) {
                // FALSE leaves out type annotations, so an unsigned zero prints as "0" and not as
                // "uint64 0".
                gchar* text = g_variant_print(argument, FALSE);
                call += std::string(" ") + text;
                g_free(text);
                g_variant_unref(argument);
            }
            g_variant_iter_free(arguments);
            calls.push_back(call);
        }
        g_variant_iter_free(iter);
        g_variant_unref(reply);
        return calls;
    }

    GDBusConnection* bus_ = nullptr;
    GPid mock_ = 0;
};

TEST_F(PackageKitStandIn, AnInstallAsksInteractivelyForTheFileAndSucceedsWhenItFinishesWell) {
    start("{}");
    PackageKitInstaller installer(G_BUS_TYPE_SESSION);
    const auto installed = install(installer, "/tmp/meridel-update-x/update.deb");
    EXPECT_TRUE(installed.ok()) << installed.error();
    // The whole log is compared, so a missing, extra or reordered call fails too: the hints have
    // to precede the install request.
    EXPECT_EQ(transaction_calls(),
              (std::vector<std::string>{"SetHints ['interactive=true']",
                                        "InstallFiles 0 ['/tmp/meridel-update-x/update.deb']"}));
}

TEST_F(PackageKitStandIn, ADismissedAuthorisationReportsPackageKitsReason) {
    start("{\"refuse\": true}");
    PackageKitInstaller installer(G_BUS_TYPE_SESSION);
    const auto installed = install(installer, "/tmp/meridel-update-y/update.deb");
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(installed.error(),
              "the system package installer did not install the update: "
              "authorisation was dismissed");
}

TEST_F(PackageKitStandIn, NoPackageKitOnTheBusIsReported) {
    bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    ASSERT_NE(bus_, nullptr) << "run under dbus-run-session";
    const gint64 deadline = g_get_monotonic_time() + 30 * G_USEC_PER_SEC;
    // The bus drops a name only once it notices the closed connection, which may come shortly
    // after the process was reaped.
    while (has_owner()) {
        ASSERT_LT(g_get_monotonic_time(), deadline) << "a stand-in of an earlier test lives on";
        g_usleep(50'000);
    }
    PackageKitInstaller installer(G_BUS_TYPE_SESSION);
    const auto installed = install(installer, "/tmp/none/update.deb");
    ASSERT_FALSE(installed.ok());
    // rfind with position 0 tests for a prefix. The reason after it comes from the bus and is left
    // open.
    EXPECT_EQ(
        installed.error().rfind("the system package installer did not install the update: ", 0), 0u)
        << installed.error();
}

}  // namespace
}  // namespace meridel::desktop
