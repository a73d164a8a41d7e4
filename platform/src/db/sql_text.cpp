/*
 * Scans SQL text by hand to tell code from quotes and comments, without parsing the statement.
 * Both public functions walk it alike: at each position they look for a comment first, then a
 * quote, and otherwise move on. The helpers return the index just past the stretch they recognise,
 * so the caller can jump over it.
 */
#include "db/sql_text.hpp"

#include <algorithm>
#include <cctype>

namespace meridel::platform {
namespace {

// `isdigit` is undefined for a negative `char`, hence the cast.
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// Where the quoted stretch that opens at `start` with `quote` ends (a doubled quote stays inside).
std::size_t quoted_end(std::string_view sql, std::size_t start, char quote) {
    // In `'it''s'` from index 0, the pair at 3 and 4 is skipped and the quote at 6 closes, giving
    // 7.
    std::size_t i = start + 1;
    while (i < sql.size()) {
        if (sql[i] == quote) {
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return sql.size();
}

/// Where the comment that opens at `start` ends, or `start` when none opens there.
std::size_t comment_end(std::string_view sql, std::size_t start) {
    if (sql.substr(start, 2) == "--") {
        const auto end = sql.find('\n', start);
        return end == std::string_view::npos ? sql.size() : end;
    }
    if (sql.substr(start, 2) == "/*") {
        const auto end = sql.find("*/", start + 2);
        return end == std::string_view::npos ? sql.size() : end + 2;
    }
    return start;
}

}  // namespace

std::vector<SqlPiece> split_sql(std::string_view sql) {
    // Code and literals alternate, starting and ending with code that may be empty, so `back()` is
    // a code piece whenever text is appended: `a = 'x'` gives `a = `, `'x'` and an empty piece.
    std::vector<SqlPiece> pieces(1);
    std::size_t i = 0;
    while (i < sql.size()) {
        if (const auto end = comment_end(sql, i); end != i) {
            i = end;
            continue;
        }
        if (sql[i] == '\'') {
            const auto end = quoted_end(sql, i, '\'');
            pieces.push_back({true, std::string(sql.substr(i, end - i))});
            pieces.push_back({});
            i = end;
            continue;
        }
        // A quoted name stays code but is copied whole, so an apostrophe or `--` inside it opens
        // nothing.
        const auto end = sql[i] == '"' ? quoted_end(sql, i, '"') : i + 1;
        pieces.back().text.append(sql.substr(i, end - i));
        i = end;
    }
    return pieces;
}

NumberedSql number_parameters(std::string_view sql) {
    NumberedSql numbered;
    int next = 0;
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        std::size_t end = comment_end(sql, i);
        if (end == i && (c == '\'' || c == '"')) end = quoted_end(sql, i, c);
        if (end != i) {
            numbered.text.append(sql.substr(i, end - i));
            i = end;
            continue;
        }
        if (c != '?') {
            numbered.text.push_back(c);
            ++i;
            continue;
        }
        std::size_t digits = i + 1;
        while (digits < sql.size() && is_digit(sql[digits])) ++digits;
        int number = 0;
        if (digits > i + 1) {
            number = std::stoi(std::string(sql.substr(i + 1, digits - i - 1)));
            // A plain `?` counts on from the highest number so far: `?2, ?` becomes `$2, $3`.
            next = std::max(next, number);
        } else {
            number = ++next;
        }
        numbered.parameters = std::max(numbered.parameters, number);
        numbered.text.append("$").append(std::to_string(number));
        i = digits;
    }
    return numbered;
}

}  // namespace meridel::platform
