#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

constexpr std::string_view kBegin = "<!-- routes: begin -->";
constexpr std::string_view kEnd = "<!-- routes: end -->";

/// A route as one row of the README's table; a "|" of a pattern would end its cell.
std::string row(const RouteEntry& route) {
    return "| " + route.method + " | `" +
           std::regex_replace(route.pattern, std::regex("\\|"), "\\|") + "` | " + route.kind + " |";
}

/// The rows between the README's markers, the table's head left out.
std::vector<std::string> listed_rows() {
    std::ifstream file(MERIDEL_PLATFORM_README);
    std::vector<std::string> rows;
    bool inside = false;
    for (std::string line; std::getline(file, line);) {
        if (line == kBegin) inside = true;
        if (line == kEnd) inside = false;
        if (inside && line.starts_with("| ") && !line.starts_with("| Method") &&
            !line.starts_with("| ---")) {
            rows.push_back(line);
        }
    }
    return rows;
}

// The README lists every endpoint the platform answers, so a route added or removed without
// its line fails here; the message holds the list as it must read.
TEST(RouteList, TheReadmeListsEveryRouteTheRouterRegisters) {
    testing::TestPlatform platform;
    std::vector<std::string> registered;
    for (const auto& route : platform.platform().routes()) registered.push_back(row(route));
    ASSERT_GT(registered.size(), 30U);

    std::ostringstream expected;
    for (const auto& line : registered) expected << line << '\n';
    EXPECT_EQ(listed_rows(), registered)
        << "platform/README.md's route list should read, between its markers:\n"
        << "| Method | Path | Body |\n| --- | --- | --- |\n"
        << expected.str();
}

}  // namespace
}  // namespace meridel::platform
