/*
 * Starts a whole platform inside the test process and talks to it as the portal would.
 * TestPlatform prepares a data folder, a small web root and a clock the test controls, then serves
 * from a thread of its own. PortalClient sends plain or sealed requests over TLS and passes each
 * result through finish, which keeps the session cookie and decrypts sealed answers. The client
 * takes its trusted certificate and public key from the platform's data folder, so the platform
 * must exist first.
 */
#include "support/test_platform.hpp"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "billing/billing_logic.hpp"
#include "core/base64url.hpp"
#include "core/random.hpp"
#include "crypto/aes_gcm.hpp"
#include "envelope/envelope_format.hpp"
#include "envelope/key_ring.hpp"
#include "http/json_fields.hpp"

namespace meridel::platform::testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "meridel-platform-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and it
    // creates the folder for its owner only.
    path_ = ::mkdtemp(pattern.data());
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a file it cannot delete through the argument instead
    // of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TestPlatform::TestPlatform(Storage storage) : TestPlatform(ConnectionLimits{}, storage) {}

// database_ is built from folder_, so folder_ has to be declared before it in the class.
TestPlatform::TestPlatform(const ConnectionLimits& limits, Storage storage)
    : database_(storage, folder_.path() / "data"), clock_(1'750'000'000) {
    auto data = open_data_folder(folder_.path() / "data", database_.location());
    if (!data) throw std::runtime_error(data.failure().detail);
    // Copied before data is moved into Platform::start, because clients later find the certificate
    // and the public key through it.
    data_ = data->folder;
    const auto web_root = folder_.path() / "web";
    std::filesystem::create_directories(web_root / "assets");
    std::ofstream(web_root / "index.html") << "<!doctype html><title>portal</title>";
    std::ofstream(web_root / "assets" / "entry.js") << "console.log('portal')";
    std::filesystem::create_directories(desktop_files());

    auto platform = Platform::start(std::move(data).value(),
                                    PlatformConfig{"127.0.0.1", 0, std::nullopt, web_root, nullptr,
                                                   limits, true, desktop_files(), false},
                                    clock_);
    if (!platform) throw std::runtime_error(platform.failure().detail);
    platform_ = std::move(platform).value();
    // The platform was started with port 0, so the real port is known only now; it is stored
    // before the serving thread begins.
    port_ = platform_->port();
    server_ = std::thread([this] { platform_->listen(); });
}

TestPlatform::~TestPlatform() {
    // listen() has to return before the join can, so the stop comes first.
    platform_->stop();
    server_.join();
}

std::int64_t TestPlatform::count(const std::string& table) {
    return platform_->database().with([&](const Connection& c) {
        auto row = c.prepare("SELECT COUNT(*) FROM " + table);
        row.step();
        return row.integer(0);
    });
}

// Encrypts body under a fresh content key with AES-GCM and wraps that key with RSA-OAEP, so only
// the holder of the private key can open the envelope. The content key is returned beside the text
// because the sealed answer is decrypted with the same key.
std::pair<std::string, std::vector<std::uint8_t>> seal_request(const RsaKey& key,
                                                               const std::string& kid,
                                                               const std::string& body) {
    const Bytes content_key = random_bytes(kContentKeyBytes);
    const Bytes iv = random_bytes(kIvBytes);
    auto wrapped = key.oaep_encrypt(content_key);
    auto ciphertext = aes_gcm_encrypt(content_key, iv, to_bytes(body));
    auto envelope = build_request_envelope({kid, *wrapped, iv, *ciphertext});
    return {base64url_encode(*envelope), content_key};
}

namespace {

/// The caller's headers replace the client's own of the same name.
void lay_over(httplib::Headers& headers, const httplib::Headers& extra) {
    // Headers is a multimap, so an insert alone would send the old value and the new one. All
    // erasing comes before the insert, so a name given twice in extra keeps both of its values.
    for (const auto& [name, value] : extra) headers.erase(name);
    headers.insert(extra.begin(), extra.end());
}

/// The public key the portal would fetch, read from the data folder.
RsaKey published_key(const DataFolder& data) {
    return *RsaKey::from_public_jwk(*parse_json(*read_file(data.envelope_jwk())));
}

}  // namespace

PortalClient::PortalClient(const TestPlatform& platform)
    : PortalClient(platform.port(), platform.data()) {}

// The server's own certificate serves as the trust root, so verification stays on without a public
// authority.
void as_browser(httplib::SSLClient& client, const std::filesystem::path& certificate) {
    client.set_ca_cert_path(certificate.c_str());
    client.enable_server_certificate_verification(true);
    client.set_read_timeout(std::chrono::seconds(60));
}

