/*
 * Builds the text of one log record: a UTC stamp, the target, the level name and the message are
 * joined into a single string. Target and message both pass through the same line-break escaping,
 * and the line end is left to the caller.
 */
#include "log/log_line.h"

#include <array>
#include <ctime>

namespace meridel::desktop {

std::string_view level_name(LogLevel level) {
    switch (level) {
        case LogLevel::error:
            return "ERROR";
        case LogLevel::warn:
            return "WARN";
        case LogLevel::info:
            return "INFO";
        case LogLevel::debug:
            return "DEBUG";
        default:
            return "TRACE";
    }
}

namespace {

// Page script writes records too: a line break in its text must not forge a record of its own.
void append_on_one_line(std::string& line, std::string_view text) {
    // Backslashes are copied unchanged, so a real line break and a typed `\n` look alike in the
    // log.
    for (const char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += c;
        }
    }
}

}  // namespace

std::string log_line(std::chrono::system_clock::time_point when, LogLevel level,
                     std::string_view target, std::string_view message) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The stamp takes 22 characters, as in "[2025-03-09][14:05:07]", and fits with its terminating
    // null; strftime's result leaves that null out.
    std::array<char, 32> stamp{};
    const std::size_t length =
        std::strftime(stamp.data(), stamp.size(), "[%Y-%m-%d][%H:%M:%S]", &utc);

    std::string line(stamp.data(), length);
    line += '[';
    append_on_one_line(line, target);
    line += "][";
    line += level_name(level);
    line += "] ";
    append_on_one_line(line, message);
    return line;
}

}  // namespace meridel::desktop
