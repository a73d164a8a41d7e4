// Semantic-version syntax and precedence, which decide whether a release is an update.
#include "meridel/semver.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace meridel::semver {
namespace {

// A text that does not parse fails the test but does not stop it: 0.0.0 stands in, so the
// remaining pairs are still compared.
Version version(const char* text) {
    const auto parsed = parse(text);
    EXPECT_TRUE(parsed.version) << text << ": " << parsed.error;
    return parsed.version.value_or(Version{});
}

TEST(Semver, PrecedenceFollowsTheRulesInEveryPair) {
    // Each is lower than every one after it.
    const std::vector<const char*> ascending = {"0.1.0",
                                                "0.9.9",
                                                "0.10.0",
                                                "1.0.0-2",
                                                "1.0.0-10",
                                                "1.0.0-alpha",
                                                "1.0.0-alpha.1",
                                                "1.0.0-alpha.beta",
                                                "1.0.0-beta",
                                                "1.0.0-beta.2",
                                                "1.0.0-beta.11",
                                                "1.0.0-rc.1",
                                                "1.0.0",
                                                "1.0.1",
                                                "1.1.0",
                                                "2.0.0",
                                                "9999999999999999999.0.0"};
    // All 17 x 17 = 289 ordered pairs are compared, each version with itself included, so a
    // comparison that is right in one direction and wrong in the other is caught.
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            // The list is ascending, so comparing the positions gives the expected order:
            // "1.0.0-2" at 3 and "1.0.0-10" at 4 must compare as less, which a comparison by
            // characters would get wrong.
            const auto expected = i <=> j;
            EXPECT_EQ(precedence(version(ascending[i]), version(ascending[j])), expected)
                << ascending[i] << " against " << ascending[j];
        }
    }
}

TEST(Semver, BuildMetadataNeverCounts) {
    const struct {
        const char* left;
        const char* right;
    } equivalent[] = {
        {"1.0.0+build.1", "1.0.0+build.2"},
        {"1.0.0-rc.1+x", "1.0.0-rc.1"},
        {"0.1.0+20240501", "0.1.0"},
    };
    for (const auto& [left, right] : equivalent) {
        EXPECT_EQ(precedence(version(left), version(right)), std::strong_ordering::equal)
            << left << " against " << right;
    }
    // Ignored in comparisons, the metadata must still come back from parsing unchanged.
    EXPECT_EQ(version("1.0.0-rc.1+exp.sha.5114f85").build, "exp.sha.5114f85");
}

TEST(Semver, MalformedVersionsAreRefusedWithTheirReason) {
    const std::string shape = "expected a version of the form MAJOR.MINOR.PATCH, such as 1.2.3";
    // Both "too large" numbers have 20 digits and would fit a uint64_t, so these cases pin the
    // limit to the digit count and not to the type's range. The empty text gets the shape reason
    // because splitting it gives one part, not three.
    const struct {
        const char* text;
        std::string reason;
    } cases[] = {
        {"", shape},
        {"1", shape},
        {"1.0", shape},
        {"1.0.0.0", shape},
        {"v1.0.0", "the major version is not a number"},
        {" 1.0.0", "the major version is not a number"},
        {"1.x.0", "the minor version is not a number"},
        {"1.0.", "the patch version is not a number"},
        {"01.0.0", "the major version has a leading zero"},
        {"1.0.00", "the patch version has a leading zero"},
        {"10000000000000000000.0.0", "the major version is too large"},
        {"1.18446744073709551615.0", "the minor version is too large"},
        {"1.0.0-", "invalid pre-release identifier"},
        {"1.0.0-a..b", "invalid pre-release identifier"},
        {"1.0.0-a_b", "invalid pre-release identifier"},
        {"1.0.0-01", "a numeric pre-release identifier has a leading zero"},
        {"1.0.0+", "invalid build metadata"},
        {"1.0.0+a+b", "invalid build metadata"},
    };
    for (const auto& [text, reason] : cases) {
        const auto parsed = parse(text);
        // An accepted text ends the test here, while a wrong reason below is reported and the loop
        // goes on to the next case.
        ASSERT_FALSE(parsed.version) << text;
        EXPECT_EQ(parsed.error, reason) << text;
    }
    // Leading zeros are fine where they are not numbers.
    EXPECT_TRUE(parse("1.0.0-0a.0").version);
    // Build identifiers are checked for their characters alone, so "001" passes here although the
    // pre-release "01" is refused above.
    EXPECT_TRUE(parse("1.0.0+001").version);
}

}  // namespace
}  // namespace meridel::semver
