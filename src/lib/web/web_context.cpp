/*
 * Builds the web context that the host's views run in. The data and cache folders and the memory
 * settings go in at construction, then the app scheme, the cookie rules and the optional
 * certificate are set on the finished context. A certificate or portal origin that cannot be
 * parsed fails the whole creation, so no half-configured context reaches the caller.
 */
#include "web/web_context.h"

#include <string>

#include "scheme/app_scheme.h"
#include "web/memory_use.h"

namespace meridel::desktop {
namespace {

std::string folder(const gchar* base, const std::string& identifier) {
    const GCharPtr path(g_build_filename(base, identifier.c_str(), nullptr));
    return path.get();
}

// An empty PEM text means there is no extra certificate and counts as success, so the portal
// origin is not even parsed then.
Status trust_portal_certificate(WebKitWebContext* web_context, const ConfigContext& context) {
    if (context.trusted_certificate_pem.empty()) return Done{};
    ErrorSlot error;
    const auto certificate = adopt(
        g_tls_certificate_new_from_pem(context.trusted_certificate_pem.c_str(), -1, error.out()));
    if (!certificate) return Failure{"trusted certificate: " + error.message()};
    const std::string origin = context.deployment.portal_origin;
    const GUriPtr uri(g_uri_parse(origin.c_str(), G_URI_FLAGS_NONE, nullptr));
    if (!uri || g_uri_get_host(uri.get()) == nullptr) {
        return Failure{"portal origin is no URL: " + origin};
    }
    // WebKit keys the exception by host name alone, which is why the origin is taken apart here;
    // its scheme and port play no part.
    webkit_web_context_allow_tls_certificate_for_host(web_context, certificate.get(),
                                                      g_uri_get_host(uri.get()));
    return Done{};
}

}  // namespace

Result<GObjectPtr<WebKitWebContext>> create_web_context(const ConfigContext& context,
                                                        std::vector<std::string> injected_hashes) {
    const std::string data = folder(g_get_user_data_dir(), context.identity.identifier);
    const std::string cache = folder(g_get_user_cache_dir(), context.identity.identifier);
    const auto data_manager = adopt(webkit_website_data_manager_new(
        "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
    const auto memory_pressure = web_process_memory_pressure();
    // Both properties can be set only at construction, so the data manager and the memory settings
    // have to exist before this call.
    auto web_context = adopt(WEBKIT_WEB_CONTEXT(
        g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data_manager.get(),
                     "memory-pressure-settings", memory_pressure.get(), nullptr)));

    register_app_scheme(web_context.get(), context, std::move(injected_hashes));

    WebKitCookieManager* cookies = webkit_web_context_get_cookie_manager(web_context.get());
    // Pages come from the app scheme, so the portal's cookies are third-party to them; a policy
    // without third-party cookies would drop them.
    webkit_cookie_manager_set_accept_policy(cookies, WEBKIT_COOKIE_POLICY_ACCEPT_ALWAYS);
    const GCharPtr cookie_file(g_build_filename(data.c_str(), "cookies.sqlite", nullptr));
    webkit_cookie_manager_set_persistent_storage(cookies, cookie_file.get(),
                                                 WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);

    if (const auto trusted = trust_portal_certificate(web_context.get(), context); !trusted.ok()) {
        return Failure{trusted.error()};
    }
    return web_context;
}

}  // namespace meridel::desktop
