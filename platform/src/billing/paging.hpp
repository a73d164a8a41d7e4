#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace meridel::platform::billing {

inline constexpr std::size_t kDefaultPageSize = 100;
inline constexpr std::size_t kMaxPageSize = 500;
/// The most records of one page of the console's listings: the console reads every page of
/// thousands of organisations before it draws, and each round trip costs it as much as the
/// records of a small page.
inline constexpr std::size_t kMaxAdminPageSize = 5000;

/// Which records of a list one answer holds.
struct Page {
    std::size_t offset = 0;
    std::size_t limit = kDefaultPageSize;
};

/// The page a request asks for with its `limit` and `cursor` query values; absent values give the
/// first page of kDefaultPageSize records, and a limit above `most` gives `most`. Nothing for a
/// limit that is not a whole number of at least 1, or a cursor this service did not give out.
std::optional<Page> page_from_query(const std::optional<std::string>& limit,
                                    const std::optional<std::string>& cursor,
                                    std::size_t most = kMaxPageSize);

/// The cursor of the page after `page` in a list of `total` records; null after the last page.
nlohmann::json next_cursor(std::size_t total, const Page& page);

/// `page` of `records` as a JSON array (each made by `answer`) under `name`, with `next_cursor`.
template <typename Record, typename Answer>
nlohmann::json paged(const std::vector<Record>& records, const Page& page, const char* name,
                     Answer answer) {
    auto list = nlohmann::json::array();
    for (std::size_t i = page.offset; i < records.size() && i - page.offset < page.limit; ++i) {
        list.push_back(answer(records[i]));
    }
    return {{name, std::move(list)}, {"next_cursor", next_cursor(records.size(), page)}};
}

/// The same answer for a list whose store read only `page` of it (`page_records`), out of
/// `total` records in all.
template <typename Record, typename Answer>
nlohmann::json page_of(const std::vector<Record>& page_records, std::size_t total, const Page& page,
                       const char* name, Answer answer) {
    auto list = nlohmann::json::array();
    for (const auto& record : page_records) list.push_back(answer(record));
    return {{name, std::move(list)}, {"next_cursor", next_cursor(total, page)}};
}

}  // namespace meridel::platform::billing
