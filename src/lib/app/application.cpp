/*
 * Builds the desktop host in two stages: everything that can fail and stop the launch happens in
 * build, while windows and tray icon wait for GTK's activate signal inside run. Signal handlers
 * and callbacks hold the object's plain address, so it must neither move nor die while they can
 * still fire. A page's operation call enters through its window's script channel, reaches
 * run_operation and is carried out with this object as host. The window map is the shared state:
 * create_windows fills it, the destroy handler empties it, and the lookups answer null for labels
 * it lacks.
 */
#include "app/application.h"

#include "app/tray_menu.h"
#include "assets/security_policy.h"
#include "log/log.h"
#include "operations/operation_table.h"
#include "web/web_context.h"
#include "window/show_main_window.h"

namespace meridel::desktop {
namespace {

constexpr const char* kTrayId = "meridel-tray";

}  // namespace

Result<std::unique_ptr<Application>> Application::build(ConfigContext context,
                                                        const AutomationHook& automation) {
    // Unlike gtk_init, the check variant returns on failure, so a missing display becomes an
    // ordinary error for the caller. It comes before any other GTK use.
    if (!gtk_init_check(nullptr, nullptr)) return Failure{"cannot open the display"};
    auto services = register_desktop_services(context);
    if (!services.ok()) return Failure{services.error()};
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<Application> application(new Application(
        std::move(context), std::move(services).value(), static_cast<bool>(automation)));
    // The scripts are made from this instance's invoke key, so their hashes can be taken only once
    // the object exists, and the web context needs them at its creation.
    const std::vector<std::string> injected_hashes{script_hash(application->scripts_.page),
                                                   script_hash(application->scripts_.channel),
                                                   script_hash(application->scripts_.links)};
    auto web_context = create_web_context(application->context_, injected_hashes);
    if (!web_context.ok()) return Failure{web_context.error()};
    application->web_context_ = std::move(web_context).value();
    if (automation) {
        // No window exists yet, so the getter answers null until activation has created the main
        // one. The captured pointer stays valid when the unique_ptr is moved, but not after the
        // application is destroyed.
        automation(application->web_context_.get(), application->context_.identity,
                   [app = application.get()] { return app->web_view(kMainWindowLabel); });
    }
    return application;
}

// Members are initialised in the order the class declares them: invoke_key_ must stay declared
// before scripts_, which is computed from it.
Application::Application(ConfigContext context, std::unique_ptr<DesktopServices> services,
                         bool automated)
    : context_(std::move(context)),
      services_(std::move(services)),
      automated_(automated),
      invoke_key_(new_invoke_key()),
      scripts_(bridge_scripts(invoke_key_)),
      // No application id: every start is its own instance, and no bus name is claimed.
      app_(adopt(gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE))) {
    g_signal_connect(app_.get(), "activate", G_CALLBACK(on_activate), this);
}

Application::~Application() {
    // The tray icon's click callback uses this object and its windows, so the icon goes first.
    tray_.reset();
    // Each window's destroy handler removes its entry, so an entry leaves the map before its
    // window is destroyed: the handler then finds nothing, and no iterator is left dangling.
    while (!windows_.empty()) {
        const auto entry = windows_.extract(windows_.begin());
        gtk_widget_destroy(GTK_WIDGET(entry.mapped().window.get()));
    }
}

int Application::run() {
    const int status = g_application_run(G_APPLICATION(app_.get()), 0, nullptr);
    // A failure status from the loop wins; otherwise the requested one counts, so request_exit(3)
    // with a loop status of 0 gives 3.
    return status != 0 ? status : exit_status_;
}

GtkWindow* Application::window(std::string_view label) const {
    const auto found = windows_.find(label);
    return found != windows_.end() ? found->second.window.get() : nullptr;
}

WebKitWebView* Application::web_view(std::string_view label) const {
    const auto found = windows_.find(label);
    return found != windows_.end() ? found->second.view.get() : nullptr;
}

