#pragma once

#include <webkit2/webkit2.h>

namespace meridel::desktop {

// Links that ask for a new window open in the desktop's default program (http, https, mailto
// and tel only); the host never opens a second web view.
void send_new_windows_to_desktop(WebKitWebView* view);

}  // namespace meridel::desktop
