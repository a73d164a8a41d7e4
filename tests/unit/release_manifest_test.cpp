// Reading a release manifest in both of its forms, and the texts of its failures.
#include "updater/release_manifest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace meridel::desktop {
namespace {

using nlohmann::json;

// These three values make the keys that the tests look up: "linux-x86_64" from target and arch,
// and "linux-x86_64-deb" with the package type added.
constexpr PlatformKey kPlatform{.target = "linux", .arch = "x86_64", .bundle_type = "deb"};

// Serialises the manifest first, so every case goes through the parser's text input just as a
// response body would.
Result<ReleaseManifest> parse(const json& manifest) {
    return parse_release_manifest(manifest.dump(), kPlatform);
}

// nlohmann::json turns a braced list into an object when every element is a pair that starts with
// a string. The manifests below rely on the same rule, so a changed brace level can silently
// produce an array instead.
json entry(const char* url, const char* signature = "sig") {
    return {{"url", url}, {"signature", signature}};
}

TEST(ReleaseManifest, FindsThisPlatformInThePlatformsMap) {
    // Both keys for this platform are present and the plain one wins. The order written here has
    // no influence, because nlohmann::json sorts object keys. The top-level url and signature are
    // decoys: they do not count once a platforms map exists.
    const auto answer = parse({{"version", "0.2.0"},
                               {"notes", "Faster start"},
                               {"pub_date", "2024-05-01T12:30:00Z"},
                               {"url", "https://r.example/top-level-is-ignored.deb"},
                               {"signature", "top"},
                               {"platforms",
                                {{"darwin-aarch64", entry("https://r.example/mac.tar.gz")},
                                 {"linux-x86_64-deb", entry("https://r.example/by-type.deb")},
                                 {"linux-x86_64", entry("https://r.example/plain.deb", "s1")},
                                 {"windows-x86_64", entry("https://r.example/setup.exe")}}}});
    ASSERT_TRUE(answer.ok()) << answer.error();
    const auto& release = answer.value();
    EXPECT_EQ(release.version, "0.2.0");
    EXPECT_EQ(release.parsed_version.minor, 2u);
    EXPECT_EQ(release.notes, "Faster start");
    EXPECT_EQ(release.pub_date, "2024-05-01T12:30:00Z");
    EXPECT_EQ(release.url, "https://r.example/plain.deb");
    EXPECT_EQ(release.signature, "s1");
}

TEST(ReleaseManifest, FallsBackToThePackageTypeKey) {
    // Without the plain key, the one ending in the package type is taken. The entry for another
    // architecture is no candidate.
    const auto answer = parse({{"version", "0.2.0"},
                               {"platforms",
                                {{"linux-x86_64-deb", entry("https://r.example/by-type.deb")},
                                 {"linux-aarch64", entry("https://r.example/arm.deb")}}}});
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_EQ(answer.value().url, "https://r.example/by-type.deb");
}

TEST(ReleaseManifest, ReadsTheTopLevelEntryWithoutAPlatformsMap) {
    // A null note reads as absent, just like the missing date. The pre-release version is
    // accepted, and the line break inside the signature has to come through unchanged.
    const auto answer = parse({{"version", "1.0.0-rc.1"},
                               {"notes", nullptr},
                               {"url", "https://r.example/one.deb"},
                               {"signature", "untrusted comment: x\n..."}});
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_EQ(answer.value().url, "https://r.example/one.deb");
    EXPECT_EQ(answer.value().signature, "untrusted comment: x\n...");
    EXPECT_FALSE(answer.value().notes.has_value());
    EXPECT_FALSE(answer.value().pub_date.has_value());
}

TEST(ReleaseManifest, AMissingPlatformNamesBothKeysAndThePlatformsObject) {
    // The complete top-level entry is no fallback here: a platforms map without a matching key is
    // a failure, and the text lists both keys that were tried.
    const auto answer = parse({{"version", "0.2.0"},
                               {"url", "https://r.example/top-level-is-ignored.deb"},
                               {"signature", "top"},
                               {"platforms", {{"linux-aarch64", entry("https://r.example/a")}}}});
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error(),
              "none of the platform keys `linux-x86_64` and `linux-x86_64-deb` was found in the "
              "response's `platforms` object");
}