std::vector<std::string> Application::window_labels() const {
    std::vector<std::string> labels;
    for (const auto& [label, window] : windows_) labels.push_back(label);
    return labels;
}

TrayIcon* Application::tray(std::string_view id) const {
    return tray_ && tray_->id() == id ? tray_.get() : nullptr;
}

void Application::run_operation(const OperationCall& call, Respond respond) {
    OperationScope scope{.context = context_, .host = *this, .services = *services_};
    // The qualified name is needed: unqualified, it would find this member function instead. The
    // scope is a local and ends with this call, whereas the members it refers to live on.
    meridel::desktop::run_operation(call, scope, std::move(respond));
}

void Application::request_exit(int status) {
    // Stored before quitting because run reads it as soon as the loop ends.
    exit_status_ = status;
    g_application_quit(G_APPLICATION(app_.get()));
}

void Application::on_activate(GtkApplication*, gpointer self) {
    auto* application = static_cast<Application*>(self);
    // Windows come first, since setup centres and shows the main one.
    application->create_windows();
    application->setup();
}

// A new document in a window starts without listeners: those of the page before went with it.
void Application::forget_listeners_on_new_page(WebKitWebView* view, const std::string& label) {
    struct Forget {
        EventHub* hub;
        std::string label;
    };
    // The connection owns the Forget record and deletes it through the destroy callback when the
    // handler is disconnected. Listeners are dropped at the commit, when the new document replaces
    // the old, and not at the start of a load that may still fail.
    g_signal_connect_data(
        view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer data) {
            const auto* forget = static_cast<Forget*>(data);
            if (event == WEBKIT_LOAD_COMMITTED) forget->hub->forget_window(forget->label);
        }),
        new Forget{&services_->events, label},
        [](gpointer data, GClosure*) { delete static_cast<Forget*>(data); }, GConnectFlags{});
}

// A closed window is gone for good; with none left the application ends.
void Application::on_window_destroyed(GtkWidget* widget, gpointer self) {
    // Matches by widget because the signal does not carry the label.
    std::erase_if(static_cast<Application*>(self)->windows_, [widget](const auto& entry) {
        return GTK_WIDGET(entry.second.window.get()) == widget;
    });
}

void Application::create_windows() {
    for (const auto& config : context_.windows) {
        if (!config.create) continue;
        ScriptChannel channel{
            .window_label = config.label,
            .invoke_key = invoke_key_,
            .scripts = scripts_,
            .environment = {.context = context_,
                            .secrets = secrets_,
                            .operations = [this](OperationCall call, Respond respond) {
                                run_operation(call, std::move(respond));
                            }}};
        WebWindow created =
            create_web_window(app_.get(), web_context_.get(), config,
                              context_.deployment.oidc_issuer, std::move(channel), automated_);
        g_signal_connect(created.window.get(), "destroy", G_CALLBACK(on_window_destroyed), this);
        forget_listeners_on_new_page(created.view.get(), config.label);
        windows_.insert_or_assign(config.label, std::move(created));
    }
}

void Application::setup() {
    const GCharPtr icon_folder(g_build_filename(
        g_get_user_cache_dir(), context_.identity.identifier.c_str(), "tray", nullptr));
    GtkMenu* menu = build_tray_menu(*this);
    auto tray = TrayIcon::build({.id = kTrayId,
                                 .tooltip = context_.identity.product_name,
                                 .icon_folder = icon_folder.get(),
                                 .image = embedded::tray_icon_rgba()},
                                menu, [this] { show_main_window(*this); });
    // A desktop without a usable tray is no reason to stop: the failure is logged, tray() answers
    // null and the window is still shown.
    if (tray.ok()) {
        tray_ = std::move(tray).value();
    } else {
        log_warning("tray init failed: " + tray.error());
    }
    // The main window is missing here if its configuration has create set to false.
    if (GtkWindow* main = window(kMainWindowLabel)) centre_window(main);
    show_main_window(*this);
}

}  // namespace meridel::desktop
