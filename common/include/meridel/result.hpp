#pragma once

#include <utility>
#include <variant>

namespace meridel {

/// A value, or the failure that prevented it: both programs pass errors as values. Each program
/// names its own failure type, holding what its callers must say about a failure.
template <typename T, typename F>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(F failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    [[nodiscard]] bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }

    [[nodiscard]] const F& failure() const { return std::get<1>(state_); }

  private:
    std::variant<T, F> state_;
};

/// Success without a value.
struct Done {};

}  // namespace meridel