TEST(ReleaseManifest, FieldFailuresNameTheField) {
    const json platforms = {{"linux-x86_64", entry("https://r.example/a.deb")}};
    // Each row spoils one thing, so the expected text shows which check answered. Faults inside a
    // platform entry are reported with the path of the key that was chosen, such as
    // `platforms.linux-x86_64-deb`. With no platforms map the top-level fields become required and
    // are named without a path. A null url is a wrong type, unlike a null note, which counts as
    // absent.
    const struct {
        json manifest;
        const char* error;
    } cases[] = {
        {{{"platforms", platforms}}, "missing field `version`"},
        {{{"version", 2}, {"platforms", platforms}},
         "invalid type for `version`: expected a string"},
        {{{"version", "0.2"}, {"platforms", platforms}},
         "invalid value for `version`: expected a version of the form MAJOR.MINOR.PATCH, such as "
         "1.2.3"},
        {{{"version", "0.2.0"}, {"notes", 3}, {"platforms", platforms}},
         "invalid type for `notes`: expected a string"},
        {{{"version", "0.2.0"}, {"pub_date", 20240501}, {"platforms", platforms}},
         "invalid type for `pub_date`: expected a string"},
        {{{"version", "0.2.0"}, {"platforms", json::array()}},
         "invalid type for `platforms`: expected an object"},
        {{{"version", "0.2.0"}, {"platforms", {{"linux-x86_64", "https://r.example/a.deb"}}}},
         "invalid type for `platforms.linux-x86_64`: expected an object"},
        {{{"version", "0.2.0"}, {"platforms", {{"linux-x86_64", {{"signature", "s"}}}}}},
         "missing field `url` in `platforms.linux-x86_64`"},
        {{{"version", "0.2.0"},
          {"platforms", {{"linux-x86_64-deb", {{"url", "https://r.example/a.deb"}}}}}},
         "missing field `signature` in `platforms.linux-x86_64-deb`"},
        {{{"version", "0.2.0"}, {"url", "https://r.example/a.deb"}}, "missing field `signature`"},
        {{{"version", "0.2.0"}, {"signature", "s"}}, "missing field `url`"},
        {{{"version", "0.2.0"}, {"url", nullptr}, {"signature", "s"}},
         "invalid type for `url`: expected a string"},
    };
    for (const auto& [manifest, error] : cases) {
        const auto answer = parse(manifest);
        ASSERT_FALSE(answer.ok()) << manifest.dump();
        EXPECT_EQ(answer.error(), error) << manifest.dump();
    }
}

TEST(ReleaseManifest, AnAnswerThatIsNoJsonObjectIsNoReleaseJson) {
    // The array and the quoted string are valid JSON but not objects, while the others do not
    // parse at all. All five give the same text, so no parser detail reaches the message.
    for (const char* body : {"", "<html>not found</html>", "[]", "\"0.2.0\"", "{\"version\":"}) {
        const auto answer = parse_release_manifest(body, kPlatform);
        ASSERT_FALSE(answer.ok()) << body;
        EXPECT_EQ(answer.error(), "Could not fetch a valid release JSON from the remote") << body;
    }
}

TEST(ReleaseManifest, PubDateMustBeAnRfc3339DateTime) {
    // Accepted on purpose: lower-case separators, fractions of a second, offsets up to 23:59 and
    // second 60 for a leap second. 2000 has a 29 February because it is divisible by 400.
    for (const char* date :
         {"2024-05-01T12:30:00Z", "2024-05-01t12:30:00z", "2024-05-01T14:30:00+02:00",
          "2024-05-01T07:30:00-05:00", "2024-05-01T12:30:00.123456Z", "2024-02-29T00:00:00Z",
          "2000-02-29T00:00:00Z", "2016-12-31T23:59:60Z", "0001-01-01T00:00:00+23:59"}) {
        const auto answer = parse({{"version", "0.2.0"},
                                   {"pub_date", date},
                                   {"url", "https://r.example/a.deb"},
                                   {"signature", "s"}});
        EXPECT_TRUE(answer.ok()) << date << ": " << (answer.ok() ? "" : answer.error());
    }

    // One reason serves every text that does not have the form of a date and time. Range reasons
    // appear only for texts whose form is right.
    const std::string shape =
        "expected a date and time such as 2024-05-01T12:30:00Z or 2024-05-01T14:30:00+02:00";
    // The form has to match the whole text, so a trailing space is refused, and so are a point
    // without digits after it and an offset without its colon. Among the ranges, 1900 has no 29
    // February, being divisible by 100 but not by 400. Hour 24 is refused, and second 61 is the
    // first one too many, since 60 passes above. Offsets have limits of their own: 23 for the
    // hours and 59 for the minutes.
    const struct {
        const char* date;
        std::string reason;
    } refused[] = {
        {"", shape},
        {"2024-05-01", shape},
        {"2024-05-01 12:30:00Z", shape},
        {"2024-05-01T12:30:00", shape},
        {"2024-05-01T12:30Z", shape},
        {"2024-05-01T12:30:00.Z", shape},
        {"2024-05-01T12:30:00+0200", shape},
        {"2024-05-01T12:30:00+2:00", shape},
        {"2024-05-01T12:30:00Z ", shape},
        {"24-05-01T12:30:00Z", shape},
        {"Wed, 01 May 2024 12:30:00 GMT", shape},
        {"2024-00-01T12:30:00Z", "the month is out of range"},
        {"2024-13-01T12:30:00Z", "the month is out of range"},
        {"2024-04-31T12:30:00Z", "the day is out of range for its month"},
        {"2023-02-29T12:30:00Z", "the day is out of range for its month"},
        {"1900-02-29T12:30:00Z", "the day is out of range for its month"},
        {"2024-05-00T12:30:00Z", "the day is out of range for its month"},
        {"2024-05-01T24:00:00Z", "the hour is out of range"},
        {"2024-05-01T12:60:00Z", "the minute is out of range"},
        {"2024-05-01T12:30:61Z", "the second is out of range"},
        {"2024-05-01T12:30:00+24:00", "the time zone offset is out of range"},
        {"2024-05-01T12:30:00-01:60", "the time zone offset is out of range"},
    };
    // The date is optional, but a present one that cannot be read makes the whole manifest fail.
    for (const auto& [date, reason] : refused) {
        const auto answer = parse({{"version", "0.2.0"},
                                   {"pub_date", date},
                                   {"url", "https://r.example/a.deb"},
                                   {"signature", "s"}});
        ASSERT_FALSE(answer.ok()) << date;
        EXPECT_EQ(answer.error(), "invalid value for `pub_date`: " + reason) << date;
    }
}

}  // namespace
}  // namespace meridel::desktop
