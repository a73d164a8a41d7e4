/*
 * Reads typed fields from a JSON object and wraps parsing and dumping so that bad text does not
 * throw. A failed read clears valid_, after which find returns null for every name, so callers can
 * read all fields first and check valid() once.
 */
#include "http/json_fields.hpp"

namespace meridel::platform {

const nlohmann::json* JsonFields::find(std::string_view name) {
    if (!valid_) return nullptr;
    const auto found = body_.find(name);
    return found == body_.end() ? nullptr : &*found;
}

std::string JsonFields::text(std::string_view name, std::size_t max_length) {
    const auto* value = find(name);
    if (!value || !value->is_string() || value->get_ref<const std::string&>().size() > max_length) {
        valid_ = false;
        return {};
    }
    return value->get<std::string>();
}

std::string JsonFields::optional_text(std::string_view name, std::size_t max_length) {
    const auto* value = find(name);
    // After an earlier failure this also returns empty, with valid_ still false.
    if (!value || value->is_null()) return {};
    if (!value->is_string() || value->get_ref<const std::string&>().size() > max_length) {
        valid_ = false;
        return {};
    }
    return value->get<std::string>();
}

bool JsonFields::boolean(std::string_view name) {
    const auto* value = find(name);
    if (!value || !value->is_boolean()) {
        valid_ = false;
        return false;
    }
    return value->get<bool>();
}

std::optional<nlohmann::json> parse_json(std::string_view text) {
    // The false turns exceptions off, so a syntax error gives a discarded value instead.
    auto value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string dump_json(const nlohmann::json& value) {
    // Indent -1 writes a single line, and non-ASCII text stays unescaped.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace meridel::platform
