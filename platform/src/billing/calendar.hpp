#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace meridel::platform::billing {

/// Dates travel as year-month-day text and are compared at UTC midnight.
using DateText = std::string;

/// The UTC date of a moment, as "YYYY-MM-DD".
DateText utc_date(std::int64_t unix_seconds);

/// The UTC moment as ISO 8601 text, "YYYY-MM-DDTHH:MM:SSZ".
std::string utc_timestamp(std::int64_t unix_seconds);

/// True for a real calendar date written "YYYY-MM-DD".
bool is_date(std::string_view text);

/// The same day `months` later; a day that the target month lacks becomes its last day
/// (31 January + 1 month = 28 or 29 February). Nothing for text that is not a date.
std::optional<DateText> add_months(std::string_view date, int months);

/// The date `days` days later (earlier when negative). Nothing for text that is not a date.
std::optional<DateText> add_days(std::string_view date, int days);

}  // namespace meridel::platform::billing
