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

}  // namespace meridel::platform
