#include "app/clock_route.hpp"

#include "billing/calendar.hpp"
#include "core/result.hpp"
#include "http/web_policy.hpp"

namespace meridel::platform {
namespace {

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

/// The seconds the body asks the clock to move.
Result<std::int64_t> seconds_asked(const nlohmann::json& body) {
    const bool days = body.contains("advance_days");
    // One field and nothing else: a misspelt second field would otherwise pass unnoticed.
    if (body.size() != 1 || days == body.contains("advance_seconds")) {
        return fail("invalid_request");
    }
    const auto& value = body.at(days ? "advance_days" : "advance_seconds");
    if (!value.is_number_integer()) return fail("invalid_request");
    const std::int64_t most = days ? kMostDaysMoved : kMostDaysMoved * kDaySeconds;
    const Failure out_of_range = fail("advance_out_of_range");
    // JSON's non-negative whole numbers arrive unsigned, and may exceed what a signed one holds.
    std::int64_t asked = 0;
    if (value.is_number_unsigned()) {
        const auto unsigned_asked = value.get<std::uint64_t>();
        if (unsigned_asked > static_cast<std::uint64_t>(most)) return out_of_range;
        asked = static_cast<std::int64_t>(unsigned_asked);
    } else {
        asked = value.get<std::int64_t>();
        if (asked < 0 || asked > most) return out_of_range;
    }
    return days ? asked * kDaySeconds : asked;
}

}  // namespace

Reply move_clock(const Call& call, MovableClock& clock, const std::function<void()>& due_work) {
    if (!is_loopback(call.request)) return Reply::error(403, "forbidden");
    const auto seconds = seconds_asked(call.body);
    if (!seconds) return Reply::error(400, seconds.failure().word);
    clock.advance(*seconds);
    due_work();
    const std::int64_t now = clock.now();
    return Reply::ok({{"now", now}, {"time", billing::utc_timestamp(now)}});
}

void register_clock_route(Router& router, MovableClock& clock, std::function<void()> due_work) {
    router.json_post(kClockPath, [&clock, due_work = std::move(due_work)](const Call& call) {
        return move_clock(call, clock, due_work);
    });
}

}  // namespace meridel::platform
