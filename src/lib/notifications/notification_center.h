#pragma once

#include <gio/gio.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gobject/ptr.h"
#include "util/result.h"

namespace meridel::desktop {

struct NotificationContent {
    std::string title;
    std::string body;
    std::string icon;  // an icon name or file URI; "" for none
};

struct ShownNotification {
    std::uint32_t id;
    NotificationContent content;
};

// Desktop notifications through the freedesktop notification service on the session bus. It
// remembers what it has shown until the service reports the notification closed.
class NotificationCenter {
  public:
    explicit NotificationCenter(std::string app_name);
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Shows one notification; `done` gets the service's id for it, on the main thread.
    void show(const NotificationContent& content, std::function<void(Result<std::uint32_t>)> done);
    // Asks the service to close those of these notifications that this center showed and that
    // are still open; other ids are left alone.
    void close(const std::vector<std::uint32_t>& ids);
    std::vector<ShownNotification> active() const;

  private:
    static void on_shown(GObject* bus, GAsyncResult* result, gpointer data);
    static void on_closed(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                          GVariant* parameters, gpointer self);
    Result<GDBusConnection*> bus();

    std::string app_name_;
    GObjectPtr<GDBusConnection> bus_;
    guint closed_subscription_ = 0;
    GObjectPtr<GCancellable> cancellable_;
    std::map<std::uint32_t, NotificationContent> active_;
};

}  // namespace meridel::desktop
