#pragma once

#include <gtk/gtk.h>

#include "handle/app_handle.h"

namespace meridel::desktop {

inline constexpr std::string_view kMainWindowLabel = "main";

// Shows, un-minimises and focuses the window "main"; nothing when there is none.
void show_main_window(const AppHandle& app);

// Centres the window on the work area of its monitor.
void centre_window(GtkWindow* window);

}  // namespace meridel::desktop
