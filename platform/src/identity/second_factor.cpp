/*
 * Runs a party's second factor from setup through confirmation to use at sign-in and removal.
 * Setup stores a sealed pending secret and shows it, mfa_verify makes it active once a code
 * matches, and accept_second_factor_code checks later codes against the active secret. The factor
 * row carries the state between these calls, and those that decide from it and then change it do
 * both in one transaction. The three mfa_ functions first require the session's party to be the
 * one addressed.
 */
#include "identity/second_factor.hpp"

#include "identity/accounts.hpp"
#include "identity/factor_seal.hpp"
#include "identity/mfa_store.hpp"
#include "identity/password_guard.hpp"
#include "identity/qr_code.hpp"
#include "identity/sessions.hpp"
#include "identity/totp.hpp"

namespace meridel::platform::identity {
namespace {

Reply forbidden() { return Reply::error(403, "forbidden"); }

}  // namespace

Reply mfa_setup(const Services& services, const std::string& session_party,
                const std::string& party_id) {
    if (session_party != party_id) return forbidden();
    const auto party = party_by_id(services.db, party_id);
    if (!party) return Reply::error(404, "not_found");

    const FactorSeal seal(services.keys);
    const auto now = services.clock.now();
    // Returns no secret when the factor is already enabled, so setup does not show an active
    // secret again or start replacing it.
    const auto secret = services.db.transaction([&](const Connection& c) -> std::optional<Bytes> {
        const auto factor = find_mfa_factor(c, party_id);
        if (factor && factor->enabled) return std::nullopt;
        // A pending secret made at 1000 is shown again at 1599 but replaced at 1600, as the window
        // of 600 seconds excludes its end.
        if (factor && factor->pending_secret && factor->pending_created_at &&
            now - *factor->pending_created_at < kPendingSecretReuseSeconds) {
            // A kept secret that cannot be opened falls through to a fresh one, so the party is
            // not stuck with it until the window ends.
            if (auto kept = seal.open(*factor->pending_secret)) return kept;
        }
        Bytes fresh = new_totp_secret();
        store_pending_secret(c, party_id, seal.seal(fresh), now);
        return fresh;
    });
    if (!secret) return Reply::ok({{"enrolled", true}, {"account_label", party->email}});

    const std::string text = base32_encode(*secret);
    nlohmann::json answer = {
        {"enrolled", false}, {"secret", text}, {"account_label", party->email}};
    // Without a picture the page offers the secret for typing.
    if (auto qr = qr_png_data_uri(otpauth_uri(kTotpIssuer, party->email, text))) {
        answer["qr_png_data_uri"] = std::move(qr).value();
    }
    return Reply::ok(std::move(answer));
}

Reply mfa_verify(const Services& services, const std::string& session_party,
                 const std::string& party_id, const std::string& code,
                 const httplib::Request& request) {
    if (session_party != party_id) return forbidden();
    // The same count as the provider's code step: a session is no licence to guess codes.
    const std::vector<GuessKey> keys = {{&GuessThrottle::kCodePerParty, party_id}};
    // Reserved ahead of the transaction, so an attempt counts even when it is refused for want of
    // a setup.
    if (const auto wait = services.guesses.reserve(keys); wait > 0) {
        return too_many_attempts(wait);
    }
    const FactorSeal seal(services.keys);
    Reply reply = services.db.transaction([&](const Connection& c) -> Reply {
        const auto factor = find_mfa_factor(c, party_id);
        if (!factor || !factor->pending_secret) {
            return Reply::refusal(factor && factor->enabled ? "mfa_already_enabled"
                                                            : "mfa_setup_required");
        }
        // Only the pending secret is tried here; an active one is checked in
        // accept_second_factor_code.
        const auto secret = seal.open(*factor->pending_secret);
        if (!secret) return Reply::refusal("mfa_setup_required");
        const auto now = services.clock.now();
        // A secret still being confirmed has no earlier accepted step to compare with, hence
        // nullopt.
        const auto step = verify_totp(*secret, code, now, std::nullopt);
        // A wrong or late code is no refusal word: the page shows its hint to wait for the next
        // one.
        if (!step) return Reply::ok({{"ok", false}});
        // Enabling and closing the other sessions use the same transaction, so the factor is not
        // committed with those sessions left open. The step is stored too, and becomes the last
        // used one at the next sign-in.
        enable_pending_secret(c, party_id, *step, now);
        services.sessions.close_others(c, party_id, request);
        return Reply::ok({{"ok", true}});
    });
    // Only a confirmed code settles the reservation. A reply without an "ok" member reads as false
    // and leaves it counted.
    if (reply.body.value("ok", false)) services.guesses.settle_right(keys);
    return reply;
}

Reply mfa_disable(const Services& services, const std::string& session_party,
                  const std::string& party_id) {
    if (session_party != party_id) return forbidden();
    // With no row to delete the statement changes nothing, so a repeated call also answers ok.
    services.db.with([&](const Connection& c) { delete_mfa_factor(c, party_id); });
    return Reply::ok({{"ok", true}});
}

bool second_factor_enabled(Database& db, const std::string& party_id) {
    const auto factor = db.with([&](const Connection& c) { return find_mfa_factor(c, party_id); });
    // A missing row and a secret that is still pending both count as not enabled.
    return factor && factor->enabled;
}

bool second_factor_enabled_after(const Connection& connection, const std::string& party_id,
                                 std::int64_t moment) {
    const auto factor = find_mfa_factor(connection, party_id);
    // The comparison is strict: a factor enabled at 500 is not after moment 500. A row without an
    // enabling time gives false.
    return factor && factor->enabled && factor->enabled_at && *factor->enabled_at > moment;
}

bool accept_second_factor_code(Database& db, const Clock& clock, const KeyRing& keys,
                               const std::string& party_id, std::string_view code) {
    const FactorSeal seal(keys);
    return db.transaction([&](const Connection& c) {
        const auto factor = find_mfa_factor(c, party_id);
        // A factor that is only pending is refused here, so a code cannot pass before mfa_verify
        // has confirmed the secret.
        if (!factor || !factor->enabled || !factor->secret) return false;
        const auto secret = seal.open(*factor->secret);
        if (!secret) return false;
        const auto now = clock.now();
        // The last used step goes in and the accepted one is stored below in the same transaction.
        // Leaving out that store would let a code pass again while it is still current.
        const auto step = verify_totp(*secret, code, now, factor->last_used_step);
        if (!step) return false;
        store_last_used_step(c, party_id, *step, now);
        return true;
    });
}

}  // namespace meridel::platform::identity
