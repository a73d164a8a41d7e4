/*
 * Converts between Unix seconds, date text and calendar arithmetic, always in UTC. Text goes
 * through one strict parser before any arithmetic, and results go back through one formatter, so
 * zero padding stays uniform and dates of four-digit years sort as text in calendar order.
 */
#include "billing/calendar.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace meridel::platform::billing {
namespace {

std::optional<std::chrono::year_month_day> parse_date(std::string_view text) {
    // The length test comes first because it makes the fixed positions read here and in the loop
    // valid.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part) {
        for (std::size_t i = 0; i < lengths[part]; ++i) {
            const char c = text[starts[part] + i];
            // Testing each character refuses signs and spaces, which a library number parser might
            // let through.
            if (c < '0' || c > '9') return std::nullopt;
            parts[part] = parts[part] * 10 + (c - '0');
        }
    }
    const std::chrono::year_month_day date{std::chrono::year{parts[0]},
                                           std::chrono::month{static_cast<unsigned>(parts[1])},
                                           std::chrono::day{static_cast<unsigned>(parts[2])}};
    // Digits alone do not make a date: "2023-02-30" gets this far and is refused here.
    if (!date.ok()) return std::nullopt;
    return date;
}

DateText format_date(const std::chrono::year_month_day& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

DateText utc_date(std::int64_t unix_seconds) {
    const std::chrono::sys_seconds moment{std::chrono::seconds{unix_seconds}};
    // Flooring rounds towards the past, so second -1 falls on 1969-12-31; truncation towards zero
    // would give 1970-01-01.
    return format_date(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(moment)});
}

std::string utc_timestamp(std::int64_t unix_seconds) {
    const std::chrono::sys_seconds moment{std::chrono::seconds{unix_seconds}};
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    // The remainder after a floored day is never negative: second -1 gives 23:59:59.
    const std::chrono::hh_mm_ss time{moment - day};
    char text[16];
    std::snprintf(text, sizeof text, "T%02d:%02d:%02dZ", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return utc_date(unix_seconds) + text;
}

bool is_date(std::string_view text) { return parse_date(text).has_value(); }

std::optional<DateText> add_months(std::string_view date, int months) {
    const auto start = parse_date(date);
    if (!start) return std::nullopt;
    const auto target =
        std::chrono::year_month{start->year(), start->month()} + std::chrono::months{months};
    const auto last = std::chrono::year_month_day_last{target.year(),
                                                       std::chrono::month_day_last{target.month()}};
    // Year and month move first, then the day is capped: 2024-02-29 plus 12 months targets
    // 2025-02, whose last day is 28, giving 2025-02-28.
    const auto day = std::min(start->day(), last.day());
    return format_date(std::chrono::year_month_day{target.year(), target.month(), day});
}

std::optional<DateText> add_days(std::string_view date, int days) {
    const auto start = parse_date(date);
    if (!start) return std::nullopt;
    // Going through a serial day count carries over month ends: 2024-02-28 plus 2 days is
    // 2024-03-01.
    return format_date(
        std::chrono::year_month_day{std::chrono::sys_days{*start} + std::chrono::days{days}});
}

}  // namespace meridel::platform::billing
