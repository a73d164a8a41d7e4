/*
 * Reads typed arguments out of a command's JSON and turns a missing key, a wrong type or a value
 * out of bounds into one form of error text. Each reader finds the key, checks the value and
 * returns a copy, so results do not depend on the JSON living on. The optional reader settles
 * absence itself and leaves the rest to the plain string reader.
 */
#include "operations/arguments.h"

#include "operations/limits.h"

namespace meridel::desktop {
namespace {

Failure invalid(std::string_view key, std::string_view command, std::string_view reason) {
    return Failure{"invalid args `" + std::string(key) + "` for command `" + std::string(command) +
                   "`: " + std::string(reason)};
}

// How the framework names a value it did not expect: the kind, with the value where it is short.
std::string unexpected(const nlohmann::json& value) {
    // dump() writes JSON, so a string brings its own quotes: "5" gives `string "5"`, while 5 gives
    // "integer" and 5.0 "floating point". Lists and objects are named by kind alone, which keeps
    // their contents out of the message.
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
        case nlohmann::json::value_t::string:
            return "string " + value.dump();
        case nlohmann::json::value_t::array:
            return "sequence";
        default:
            return "map";
    }
}

// For key `id` of `unlisten` the full text reads: invalid args `id` for command `unlisten`:
// command unlisten missing required key id.
Failure missing(std::string_view key, std::string_view command) {
    return invalid(key, command,
                   "command " + std::string(command) + " missing required key " + std::string(key));
}

}  // namespace

Result<std::string> string_argument(const nlohmann::json& args, std::string_view key,
                                    std::string_view command) {
    // Arguments that are no object hold no key at all.
    const auto found = args.is_object() ? args.find(key) : args.end();
    if (found == args.end()) return missing(key, command);
    // A key given as null is found, so it fails here as a wrong type and not as a missing key.
    if (!found->is_string()) {
        return invalid(key, command, "invalid type: " + unexpected(*found) + ", expected a string");
    }
    const auto& text = found->get_ref<const std::string&>();
    // Counts bytes, not characters: 16384 bytes pass and 16385 are refused, and a letter that
    // takes two bytes in UTF-8 counts twice. The reference above puts this check before the copy.
    if (text.size() > kMaxArgumentString) {
        return invalid(key, command,
                       "string longer than " + std::to_string(kMaxArgumentString) + " bytes");
    }
    return text;
}

}  // namespace meridel::desktop

namespace meridel::desktop {

Result<std::optional<std::string>> optional_string_argument(const nlohmann::json& args,
                                                            std::string_view key,
                                                            std::string_view command) {
    const auto found = args.is_object() ? args.find(key) : args.end();
    // Absent and null both succeed with an empty optional, whereas "" yields an optional that
    // holds an empty string. Past this line string_argument() cannot report a missing key, only a
    // wrong type or excess length.
    if (found == args.end() || found->is_null()) return std::optional<std::string>();
    auto text = string_argument(args, key, command);
    if (!text.ok()) return Failure{text.error()};
    return std::optional<std::string>(std::move(text).value());
}

// Both bounds are inclusive. `maximum` must not be negative: the unsigned comparison below would
// turn it into a huge number and let large values through.
Result<long long> integer_argument(const nlohmann::json& args, std::string_view key,
                                   std::string_view command, long long minimum, long long maximum) {
    const auto found = args.is_object() ? args.find(key) : args.end();
    if (found == args.end()) return missing(key, command);
    // True for signed and unsigned whole numbers. 5.0 is stored as floating point and is refused,
    // although its value is whole.
    if (!found->is_number_integer()) {
        return invalid(key, command,
                       "invalid type: " + unexpected(*found) + ", expected a whole number");
    }
    // Whole numbers from JSON text are unsigned when not negative; the maximum bounds them first.
    const bool in_range =
        found->is_number_unsigned()
            ? found->get<unsigned long long>() <= static_cast<unsigned long long>(maximum) &&
                  found->get<long long>() >= minimum
            : found->get<long long>() >= minimum && found->get<long long>() <= maximum;
    // With bounds 0 to 4294967295, 18446744073709551615 already fails the unsigned comparison;
    // converted to long long first, it would typically read as -1. -1 itself is stored signed and
    // fails on the minimum.
    if (!in_range) {
        return invalid(key, command,
                       "invalid value: " + found->dump() + ", expected a number from " +
                           std::to_string(minimum) + " to " + std::to_string(maximum));
    }
    return found->get<long long>();
}

// Only the list itself is checked: its elements may be of any type and its length is not limited
// here, so the caller has to check both where they matter.
Result<nlohmann::json> array_argument(const nlohmann::json& args, std::string_view key,
                                      std::string_view command) {
    const auto found = args.is_object() ? args.find(key) : args.end();
    if (found == args.end()) return missing(key, command);
    if (!found->is_array()) {
        return invalid(key, command,
                       "invalid type: " + unexpected(*found) + ", expected a sequence");
    }
    return *found;
}

}  // namespace meridel::desktop
