#include "tray/indicator_library.h"

#include <dlfcn.h>

#include <array>
#include <string>

namespace meridel::desktop {
namespace {

template <typename Function>
Function symbol(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

Result<IndicatorLibrary> load() {
    constexpr std::array<const char*, 2> kNames{"libayatana-appindicator3.so.1",
                                                "libappindicator3.so.1"};
    void* library = nullptr;
    std::string reasons;
    for (const char* name : kNames) {
        library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (library != nullptr) break;
        reasons += (reasons.empty() ? "" : "; ") + std::string(dlerror());
    }
    if (library == nullptr) return Failure{reasons};

    IndicatorLibrary api{
        .create = symbol<IndicatorLibrary::New>(library, "app_indicator_new_with_path"),
        .set_status = symbol<IndicatorLibrary::SetStatus>(library, "app_indicator_set_status"),
        .set_menu = symbol<IndicatorLibrary::SetMenu>(library, "app_indicator_set_menu"),
        .set_title = symbol<IndicatorLibrary::SetTitle>(library, "app_indicator_set_title"),
        .set_icon_full =
            symbol<IndicatorLibrary::SetIconFull>(library, "app_indicator_set_icon_full"),
        .set_secondary_activate_target = symbol<IndicatorLibrary::SetSecondaryActivateTarget>(
            library, "app_indicator_set_secondary_activate_target"),
    };
    if (api.create == nullptr || api.set_status == nullptr || api.set_menu == nullptr ||
        api.set_title == nullptr || api.set_icon_full == nullptr ||
        api.set_secondary_activate_target == nullptr) {
        return Failure{"the app indicator library lacks app_indicator_new_with_path and co."};
    }
    // Kept loaded for the life of the process: indicators created from it may live that long.
    return api;
}

}  // namespace

const Result<IndicatorLibrary>& indicator_library() {
    static const Result<IndicatorLibrary> loaded = load();
    return loaded;
}

}  // namespace meridel::desktop
