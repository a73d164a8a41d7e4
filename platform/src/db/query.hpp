#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "db/database.hpp"

namespace meridel::platform {

/// Binds one value by its type: a flag as 0 or 1, any other whole number as an integer, an empty
/// optional as NULL, anything else as text. Choosing by type rather than by overload keeps a
/// string literal from being taken for a flag and an int from matching both number and flag.
template <typename Value>
void bind_value(Statement& statement, int index, const Value& value) {
    if constexpr (std::is_same_v<Value, std::nullopt_t>) {
        statement.bind_null(index);
    } else if constexpr (requires { value.has_value(); }) {
        if (value) {
            bind_value(statement, index, *value);
        } else {
            statement.bind_null(index);
        }
    } else if constexpr (std::is_same_v<Value, bool>) {
        statement.bind(index, value);
    } else if constexpr (std::is_integral_v<Value>) {
        statement.bind(index, static_cast<std::int64_t>(value));
    } else {
        statement.bind(index, std::string_view(value));
    }
}

/// Text the schema keeps as NULL when there is none (an order without a card, a coupon without
/// an end date), which the stores model as empty.
inline std::optional<std::string_view> null_if_empty(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return text;
}

/// `sql` prepared with `values` bound to its parameters in order.
template <typename... Values>
Statement prepare_bound(const Connection& connection, std::string_view sql,
                        const Values&... values) {
    Statement statement = connection.prepare(sql);
    int index = 0;
    (bind_value(statement, ++index, values), ...);
    return statement;
}

/// Runs `sql`, which returns no rows; answers how many rows it changed.
template <typename... Values>
std::int64_t run(const Connection& connection, std::string_view sql, const Values&... values) {
    prepare_bound(connection, sql, values...).run();
    return connection.changes();
}

/// The first row of `sql` as `read` makes it from the statement, or nothing without a row.
template <typename Read, typename... Values>
auto first_row(const Connection& connection, std::string_view sql, Read read,
               const Values&... values)
    -> std::optional<std::invoke_result_t<Read&, const Statement&>> {
    Statement statement = prepare_bound(connection, sql, values...);
    if (!statement.step()) return std::nullopt;
    return read(std::as_const(statement));
}

/// Every row of `sql`, in its order, each as `read` makes it.
template <typename Read, typename... Values>
auto all_rows(const Connection& connection, std::string_view sql, Read read,
              const Values&... values)
    -> std::vector<std::invoke_result_t<Read&, const Statement&>> {
    Statement statement = prepare_bound(connection, sql, values...);
    std::vector<std::invoke_result_t<Read&, const Statement&>> rows;
    while (statement.step()) rows.push_back(read(std::as_const(statement)));
    return rows;
}

/// A reader of one named text column, for queries that select a single value.
inline auto text_column(std::string_view name) {
    return [name](const Statement& row) { return row.text(name); };
}

}  // namespace meridel::platform
