/*
 * Reads a required string out of a command's JSON arguments, or explains in a Failure why it
 * cannot. string_argument() checks presence, then type, then length, and the first check that
 * fails decides the message. The two helpers keep the wording of those messages uniform.
 */
#include "commands/arguments.h"

#include "commands/limits.h"

namespace meridel::desktop {
namespace {

// Key "url" of command "open" gives "invalid args `url` for command `open`: " and then the reason.
Failure invalid(std::string_view key, std::string_view command, std::string_view reason) {
    return Failure{"invalid args `" + std::string(key) + "` for command `" + std::string(command) +
                   "`: " + std::string(reason)};
}

// How the framework names a value it did not expect: the kind, with the value where it is short.
std::string unexpected(const nlohmann::json& value) {
    // Arrays and objects are named by kind only, which keeps their content out of the message.
    // Strings never get here, as the caller has ruled them out, so the default stands for objects.
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "boolean `" + value.dump() + "`";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "integer `" + value.dump() + "`";
        case nlohmann::json::value_t::number_float:
            return "floating point `" + value.dump() + "`";
        case nlohmann::json::value_t::array:
            return "sequence";
        default:
            return "map";
    }
}

}  // namespace

Result<std::string> string_argument(const nlohmann::json& args, std::string_view key,
                                    std::string_view command) {
    // Arguments that are no object hold no key at all.
    const auto found = args.is_object() ? args.find(key) : args.end();
    // Only an absent key counts as missing. A key set to null is found and fails the type check
    // below with "invalid type: null, expected a string".
    if (found == args.end()) {
        return invalid(
            key, command,
            "command " + std::string(command) + " missing required key " + std::string(key));
    }
    if (!found->is_string()) {
        return invalid(key, command, "invalid type: " + unexpected(*found) + ", expected a string");
    }
    const auto& text = found->get_ref<const std::string&>();
    // Counts UTF-8 bytes, not characters; a string of exactly kMaxArgumentString bytes is
    // accepted.
    if (text.size() > kMaxArgumentString) {
        return invalid(key, command,
                       "string longer than " + std::to_string(kMaxArgumentString) + " bytes");
    }
    return text;
}

}  // namespace meridel::desktop
