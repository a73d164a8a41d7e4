#include "bridge/bridge_script.h"

#include <sys/random.h>

#include <array>
#include <cstdio>

#include "bridge/bridge_script_text.h"

namespace meridel::desktop {

std::string bridge_script(std::string_view invoke_key) {
    constexpr std::string_view kPlaceholder = "__MERIDEL_INVOKE_KEY__";
    std::string script(kBridgeScriptText);
    const auto at = script.find(kPlaceholder);
    script.replace(at, kPlaceholder.size(), invoke_key);
    return script;
}

std::string new_invoke_key() {
    std::array<unsigned char, 16> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got > 0) filled += static_cast<std::size_t>(got);
    }
    std::string key;
    std::array<char, 3> cell{};
    for (const unsigned char byte : bytes) {
        std::snprintf(cell.data(), cell.size(), "%02x", static_cast<unsigned>(byte));
        key += cell.data();
    }
    return key;
}

}  // namespace meridel::desktop
