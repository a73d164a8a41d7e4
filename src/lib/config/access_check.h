#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/capability.h"

namespace meridel::desktop {

// Where an invoke comes from: the window holding the web view and the URI of its page.
struct InvokeSource {
    std::string_view window_label;
    std::string_view page_uri;
};

// True for documents of the app scheme (origin meridel://localhost).
bool is_app_origin(std::string_view uri);

// Why the capability refuses `command` from `source`; nullopt when it is granted.
std::optional<std::string> refusal(const Capability& capability, const InvokeSource& source,
                                   std::string_view command);

}  // namespace meridel::desktop
