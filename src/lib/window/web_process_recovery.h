#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace meridel::desktop {

// How soon after an automatic reload (after its page finished loading) a second end of the web
// process counts as "again at once".
inline constexpr gint64 kRecrashWindowMicroseconds = 10 * G_USEC_PER_SEC;

// The text and button of the notice shown when the page cannot be brought back by itself.
inline constexpr const char* kCrashNoticeText = "The page stopped unexpectedly.";
inline constexpr const char* kCrashNoticeButton = "Reload";

// A container holding `view` under a hidden notice. When the web process ends (crash or memory
// limit), the current page is reloaded once and the event logged; if it ends again at once, the
// notice with a "Reload" button is shown instead, so the window never stays dead and blank.
GtkWidget* web_view_with_recovery(WebKitWebView* view);

}  // namespace meridel::desktop
