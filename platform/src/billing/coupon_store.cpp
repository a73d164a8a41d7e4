/*
 * Maps coupons between the database and `Coupon`, and counts their uses. The reading functions
 * share one column list and one row reader, while the writing ones report through the number of
 * changed rows whether they took effect. An open-ended date is NULL in the table and an empty
 * string in memory, converted in both directions here.
 */
#include "billing/coupon_store.hpp"

#include "db/query.hpp"

namespace meridel::platform::billing {
namespace {

// Ends with a space because each query appends its own WHERE clause. A column added here also
// needs a line in `read_coupon`, which looks columns up by name.
constexpr const char* kCouponColumns =
    "SELECT code, description, discount_kind, discount_value, start_date, end_date, "
    "min_subtotal, max_uses, uses_count, active FROM coupons ";

Coupon read_coupon(const Statement& row) {
    Coupon coupon;
    coupon.code = row.text("code");
    coupon.description = row.text("description");
    coupon.discount_kind = row.text("discount_kind");
    coupon.discount_value = row.integer("discount_value");
    coupon.start_date = row.optional_text("start_date").value_or("");
    coupon.end_date = row.optional_text("end_date").value_or("");
    coupon.min_subtotal = row.integer("min_subtotal");
    // Stays optional, because a missing limit means unlimited while 0 would mean that no use is
    // left.
    coupon.max_uses = row.optional_integer("max_uses");
    coupon.uses_count = row.integer("uses_count");
    coupon.active = row.integer("active") != 0;
    return coupon;
}

}  // namespace

std::optional<Coupon> find_coupon(const Connection& connection, const std::string& code) {
    return first_row(connection, std::string(kCouponColumns) + "WHERE code = ?", read_coupon, code);
}

// The minimum subtotal is not tested, as no subtotal is known here. `today` is bound twice, once
// for each end of the date range.
std::vector<Coupon> coupons_open_on(const Connection& connection, const std::string& today) {
    return all_rows(connection,
                    std::string(kCouponColumns) +
                        "WHERE active = 1 AND discount_kind IN ('percent', 'amount') "
                        "AND (start_date IS NULL OR start_date <= ?) "
                        "AND (end_date IS NULL OR end_date >= ?) "
                        "AND (max_uses IS NULL OR uses_count < max_uses) ORDER BY code",
                    read_coupon, today, today);
}

// Limit test and increment are one statement, so two orders cannot both take the last use. With a
// limit of 50 and 49 used, the first call stores 50 and returns true; the next matches no row and
// returns false, as does an unknown code.
bool count_coupon_use(const Connection& connection, const std::string& code) {
    return run(connection,
               "UPDATE coupons SET uses_count = uses_count + 1 "
               "WHERE code = ? AND (max_uses IS NULL OR uses_count < max_uses)",
               code) == 1;
}

bool insert_coupon_if_absent(const Connection& connection, const Coupon& coupon) {
    // Empty dates must go in as NULL: an empty `end_date` sorts before every day, so
    // `coupons_open_on` would treat the coupon as ended.
    return run(connection,
               "INSERT INTO coupons (code, description, discount_kind, discount_value, "
               "start_date, end_date, min_subtotal, max_uses, uses_count, active) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (code) DO NOTHING",
               coupon.code, coupon.description, coupon.discount_kind, coupon.discount_value,
               null_if_empty(coupon.start_date), null_if_empty(coupon.end_date),
               coupon.min_subtotal, coupon.max_uses, coupon.uses_count, coupon.active) == 1;
}

}  // namespace meridel::platform::billing
