#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace meridel::desktop {

// The window has no address bar and no way back, so it shows only the app and the single sign-on
// provider (at `provider_url`'s origin). Any other page the main frame would load, and every link
// that asks for a new window, goes to the desktop's default program instead (http, https, mailto
// and tel only; anything else is dropped), and the window stays where it was. The host never
// opens a second web view.
void keep_outside_links_out(WebKitWebView* view, const std::string& provider_url);

}  // namespace meridel::desktop
