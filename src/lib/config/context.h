#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/capability.h"
#include "util/result.h"

namespace meridel::desktop {

struct Identity {
    std::string product_name;
    std::string version;
    std::string identifier;
    std::string main_binary_name;
    std::string short_description;
};

struct WindowConfig {
    std::string label;
    std::string title;
    std::string url;  // a path of the asset store, such as "index.html"
    int width = 0;
    int height = 0;
    int min_width = 0;
    int min_height = 0;
    bool create = true;
    bool resizable = true;
    bool closable = true;
    bool decorations = true;
    bool visible = true;
    bool focus = true;
    bool focusable = true;
    bool center = false;
    bool fullscreen = false;
    bool maximized = false;
    bool always_on_top = false;
    bool always_on_bottom = false;
    bool visible_on_all_workspaces = false;
    bool skip_taskbar = false;
};

// The deployment settings the host itself needs.
struct Deployment {
    std::string portal_host;    // "127.0.0.1:8443"
    std::string portal_origin;  // "https://127.0.0.1:8443"
    std::string platform_domain;
    // The single sign-on provider: the one site besides the app that the window may show.
    std::string oidc_issuer;
    // The release server's manifest address (with its placeholders) and the minisign public key
    // that verifies update packages; the default profiles hold a placeholder key.
    std::string update_endpoint;
    std::string update_public_key;
};

// Everything the host is configured with, assembled once at start-up and read-only afterwards.
struct ConfigContext {
    Identity identity;
    std::vector<WindowConfig> windows;
    Deployment deployment;
    std::string security_policy;  // the policy template with the deployment filled in
    Capability capability;
    std::string trusted_certificate_pem;
};

struct ConfigTexts {
    std::string_view app;
    std::string_view capability;
    std::string_view deployment;
    std::string_view trusted_certificate_pem;
};

Result<ConfigContext> build_config_context(const ConfigTexts& texts);

// The texts compiled into this build.
ConfigTexts embedded_config_texts();

}  // namespace meridel::desktop
