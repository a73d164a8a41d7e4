/*
 * Keeps sign-ins that have started but not finished in a database table, from the checked request
 * until it is removed or expires. The caller gets a random id and the table holds only its
 * SHA-256, so every lookup hashes the id first. An entry may move on to a second-factor step,
 * which records the party awaited and counts wrong codes. The number of entries is bounded by a
 * throttle per address and by a total capacity.
 */
#include "oidc/pending_requests.hpp"

#include <nlohmann/json.hpp>

#include "core/random.hpp"
#include "crypto/digest.hpp"
#include "db/query.hpp"

namespace meridel::platform::oidc {
namespace {

std::string request_json(const AuthorizationRequest& request) {
    return nlohmann::json{
        {"client_id", request.client_id}, {"redirect_uri", request.redirect_uri},
        {"scope", request.scope},         {"state", request.state},
        {"nonce", request.nonce},         {"code_challenge", request.code_challenge},
        {"prompt", request.prompt}}
        .dump();
}

AuthorizationRequest request_of(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    // The values fill AuthorizationRequest by position, and `at` throws when a key is missing, so
    // a new field has to be added here and in request_json together.
    return {json.at("client_id"), json.at("redirect_uri"),   json.at("scope"), json.at("state"),
            json.at("nonce"),     json.at("code_challenge"), json.at("prompt")};
}

}  // namespace

std::variant<std::string, PendingRefusal> PendingRequests::add(const AuthorizationRequest& request,
                                                               const std::string& address) {
    // The throttle comes before any database work, so a refused address costs no write. A positive
    // result is the wait passed on in the refusal.
    if (const auto wait = throttle_.reserve({{&kNewPerAddress, address}}); wait > 0) {
        return PendingRefusal{429,
                              "Too many sign-ins were started from your network. Try again in a "
                              "minute.",
                              wait};
    }
    std::string id = random_token();
    const auto now = clock_.now();
    const bool stored = db_.transaction([&](const Connection& c) {
        // Expired rows go first, so they neither count towards the capacity nor cause a live
        // sign-in to be evicted.
        run(c, "DELETE FROM oidc_pending_requests WHERE expires_at <= ?", now);
        const auto live = first_row(c, "SELECT COUNT(*) AS live FROM oidc_pending_requests",
                                    [](const Statement& row) { return row.integer("live"); });
        if (static_cast<std::size_t>(live.value_or(0)) >= capacity_) {
            // At capacity the oldest entry still without an awaited party makes room; rowid
            // settles equal times. Entries waiting for a second factor are spared, since their
            // password step is done.
            const auto evicted =
                run(c,
                    "DELETE FROM oidc_pending_requests WHERE id_hash = (SELECT id_hash FROM "
                    "oidc_pending_requests WHERE awaited_party IS NULL ORDER BY created_at, "
                    "rowid LIMIT 1)");
            // Nothing could be evicted because every entry awaits a second factor, so the new
            // sign-in is turned away with the 503 below.
            if (evicted == 0) return false;
        }
        run(c,
            "INSERT INTO oidc_pending_requests (id_hash, address, request, created_at, expires_at) "
            "VALUES (?, ?, ?, ?, ?)",
            sha256_hex(id), address, request_json(request), now, now + kLifetime);
        return true;
    });
    if (!stored) {
        return PendingRefusal{503, "Too many sign-ins are in progress. Try again in a few minutes.",
                              60};
    }
    return id;
}

std::optional<AuthorizationRequest> PendingRequests::find(const std::string& id) {
    const auto text = db_.with([&](const Connection& c) {
        // An entry is gone at the very second it expires, which matches the `<=` of the purge in
        // `add`.
        return first_row(
            c, "SELECT request FROM oidc_pending_requests WHERE id_hash = ? AND expires_at > ?",
            text_column("request"), sha256_hex(id), clock_.now());
    });
    if (!text) return std::nullopt;
    return request_of(*text);
}

void PendingRequests::remove(const std::string& id) {
    db_.with([&](const Connection& c) {
        run(c, "DELETE FROM oidc_pending_requests WHERE id_hash = ?", sha256_hex(id));
    });
}

void PendingRequests::await_second_factor(const std::string& id, const std::string& party_id) {
    db_.with([&](const Connection& c) {
        run(c, "UPDATE oidc_pending_requests SET awaited_party = ? WHERE id_hash = ?", party_id,
            sha256_hex(id));
    });
}

// Empty for an unknown or expired id and also for an entry on which await_second_factor was never
// called.
std::optional<std::string> PendingRequests::awaited_party(const std::string& id) {
    return db_.with([&](const Connection& c) {
        return first_row(c,
                         "SELECT awaited_party FROM oidc_pending_requests WHERE id_hash = ? AND "
                         "expires_at > ? AND awaited_party IS NOT NULL",
                         text_column("awaited_party"), sha256_hex(id), clock_.now());
    });
}

bool PendingRequests::count_wrong_code(const std::string& id) {
    const auto hash = sha256_hex(id);
    // The increment and the read share one transaction, so two wrong codes sent at once can't both
    // see the same count.
    return db_.transaction([&](const Connection& c) {
        run(c, "UPDATE oidc_pending_requests SET wrong_codes = wrong_codes + 1 WHERE id_hash = ?",
            hash);
        const auto wrong = first_row(
            c, "SELECT wrong_codes FROM oidc_pending_requests WHERE id_hash = ?",
            [](const Statement& row) { return row.integer("wrong_codes"); }, hash);
        // True means another try is allowed. With a limit of 5, the fourth wrong code returns true
        // and the fifth deletes the entry, so the sign-in must start over. An id without a row
        // also ends in false.
        if (wrong && *wrong < kMaxWrongCodes) return true;
        run(c, "DELETE FROM oidc_pending_requests WHERE id_hash = ?", hash);
        return false;
    });
}

}  // namespace meridel::platform::oidc
