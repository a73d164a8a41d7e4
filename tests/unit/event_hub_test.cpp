// Who an event reaches, and the script that hands it to a page.
#include "events/event_hub.h"

#include <gtest/gtest.h>

namespace meridel::desktop {
namespace {

// Reduces listeners to their ids in the order given, so the expectations below also fix the order
// of delivery.
std::vector<std::uint32_t> ids(const std::vector<EventListener>& listeners) {
    std::vector<std::uint32_t> found;
    for (const auto& listener : listeners) found.push_back(listener.id);
    return found;
}

TEST(EventHub, ReachesListenersOfTheNameInTheTargetWindowOnly) {
    EventHub hub;
    const auto a = hub.listen("main", "sync/done");
    const auto b = hub.listen("other", "sync/done");
    const auto c = hub.listen("main", "sync/started");
    // With no target window the event goes to every window, in the order of registration. Naming a
    // window narrows the list, and `sync` alone finds nothing because names are matched whole.
    EXPECT_EQ(ids(hub.listeners_of("sync/done", std::nullopt)), (std::vector{a, b}));
    EXPECT_EQ(ids(hub.listeners_of("sync/done", "other")), (std::vector{b}));
    EXPECT_TRUE(hub.listeners_of("sync", std::nullopt).empty());

    // Removing the same listener twice, or an id that was never given out, must do nothing and
    // leave `b` in place.
    hub.unlisten(a);
    hub.unlisten(a);
    hub.unlisten(999);
    EXPECT_EQ(ids(hub.listeners_of("sync/done", std::nullopt)), (std::vector{b}));

    hub.forget_window("main");
    EXPECT_TRUE(hub.listeners_of("sync/started", std::nullopt).empty());
    // A late unlisten with the old id must not hit a newer listener, even though the first
    // registration is gone.
    EXPECT_NE(hub.listen("main", "sync/started"), c) << "ids are never reused";
}

TEST(EventHub, EventNames) {
    for (const auto* name : {"a", "meridel://focus", "sync-done_2/x"}) {
        EXPECT_TRUE(is_valid_event_name(name)) << name;
    }
    // Spaces, quotes, dots, letters outside ASCII and the empty name are all refused.
    for (const auto* name : {"", "a b", "x'y", "ü", "a.b"}) {
        EXPECT_FALSE(is_valid_event_name(name)) << name;
    }
}

TEST(EventHub, TheDispatchScriptCarriesAnyPayloadAsOneStringLiteral) {
    const EventListener listener{7, "main", "note"};
    // The payload tries to end a quoted string, a script element and a line, all in one text.
    const nlohmann::json payload = {{"text", "'); alert(1); (' \" </script> \u2028 end"}};
    const std::string script = event_dispatch_script(listener, payload);
    const std::string prefix =
        "window.dispatchEvent(new CustomEvent('meridel-host-event', {detail: ";
    const std::string suffix = "}));";
    ASSERT_TRUE(script.starts_with(prefix)) << script;
    ASSERT_TRUE(script.ends_with(suffix)) << script;
    const std::string literal =
        script.substr(prefix.size(), script.size() - prefix.size() - suffix.size());
    // Plain ASCII: no line separator can end the literal in a script.
    for (const char c : literal) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    // The payload is encoded twice, so it is parsed twice: the literal gives a string, and that
    // string gives the event object.
    const auto detail = nlohmann::json::parse(nlohmann::json::parse(literal).get<std::string>());
    EXPECT_EQ(detail, (nlohmann::json{{"event", "note"}, {"id", 7}, {"payload", payload}}));
}

}  // namespace
}  // namespace meridel::desktop
