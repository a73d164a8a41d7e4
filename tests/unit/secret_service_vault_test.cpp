// The vault against a real gnome-keyring in a private D-Bus session (tests/support/in_desktop.py).
#include <gtest/gtest.h>
#include <libsecret/secret.h>

#include "commands/command_handler.h"
#include "gobject/ptr.h"
#include "vault/secret_service_store.h"

namespace meridel::desktop {
namespace {

using nlohmann::json;

// Drives the vault through the command handler, with JSON arguments as a caller would send them.
// The keyring lives outside this process, so the tests use different ids to keep clear of each
// other's items.
class SecretServiceVault : public testing::Test {
  protected:
    SecretServiceVault() : context_(build_config_context(embedded_config_texts()).value()) {}

    // The answer has two layers. The outer value is unwrapped here, and the inner Result is
    // returned as it is, so a failure of the command itself reaches the test as an error to check.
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
    // The second save uses the same ids and has to replace the first token. The two escaped bytes
    // are one UTF-8 letter, which shows that text beyond ASCII comes back unchanged.
    save["refreshToken"] = "rt-second \xc3\xa9";
    ASSERT_TRUE(call("meridel_token_save", save).ok());
    const auto loaded = call("meridel_token_load", pair);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_EQ(loaded.value(), "rt-second \xc3\xa9");

    ASSERT_TRUE(call("meridel_token_clear", pair).ok());
    // A missing token is a successful null, not an error. Clearing it a second time succeeds as
    // well, so callers need not check first.
    EXPECT_TRUE(call("meridel_token_load", pair).value().is_null());
    const auto cleared_again = call("meridel_token_clear", pair);
    ASSERT_TRUE(cleared_again.ok()) << cleared_again.error();
    EXPECT_TRUE(cleared_again.value().is_null());
}

// An empty token is still a stored one: it loads as "", which callers can tell from the null of a
// pair that was never saved.
TEST_F(SecretServiceVault, EmptyTokenLoadsAsEmptyTextAndUnknownPairAsNull) {
    ASSERT_TRUE(call("meridel_token_save",
                     {{"tenantId", "t-empty"}, {"partyId", "p"}, {"refreshToken", ""}})
                    .ok());
    EXPECT_EQ(call("meridel_token_load", {{"tenantId", "t-empty"}, {"partyId", "p"}}).value(), "");
    EXPECT_TRUE(call("meridel_token_load", {{"tenantId", "never"}, {"partyId", "saved"}})
                    .value()
                    .is_null());
}

// The account is the two ids joined by a colon. "a:b" with "c" and "a" with "b:c" both become
// "a:b:c", so the second save overwrites the first and the first pair loads "two".
TEST_F(SecretServiceVault, SeparatorInsideIdsSharesOneItem) {
    ASSERT_TRUE(
        call("meridel_token_save", {{"tenantId", "a:b"}, {"partyId", "c"}, {"refreshToken", "one"}})
            .ok());
    ASSERT_TRUE(
        call("meridel_token_save", {{"tenantId", "a"}, {"partyId", "b:c"}, {"refreshToken", "two"}})
            .ok());
    EXPECT_EQ(call("meridel_token_load", {{"tenantId", "a:b"}, {"partyId", "c"}}).value(), "two");
}

// The keyring locked over D-Bus after a token was stored. The private session can show no unlock
// prompt, so the keyring answers every unlock as a dismissed prompt, as when the person
// dismisses it. Runs in a desktop of its own (desktop.session.locked_keyring).
class LockedKeyring : public SecretServiceVault {
  protected:
    // The token has to be saved before the lock, because a locked collection refuses new items.
    void SetUp() override {
        ASSERT_TRUE(call("meridel_token_save",
                         {{"tenantId", "t-locked"}, {"partyId", "p"}, {"refreshToken", "rt-kept"}})
                        .ok());
        ErrorSlot error;
        // The flag loads the collections while opening. Without it the list fetched below would be
        // null.
        service_.reset(secret_service_open_sync(
            SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_LOAD_COLLECTIONS, nullptr, error.out()));
        ASSERT_TRUE(service_) << error.message();
        const GObjectListPtr collections(secret_service_get_collections(service_.get()));
        ASSERT_TRUE(collections);
        // Returns how many collections were locked, so zero fails the setup as well as an error
        // does.
        ASSERT_GT(secret_service_lock_sync(service_.get(), collections.get(), nullptr, nullptr,
                                           error.out()),
                  0)
            << error.message();
    }

