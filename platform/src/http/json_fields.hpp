#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace meridel::platform {

/// Reads the fields of a request object; the first missing or mistyped field marks the whole
/// request invalid, and every later read returns an empty value.
class JsonFields {
  public:
    explicit JsonFields(const nlohmann::json& body) : body_(body), valid_(body.is_object()) {}

    /// A required string of at most `max_length` bytes.
    std::string text(std::string_view name, std::size_t max_length = 320);
    /// An optional string: absent or null gives the empty text.
    std::string optional_text(std::string_view name, std::size_t max_length = 320);
    bool boolean(std::string_view name);

    [[nodiscard]] bool valid() const { return valid_; }

  private:
    const nlohmann::json* find(std::string_view name);

    const nlohmann::json& body_;
    bool valid_;
};

/// Parses a JSON text without throwing; nothing on a syntax error or ill-formed UTF-8.
std::optional<nlohmann::json> parse_json(std::string_view text);

/// Serialises without throwing: text that is not UTF-8 is replaced, never an exception.
std::string dump_json(const nlohmann::json& value);

}  // namespace meridel::platform
