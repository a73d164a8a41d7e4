/*
 * Builds the configuration context from the texts embedded in the program and compares the result
 * with fixed expected values, so an edit to those texts shows up here. The first two tests read
 * the finished context: identity, window, security policy, deployment and capability. The last one
 * spoils one text at a time and expects a Failure in place of a partly filled context.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/context.h"

namespace meridel::desktop {
namespace {

TEST(ConfigContext, BuildsFromTheEmbeddedConfiguration) {
    const auto built = build_config_context(embedded_config_texts());
    ASSERT_TRUE(built.ok()) << built.error();
    const auto& context = built.value();

    EXPECT_EQ(context.identity.product_name, "Meridel");
    EXPECT_EQ(context.identity.version, "0.1.0");
    EXPECT_EQ(context.identity.identifier, "com.ostrel.meridel");
    EXPECT_EQ(context.identity.main_binary_name, "meridel-desktop");

    // Must stop the test when it fails, because front() on an empty vector is undefined.
    ASSERT_EQ(context.windows.size(), 1u);
    const auto& main = context.windows.front();
    EXPECT_EQ(main.label, "main");
    EXPECT_EQ(main.title, "Meridel");
    EXPECT_EQ(main.url, "index.html");
    EXPECT_EQ(std::pair(main.width, main.height), std::pair(1280, 800));
    EXPECT_EQ(std::pair(main.min_width, main.min_height), std::pair(960, 640));
    // All four flags must be on here, and all four in the next check off. A failure shows only the
    // combined result, not which flag was wrong.
    EXPECT_TRUE(main.create && main.visible && main.resizable && main.decorations);
    EXPECT_FALSE(main.center || main.fullscreen || main.maximized || main.always_on_top);

    // The unit tests build with the local profile.
    EXPECT_EQ(context.security_policy,
              "default-src 'self' https://127.0.0.1:8443 https://*.localhost 'unsafe-inline' "
              "data: blob:; img-src 'self' https: data: blob:; connect-src 'self' "
              "https://127.0.0.1:8443 https://*.localhost wss://*.localhost; style-src 'self' "
              "'unsafe-inline' https:; font-src 'self' https: data:;");
    EXPECT_EQ(context.deployment.portal_origin, "https://127.0.0.1:8443");
}

TEST(ConfigContext, CapabilityGrantsTheFourCommandsAndNoWindowSetter) {
    const auto built = build_config_context(embedded_config_texts());
    ASSERT_TRUE(built.ok()) << built.error();
    const auto& capability = built.value().capability;
    EXPECT_EQ(capability.identifier, "main");
    EXPECT_TRUE(capability.local);
    EXPECT_EQ(capability.windows, std::vector<std::string>{"main"});
    // The two sizes catch an added or removed grant that none of the names below would reveal.
    EXPECT_EQ(capability.commands.size(), 4u);
    EXPECT_EQ(capability.operations.size(), 124u);
    for (const auto* name : {"meridel_app_info", "meridel_token_save", "meridel_token_load",
                             "meridel_token_clear", "window:title", "updater:check"}) {
        EXPECT_TRUE(capability.grants(name)) << name;
    }
    // Reading the window title is granted above, but changing it is not. The last name differs
    // from a granted one only in its capital letter, so matching must respect case.
    for (const auto* name : {"window:show", "window:hide", "window:close", "window:set_size",
                             "window:set_position", "window:set_title", "Meridel_app_info"}) {
        EXPECT_FALSE(capability.grants(name)) << name;
    }
}

TEST(ConfigContext, MalformedOrIncompleteConfigurationIsAFailure) {
    auto texts = embedded_config_texts();
    const std::string broken_app = R"({"productName": "Meridel"})";
    texts.app = broken_app;
    EXPECT_FALSE(build_config_context(texts).ok());

    // Each part starts again from the good texts, so the failure can come only from the one text
    // replaced next.
    texts = embedded_config_texts();
    texts.deployment = "{ not json";
    EXPECT_FALSE(build_config_context(texts).ok());

    texts = embedded_config_texts();
    // Valid JSON with its remaining members missing. The `capability: ` prefix checked below tells
    // the reader which text was at fault.
    texts.capability = R"({"identifier": "main"})";
    const auto failed = build_config_context(texts);
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().starts_with("capability: ")) << failed.error();
}

}  // namespace
}  // namespace meridel::desktop
