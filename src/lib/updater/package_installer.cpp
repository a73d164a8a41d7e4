/*
 * Drives one package installation through PackageKit as a chain of asynchronous D-Bus calls: get
 * the bus, create a transaction, subscribe to its signals, set its hints, then install the file. A
 * single heap-allocated Installation travels through the callbacks as a raw pointer. The caller's
 * callback gets the first outcome, whether a failed call or the Finished signal. The object is
 * freed only when an outcome has been given and no call is outstanding, so callbacks must not
 * touch it after settle.
 */
#include "updater/package_installer.h"

#include "gobject/ptr.h"

namespace meridel::desktop {
namespace {

constexpr const char* kService = "org.freedesktop.PackageKit";
constexpr const char* kTransactionInterface = "org.freedesktop.PackageKit.Transaction";
// PkExitEnum: the transaction's outcome in its Finished signal.
constexpr guint32 kExitSuccess = 1;
// PkTransactionFlagEnum: none. The package comes from no trusted repository (its signature was
// checked here), so PackageKit asks for the authorisation of an untrusted local install.
constexpr guint64 kNoTransactionFlags = 0;

// One install, from getting the bus to the transaction's outcome. The outcome may arrive before
// the reply to InstallFiles, so it lives until both have come.
struct Installation {
    std::string package_path;
    std::function<void(Status)> done;
    GObjectPtr<GDBusConnection> bus;
    std::string transaction;
    // Zero means that there is no subscription to remove.
    guint subscription = 0;
    // Text of the latest ErrorCode signal, kept until Finished reports the outcome.
    std::string error_details;
    // Calls whose callback has not run yet; each of them still holds a raw pointer to this object.
    int pending_calls = 0;
    bool answered = false;
};

// Reports the first outcome and ignores later ones, such as a failed reply after Finished. The
// subscription goes first, because its callback data is this object. Nothing is freed here: the
// caller still has to run settle.
void answer(Installation* installation, Status status) {
    if (installation->answered) return;
    installation->answered = true;
    if (installation->subscription != 0) {
        g_dbus_connection_signal_unsubscribe(installation->bus.get(), installation->subscription);
        installation->subscription = 0;
    }
    installation->done(std::move(status));
}

// Frees the object once both conditions hold, in either order. If Finished comes before the
// InstallFiles reply, pending_calls is still 1 and the reply frees it; if the reply comes first,
// answered is still false and the signal frees it.
void settle(Installation* installation) {
    if (installation->answered && installation->pending_calls == 0) delete installation;
}

Failure refused(const std::string& reason) {
    return Failure{"the system package installer did not install the update: " + reason};
}

void call(Installation* installation, const char* path, const char* interface, const char* method,
          GVariant* parameters, const GVariantType* reply_type, int timeout,
          GAsyncReadyCallback callback) {
    // Counted before the call starts and taken back in reply_of, so every callback passed here
    // must go through reply_of exactly once.
    ++installation->pending_calls;
    g_dbus_connection_call(installation->bus.get(), kService, path, interface, method, parameters,
                           reply_type, G_DBUS_CALL_FLAGS_NONE, timeout, nullptr, callback,
                           installation);
}

// The reply of a call; on failure the installation is answered with the reason.
GVariantPtr reply_of(Installation* installation, GObject* source, GAsyncResult* result) {
    // The count drops on failure too, otherwise settle would never free the installation. Freeing
    // is left to the caller, which may still use the pointer after this returns.
    --installation->pending_calls;
    ErrorSlot error;
    GVariantPtr reply(
        g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, error.out()));
    if (!reply) {
        // Removes the D-Bus error name that GLib puts before the message, leaving text fit for a
        // person.
        g_dbus_error_strip_remote_error(*error.out());
        answer(installation, refused(error.message()));
    }
    return reply;
}

void on_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name,
               GVariant* parameters, gpointer data) {
    auto* installation = static_cast<Installation*>(data);
    const std::string_view signal(name);
    // The type is checked before unpacking because g_variant_get needs a format that matches the
    // value. ErrorCode only stores its reason; the outcome waits for Finished.
    if (signal == "ErrorCode" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
        guint32 code = 0;
        const gchar* details = nullptr;
        // "&s" borrows the string from the signal's parameters, so it is copied into error_details
        // before they go away.
        g_variant_get(parameters, "(u&s)", &code, &details);
        installation->error_details = details;
    } else if (signal == "Finished" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
        guint32 exit = 0;
        guint32 runtime = 0;
        g_variant_get(parameters, "(uu)", &exit, &runtime);
        // Any exit other than success is a refusal, with the stored ErrorCode text as the reason
        // or a general sentence when none came.
        answer(installation, exit == kExitSuccess
                                 ? Status(Done{})
                                 : Status(refused(installation->error_details.empty()
                                                      ? "the installation did not complete"
                                                      : installation->error_details)));
        settle(installation);
    }
}

