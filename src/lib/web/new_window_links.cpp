/*
 * Diverts requests for a new window to the desktop. The decide-policy handler leaves other
 * decision types to WebKit by returning FALSE, launches the default program for an openable URI,
 * and then refuses the window.
 */
#include "web/new_window_links.h"

#include <gio/gio.h>

#include "opener/url_opener.h"

namespace meridel::desktop {
namespace {

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) return FALSE;
    auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(navigation);
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (uri != nullptr && is_openable_url(uri)) {
        g_app_info_launch_default_for_uri_async(uri, nullptr, nullptr, nullptr, nullptr);
    }
    // Runs for refused or missing URIs too, so those links do nothing; TRUE tells WebKit the
    // decision is made.
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

}  // namespace

void send_new_windows_to_desktop(WebKitWebView* view) {
    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
}

}  // namespace meridel::desktop
