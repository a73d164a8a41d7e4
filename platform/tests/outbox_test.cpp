/*
 * Checks that mail is deleted once it is kMailKeptSeconds old, both by listing the outbox and by
 * the periodic work. Time moves only when the test advances the platform's clock, and table rows
 * are counted because a listing could merely hide old mail.
 */
#include "outbox/outbox.hpp"

#include <gtest/gtest.h>

#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

TEST(Outbox, MailIsDeletedOnceItsWeekIsOver) {
    testing::TestPlatform platform;
    const auto& outbox = platform.platform().services().outbox;
    const auto send = [&](const std::string& subject) {
        platform.platform().database().transaction([&](const Connection& c) {
            outbox.send(c, {"Ingrid@Halvorsen-Marine.example", subject, "Your code is 123456"});
            return Done{};
        });
    };
    // Lists by the lower-case address although the mail was sent to a mixed-case one.
    const auto subjects = [&] {
        std::vector<std::string> listed;
        for (const auto& mail : outbox.list("ingrid@halvorsen-marine.example")) {
            listed.push_back(mail.at("subject"));
        }
        return listed;
    };

    send("first");
    platform.clock().advance(outbox::kMailKeptSeconds - 1);
    send("second");
    EXPECT_EQ(subjects(), (std::vector<std::string>{"first", "second"})) << "a week less a second";

    // "first" is now exactly kMailKeptSeconds old, which already counts as expired.
    platform.clock().advance(1);
    EXPECT_EQ(subjects(), std::vector<std::string>{"second"}) << "listing drops expired mail";
    EXPECT_EQ(platform.count("outbox"), 1) << "the row itself is gone";

    platform.clock().advance(outbox::kMailKeptSeconds);
    send("third");
    // Nothing is listed before counting, since listing would itself delete "second".
    platform.platform().run_periodic_work();
    EXPECT_EQ(platform.count("outbox"), 1) << "the periodic work drops expired mail";
}

}  // namespace
}  // namespace meridel::platform