void on_install_started(GObject* source, GAsyncResult* result, gpointer data) {
    auto* installation = static_cast<Installation*>(data);
    // On success the outcome comes with the Finished signal.
    reply_of(installation, source, result);
    // After a successful reply without Finished, this frees nothing and the installation waits for
    // the signal.
    settle(installation);
}

void on_hints_set(GObject* source, GAsyncResult* result, gpointer data) {
    auto* installation = static_cast<Installation*>(data);
    // Finished may arrive while SetHints is pending; the caller then already has an answer and no
    // install may start.
    if (reply_of(installation, source, result) && !installation->answered) {
        const gchar* paths[] = {installation->package_path.c_str(), nullptr};
        // No time limit: the person may take long over the authorisation prompt.
        call(installation, installation->transaction.c_str(), kTransactionInterface, "InstallFiles",
             g_variant_new("(t^as)", kNoTransactionFlags, paths), nullptr, G_MAXINT,
             on_install_started);
    }
    settle(installation);
}

void on_transaction(GObject* source, GAsyncResult* result, gpointer data) {
    auto* installation = static_cast<Installation*>(data);
    if (const auto reply = reply_of(installation, source, result)) {
        const gchar* path = nullptr;
        g_variant_get(reply.get(), "(&o)", &path);
        // The path is borrowed from the reply, which ends with this block, while InstallFiles
        // needs it in a later callback.
        installation->transaction = path;
        // Listen before starting, so that no signal of the transaction is missed.
        installation->subscription = g_dbus_connection_signal_subscribe(
            installation->bus.get(), kService, kTransactionInterface, nullptr, path, nullptr,
            G_DBUS_SIGNAL_FLAGS_NONE, on_signal, installation, nullptr);
        // The person asked for this install, so PackageKit may ask them for authorisation.
        const gchar* hints[] = {"interactive=true", nullptr};
        // InstallFiles waits for this reply, so the hint is in place before the install begins.
        // The timeout of -1 is GDBus's default.
        call(installation, path, kTransactionInterface, "SetHints", g_variant_new("(^as)", hints),
             nullptr, -1, on_hints_set);
    }
    settle(installation);
}

void on_bus(GObject*, GAsyncResult* result, gpointer data) {
    auto* installation = static_cast<Installation*>(data);
    // g_bus_get does not go through call, so its count, set to 1 in install, is taken back here by
    // hand.
    --installation->pending_calls;
    ErrorSlot error;
    installation->bus = adopt(g_bus_get_finish(result, error.out()));
    if (installation->bus) {
        call(installation, "/org/freedesktop/PackageKit", "org.freedesktop.PackageKit",
             "CreateTransaction", nullptr, G_VARIANT_TYPE("(o)"), -1, on_transaction);
    } else {
        answer(installation, refused("no system bus: " + error.message()));
    }
    settle(installation);
}

}  // namespace

// Returns at once and keeps nothing in the installer itself: the Installation holds its own copy
// of the path and the callback, so destroying the installer does not stop a running install.
void PackageKitInstaller::install(const std::string& package_path,
                                  std::function<void(Status)> done) {
    auto* installation = new Installation{.package_path = package_path,
                                          .done = std::move(done),
                                          .bus = {},
                                          .transaction = {},
                                          .subscription = 0,
                                          .error_details = {},
                                          .pending_calls = 1,
                                          .answered = false};
    g_bus_get(bus_, nullptr, on_bus, installation);
}

}  // namespace meridel::desktop
