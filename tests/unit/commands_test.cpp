// The four commands through the command handler, against an in-memory secret store.
#include <gtest/gtest.h>

#include "commands/command_handler.h"
#include "fake_secret_store.h"

namespace meridel::desktop {
namespace {

using nlohmann::json;
using testing_support::FakeSecretStore;

// GoogleTest builds a new fixture for each test, so the store starts empty and its open counter
// starts at zero every time.
class Commands : public testing::Test {
  protected:
    Commands() : context_(build_config_context(embedded_config_texts()).value()) {}

    // An empty optional from the handler means that the name is unknown, which is different from a
    // command that ran and failed. Here it is recorded as a test failure and turned into an
    // ordinary Failure, so the caller can go on without reading an empty optional.
    Result<nlohmann::ordered_json> call(std::string_view name, const json& args) {
        auto answer = handle_command(name, args, {.context = context_, .secrets = store_});
        EXPECT_TRUE(answer.has_value()) << name;
        return answer.value_or(Failure{"not handled"});
    }

    ConfigContext context_;
    FakeSecretStore store_;
};

TEST_F(Commands, AppInfoAnswersTheFixedTextByteForByte) {
    // An empty object, null and an object with a stray key must all give the same answer, because
    // this command reads no arguments.
    for (const json& args : {json::object(), json(nullptr), json{{"ignored", 1}}}) {
        const auto answer = call("meridel_app_info", args);
        ASSERT_TRUE(answer.ok());
        // Comparing the dumped text also fixes the order of the keys. The lifetimes are in
        // seconds: 900 is 15 minutes, 2592000 is 30 days and 7776000 is 90 days.
        EXPECT_EQ(answer.value().dump(),
                  R"({"name":"meridel-desktop","version":"0.1.0","os":"linux","arch":"x86_64",)"
                  R"("token_policy":{"access_lifetime_seconds":900,"refresh_lifetime_seconds":)"
                  R"(2592000,"idle_max_seconds":2592000,"hard_max_seconds":7776000}})");
    }
}

// Wrong case, a trailing space, a mere prefix and an empty name must all miss. The handler is
// called directly, since call() would report the expected empty optional as a failure.
TEST_F(Commands, NamesMatchExactlyOrAreNotHandled) {
    for (const auto* name : {"Meridel_app_info", "meridel_app_info ", "meridel_token", ""}) {
        EXPECT_FALSE(handle_command(name, json::object(), {.context = context_, .secrets = store_}))
            << name;
    }
}

TEST_F(Commands, SaveLoadOverwriteAndClearKeepOneItemPerPair) {
    const json pair = {{"tenantId", "t1"}, {"partyId", "p9"}};
    // Loading before anything was saved answers null and is not an error, so a first start needs
    // no special path.
    EXPECT_TRUE(call("meridel_token_load", pair).value().is_null());

    // A copy, so that `pair` stays free of the token and can be reused for loading and clearing.
    json save = pair;
    save["refreshToken"] = "first";
    ASSERT_TRUE(call("meridel_token_save", save).value().is_null());
    save["refreshToken"] = "second";
    ASSERT_TRUE(call("meridel_token_save", save).ok());
    // The whole map is compared, not just one key: the second save must replace the first value
    // under `t1:p9` and leave no other item behind.
    EXPECT_EQ(store_.items, (std::map<std::string, std::string>{{"t1:p9", "second"}}));
    EXPECT_EQ(call("meridel_token_load", pair).value(), "second");

    EXPECT_TRUE(call("meridel_token_clear", pair).value().is_null());
    EXPECT_TRUE(store_.items.empty());
    EXPECT_TRUE(call("meridel_token_clear", pair).value().is_null()) << "clearing nothing is fine";
    EXPECT_TRUE(call("meridel_token_load", pair).value().is_null());
}

// An empty token and no token are different answers. The first loads as the text "", the second as
// null, so the code in between must test for presence and not for emptiness.
TEST_F(Commands, EmptyTokenIsStoredAndLoadsAsEmptyText) {
    ASSERT_TRUE(
        call("meridel_token_save", {{"tenantId", "t"}, {"partyId", "p"}, {"refreshToken", ""}})
            .ok());
    const auto loaded = call("meridel_token_load", {{"tenantId", "t"}, {"partyId", "p"}});
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value(), "");
}

TEST_F(Commands, TheAccountSeparatorIsNotEscaped) {
    ASSERT_TRUE(
        call("meridel_token_save", {{"tenantId", "a:b"}, {"partyId", "c"}, {"refreshToken", "x"}})
            .ok());
    // The parts are joined with a plain colon, so `a:b` with `c` and `a` with `b:c` both give the
    // account `a:b:c`, and the load finds what the save stored.
    EXPECT_EQ(call("meridel_token_load", {{"tenantId", "a"}, {"partyId", "b:c"}}).value(), "x");
}

// Either part being empty is enough to refuse the save. The text uses the names tenant_id and
// party_id, although the arguments are called tenantId and partyId.
TEST_F(Commands, SaveNeedsTenantAndPartyAndWritesNothingWithout) {
    for (const auto& [tenant, party] :
         {std::pair{"", "p"}, std::pair{"t", ""}, std::pair{"", ""}}) {
        const auto answer = call("meridel_token_save",
                                 {{"tenantId", tenant}, {"partyId", party}, {"refreshToken", "x"}});
        ASSERT_FALSE(answer.ok());
        EXPECT_EQ(answer.error(), "tenant_id and party_id required");
    }
    // The parts are checked before the store is opened, so a refused save does not even make an
    // attempt.
    EXPECT_EQ(store_.opened, 0);
    // Load and clear take empty parts as they come.
    EXPECT_TRUE(call("meridel_token_load", {{"tenantId", ""}, {"partyId", ""}}).ok());
    EXPECT_TRUE(call("meridel_token_clear", {{"tenantId", "t1"}, {"partyId", ""}}).ok());
}

// The error is the full text, which names the argument first, then the command, then the reason.
struct ArgumentCase {
    std::string command;
    json args;
    std::string error;
};

void PrintTo(const ArgumentCase& c, std::ostream* out) {
    *out << c.command << ' ' << c.args.dump();
}

// Commands already derives from testing::Test, so only the parameter interface is added. Deriving
// from TestWithParam as well would bring in a second Test base.
class InvalidArguments : public Commands, public testing::WithParamInterface<ArgumentCase> {};

TEST_P(InvalidArguments, RejectBeforeTheCommandRuns) {
    const auto answer = call(GetParam().command, GetParam().args);
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error(), GetParam().error);
    // Arguments are decoded in full before the store is opened. For a save whose tenant and party
    // are good, a bad token must still leave the counter at zero.
    EXPECT_EQ(store_.opened, 0);
}

