/*
 * Checks how billing lists are paged, from the query text up to the HTTP API. The first two tests
 * call the paging functions directly: one reads `limit` and `cursor`, the other follows cursors
 * through a short list. The last test needs its steps in order: a party, a session for it, an
 * order placed with that session, then the pages of the grants that the order created. A cursor is
 * the base64url form of "next:" and an offset, and a null `next_cursor` ends the walk.
 */
#include <gtest/gtest.h>

#include "billing/paging.hpp"
#include "core/base64url.hpp"
#include "identity/accounts.hpp"
#include "identity/sessions.hpp"
#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

using billing::Page;
using nlohmann::json;

TEST(Paging, ReadsLimitAndCursorOrRefusesThem) {
    // Encodes malformed texts as well, so "prev:40" or "next:-3" is refused for its content and
    // not for its encoding.
    const auto cursor = [](const std::string& text) { return base64url_encode(to_bytes(text)); };
    const struct {
        const char* name;
        std::optional<std::string> limit;
        std::optional<std::string> cursor;
        std::optional<std::pair<std::size_t, std::size_t>> page;  // offset, limit; none: refused
        // Rows that leave this out use the ordinary ceiling. A limit above the ceiling is lowered
        // to it, not refused: 501 becomes 500, while 0 or "+5" gives no page at all.
        std::size_t most = billing::kMaxPageSize;
    } cases[] = {
        {"nothing asked", std::nullopt, std::nullopt, std::pair{0, 100}},
        {"one record", "1", std::nullopt, std::pair{0, 1}},
        {"the most", "500", std::nullopt, std::pair{0, 500}},
        {"more than the most", "501", std::nullopt, std::pair{0, 500}},
        {"the console's most", "5000", std::nullopt, std::pair{0, 5000},
         billing::kMaxAdminPageSize},
        {"more than the console's most", "5001", std::nullopt, std::pair{0, 5000},
         billing::kMaxAdminPageSize},
        {"none", "0", std::nullopt, std::nullopt},
        {"a negative limit", "-1", std::nullopt, std::nullopt},
        {"a signed limit", "+5", std::nullopt, std::nullopt},
        {"a limit with text after it", "10x", std::nullopt, std::nullopt},
        {"an empty limit", "", std::nullopt, std::nullopt},
        {"a limit past any number", "99999999999999999999999", std::nullopt, std::nullopt},
        {"a cursor given out", "20", cursor("next:40"), std::pair{40, 20}},
        {"a cursor that is not base64url", std::nullopt, "next:40", std::nullopt},
        {"a cursor of another kind", std::nullopt, cursor("prev:40"), std::nullopt},
        {"a cursor without an offset", std::nullopt, cursor("next:"), std::nullopt},
        {"a cursor with a negative offset", std::nullopt, cursor("next:-3"), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto page = billing::page_from_query(c.limit, c.cursor, c.most);
        // Ends the test on a mismatch, so past the next line both pages hold a value and can be
        // read.
        ASSERT_EQ(page.has_value(), c.page.has_value()) << c.name;
        if (!page) continue;
        EXPECT_EQ(page->offset, c.page->first) << c.name;
        EXPECT_EQ(page->limit, c.page->second) << c.name;
    }
}

TEST(Paging, FollowingTheCursorsGivesEveryRecordOnceThenNull) {
    const std::vector<int> records = {10, 11, 12, 13, 14};
    // Five records at limit 2 come as 2, 2 and 1; limit 5 fits them exactly and 7 leaves room to
    // spare.
    for (const std::size_t limit : {1u, 2u, 5u, 7u}) {
        std::vector<int> seen;
        std::optional<std::string> cursor;
        // Limit 1 needs five rounds; the bound ends the loop even if no cursor ever turns null.
        for (int pages = 0; pages < 10; ++pages) {
            const auto page = billing::page_from_query(std::to_string(limit), cursor);
            ASSERT_TRUE(page);
            const json answer = billing::paged(records, *page, "items", [](int n) { return n; });
            for (const auto& item : answer.at("items")) seen.push_back(item.get<int>());
            if (answer.at("next_cursor").is_null()) break;
            cursor = answer.at("next_cursor").get<std::string>();
        }
        EXPECT_EQ(seen, records) << limit;
    }
}

TEST(Paging, AGrantListAnswersPageByPage) {
    testing::TestPlatform platform;
    auto& db = platform.platform().database();
    auto party = db.transaction([&](const Connection& c) {
        return identity::create_organisation(
            c, {"Pager", "pager.example", "Germany", "owner@pager.example", "Owner", "unused"},
            platform.clock());
    });
    const std::string cookie = db.with([&](const Connection& c) {
        return platform.platform().services().sessions.open(c, party->id);
    });
    testing::PortalClient client(platform);
    // Only the part before the first ";" is sent back, as a browser returns a cookie without its
    // attributes.
    client.set_session_cookie(cookie.substr(0, cookie.find(';')));
    json items = json::array();
    // Three products give three grants, so a limit of 2 splits them over two pages.
    for (const char* product : {"zorvmail", "zorvbank", "zorvhealth"}) {
        items.push_back({{"product_id", product}, {"plan_id", "team"}, {"seats", 1}});
    }
    const auto placed = client.sealed_post("/api/zizovirured/api/v1/billing/checkout",
                                           {{"party_id", party->id},
                                            {"tenant_id", party->tenant_id},
                                            {"billing_cycle", "monthly"},
                                            {"items", items},
                                            {"payment_method", "invoice"},
                                            {"billing_email", party->email},
                                            {"company_name", "Pager"},
                                            {"country", "Germany"}});
    ASSERT_FALSE(placed.json.contains("error")) << placed.json.dump();

    const std::string grants = "/api/zizovirured/api/v1/parties/" + party->id + "/grants";
    const auto first = client.sealed_get(grants + "?limit=2").json;
    ASSERT_EQ(first.at("grants").size(), 2u);
    const std::string cursor = first.at("next_cursor");
    const auto second = client.sealed_get(grants + "?limit=2&cursor=" + cursor).json;
    ASSERT_EQ(second.at("grants").size(), 1u);
    // The grants keep the order of the cart: sorted by name, zorvmail would come last instead.
    EXPECT_EQ(second.at("grants")[0].at("product_id"), "zorvhealth");
    EXPECT_TRUE(second.at("next_cursor").is_null());
    // Without a limit the page takes up to 100 records, so all three grants fit and no cursor
    // follows.
    EXPECT_TRUE(client.sealed_get(grants).json.at("next_cursor").is_null());
    EXPECT_EQ(client.sealed_get(grants + "?limit=0").status, 400);
    EXPECT_EQ(client.sealed_get(grants + "?cursor=bogus").status, 400);
}

}  // namespace
}  // namespace meridel::platform
