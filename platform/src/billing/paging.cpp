#include "billing/paging.hpp"

#include <algorithm>
#include <charconv>

#include "core/base64url.hpp"

namespace meridel::platform::billing {
namespace {

// The cursor names the offset of the next page; the prefix tells our cursors from stray text.
constexpr std::string_view kCursorPrefix = "next:";
// Far beyond any list this service holds, far below where the arithmetic could overflow.
constexpr std::size_t kMaxOffset = 1'000'000'000;

std::optional<std::size_t> whole(std::string_view text, std::size_t high) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<Page> page_from_query(const std::optional<std::string>& limit,
                                    const std::optional<std::string>& cursor, std::size_t most) {
    Page page;
    if (limit) {
        const auto asked = whole(*limit, kMaxOffset);
        if (!asked || *asked == 0) return std::nullopt;
        page.limit = std::min(*asked, most);
    }
    if (cursor) {
        const auto bytes = base64url_decode(*cursor);
        if (!bytes) return std::nullopt;
        const std::string text = to_text(*bytes);
        if (!text.starts_with(kCursorPrefix)) return std::nullopt;
        const auto offset = whole(std::string_view(text).substr(kCursorPrefix.size()), kMaxOffset);
        if (!offset) return std::nullopt;
        page.offset = *offset;
    }
    return page;
}

nlohmann::json next_cursor(std::size_t total, const Page& page) {
    if (page.offset + page.limit >= total) return nullptr;
    const std::string text = std::string(kCursorPrefix) + std::to_string(page.offset + page.limit);
    return base64url_encode(to_bytes(text));
}

}  // namespace meridel::platform::billing