// A missing key and a key set to null get different texts. Numbers and booleans are quoted with
// their value, such as integer `7`, while arrays, objects and null are named by kind only. The
// arrays are built with json::array because bare braces leave the library to choose between array
// and object. An empty array has no keys, so the load reports the first one it needs, tenantId.
INSTANTIATE_TEST_SUITE_P(
    Texts, InvalidArguments,
    testing::Values(
        ArgumentCase{"meridel_token_save",
                     {{"tenantId", "t"}, {"refreshToken", "x"}},
                     "invalid args `partyId` for command `meridel_token_save`: command "
                     "meridel_token_save missing required key partyId"},
        ArgumentCase{"meridel_token_save",
                     {{"tenantId", "t"}, {"partyId", "p"}},
                     "invalid args `refreshToken` for command `meridel_token_save`: command "
                     "meridel_token_save missing required key refreshToken"},
        ArgumentCase{"meridel_token_load",
                     {{"tenantId", 7}, {"partyId", "p"}},
                     "invalid args `tenantId` for command `meridel_token_load`: invalid type: "
                     "integer `7`, expected a string"},
        ArgumentCase{"meridel_token_load",
                     {{"tenantId", "t"}, {"partyId", 1.5}},
                     "invalid args `partyId` for command `meridel_token_load`: invalid type: "
                     "floating point `1.5`, expected a string"},
        ArgumentCase{"meridel_token_save",
                     {{"tenantId", "t"}, {"partyId", "p"}, {"refreshToken", false}},
                     "invalid args `refreshToken` for command `meridel_token_save`: invalid type: "
                     "boolean `false`, expected a string"},
        ArgumentCase{"meridel_token_save",
                     {{"tenantId", json::array({"t"})}, {"partyId", "p"}, {"refreshToken", "x"}},
                     "invalid args `tenantId` for command `meridel_token_save`: invalid type: "
                     "sequence, expected a string"},
        ArgumentCase{"meridel_token_clear",
                     {{"tenantId", "t"}, {"partyId", json::object()}},
                     "invalid args `partyId` for command `meridel_token_clear`: invalid type: "
                     "map, expected a string"},
        ArgumentCase{"meridel_token_clear",
                     {{"tenantId", "t"}, {"partyId", nullptr}},
                     "invalid args `partyId` for command `meridel_token_clear`: invalid type: "
                     "null, expected a string"},
        // Arguments that are not an object hold no key, as the framework sees them.
        ArgumentCase{"meridel_token_load", json::array(),
                     "invalid args `tenantId` for command `meridel_token_load`: command "
                     "meridel_token_load missing required key tenantId"}));

