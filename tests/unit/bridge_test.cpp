// The bridge's checks: invoke key, window, origin and operation, before anything runs.
#include <gtest/gtest.h>

#include "bridge/bridge_script.h"
#include "bridge/invoke.h"
#include "fake_secret_store.h"
#include "operations/limits.h"

namespace meridel::desktop {
namespace {

using nlohmann::json;

// An empty refusal means the call is granted. Otherwise it holds the whole refusal text, compared
// character for character.
struct AccessCase {
    std::string name;
    std::string window;
    std::string page;
    std::string command;
    std::optional<std::string> refusal;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AccessCase. An empty page is printed as words, because it would otherwise leave a gap in the
// failure message.
void PrintTo(const AccessCase& c, std::ostream* out) {
    *out << c.command << " from window " << c.window << " at "
         << (c.page.empty() ? "no page" : c.page);
}

class AccessCheck : public testing::TestWithParam<AccessCase> {};

// The capability comes from the embedded configuration, not from a hand-made one, so a change to
// the embedded capability can turn these cases red without any change to the checking code.
TEST_P(AccessCheck, GrantsOnlyWhatTheCapabilityListsForItsWindowAndOrigin) {
    const auto context = build_config_context(embedded_config_texts()).value();
    const auto& c = GetParam();
    // Comparing the whole optional covers both directions: a granted command must give no text at
    // all, and a refused one must give exactly the expected text.
    EXPECT_EQ(refusal(context.capability, {c.window, c.page}, c.command), c.refusal);
}

// The refused cases each depart from a granted call in one respect, and the text names which: the
// capability for a command that is not listed, the window for a label other than `main`, the
// origin for the page. Scheme and host alone do not make an origin match, since port 81 on the
// app's own host is refused too. With no page yet the origin is empty, and the text ends right
// after `from `.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccessCheck,
    testing::Values(
        AccessCase{"OwnCommand", "main", "meridel://localhost/index.html", "meridel_token_save",
                   std::nullopt},
        AccessCase{"FrameworkGetter", "main", "meridel://localhost/login", "window:is_focused",
                   std::nullopt},
        AccessCase{"WindowSetter", "main", "meridel://localhost/", "window:set_title",
                   "command `window:set_title` is not allowed by the capability `main`"},
        AccessCase{"UnknownCommand", "main", "meridel://localhost/", "meridel_token_dump",
                   "command `meridel_token_dump` is not allowed by the capability `main`"},
        AccessCase{"OtherWindow", "second", "meridel://localhost/", "meridel_app_info",
                   "command `meridel_app_info` is not allowed in window `second`"},
        AccessCase{"PortalWebOrigin", "main", "https://127.0.0.1:8443/", "meridel_app_info",
                   "command `meridel_app_info` is not allowed from https://127.0.0.1:8443/"},
        AccessCase{"OtherHostOfTheScheme", "main", "meridel://evil/", "meridel_app_info",
                   "command `meridel_app_info` is not allowed from meridel://evil/"},
        AccessCase{"PortOnTheAppHost", "main", "meridel://localhost:81/", "meridel_app_info",
                   "command `meridel_app_info` is not allowed from meridel://localhost:81/"},
        AccessCase{"NoPageYet", "main", "", "meridel_app_info",
                   "command `meridel_app_info` is not allowed from "}),
    [](const auto& info) { return info.param.name; });

// Takes a message as raw JSON text through parsing, the access checks and the command itself, with
// the fake store at the end to show what was really done.
class Invoke : public testing::Test {
  protected:
    Invoke() : context_(build_config_context(embedded_config_texts()).value()) {}

    // A message that does not parse returns its error at once and never reaches invoke. The window
    // is fixed to `main`; a test can vary only the text and the page.
    Result<nlohmann::ordered_json> invoke_text(std::string_view message_json,
                                               std::string_view page = "meridel://localhost/") {
        auto message = parse_invoke_message(message_json);
        if (!message.ok()) return Failure{message.error()};
        std::optional<Answer> answer;
        // The answer arrives through a callback that writes to a local variable, so it has to be
        // called before this function returns. If it was not called, the caller gets the failure
        // `no answer` instead of an empty optional.
        invoke(message.value(), {"main", page}, kKey, {.context = context_, .secrets = store_},
               [&answer](Answer given) { answer.emplace(std::move(given)); });
        return answer.value_or(Failure{"no answer"});
    }

