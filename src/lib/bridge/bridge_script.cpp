/*
 * Prepares the scripts to inject by filling placeholders in their built-in texts, and makes the
 * key that the channel script carries.
 */
#include "bridge/bridge_script.h"

#include <array>
#include <cstdio>

#include "bridge/bridge_script_text.h"
#include "opener/link_click_script_text.h"
#include "operations/limits.h"
#include "util/random_bytes.h"

namespace meridel::desktop {
namespace {

// Continues behind each inserted value; a value containing the placeholder would otherwise be
// replaced without end.
std::string fill(std::string_view text, std::string_view placeholder, std::string_view value) {
    std::string filled(text);
    for (auto at = filled.find(placeholder); at != std::string::npos;
         at = filled.find(placeholder, at + value.size())) {
        filled.replace(at, placeholder.size(), value);
    }
    return filled;
}

}  // namespace

BridgeScripts bridge_scripts(std::string_view invoke_key) {
    std::string page(kBridgeScriptText);
    // The page script gets its limits from the host's own constants, so both sides change
    // together. The invoke key goes only into the channel script.
    page = fill(page, "__MERIDEL_MAX_MESSAGE__", std::to_string(kMaxInvokeMessage));
    page = fill(page, "__MERIDEL_MAX_COMMAND_NAME__", std::to_string(kMaxCommandName));
    page = fill(page, "__MERIDEL_ECHOED_NAME__", std::to_string(kEchoedNamePrefix));
    page = fill(page, "__MERIDEL_MAX_ARGUMENT_STRING__", std::to_string(kMaxArgumentString));
    return BridgeScripts{
        .page = std::move(page),
        .channel = fill(kChannelScriptText, "__MERIDEL_INVOKE_KEY__", invoke_key),
        .links = std::string(kLinkClickScriptText),
    };
}

std::string new_invoke_key() {
    std::string key;
    // Two hex digits and the terminating NUL. "%02x" keeps leading zeros, so byte 10 gives "0a"
    // and the key's length stays fixed.
    std::array<char, 3> cell{};
    for (const unsigned char byte : random_bytes16()) {
        std::snprintf(cell.data(), cell.size(), "%02x", static_cast<unsigned>(byte));
        key += cell.data();
    }
    return key;
}

}  // namespace meridel::desktop
