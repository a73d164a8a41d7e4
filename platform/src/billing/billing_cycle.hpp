#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/services.hpp"

namespace meridel::platform::billing {

/// What one run did.
struct CycleRun {
    std::int64_t renewed = 0;
    std::int64_t failed = 0;
    std::int64_t expired = 0;
};

/// Settles every grant with something due on the clock's day: renews it from the owner's default
/// saved card (one renewal order per grant and term, and a receipt), puts it in grace when the
/// charge fails (the administrator is mailed once; later runs retry once a day), or expires it
/// (with a notice). Each grant's step is one unit of work that first reads the grant again, so
/// runs that overlap, on one node or several, or a run stopped half-way and started again,
/// charge each term once. A grant that fell several terms behind is caught up term by term.
/// `settled`, when given, hears each grant's id after its work is committed.
CycleRun run_billing_cycle(const Services& services,
                           const std::function<void(const std::string&)>& settled = {});

}  // namespace meridel::platform::billing
