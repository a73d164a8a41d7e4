#pragma once

#include <cstdint>
#include <functional>

#include "core/clock.hpp"
#include "http/router.hpp"

namespace meridel::platform {

inline constexpr const char* kClockPath = "/__local/clock";
/// The most one request moves the clock: every term there is, ten times over, while a slip of the
/// keyboard cannot carry the platform's dates out of the calendar.
inline constexpr std::int64_t kMostDaysMoved = 3660;

/// POST /__local/clock with {"advance_days": N} or {"advance_seconds": N} (N from 0), answered to
/// loopback callers only: moves `clock` on, runs `due_work` so that the renewals and expiries the
/// new time brings are settled before the answer, and answers {"now": Unix seconds, "time":
/// "YYYY-MM-DDTHH:MM:SSZ"}. Refused: 403 "forbidden" to other callers; 400 "invalid_request" for a
/// body that asks for neither or both or not in whole numbers; 400 "advance_out_of_range" for a
/// move backwards or beyond `kMostDaysMoved` days.
void register_clock_route(Router& router, MovableClock& clock, std::function<void()> due_work);

/// The route's answer to one call, whoever made it.
Reply move_clock(const Call& call, MovableClock& clock, const std::function<void()>& due_work);

}  // namespace meridel::platform