    // Has the shape of a generated key, 32 lowercase hex digits. The messages below spell it out
    // again inside their JSON, so both must change together.
    static constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
    ConfigContext context_;
    testing_support::FakeSecretStore store_;
};

TEST_F(Invoke, RunsAGrantedCommandWithTheRightKey) {
    const auto answer =
        invoke_text(R"({"key":"0123456789abcdef0123456789abcdef","command":"meridel_token_save",)"
                    R"("args":{"tenantId":"t","partyId":"p","refreshToken":"r"}})");
    ASSERT_TRUE(answer.ok()) << answer.error();
    // The account is the tenant, a colon and the party: `t` and `p` give `t:p`.
    EXPECT_EQ(store_.items.at("t:p"), "r");
}

TEST_F(Invoke, RefusedCallsRunNothing) {
    // Starts after the comma that follows the command and also closes the outer object, so each
    // message only needs its opening part in front of it.
    const std::string save_args = R"("args":{"tenantId":"t","partyId":"p","refreshToken":"r"}})";
    const struct {
        std::string message;
        std::string page;
        std::string error;
    } cases[] = {
        {R"({"key":"wrong","command":"meridel_token_save",)" + save_args, "meridel://localhost/",
         "invoke key mismatch: call refused"},
        {R"({"key":"0123456789abcdef0123456789abcdef","command":"meridel_token_save",)" + save_args,
         "https://127.0.0.1:8443/",
         "command `meridel_token_save` is not allowed from https://127.0.0.1:8443/"},
        {R"({"key":"0123456789abcdef0123456789abcdef","command":"window:title","args":{}})",
         "meridel://localhost/", "command `window:title` not found"},
        {R"({"key":"0123456789abcdef0123456789abcdef"})", "meridel://localhost/",
         "malformed invoke message"},
        {"not json", "meridel://localhost/", "malformed invoke message"},
    };
    // The cases go wrong at different stages: wrong key, wrong origin, a command that passes the
    // access check but has no handler, a missing command, and text that is not JSON.
    for (const auto& c : cases) {
        const auto answer = invoke_text(c.message, c.page);
        ASSERT_FALSE(answer.ok()) << c.message;
        EXPECT_EQ(answer.error(), c.error);
    }
    // The fake counts each attempt to open an entry, even a failing one. Zero therefore proves
    // that the store was never approached, which an empty item map alone would not.
    EXPECT_EQ(store_.opened, 0);
}

TEST(InvokeReply, IsTheJsonTextTheBridgeScriptParses) {
    // The ordered type keeps insertion order, so `b` stays before `a` in the reply. A plain json
    // object would sort its keys and change the text.
    nlohmann::ordered_json value;
    value["b"] = 1;
    value["a"] = nullptr;
    EXPECT_EQ(invoke_reply(value), R"({"ok":true,"value":{"b":1,"a":null}})");
    EXPECT_EQ(invoke_reply(Failure{"tenant_id and party_id required"}),
              R"({"ok":false,"error":"tenant_id and party_id required"})");
    // A byte that is not valid UTF-8 becomes U+FFFD, the bytes EF BF BD, where the library's
    // default dump would throw. The space after each escape also ends it in C++; a hex digit there
    // would be read as part of the escape.
    EXPECT_EQ(invoke_reply(nlohmann::ordered_json("bad \xff byte")),
              "{\"ok\":true,\"value\":\"bad \xef\xbf\xbd byte\"}");
}

// Each text passes the earlier limits so that it meets the one under test: a 60,000-byte name
// still fits a 65,536-byte message, and so does a token of 16,385 bytes. In the multi-byte case 31
// letters precede a character that takes bytes 32 and 33, so a cut at 32 would split it and the
// echo stops at 31.
TEST_F(Invoke, OversizedMessagesNamesAndStringsAreRefusedAndEchoedOnlyInPart) {
    const std::string key = R"({"key":"0123456789abcdef0123456789abcdef",)";
    const std::string too_long_token(kMaxArgumentString + 1, 't');
    const struct {
        std::string message;
        std::string error;
    } cases[] = {
        {key + R"("command":"meridel_app_info","args":{"pad":")" +
             std::string(kMaxInvokeMessage, 'p') + R"("}})",
         "invoke message larger than 65536 bytes"},
        {key + R"("command":")" + std::string(60'000, 'x') + R"(","args":{}})",
         "command name longer than 64 bytes: `" + std::string(32, 'x') + "…`"},
        // The prefix is cut before a multi-byte character, never inside it.
        {key + R"("command":")" + std::string(31, 'x') + "Ã©" + std::string(40, 'y') +
             R"(","args":{}})",
         "command name longer than 64 bytes: `" + std::string(31, 'x') + "…`"},
        {key + R"("command":"meridel_token_save","args":{"tenantId":"t","partyId":"p",)" +
             R"("refreshToken":")" + too_long_token + R"("}})",
         "invalid args `refreshToken` for command `meridel_token_save`: string longer than "
         "16384 bytes"},
    };
    for (const auto& c : cases) {
        const auto answer = invoke_text(c.message);
        ASSERT_FALSE(answer.ok()) << c.error;
        EXPECT_EQ(answer.error(), c.error);
    }
    EXPECT_TRUE(store_.items.empty());
    // At the limit a token is stored.
    const std::string longest(kMaxArgumentString, 't');
    // Exactly 16,384 bytes must pass while one more is refused above, which fixes the limit as
    // inclusive.
    ASSERT_TRUE(invoke_text(key + R"("command":"meridel_token_save","args":{"tenantId":"t",)" +
                            R"("partyId":"p","refreshToken":")" + longest + R"("}})")
                    .ok());
    EXPECT_EQ(store_.items.at("t:p"), longest);
}

TEST(BridgeScript, CarriesThisRunsKeyInTheChannelWorldOnly) {
    const auto key = new_invoke_key();
    EXPECT_EQ(key.size(), 32u);
    // No position found means that the key holds nothing but lowercase hex digits, so it can stand
    // inside a quoted script string without escaping.
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
    // A second call must give another key; a constant or cached one would fail here.
    EXPECT_NE(key, new_invoke_key());
    const auto scripts = bridge_scripts(key);
    EXPECT_NE(scripts.channel.find("const key = '" + key + "'"), std::string::npos);
    EXPECT_NE(scripts.page.find("__MERIDEL_HOST__"), std::string::npos);
    // Page script can read its own world: the key must not be there.
    EXPECT_EQ(scripts.page.find(key), std::string::npos);
    // A placeholder still present would mean that its value was not filled in. Joining both
    // scripts lets one search cover the two of them.
    for (const auto* placeholder :
         {"__MERIDEL_INVOKE_KEY__", "__MERIDEL_MAX_MESSAGE__", "__MERIDEL_MAX_ARGUMENT_STRING__"}) {
        EXPECT_EQ((scripts.page + scripts.channel).find(placeholder), std::string::npos);
    }
}

}  // namespace
}  // namespace meridel::desktop
