/*
 * Checks a timestamp in two passes: first its shape, position by position, then the range of its
 * numbers. The order matters because the number reader does no checks of its own and relies on the
 * digits having been confirmed. The first problem found is returned as text.
 */
#include "updater/rfc3339.h"

namespace meridel::desktop {
namespace {

constexpr const char* kShape =
    "expected a date and time such as 2024-05-01T12:30:00Z or 2024-05-01T14:30:00+02:00";

bool digits_at(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return false;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

int number_at(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must already be 1 to 12, as it indexes the table. February 2024 gives 29, while February
// 1900 gives 28, since 1900 divides by 100 but not by 400.
int days_in_month(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

bool char_at(std::string_view text, std::size_t at, char expected) {
    return at < text.size() && text[at] == expected;
}

}  // namespace

std::optional<std::string> rfc3339_problem(std::string_view text) {
    // full-date "T" partial-time time-offset; positions are fixed up to the seconds.
    if (!digits_at(text, 0, 4) || !char_at(text, 4, '-') || !digits_at(text, 5, 2) ||
        !char_at(text, 7, '-') || !digits_at(text, 8, 2) ||
        !(char_at(text, 10, 'T') || char_at(text, 10, 't')) || !digits_at(text, 11, 2) ||
        !char_at(text, 13, ':') || !digits_at(text, 14, 2) || !char_at(text, 16, ':') ||
        !digits_at(text, 17, 2)) {
        return kShape;
    }
    // The fixed part fills positions 0 to 18. With ".5" after it, `at` ends at 21; a lone "."
    // leaves `at` equal to `start` and is refused.
    std::size_t at = 19;
    if (char_at(text, at, '.')) {
        const std::size_t start = ++at;
        while (digits_at(text, at, 1)) ++at;
        if (at == start) return kShape;
    }
    // `at` is at most the text's length here, so `substr` cannot throw. The offset must be the
    // whole remainder, which refuses trailing text.
    const std::string_view offset = text.substr(at);
    const bool utc = offset == "Z" || offset == "z";
    const bool numeric = offset.size() == 6 && (offset[0] == '+' || offset[0] == '-') &&
                         digits_at(offset, 1, 2) && offset[3] == ':' && digits_at(offset, 4, 2);
    if (!utc && !numeric) return kShape;

    const int year = number_at(text, 0, 4);
    const int month = number_at(text, 5, 2);
    const int day = number_at(text, 8, 2);
    if (month < 1 || month > 12) return "the month is out of range";
    // The month was checked just before, which `days_in_month` depends on.
    if (day < 1 || day > days_in_month(year, month)) return "the day is out of range for its month";
    if (number_at(text, 11, 2) > 23) return "the hour is out of range";
    if (number_at(text, 14, 2) > 59) return "the minute is out of range";
    // 60 only for a leap second.
    if (number_at(text, 17, 2) > 60) return "the second is out of range";
    if (numeric && (number_at(offset, 1, 2) > 23 || number_at(offset, 4, 2) > 59)) {
        return "the time zone offset is out of range";
    }
    return std::nullopt;
}

}  // namespace meridel::desktop
