#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "util/result.h"

namespace meridel::desktop {

// A call of a framework operation that the capability granted, named "<service>:<operation>".
struct OperationCall {
    std::string name;
    nlohmann::json args;
    std::string window_label;  // the window whose page made the call
};

using Answer = Result<nlohmann::ordered_json>;

// Answers a call exactly once, on the main thread; operations that wait for the desktop (D-Bus,
// launching a program) answer when it has.
using Respond = std::function<void(Answer)>;

using OperationHandler = std::function<void(OperationCall call, Respond respond)>;

// The answer to a granted operation that this build does not carry out.
Failure not_offered(std::string_view operation);

}  // namespace meridel::desktop
