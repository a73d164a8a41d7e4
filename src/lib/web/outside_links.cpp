#include "web/outside_links.h"

#include "gobject/ptr.h"
#include "log/log.h"
#include "opener/url_opener.h"
#include "scheme/app_scheme.h"

namespace meridel::desktop {
namespace {

// Scheme, host and port of a URL ("" when it has no host); the port is the scheme's default
// when the URL names none.
std::string origin_of(const char* url) {
    const GUriPtr uri(g_uri_parse(url, G_URI_FLAGS_NONE, nullptr));
    if (!uri || g_uri_get_host(uri.get()) == nullptr) return {};
    const GCharPtr scheme(g_ascii_strdown(g_uri_get_scheme(uri.get()), -1));
    const GCharPtr host(g_ascii_strdown(g_uri_get_host(uri.get()), -1));
    int port = g_uri_get_port(uri.get());
    if (port < 0)
        port = g_str_equal(scheme.get(), "https")  ? 443
               : g_str_equal(scheme.get(), "http") ? 80
                                                   : 0;
    return std::string(scheme.get()) + "://" + host.get() + ":" + std::to_string(port);
}

// WebKitGTK asks the same question for frames inside the page without saying which frame it is:
// documents the page makes itself (about:, data:, blob:) stay, since they show no outside site.
bool stays_in_window(const char* url, const std::string& provider_origin) {
    const GCharPtr scheme(g_uri_parse_scheme(url));
    if (scheme && (g_ascii_strcasecmp(scheme.get(), "about") == 0 ||
                   g_ascii_strcasecmp(scheme.get(), "data") == 0 ||
                   g_ascii_strcasecmp(scheme.get(), "blob") == 0)) {
        return true;
    }
    const std::string origin = origin_of(url);
    return origin == origin_of(kAppOrigin) || (!origin.empty() && origin == provider_origin);
}

void open_outside(const char* url) {
    if (url == nullptr || !is_openable_url(url)) return;
    open_with_default_program(url, [](const Status& opened) {
        if (!opened.ok()) log_warning(opened.error());
    });
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer data) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        return FALSE;
    }
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        (url == nullptr || stays_in_window(url, *static_cast<const std::string*>(data)))) {
        return FALSE;
    }
    open_outside(url);
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

}  // namespace

void keep_outside_links_out(WebKitWebView* view, const std::string& provider_url) {
    g_signal_connect_data(
        view, "decide-policy", G_CALLBACK(on_decide_policy),
        new std::string(origin_of(provider_url.c_str())),
        [](gpointer origin, GClosure*) { delete static_cast<std::string*>(origin); },
        static_cast<GConnectFlags>(0));
}

}  // namespace meridel::desktop
