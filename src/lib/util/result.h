#pragma once

#include <meridel/result.hpp>
#include <string>

namespace meridel::desktop {

// The failure side of a Result: a text meant for the caller (and possibly for page script).
struct Failure {
    std::string message;
};

// A value or a failure text; errors travel as values inside the host.
template <typename T>
class [[nodiscard]] Result : public meridel::Result<T, Failure> {
  public:
    using meridel::Result<T, Failure>::Result;
    const std::string& error() const { return this->failure().message; }
};

using meridel::Done;
using Status = Result<Done>;

}  // namespace meridel::desktop
