#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace meridel::platform {

/// Seconds since the Unix epoch; an interface so tests can move time on.
class Clock {
  public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual std::int64_t now() const = 0;
};

class SystemClock final : public Clock {
  public:
    [[nodiscard]] std::int64_t now() const override {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

/// A clock that only moves when told to.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(std::int64_t start) : now_(start) {}
    [[nodiscard]] std::int64_t now() const override { return now_.load(); }
    void advance(std::int64_t seconds) { now_ += seconds; }

  private:
    std::atomic<std::int64_t> now_;
};

/// The real time, moved on by as much as it has been told: what a test build runs on when browser
/// tests must see terms end. Request threads and the periodic work read it while a request moves
/// it, so the distance moved is atomic.
class MovableClock final : public Clock {
  public:
    [[nodiscard]] std::int64_t now() const override { return real_.now() + moved_.load(); }
    /// Forward only (`seconds` from 0): no record may be written at a time later than the clock's.
    void advance(std::int64_t seconds) { moved_ += seconds; }

  private:
    SystemClock real_;
    std::atomic<std::int64_t> moved_{0};
};

}  // namespace meridel::platform
