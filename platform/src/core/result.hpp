#pragma once

#include <string>
#include <utility>
#include <variant>

namespace meridel::platform {

/// A failure as a value: a short machine word for answers plus a sentence for people.
struct Failure {
    std::string word;
    std::string detail;
};

/// A value or the failure that prevented it.
template <typename T>
class Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    Result(Failure failure) : state_(std::move(failure)) {}

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<T>(state_); }
    const T& value() const& { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }

    [[nodiscard]] const Failure& failure() const { return std::get<Failure>(state_); }

  private:
    std::variant<T, Failure> state_;
};

/// Success without a value.
struct Done {};

inline Failure fail(std::string word, std::string detail = {}) {
    return Failure{std::move(word), std::move(detail)};
}

}  // namespace meridel::platform
