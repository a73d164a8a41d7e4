#pragma once

#include <webkit2/webkit2.h>

#include <memory>

namespace meridel::desktop {

struct MemoryPressureSettingsFree {
    void operator()(WebKitMemoryPressureSettings* settings) const {
        webkit_memory_pressure_settings_free(settings);
    }
};
using MemoryPressureSettingsPtr =
    std::unique_ptr<WebKitMemoryPressureSettings, MemoryPressureSettingsFree>;

// When the web process gives memory back: the portal at rest needs well under the conservative
// threshold, so a long session returns to it instead of keeping what every page once used.
MemoryPressureSettingsPtr web_process_memory_pressure();

// The web view settings that keep a long session's memory flat: pages drawn without a GL
// compositor and no back-forward cache of whole documents.
void keep_view_memory_flat(WebKitWebView* view);

}  // namespace meridel::desktop
