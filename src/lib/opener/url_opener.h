#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace meridel::desktop {

// True for the URLs the URL opener hands to the desktop: schemes http, https, mailto and tel.
bool is_openable_url(std::string_view url);

// Hands `uri` to the desktop's default program for it (GIO's handler for its scheme or type, or
// the OpenURI portal inside a sandbox); no shell is involved. `done` gets the outcome on the main
// thread.
void open_with_default_program(const std::string& uri, std::function<void(Status)> done);

}  // namespace meridel::desktop
