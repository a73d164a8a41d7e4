#include "web/memory_use.h"

namespace meridel::desktop {
namespace {

// Megabytes. The web process gives back what it can spare above 20 % of this (80 MB), more
// urgently above 30 % (120 MB); no kill threshold, so a large page is never ended for its size.
constexpr guint kWebProcessMemoryLimit = 400;
constexpr double kConservativeThreshold = 0.2;
constexpr double kStrictThreshold = 0.3;
// Seconds between two looks at the process's footprint: what a page left behind is given back
// before the next page adds to it (at 5 s a session of 20 loads ended 14-20 % above rest instead
// of 11-13 %). Above a threshold the release repeats at every look, which a page needing more than
// 120 MB would pay for in time; the portal's public pages need about half of that.
constexpr double kPollInterval = 2;

}  // namespace

MemoryPressureSettingsPtr web_process_memory_pressure() {
    MemoryPressureSettingsPtr settings(webkit_memory_pressure_settings_new());
    webkit_memory_pressure_settings_set_memory_limit(settings.get(), kWebProcessMemoryLimit);
    webkit_memory_pressure_settings_set_conservative_threshold(settings.get(),
                                                               kConservativeThreshold);
    webkit_memory_pressure_settings_set_strict_threshold(settings.get(), kStrictThreshold);
    webkit_memory_pressure_settings_set_poll_interval(settings.get(), kPollInterval);
    return settings;
}

void keep_view_memory_flat(WebKitWebView* view) {
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    // The GL compositor's textures and tile caches grow with every page shown and stay; the
    // portal's pages draw as fast without it.
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    // The portal moves between its pages inside one document; a whole document kept for going
    // back is memory that a reload from the built-in store replaces at once.
    webkit_settings_set_enable_page_cache(settings, FALSE);
}

}  // namespace meridel::desktop