// The pointer to member selects which of the fake's failure fields to set, so one test body can
// serve the open, write, read and delete steps.
struct StoreFailureCase {
    std::string command;
    std::optional<std::string> FakeSecretStore::*step;
    std::string error;
};

void PrintTo(const StoreFailureCase& c, std::ostream* out) {
    *out << c.command << " -> " << c.error;
}

class StoreFailures : public Commands, public testing::WithParamInterface<StoreFailureCase> {};

TEST_P(StoreFailures, NameTheStepAndCarryTheStoreDescription) {
    // An item is put in beforehand so that the end of the test can tell whether a failed command
    // changed or removed it.
    store_.items["t:p"] = "kept";
    store_.*(GetParam().step) = "the collection is locked";
    // The same arguments go to all three commands. Load and clear have no use for refreshToken and
    // must not mind it.
    const auto answer =
        call(GetParam().command, {{"tenantId", "t"}, {"partyId", "p"}, {"refreshToken", "new"}});
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error(), GetParam().error);
    // A failed save must not have replaced the old token with `new`, and a failed clear must not
    // have dropped it.
    EXPECT_EQ(store_.items.at("t:p"), "kept");
}

// A failure to open reads the same for all three commands, `keychain entry`. After that the prefix
// names the step: write, read or delete. The store's own description follows unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoreFailures,
    testing::Values(StoreFailureCase{"meridel_token_save", &FakeSecretStore::fail_open,
                                     "keychain entry: the collection is locked"},
                    StoreFailureCase{"meridel_token_load", &FakeSecretStore::fail_open,
                                     "keychain entry: the collection is locked"},
                    StoreFailureCase{"meridel_token_clear", &FakeSecretStore::fail_open,
                                     "keychain entry: the collection is locked"},
                    StoreFailureCase{"meridel_token_save", &FakeSecretStore::fail_set,
                                     "keychain write: the collection is locked"},
                    StoreFailureCase{"meridel_token_load", &FakeSecretStore::fail_get,
                                     "keychain read: the collection is locked"},
                    StoreFailureCase{"meridel_token_clear", &FakeSecretStore::fail_delete,
                                     "keychain delete: the collection is locked"}));

}  // namespace
}  // namespace meridel::desktop
