#include "billing/coupon_store.hpp"

namespace meridel::platform::billing {
namespace {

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
    if (row.optional_text("max_uses")) coupon.max_uses = row.integer("max_uses");
    coupon.uses_count = row.integer("uses_count");
    coupon.active = row.integer("active") != 0;
    return coupon;
}

}  // namespace

std::optional<Coupon> find_coupon(const Connection& connection, const std::string& code) {
    auto row = connection.prepare(std::string(kCouponColumns) + "WHERE code = ?");
    row.bind(1, code);
    if (!row.step()) return std::nullopt;
    return read_coupon(row);
}

std::vector<Coupon> coupons_open_on(const Connection& connection, const std::string& today) {
    auto rows = connection.prepare(
        std::string(kCouponColumns) +
        "WHERE active = 1 AND discount_kind IN ('percent', 'amount') "
        "AND (start_date IS NULL OR start_date <= ?) "
        "AND (end_date IS NULL OR end_date >= ?) "
        "AND (max_uses IS NULL OR uses_count < max_uses) ORDER BY code");
    rows.bind(1, today).bind(2, today);
    std::vector<Coupon> coupons;
    while (rows.step()) coupons.push_back(read_coupon(rows));
    return coupons;
}

bool count_coupon_use(const Connection& connection, const std::string& code) {
    connection
        .prepare(
            "UPDATE coupons SET uses_count = uses_count + 1 "
            "WHERE code = ? AND (max_uses IS NULL OR uses_count < max_uses)")
        .bind(1, code)
        .run();
    return connection.changes() == 1;
}

bool insert_coupon_if_absent(const Connection& connection, const Coupon& coupon) {
    auto insert = connection.prepare(
        "INSERT INTO coupons (code, description, discount_kind, discount_value, start_date, "
        "end_date, min_subtotal, max_uses, uses_count, active) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (code) DO NOTHING");
    insert.bind(1, coupon.code)
        .bind(2, coupon.description)
        .bind(3, coupon.discount_kind)
        .bind(4, coupon.discount_value);
    if (coupon.start_date.empty()) insert.bind_null(5); else insert.bind(5, coupon.start_date);
    if (coupon.end_date.empty()) insert.bind_null(6); else insert.bind(6, coupon.end_date);
    insert.bind(7, coupon.min_subtotal);
    if (coupon.max_uses) insert.bind(8, *coupon.max_uses); else insert.bind_null(8);
    insert.bind(9, coupon.uses_count).bind(10, coupon.active);
    insert.run();
    return connection.changes() == 1;
}

}  // namespace meridel::platform::billing
