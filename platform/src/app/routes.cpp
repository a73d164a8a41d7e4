/*
 * Puts the routes of the service modules on one router in a fixed order, with the portal behind
 * them when a web root is given.
 */
#include "app/routes.hpp"

#include "app/health_route.hpp"
#include "billing/billing_routes.hpp"
#include "configuration/configuration_routes.hpp"
#include "http/static_site.hpp"
#include "identity/identity_routes.hpp"
#include "oidc/oidc_routes.hpp"
#include "outbox/outbox_routes.hpp"
#include "releases/releases_routes.hpp"

namespace meridel::platform {

Result<Done> register_all_routes(Router& router, Services& services,
                                 const std::optional<std::filesystem::path>& web_root,
                                 bool local_outbox) {
    register_health_route(router, services.db);
    identity::register_routes(router, services);
    billing::register_routes(router, services);
    configuration::register_routes(router, services);
    oidc::register_routes(router, services);
    if (local_outbox) outbox::register_routes(router, services);
    releases::register_routes(router, services);
    // Only the portal's outcome is passed on, and its failure makes Platform::start give up.
    // Without a web root the services alone count as success.
    if (web_root) return serve_portal(router, *web_root);
    return Done{};
}

}  // namespace meridel::platform
