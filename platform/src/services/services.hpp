#pragma once

#include <string>

#include "core/clock.hpp"
#include "db/database.hpp"
#include "envelope/key_ring.hpp"
#include "services/limits.hpp"
#include "services/throttle.hpp"

namespace meridel::platform {

// The modules' own parts are only named here: a module includes the header of what it uses, so
// this header never includes a module that includes it back.
namespace billing {
class AdminTokens;
}
namespace identity {
class DeviceTokens;
class SessionAuthority;
}  // namespace identity
namespace oidc {
class SigningKey;
}
namespace outbox {
class Outbox;
}
namespace releases {
class ReleaseFolder;
}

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
