#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bridge/bridge_script.h"
#include "config/context.h"
#include "gobject/ptr.h"
#include "operations/operation_host.h"
#include "services/desktop_services.h"
#include "tray/tray_icon.h"
#include "util/result.h"
#include "vault/secret_service_store.h"
#include "window/main_window.h"

namespace meridel::desktop {

// Lets a WebDriver drive the main web view; only test hosts pass one (the shipped program has
// none, so it cannot be driven remotely).
using AutomationHook = std::function<void(WebKitWebContext* web_context, const Identity& identity,
                                          std::function<WebKitWebView*()> main_view)>;

// The running host: the GTK application, its desktop services, its web context, its windows and
// its tray icon. When the event loop is ready it creates the configured windows and runs the
// setup hook.
class Application final : public OperationHost {
  public:
    static Result<std::unique_ptr<Application>> build(ConfigContext context,
                                                      const AutomationHook& automation = {});
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop; answers the exit status.
    int run();

    GtkWindow* window(std::string_view label) const override;
    void request_exit(int status) override;
    std::vector<std::string> window_labels() const override;
    WebKitWebView* web_view(std::string_view label) const override;
    TrayIcon* tray(std::string_view id) const override;

  private:
    Application(ConfigContext context, std::unique_ptr<DesktopServices> services, bool automated);
    static void on_activate(GtkApplication* app, gpointer self);
    static void on_window_destroyed(GtkWidget* widget, gpointer self);
    void run_operation(const OperationCall& call, Respond respond);
    void forget_listeners_on_new_page(WebKitWebView* view, const std::string& label);
    void create_windows();
    void setup();

    ConfigContext context_;
    std::unique_ptr<DesktopServices> services_;
    bool automated_;
    std::string invoke_key_;
    BridgeScripts scripts_;
    SecretServiceStore secrets_;
    GObjectPtr<GtkApplication> app_;
    GObjectPtr<WebKitWebContext> web_context_;
    std::map<std::string, WebWindow, std::less<>> windows_;
    std::unique_ptr<TrayIcon> tray_;
    int exit_status_ = 0;
};

}  // namespace meridel::desktop
