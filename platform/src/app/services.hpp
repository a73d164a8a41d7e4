#pragma once

#include "billing/admin_tokens.hpp"
#include "core/clock.hpp"
#include "db/database.hpp"
#include "envelope/key_ring.hpp"
#include "identity/sessions.hpp"
#include "outbox/outbox.hpp"

namespace meridel::platform {

/// What the service modules share; owned by the running platform, lent to every route.
struct Services {
    Database& db;
    const KeyRing& keys;
    const Clock& clock;
    const Outbox& outbox;
    const SessionAuthority& sessions;
    const AdminTokens& admin_tokens;
};

}  // namespace meridel::platform
