#pragma once

#include <string>
#include <utility>
#include <variant>

namespace meridel::desktop {

// The failure side of a Result: a text meant for the caller (and possibly for page script).
struct Failure {
    std::string message;
};

// A value or a failure text; errors travel as values inside the host.
template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const std::string& error() const { return std::get<1>(state_).message; }

  private:
    std::variant<T, Failure> state_;
};

struct Done {};
using Status = Result<Done>;

}  // namespace meridel::desktop
