/*
 * Issues and checks the signed cookies that mark a browser as known to an account. Issuing writes
 * the current time and an HMAC over account and time, under a cookie name that is itself derived
 * from the account. Checking finds the cookie by that name, reads the time and recomputes the
 * HMAC. Both use one key, loaded from the database at first use and then kept in the object.
 */
#include "identity/device_tokens.hpp"

#include <sodium.h>

#include <charconv>

#include "core/base64url.hpp"
#include "core/random.hpp"
#include "db/query.hpp"
#include "identity/sessions.hpp"

namespace meridel::platform::identity {
namespace {

constexpr std::string_view kKeyName = "device-cookie";
constexpr std::size_t kKeyBytes = crypto_auth_hmacsha256_KEYBYTES;
/// Characters of the name's HMAC kept: enough that two accounts' cookies never share a name.
constexpr std::size_t kNameLength = 16;

Bytes hmac(const Bytes& key, const std::string& message) {
    Bytes mac(crypto_auth_hmacsha256_BYTES);
    crypto_auth_hmacsha256(mac.data(), reinterpret_cast<const unsigned char*>(message.data()),
                           message.size(), key.data());
    return mac;
}

}  // namespace

const Bytes& DeviceTokens::key() const {
    // If the load throws, the flag stays unset and the next call tries again.
    std::call_once(loaded_, [&] {
        start_sodium();
        const auto fresh = base64url_encode(random_bytes(kKeyBytes));
        // The insert does nothing when a key is already stored, and the select then reads
        // whichever key won, so nodes starting together end up with the same one.
        const auto kept = db_.transaction([&](const Connection& c) {
            run(c,
                "INSERT INTO platform_keys (name, secret, created_at) VALUES (?, ?, ?) "
                "ON CONFLICT (name) DO NOTHING",
                kKeyName, fresh, clock_.now());
            return first_row(c, "SELECT secret FROM platform_keys WHERE name = ?",
                             text_column("secret"), kKeyName);
        });
        auto decoded = kept ? base64url_decode(*kept) : std::nullopt;
        // The HMAC call takes no key length and reads a fixed number of bytes, so a shorter key
        // must not get through.
        if (!decoded || decoded->size() != kKeyBytes) {
            throw DatabaseError("the device cookie key in the database is damaged");
        }
        key_ = std::move(*decoded);
    });
    return key_;
}

std::string DeviceTokens::cookie_name(const std::string& account) const {
    // The "name" and "value" prefixes keep the two HMAC uses apart, so a cookie's visible name
    // reveals nothing of its signature.
    return "meridel_device_" +
           base64url_encode(hmac(key(), "name\n" + account)).substr(0, kNameLength);
}

std::string DeviceTokens::signature(const std::string& account, std::int64_t issued) const {
    return base64url_encode(hmac(key(), "value\n" + account + "\n" + std::to_string(issued)));
}

std::string DeviceTokens::issue(const std::string& account) const {
    const auto issued = clock_.now();
    return cookie_name(account) + "=" + std::to_string(issued) + "." + signature(account, issued) +
           "; Path=/; Max-Age=" + std::to_string(kDeviceTokenLifetimeSeconds) +
           "; HttpOnly; Secure; SameSite=None";
}

std::optional<std::string> DeviceTokens::presented(const httplib::Request& request,
                                                   const std::string& account) const {
    const auto value = cookie_value(request.get_header_value("Cookie"), cookie_name(account));
    if (!value) return std::nullopt;
    const auto dot = value->find('.');
    if (dot == std::string::npos) return std::nullopt;
    std::int64_t issued = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + dot, issued);
    // The number must fill everything before the dot: "12x.abc" stops at the x and is refused, as
    // is an empty number.
    if (error != std::errc() || end != value->data() + dot) return std::nullopt;
    const auto now = clock_.now();
    if (issued > now || now - issued >= kDeviceTokenLifetimeSeconds) return std::nullopt;
    const std::string given = value->substr(dot + 1);
    const std::string expected = signature(account, issued);
    // Sizes are compared first because sodium_memcmp reads the same count from both sides; it
    // takes constant time, so a near miss looks like any other.
    if (given.size() != expected.size() ||
        sodium_memcmp(given.data(), expected.data(), expected.size()) != 0) {
        return std::nullopt;
    }
    return expected;
}

}  // namespace meridel::platform::identity
