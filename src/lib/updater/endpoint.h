#pragma once

#include <string>
#include <string_view>

#include "util/result.h"

namespace meridel::desktop {

// What the placeholders of the update endpoint stand for.
struct EndpointValues {
    std::string_view current_version;
    std::string_view target;
    std::string_view arch;
    std::string_view bundle_type;
};

// The endpoint template with {{current_version}}, {{target}}, {{arch}} and {{bundle_type}}
// replaced. Each brace pair is also recognised percent-encoded (%7B%7B … %7D%7D, hex digits in
// either case): a template that went through a URL parser carries them that way. Other text,
// unknown placeholders included, is left as it is.
std::string fill_endpoint(std::string_view url_template, const EndpointValues& values);

// The update target for the operating system this build runs on ("linux", "macos", "windows",
// …): "linux", "darwin" or "windows"; any other system has no updates.
Result<std::string> update_target(std::string_view os);

}  // namespace meridel::desktop
