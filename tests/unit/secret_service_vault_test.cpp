// The vault against a real gnome-keyring in a private D-Bus session (tests/support/in_desktop.py).
#include <gtest/gtest.h>

#include "commands/command_handler.h"
#include "vault/secret_service_store.h"

namespace meridel::desktop {
namespace {

using nlohmann::json;

class SecretServiceVault : public testing::Test {
  protected:
    SecretServiceVault() : context_(build_config_context(embedded_config_texts()).value()) {}

    Result<nlohmann::ordered_json> call(std::string_view name, const json& args) {
        return handle_command(name, args, {.context = context_, .secrets = store_}).value();
    }

    ConfigContext context_;
    SecretServiceStore store_;
};

TEST_F(SecretServiceVault, SavesLoadsOverwritesAndClears) {
    const json pair = {{"tenantId", "tenant-1"}, {"partyId", "party-9"}};
    json save = pair;
    save["refreshToken"] = "rt-first";
    ASSERT_TRUE(call("meridel_token_save", save).ok());
    save["refreshToken"] = "rt-second \xc3\xa9";
    ASSERT_TRUE(call("meridel_token_save", save).ok());
    const auto loaded = call("meridel_token_load", pair);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_EQ(loaded.value(), "rt-second \xc3\xa9");

    ASSERT_TRUE(call("meridel_token_clear", pair).ok());
    EXPECT_TRUE(call("meridel_token_load", pair).value().is_null());
    const auto cleared_again = call("meridel_token_clear", pair);
    ASSERT_TRUE(cleared_again.ok()) << cleared_again.error();
    EXPECT_TRUE(cleared_again.value().is_null());
}

TEST_F(SecretServiceVault, EmptyTokenLoadsAsEmptyTextAndUnknownPairAsNull) {
    ASSERT_TRUE(call("meridel_token_save",
                     {{"tenantId", "t-empty"}, {"partyId", "p"}, {"refreshToken", ""}})
                    .ok());
    EXPECT_EQ(call("meridel_token_load", {{"tenantId", "t-empty"}, {"partyId", "p"}}).value(), "");
    EXPECT_TRUE(call("meridel_token_load", {{"tenantId", "never"}, {"partyId", "saved"}})
                    .value()
                    .is_null());
}

TEST_F(SecretServiceVault, SeparatorInsideIdsSharesOneItem) {
    ASSERT_TRUE(
        call("meridel_token_save", {{"tenantId", "a:b"}, {"partyId", "c"}, {"refreshToken", "one"}})
            .ok());
    ASSERT_TRUE(
        call("meridel_token_save", {{"tenantId", "a"}, {"partyId", "b:c"}, {"refreshToken", "two"}})
            .ok());
    EXPECT_EQ(call("meridel_token_load", {{"tenantId", "a:b"}, {"partyId", "c"}}).value(), "two");
}

}  // namespace
}  // namespace meridel::desktop
