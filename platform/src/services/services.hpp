#pragma once

#include <string>

#include "billing/admin_tokens.hpp"
#include "core/clock.hpp"
#include "db/database.hpp"
#include "envelope/key_ring.hpp"
#include "identity/device_tokens.hpp"
#include "identity/sessions.hpp"
#include "oidc/signing_key.hpp"
#include "outbox/outbox.hpp"
#include "releases/release_folder.hpp"
#include "services/limits.hpp"
#include "services/throttle.hpp"

namespace meridel::platform {

/// What the service modules share; made by the composition root (src/app) once the port is bound,
/// lent to every module's `register_routes`. Modules never include src/app.
struct Services {
    Database& db;
    const Clock& clock;
    /// The envelope keys (the identity service publishes the first one).
    const KeyRing& keys;
    /// The single sign-on provider's signing key.
    const oidc::SigningKey& signing_key;
    /// The platform's own origin, "https://HOST:PORT" with the port actually bound.
    const std::string& web_origin;
    const outbox::Outbox& outbox;
    const identity::SessionAuthority& sessions;
    const billing::AdminTokens& admin_tokens;
    /// Wrong guesses of every secret (passwords, codes, coupons), counted in the database.
    const GuessThrottle& guesses;
    /// The signed cookies of browsers known to an account, which exempt them from its limits.
    const identity::DeviceTokens& devices;
    /// The desktop client's installers and signed update packages (`--desktop-files`).
    const releases::ReleaseFolder& desktop_files;
};

}  // namespace meridel::platform
