/*
 * Assembles the host's configuration from three JSON texts and a certificate text. The deployment
 * is read before the security policy, because its values fill the policy's placeholders. The
 * result is all or nothing: a text that does not parse or lacks a key gives a Failure.
 */
#include "config/context.h"

#include <nlohmann/json.hpp>

#include "embedded/embedded.h"

namespace meridel::desktop {
namespace {

using nlohmann::json;

// The search resumes behind the inserted value, so a value that contains the placeholder is not
// expanded again and the loop ends. With "{h}" replaced by "xyz" in "a {h} b", the match is at 2
// and the next search starts at 5. The placeholder must not be empty, since an empty one matches
// everywhere.
std::string replace_all(std::string text, std::string_view placeholder, std::string_view value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

// Each key read here is required: at() throws when it is absent, so the defaults in WindowConfig
// do not stand in for a missing setting. A new field read this way must also be added to the
// configuration text.
WindowConfig parse_window(const json& window) {
    WindowConfig config;
    config.label = window.at("label").get<std::string>();
    config.title = window.at("title").get<std::string>();
    config.url = window.at("url").get<std::string>();
    config.width = window.at("width").get<int>();
    config.height = window.at("height").get<int>();
    config.min_width = window.at("minWidth").get<int>();
    config.min_height = window.at("minHeight").get<int>();
    config.create = window.at("create").get<bool>();
    config.resizable = window.at("resizable").get<bool>();
    config.closable = window.at("closable").get<bool>();
    config.decorations = window.at("decorations").get<bool>();
    config.visible = window.at("visible").get<bool>();
    config.focus = window.at("focus").get<bool>();
    config.focusable = window.at("focusable").get<bool>();
    config.center = window.at("center").get<bool>();
    config.fullscreen = window.at("fullscreen").get<bool>();
    config.maximized = window.at("maximized").get<bool>();
    config.always_on_top = window.at("alwaysOnTop").get<bool>();
    config.always_on_bottom = window.at("alwaysOnBottom").get<bool>();
    config.visible_on_all_workspaces = window.at("visibleOnAllWorkspaces").get<bool>();
    config.skip_taskbar = window.at("skipTaskbar").get<bool>();
    return config;
}

}  // namespace

Result<ConfigContext> build_config_context(const ConfigTexts& texts) {
    try {
        const json app = json::parse(texts.app);
        const json deployment = json::parse(texts.deployment);
        auto capability = parse_capability(json::parse(texts.capability));
        // parse_capability catches its own lookup errors and returns them as a Result, so they
        // need this test; the catch below serves the parsing and lookups done here.
        if (!capability.ok()) return Failure{capability.error()};

        ConfigContext context;
        context.identity = Identity{
            .product_name = app.at("productName").get<std::string>(),
            .version = app.at("version").get<std::string>(),
            .identifier = app.at("identifier").get<std::string>(),
            .main_binary_name = app.at("mainBinaryName").get<std::string>(),
            .short_description = app.at("shortDescription").get<std::string>(),
        };
        for (const auto& window : app.at("app").at("windows")) {
            context.windows.push_back(parse_window(window));
        }
        context.deployment = Deployment{
            .portal_host = deployment.at("portalHost").get<std::string>(),
            .portal_origin = deployment.at("portalOrigin").get<std::string>(),
            .platform_domain = deployment.at("platformDomain").get<std::string>(),
            .oidc_issuer = deployment.at("oidcIssuer").get<std::string>(),
            .update_endpoint = deployment.at("updateEndpoint").get<std::string>(),
            .update_public_key = deployment.at("updatePublicKey").get<std::string>(),
        };
        const auto policy = app.at("app").at("security").at("csp").get<std::string>();
        context.security_policy =
            replace_all(replace_all(policy, "{portalHost}", context.deployment.portal_host),
                        "{platformDomain}", context.deployment.platform_domain);
        context.capability = std::move(capability).value();
        // Copied, because the texts are views and the context may outlive what they point to.
        context.trusted_certificate_pem = std::string(texts.trusted_certificate_pem);
        return context;
    } catch (const json::exception& error) {
        return Failure{error.what()};
    }
}

ConfigTexts embedded_config_texts() {
    return ConfigTexts{
        .app = embedded::app_config_json(),
        .capability = embedded::capability_json(),
        .deployment = embedded::deployment_json(),
        .trusted_certificate_pem = embedded::trusted_certificate_pem(),
    };
}

}  // namespace meridel::desktop