PortalClient::PortalClient(int port, const DataFolder& data)
    : client_("127.0.0.1", port), public_key_(published_key(data)) {
    // The library writes TLS straight to its socket: a peer that is killed mid-request (a node
    // of the cluster tests, a server stopped under a test) must give this client an error to
    // report, not end the whole test program with SIGPIPE.
    static const bool sigpipe_ignored = [] { return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
    (void)sigpipe_ignored;
    as_browser(client_, data.tls_certificate());
}

// A request that got no answer throws, while any HTTP status, an error included, is returned for
// the test to judge.
Answer PortalClient::finish(const httplib::Result& result,
                            const std::optional<std::vector<std::uint8_t>>& key) {
    if (!result) throw std::runtime_error("no answer: " + httplib::to_string(result.error()));
    Answer answer{result->status, result->get_header_value("Content-Type"), result->body, nullptr,
                  result->headers};
    for (const auto& [name, value] : result->headers) {
        // rfind at position 0 matches only at the start of the value. Cutting at the first
        // semicolon turns meridel_session=abc; Path=/ into meridel_session=abc, which can be sent
        // back as it is. A later cookie of that name replaces the stored one.
        if (name == "Set-Cookie" && value.rfind("meridel_session=", 0) == 0) {
            cookie_ = value.substr(0, value.find(';'));
        }
    }
    // Decrypting needs both the sealed content type and the request's key; get, post_raw and
    // options pass no key and take the other branch. A body that is not JSON leaves json null, and
    // raw holds the body as received either way.
    if (answer.content_type.rfind("application/meridel-sealed", 0) == 0 && key) {
        auto envelope = parse_answer_envelope(*base64url_decode(result->body));
        auto plain = aes_gcm_decrypt(*key, envelope->iv, envelope->ciphertext);
        answer.json = *parse_json(to_text(*plain));
    } else if (auto parsed = parse_json(result->body)) {
        answer.json = *parsed;
    }
    return answer;
}

Answer PortalClient::sealed_post(const std::string& path, const nlohmann::json& body,
                                 const httplib::Headers& extra, const std::string& method) {
    auto [text, key] = seal_request(public_key_, std::string(kEnvelopeKeyId), body.dump());
    httplib::Headers headers{{"Accept", "application/meridel-sealed; v=1"},
                             {"X-Meridel-Kid", std::string(kEnvelopeKeyId)}};
    if (!cookie_.empty()) headers.emplace("Cookie", cookie_);
    // Laid on last, so a test can replace the key id, the accepted type or the session cookie.
    lay_over(headers, extra);
    const char* type = "application/meridel-sealed; v=1";
    // Only DELETE is told apart; any other method value is sent as a POST.
    auto result = method == "DELETE" ? client_.Delete(path.c_str(), headers, text, type)
                                     : client_.Post(path.c_str(), headers, text, type);
    return finish(result, key);
}

Answer PortalClient::sealed_get(const std::string& path, const httplib::Headers& extra) {
    // A GET carries no body to seal, so the wrapped content key travels in a header and serves
    // only to encrypt the answer.
    const Bytes key = random_bytes(kContentKeyBytes);
    httplib::Headers headers{
        {"Accept", "application/meridel-sealed; v=1"},
        {"X-Meridel-Kid", std::string(kEnvelopeKeyId)},
        {"X-Meridel-EncKey", base64url_encode(*public_key_.oaep_encrypt(key))}};
    if (!cookie_.empty()) headers.emplace("Cookie", cookie_);
    lay_over(headers, extra);
    return finish(client_.Get(path.c_str(), headers), key);
}

Answer PortalClient::get(const std::string& path, const httplib::Headers& extra) {
    httplib::Headers headers = extra;
    // The cookie kept from an earlier answer goes along, so a session begun by a sealed call also
    // holds for plain requests.
    if (!cookie_.empty()) headers.emplace("Cookie", cookie_);
    return finish(client_.Get(path.c_str(), headers), std::nullopt);
}

Answer PortalClient::post_raw(const std::string& path, const std::string& body,
                              const std::string& content_type, const httplib::Headers& extra) {
    // The body goes out exactly as given, without sealing, under the content type the caller
    // names.
    httplib::Headers headers = extra;
    if (!cookie_.empty()) headers.emplace("Cookie", cookie_);
    return finish(client_.Post(path.c_str(), headers, body, content_type.c_str()), std::nullopt);
}

Answer PortalClient::options(const std::string& path, const httplib::Headers& headers) {
    // The session cookie is not added here, just as a browser sends its CORS preflight without
    // credentials.
    return finish(client_.Options(path.c_str(), headers), std::nullopt);
}

nlohmann::json PortalClient::mail_to(const std::string& address) {
    // Only the @ is escaped, so address must hold no other character with a meaning in a query,
    // such as & or +.
    return get("/__local/outbox?to=" + std::regex_replace(address, std::regex("@"), "%40"))
        .json.at("messages");
}

std::string PortalClient::latest_code(const std::string& address) {
    const auto messages = mail_to(address);
    // back() on an empty list is undefined, so no mail gives an empty code.
    if (messages.empty()) return {};
    std::smatch match;
    // Kept in a named string because match holds iterators into it.
    const std::string body = messages.back().at("body");
    // Takes the first group of exactly six digits in the last message: the word boundaries pass
    // over 1234567. No match gives an empty string.
    return std::regex_search(body, match, std::regex(R"(\b(\d{6})\b)")) ? match[1].str() : "";
}

// Makes the operator directly in the database, then signs in through the API as the console would.
// The client is gone on return, so the caller has to send the token itself.
std::string operator_token(TestPlatform& platform) {
    constexpr const char* kPassword = "Op3rator!pass";
    if (!billing::ensure_operator(platform.platform().database(), platform.clock(),
                                  std::string(kPassword))) {
        throw std::runtime_error("the console's operator could not be made");
    }
    PortalClient console(platform);
    // at() throws when the answer holds no token, so a refused login stops the test here instead
    // of handing on an empty token.
    return console
        .sealed_post("/api/zizovirured/api/v1/admin/login",
                     {{"email", billing::kConsoleAdminEmail}, {"password", kPassword}})
        .json.at("token");
}

}  // namespace meridel::platform::testing
