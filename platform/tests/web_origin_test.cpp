/*
 * Checks over HTTP what the platform serves to browsers and to the app: pages, asset files,
 * cross-origin headers, the public envelope key and byte ranges. The fixture gives each test its
 * own platform and client. Paths fall into three groups, which the tests tell apart by status and
 * exact body: existing files, page routes that fall back to the index page, and missing files or
 * endpoints that answer 404. The rendered-pages test writes into the web root while the platform
 * is running, so its later requests depend on the files written before them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "support/test_platform.hpp"

namespace meridel::platform {
namespace {

// The client is built from the platform, so the platform must be declared first; it is then also
// destroyed last.
class WebOrigin : public ::testing::Test {
  protected:
    testing::TestPlatform platform;
    testing::PortalClient client{platform};
};

TEST_F(WebOrigin, EveryRoutePathAnswersThePortalsIndexPage) {
    for (const char* path : {"/", "/dashboard", "/signup", "/admin/login", "/no/such/page"}) {
        const auto answer = client.get(path);
        EXPECT_EQ(answer.status, 200) << path;
        EXPECT_EQ(answer.raw, "<!doctype html><title>portal</title>") << path;
        const auto& headers = answer.headers;
        EXPECT_EQ(headers.find("Content-Security-Policy") != headers.end(), true) << path;
        EXPECT_EQ(headers.find("X-Content-Type-Options")->second, "nosniff") << path;
    }
    const auto script = client.get("/assets/entry.js");
    EXPECT_EQ(script.raw, "console.log('portal')");
    // Only the asset is checked for a long-lived cache entry.
    EXPECT_NE(script.headers.find("Cache-Control")->second.find("immutable"), std::string::npos);
    // Files go out as they are: compressing them per request at the library's highest quality
    // took over a second for the portal's entry script.
    const auto accepted = client.get("/assets/entry.js", {{"Accept-Encoding", "br, gzip"}});
    EXPECT_EQ(accepted.raw, "console.log('portal')");
    EXPECT_EQ(accepted.headers.count("Content-Encoding"), 0U);
    EXPECT_EQ(accepted.headers.count("Content-Type"), 1U);
    // An unknown API path must not fall back to the index page, or a caller would get HTML with
    // status 200 instead of an error.
    EXPECT_EQ(client.get("/api/zeruzo/api/v1/unknown").status, 404);
}

TEST_F(WebOrigin, CorsIsOpenToTheAppSchemeOnly) {
    const httplib::Headers preflight{
        {"Origin", "meridel://localhost"},
        {"Access-Control-Request-Method", "DELETE"},
        {"Access-Control-Request-Headers",
         "content-type,x-meridel-kid,x-meridel-enckey,x-sllquzi-fadfl"}};
    const auto allowed =
        client.options("/api/zizovirured/api/v1/billing/payment-methods/x", preflight);
    EXPECT_EQ(allowed.status, 204);
    // A missing header reads as an empty string, so the comparisons with "" below expect the
    // header to be absent.
    const auto header = [&](const testing::Answer& a, const char* name) {
        const auto found = a.headers.find(name);
        return found == a.headers.end() ? std::string() : found->second;
    };
    EXPECT_EQ(header(allowed, "Access-Control-Allow-Origin"), "meridel://localhost");
    EXPECT_EQ(header(allowed, "Access-Control-Allow-Credentials"), "true");
    EXPECT_NE(header(allowed, "Access-Control-Allow-Methods").find("DELETE"), std::string::npos);
    // The search is case-sensitive and the preflight lists these names in lower case, so echoing
    // the request back would not satisfy it.
    for (const char* name :
         {"X-Meridel-Kid", "X-Meridel-EncKey", "X-Sllquzi-Fadfl", "Content-Type"}) {
        EXPECT_NE(header(allowed, "Access-Control-Allow-Headers").find(name), std::string::npos)
            << name;
    }

    // Headers is a multimap: without the erase, emplace would add a second Origin beside the
    // allowed one.
    httplib::Headers foreign = preflight;
    foreign.erase("Origin");
    foreign.emplace("Origin", "https://evil.example");
    const auto refused = client.options("/api/zeruzo/api/v1/auth/login", foreign);
    EXPECT_EQ(header(refused, "Access-Control-Allow-Origin"), "");
    // A plain GET carries the same rule as a preflight: a foreign origin gets no allow header,
    // while the app's own origin is echoed.
    EXPECT_EQ(header(client.get("/api/zeruzo/api/v1/jwks/encryption",
                                {{"Origin", "https://evil.example"}}),
                     "Access-Control-Allow-Origin"),
              "");
    EXPECT_EQ(header(client.get("/api/zeruzo/api/v1/jwks/encryption",
                                {{"Origin", "meridel://localhost"}}),
                     "Access-Control-Allow-Origin"),
              "meridel://localhost");
}

TEST_F(WebOrigin, PublishesTheEnvelopeKeyAndNothingPrivate) {
    const auto jwk = client.get("/api/zeruzo/api/v1/jwks/encryption").json;
    EXPECT_EQ(jwk.at("kid"), "fpagpg-mgkkxf-0451-65");
    EXPECT_EQ(jwk.at("alg"), "RSA-OAEP-256");
    EXPECT_EQ(jwk.at("use"), "enc");
    EXPECT_EQ(jwk.at("e"), "AQAB");
    // The modulus is base64url without padding: 256 bytes are 2048 bits, and 2048 / 6 rounds up to
    // 342 characters, so this pins a 2048-bit key.
    EXPECT_EQ(jwk.at("n").get<std::string>().size(), 342u);
    // These are the members that hold the private half of an RSA key in a JWK.
    for (const char* field : {"d", "p", "q", "dp", "dq", "qi"})
        EXPECT_FALSE(jwk.contains(field)) << field;
    for (const char* path : {"/keys/envelope-private.pem", "/tls/key.pem", "/platform.sqlite3"}) {
        const auto answer = client.get(path);
        EXPECT_EQ(answer.status, 404) << path;
        EXPECT_EQ(answer.raw.find("PRIVATE"), std::string::npos) << path;
    }
}

TEST_F(WebOrigin, AMissingFileAnswers404WhileRoutePathsKeepTheIndexPage) {
    struct Case {
        const char* path;
        int status;
    };
    // A dot in the last segment does not decide the answer: /products/bundle.hcm and
    // hearthly.notes are pages, whereas favicon.ico is a missing file. Under /assets/ even a name
    // without an extension answers 404.
    const Case cases[] = {
        {"/assets/index-0ld4sh.js", 404},
        {"/assets/no-extension", 404},
        {"/desktop/Meridel_0.1.0_amd64.deb", 404},
        {"/favicon.ico", 404},
        {"/daravev/no-such-endpoint", 404},
        {"/.well-known/openid-configuration", 404},
        {"/assets/../index.html", 404},
        {"/desktop", 200},
        {"/admin/tenants/tenant-1", 200},
        {"/products/", 200},
        {"/products/bundle.hcm", 200},
        {"/dashboard/catalogue/hearthly.notes", 200},
    };
    for (const auto& c : cases) {
        const auto answer = client.get(c.path);
        EXPECT_EQ(answer.status, c.status) << c.path;
        // Compares two truths, so the index page must appear with status 200 and must not appear
        // as the body of a 404.
        EXPECT_EQ(answer.raw == "<!doctype html><title>portal</title>", c.status == 200) << c.path;
    }
    EXPECT_EQ(client.get("/assets/entry.js").status, 200);
}

TEST_F(WebOrigin, RenderedPagesAnswerTheirPathsAndTheIndexPageEveryOtherPage) {
    // A build that renders pages: the home page is index.html, the index page as written
    // shell.html.
    const auto web = platform.web_root();
    // The folder products now exists beside products.html, so /products and /products/ must both
    // find the page and not the folder.
    std::filesystem::create_directories(web / "products");
    // The inline script is the same in every page and only the trailing body differs, so one
    // expected policy fits all cases while the body shows which file answered.
    const auto page = [](const std::string& body) {
        return "<!doctype html><script>document.documentElement.dataset.theme = 'dark';</script>"
               "<script type=\"module\" src=\"/assets/entry.js\"></script>" +
               body;
    };
    for (const auto& [file, body] : {std::pair{"index.html", "home"},
                                     {"shell.html", "shell"},
                                     {"products.html", "catalogue"},
                                     {"products/bundle.hcm.html", "bundle"}}) {
        // The temporary stream closes at the end of the statement, so the page is fully on disk
        // before any request.
        std::ofstream(web / file) << page(body);
    }
    struct Case {
        const char* path;
        const char* body;
    };
    // A path with a rendered page gets that page, with or without .html; bundle.hcm finds
    // bundle.hcm.html, while bundle.crm has no file and falls back to the shell.
    const Case cases[] = {
        {"/", "home"},
        {"/index.html", "home"},
        {"/products", "catalogue"},
        {"/products/", "catalogue"},
        {"/products.html", "catalogue"},
        {"/products/bundle.hcm", "bundle"},
        {"/products/bundle.crm", "shell"},
        {"/dashboard", "shell"},
        {"/login", "shell"},
        {"/admin/tenants/tenant-1", "shell"},
    };
    // The page's own inline script and nothing else inline; fonts from the platform only.
    const std::string policy =
        "default-src 'self'; script-src 'self' "
        "'sha256-DHbFh4o+L8meQM6JMbt/D2AhqsPiSksdB2N5Ub9s4aI='; "
        "style-src 'self' 'unsafe-inline'; font-src 'self'; img-src 'self' data:; connect-src "
        "'self'; frame-ancestors 'none'; base-uri 'self'; form-action 'self'; object-src 'none'";
    for (const auto& c : cases) {
        const auto answer = client.get(c.path);
        EXPECT_EQ(answer.status, 200) << c.path;
        EXPECT_EQ(answer.raw, page(c.body)) << c.path;
        EXPECT_EQ(answer.headers.find("Content-Security-Policy")->second, policy) << c.path;
    }
    // A part of a page carries the whole page's policy, not one worked out from the part.
    const auto part = client.get("/products.html", {{"Range", "bytes=0-15"}});
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.headers.find("Content-Security-Policy")->second, policy);
    // A script name that is missing stays a 404 even though the page bundle.hcm exists.
    EXPECT_EQ(client.get("/products/bundle.hcm.js").status, 404);

    // A page rebuilt with another inline script allows that script and no longer the old one.
    std::ofstream(web / "shell.html") << "<!doctype html><script>start()</script>";
    // The platform is not restarted between the write and this request, so a policy remembered
    // from the earlier /dashboard answer would fail here.
    const auto rebuilt = client.get("/dashboard").headers.find("Content-Security-Policy")->second;
    EXPECT_NE(rebuilt.find("'sha256-DIm7WJS6ZKDYe5qFLPy+h4JFI9Bol5QmYC57mt3Fb00='"),
              std::string::npos)
        << rebuilt;
    EXPECT_EQ(rebuilt.find("DHbFh4o"), std::string::npos) << rebuilt;
}

TEST_F(WebOrigin, RangesAreServedOnlyFromWithinTheFile) {
    const std::string file = "console.log('portal')";  // assets/entry.js, 21 bytes
    struct Case {
        const char* range;
        int status;
        std::string body;
        const char* content_range;
    };
    // Offsets are inclusive and the last one is 20. A suffix counts from the end, so -6 starts at
    // 21 - 6 = 15, and one longer than the file yields all of it. An end past the file is cut to
    // 20. Several ranges with something to serve give the whole file with 200; where nothing can
    // be served the answer is 416 with the size alone.
    const Case cases[] = {
        {"bytes=0-4", 206, file.substr(0, 5), "bytes 0-4/21"},
        {"bytes=-6", 206, file.substr(15), "bytes 15-20/21"},
        {"bytes=-500", 206, file, "bytes 0-20/21"},
        {"bytes=15-", 206, file.substr(15), "bytes 15-20/21"},
        {"bytes=0-20000", 206, file, "bytes 0-20/21"},
        {"bytes=0-50000000", 206, file, "bytes 0-20/21"},
        {"bytes=20-20", 206, ")", "bytes 20-20/21"},
        {"bytes=0-1,5-6", 200, file, ""},
        {"bytes=21-30", 416, "", "bytes */21"},
        {"bytes=50000000-", 416, "", "bytes */21"},
        {"bytes=40-50,60-70", 416, "", "bytes */21"},
        {"bytes=-0", 416, "", "bytes */21"},
    };
    for (const auto& c : cases) {
        const auto answer = client.get("/assets/entry.js", {{"Range", c.range}});
        EXPECT_EQ(answer.status, c.status) << c.range;
        if (c.status != 416) {
            EXPECT_EQ(answer.raw, c.body) << c.range;
        }
        const auto content_range = answer.headers.find("Content-Range");
        // An absent header counts as empty, which is what the 200 case expects.
        EXPECT_EQ(content_range == answer.headers.end() ? "" : content_range->second,
                  c.content_range)
            << c.range;
    }
    // Other answers are never cut: a range past the end of a JSON answer or an error answer
    // once read beyond its bytes or brought the server down.
    const auto key =
        client.get("/api/zeruzo/api/v1/jwks/encryption", {{"Range", "bytes=5000-6000"}});
    EXPECT_EQ(key.status, 200);
    EXPECT_EQ(key.json.value("kid", ""), "fpagpg-mgkkxf-0451-65");
    const auto missing = client.get("/api/zeruzo/api/v1/nothing", {{"Range", "bytes=5000-6000"}});
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.json.value("error", ""), "not_found");
    // A last ordinary request shows that the server still answers after the out-of-range ones.
    EXPECT_EQ(client.get("/").status, 200);
}

}  // namespace
}  // namespace meridel::platform
