/*
 * Sends notifications to the desktop's notification service over D-Bus and keeps a map, keyed by
 * the service's ids, of those still open. The bus connection is made on first use, together with
 * the subscription that reports closed notifications. A show request travels in a heap record to
 * its reply callback, which adds the map entry; a close request or the close signal takes it out
 * again. One cancellable covers the show calls, so that destruction stops their callbacks before
 * they touch the object.
 */
#include "notifications/notification_center.h"

#include <memory>

namespace meridel::desktop {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// Let the notification server choose how long a notification stays.
constexpr gint32 kServerDefaultTimeout = -1;

// Belongs to the D-Bus call from show() until on_shown() takes it back. The content is a copy
// because the caller's reference may be gone by then; `center` is a bare pointer, to be used only
// after the cancellation check.
struct PendingShow {
    NotificationCenter* center;
    NotificationContent content;
    std::function<void(Result<std::uint32_t>)> done;
};

}  // namespace

NotificationCenter::NotificationCenter(std::string app_name)
    : app_name_(std::move(app_name)), cancellable_(adopt(g_cancellable_new())) {}

NotificationCenter::~NotificationCenter() {
    // Calls still on their way answer nobody: their callbacks see the cancellation and stop.
    g_cancellable_cancel(cancellable_.get());
    // The session connection is shared within the process and can outlive this object, so the
    // subscription, which carries `this`, has to be removed by hand.
    if (bus_ && closed_subscription_ != 0) {
        g_dbus_connection_signal_unsubscribe(bus_.get(), closed_subscription_);
    }
}

// The first call blocks until the bus answers. A failure is not remembered, so the next call tries
// again; after a success the subscription is never made twice.
Result<GDBusConnection*> NotificationCenter::bus() {
    if (!bus_) {
        ErrorSlot error;
        bus_ = adopt(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.out()));
        if (!bus_) return Failure{"no session bus: " + error.message()};
        closed_subscription_ = g_dbus_connection_signal_subscribe(
            bus_.get(), nullptr, kService, "NotificationClosed", kPath, nullptr,
            G_DBUS_SIGNAL_FLAGS_NONE, on_closed, this, nullptr);
    }
    return bus_.get();
}

void NotificationCenter::show(const NotificationContent& content,
                              std::function<void(Result<std::uint32_t>)> done) {
    const auto connection = bus();
    if (!connection.ok()) {
        done(Failure{connection.error()});
        return;
    }
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    // `^as` reads a null-terminated array, so this one stands for an empty list of actions.
    const gchar* no_actions[] = {nullptr};
    GVariant* parameters = g_variant_new(
        "(susss^asa{sv}i)", app_name_.c_str(), 0U, content.icon.c_str(), content.title.c_str(),
        content.body.c_str(), no_actions, &hints, kServerDefaultTimeout);
    // The call takes over the floating `parameters`. GIO runs on_shown() on reply, error and
    // cancellation alike, which is what gets the PendingShow freed.
    g_dbus_connection_call(connection.value(), kService, kPath, kService, "Notify", parameters,
                           G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, cancellable_.get(),
                           on_shown, new PendingShow{this, content, std::move(done)});
}

void NotificationCenter::on_shown(GObject* bus, GAsyncResult* result, gpointer data) {
    const std::unique_ptr<PendingShow> pending(static_cast<PendingShow*>(data));
    ErrorSlot error;
    const GVariantPtr answer(
        g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, error.out()));
    // Must come before any use of `center`, which may already be destroyed when the call was
    // cancelled.
    if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
    if (!answer) {
        pending->done(Failure{"notification not shown: " + error.message()});
        return;
    }
    guint32 id = 0;
    g_variant_get(answer.get(), "(u)", &id);
    // Recorded before `done` runs, so a callback that asks for active() already finds the
    // notification. An id the service hands out again replaces the older content.
    pending->center->active_.insert_or_assign(id, pending->content);
    pending->done(id);
}

void NotificationCenter::on_closed(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                   const gchar*, GVariant* parameters, gpointer self) {
    // g_variant_get() needs a value of exactly the format's type, so a signal of another shape is
    // dropped first.
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) return;
    guint32 id = 0;
    guint32 reason = 0;
    g_variant_get(parameters, "(uu)", &id, &reason);
    // Erasing an unknown id does nothing, which covers other programs' notifications and those
    // close() has already removed.
    static_cast<NotificationCenter*>(self)->active_.erase(id);
}

void NotificationCenter::close(const std::vector<std::uint32_t>& ids) {
    const auto connection = bus();
    // The erase comes first in the test, so an entry leaves the map at once, even without a bus,
    // and an id listed twice is sent only once.
    for (const auto id : ids) {
        // Ids are the server's, shared by every program: only the host's own are closed.
        if (active_.erase(id) == 0 || !connection.ok()) continue;
        g_dbus_connection_call(connection.value(), kService, kPath, kService, "CloseNotification",
                               g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NONE, -1,
                               nullptr, nullptr, nullptr);
    }
}

// Returns copies in ascending order of id, the order of the map.
std::vector<ShownNotification> NotificationCenter::active() const {
    std::vector<ShownNotification> shown;
    for (const auto& [id, content] : active_) shown.push_back({id, content});
    return shown;
}

}  // namespace meridel::desktop
