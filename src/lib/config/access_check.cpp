/*
 * Decides whether a command may run for a window and page. The window label, the page origin and
 * the granted names are tested in that order, and the first that fails supplies the refusal text.
 */
#include "config/access_check.h"

#include <algorithm>

#include "gobject/ptr.h"

namespace meridel::desktop {

bool is_app_origin(std::string_view uri) {
    const std::string text(uri);
    const GUriPtr parsed(g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, nullptr));
    if (!parsed) return false;
    const char* scheme = g_uri_get_scheme(parsed.get());
    const char* host = g_uri_get_host(parsed.get());
    return scheme != nullptr && host != nullptr && std::string_view(scheme) == "meridel" &&
           std::string_view(host) == "localhost" && g_uri_get_port(parsed.get()) == -1;
}

std::optional<std::string> refusal(const Capability& capability, const InvokeSource& source,
                                   std::string_view command) {
    const std::string name = "command `" + std::string(command) + "`";
    if (std::ranges::find(capability.windows, source.window_label) == capability.windows.end()) {
        return name + " is not allowed in window `" + std::string(source.window_label) + "`";
    }
    // With local false the page's origin is not looked at.
    if (capability.local && !is_app_origin(source.page_uri)) {
        return name + " is not allowed from " + std::string(source.page_uri);
    }
    if (!capability.grants(command)) {
        return name + " is not allowed by the capability `" + capability.identifier + "`";
    }
    return std::nullopt;
}

}  // namespace meridel::desktop
