#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace meridel::platform {

/// A stretch of SQL text: code, or one quoted string literal with its quotes. Comments are left
/// out, so an apostrophe in a comment cannot open a literal.
struct SqlPiece {
    bool literal = false;
    std::string text;
};

/// `sql` cut into code and literals.
std::vector<SqlPiece> split_sql(std::string_view sql);

/// A statement with its parameters numbered as PostgreSQL wants them.
struct NumberedSql {
    std::string text;
    int parameters = 0;
};

/// Turns `?` (the next parameter) and `?N` (parameter N) into `$N`, outside string literals,
/// quoted names and comments.
NumberedSql number_parameters(std::string_view sql);

}  // namespace meridel::platform
