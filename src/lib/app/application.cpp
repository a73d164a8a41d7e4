#include "app/application.h"

#include "bridge/bridge_script.h"
#include "log/log.h"
#include "tray/tray_menu.h"
#include "web/web_context.h"
#include "window/show_main_window.h"
#ifdef MERIDEL_TEST_BUILD
#include "web/automation.h"
#endif

namespace meridel::desktop {
namespace {

constexpr const char* kTrayId = "meridel-tray";

}  // namespace

Result<std::unique_ptr<Application>> Application::build(ConfigContext context, bool automation) {
    if (!gtk_init_check(nullptr, nullptr)) return Failure{"cannot open the display"};
    std::unique_ptr<Application> application(new Application(std::move(context), automation));
    auto web_context = create_web_context(application->context_);
    if (!web_context.ok()) return Failure{web_context.error()};
    application->web_context_ = std::move(web_context).value();
#ifdef MERIDEL_TEST_BUILD
    if (automation) {
        allow_automation(application->web_context_.get(), application->context_.identity,
                         [app = application.get()] { return app->web_view(kMainWindowLabel); });
    }
#endif
    return application;
}

Application::Application(ConfigContext context, bool automation)
    : context_(std::move(context)),
      automation_(automation),
      invoke_key_(new_invoke_key()),
      // No application id: every start is its own instance, and no bus name is claimed.
      app_(adopt(gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE))) {
    g_signal_connect(app_.get(), "activate", G_CALLBACK(on_activate), this);
}

Application::~Application() {
    tray_.reset();
    for (auto& [label, web_window] : windows_) {
        gtk_widget_destroy(GTK_WIDGET(web_window.window));
    }
}

int Application::run() {
    const int status = g_application_run(G_APPLICATION(app_.get()), 0, nullptr);
    return status != 0 ? status : exit_status_;
}

GtkWindow* Application::window(std::string_view label) const {
    const auto found = windows_.find(label);
    return found != windows_.end() ? found->second.window : nullptr;
}

WebKitWebView* Application::web_view(std::string_view label) const {
    const auto found = windows_.find(label);
    return found != windows_.end() ? found->second.view : nullptr;
}

void Application::request_exit(int status) {
    exit_status_ = status;
    g_application_quit(G_APPLICATION(app_.get()));
}

void Application::on_activate(GtkApplication*, gpointer self) {
    auto* application = static_cast<Application*>(self);
    application->create_windows();
    application->setup();
}

void Application::create_windows() {
    for (const auto& config : context_.windows) {
        if (!config.create) continue;
        ScriptChannel channel{.window_label = config.label,
                              .invoke_key = invoke_key_,
                              .environment = {.context = context_, .secrets = secrets_}};
        const WebWindow created = create_web_window(app_.get(), web_context_.get(), config,
                                                    std::move(channel), automation_);
        windows_.emplace(config.label, created);
        // A closed window is gone for good; with none left the application ends.
        g_signal_connect(created.window, "destroy",
                         G_CALLBACK(+[](GtkWidget* widget, gpointer self) {
                             auto& windows = static_cast<Application*>(self)->windows_;
                             std::erase_if(windows, [widget](const auto& entry) {
                                 return GTK_WIDGET(entry.second.window) == widget;
                             });
                         }),
                         this);
    }
}

void Application::setup() {
    auto tray = TrayIcon::build(kTrayId, context_.identity.product_name, embedded::tray_icon_rgba(),
                                build_tray_menu(*this));
    if (tray.ok()) {
        tray_ = std::move(tray).value();
    } else {
        log_warning("tray init failed: " + tray.error());
    }
    if (GtkWindow* main = window(kMainWindowLabel)) {
        centre_window(main);
        gtk_widget_show(GTK_WIDGET(main));
        gtk_window_deiconify(main);
        gtk_window_present(main);
    }
}

}  // namespace meridel::desktop