    // Whether the item is still in the keyring (its existence shows while it is locked).
    bool still_stored() {
        // The table gets no destroy functions, since its keys and values are string literals that
        // must not be freed. The account is tenant and party joined by a colon.
        GHashTablePtr attributes(g_hash_table_new(g_str_hash, g_str_equal));
        g_hash_table_insert(attributes.get(), const_cast<char*>("service"),
                            const_cast<char*>("com.ostrel.meridel"));
        g_hash_table_insert(attributes.get(), const_cast<char*>("account"),
                            const_cast<char*>("t-locked:p"));
        // The search flags ask for all matches but not for unlocking, so looking does not change
        // the state under test. A failed search gives a null list and counts as not stored.
        const GObjectListPtr items(secret_service_search_sync(
            service_.get(), nullptr, attributes.get(), SECRET_SEARCH_ALL, nullptr, nullptr));
        return static_cast<bool>(items);
    }

    // Kept open after the setup, because the search for the item goes through it.
    GObjectPtr<SecretService> service_;
};

TEST_F(LockedKeyring, EveryCommandFailsWithItsKeychainTextAndTheTokenStays) {
    const json pair = {{"tenantId", "t-locked"}, {"partyId", "p"}};
    json save = pair;
    save["refreshToken"] = "rt-new";
    const struct {
        std::string command;
        json args;
        std::string error;
    } cases[] = {
        {"meridel_token_load", pair, "keychain read: the keyring is locked and was not unlocked"},
        {"meridel_token_clear", pair,
         "keychain delete: the keyring is locked and was not unlocked"},
        // The keyring describes this refusal itself.
        {"meridel_token_save", save,
         "keychain write: Cannot create an item in a locked collection"},
    };
    // The item is looked up after every command, not just after the clear, so a refused save that
    // lost the old item would show as well.
    for (const auto& c : cases) {
        const auto answer = call(c.command, c.args);
        ASSERT_FALSE(answer.ok()) << c.command << " answered " << answer.value().dump();
        EXPECT_EQ(answer.error(), c.error);
        EXPECT_TRUE(still_stored()) << c.command;
    }
}

// A session bus without any Secret Service (desktop.session.no_secret_service).
TEST(NoSecretService, EveryCommandFailsWithTheKeychainEntryText) {
    const auto context = build_config_context(embedded_config_texts()).value();
    SecretServiceStore store;
    const json pair = {{"tenantId", "t"}, {"partyId", "p"}};
    json save = pair;
    save["refreshToken"] = "rt";
    // Deduction drops the const of the json values and turns the literals into pointers. All three
    // pairs therefore have one type, which the braced list needs.
    for (const auto& [command, args] :
         {std::pair{"meridel_token_save", save}, std::pair{"meridel_token_load", pair},
          std::pair{"meridel_token_clear", pair}}) {
        const auto answer =
            handle_command(command, args, {.context = context, .secrets = store}).value();
        ASSERT_FALSE(answer.ok()) << command;
        // The detail after the prefix comes from below the vault and may vary, so only its
        // presence is required.
        EXPECT_TRUE(answer.error().starts_with("keychain entry: ") &&
                    answer.error().size() > std::string_view("keychain entry: ").size())
            << answer.error();
    }
}

}  // namespace
}  // namespace meridel::desktop
