/*
 * Lets a WebDriver session drive a view the host already has. allow_automation opens the web
 * context to sessions and connects a handler with one heap-allocated state; when a session starts,
 * that handler names the application to the driver and connects a second handler, which answers
 * the driver's request for a view by calling main_view. Both handlers share the state, which is
 * deleted when the context's connection goes.
 */
#include "web/automation.h"

#include <string_view>

#include "gobject/ptr.h"

namespace meridel::desktop {
namespace {

struct AutomationState {
    const Identity* identity;
    std::function<WebKitWebView*()> main_view;
};

WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
    return static_cast<AutomationState*>(data)->main_view();
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    auto* state = static_cast<AutomationState*>(data);
    const WebKitApplicationInfoPtr info(webkit_application_info_new());
    webkit_application_info_set_name(info.get(), state->identity->main_binary_name.c_str());
    webkit_automation_session_set_application_info(session, info.get());
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), state);
}

}  // namespace

bool automation_requested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--automation") return true;
    }
    return false;
}

void allow_automation(WebKitWebContext* web_context, const Identity& identity,
                      std::function<WebKitWebView*()> main_view) {
    webkit_web_context_set_automation_allowed(web_context, TRUE);
    // The identity is held by address, so it must live as long as this connection; main_view is
    // moved in and owned here.
    auto* state = new AutomationState{&identity, std::move(main_view)};
    g_signal_connect_data(
        web_context, "automation-started", G_CALLBACK(on_automation_started), state,
        [](gpointer data, GClosure*) { delete static_cast<AutomationState*>(data); },
        GConnectFlags{});
}

}  // namespace meridel::desktop
