#include "app/health_route.hpp"

namespace meridel::platform {

void register_health_route(Router& router, Database& db) {
    router.plain_get(kHealthPath, [&db](const Call&) {
        Reply reply = Reply::ok({{"status", "ok"}});
        try {
            db.with([](const Connection& connection) { connection.prepare("SELECT 1").step(); });
        } catch (const DatabaseError&) {
            // Any database failure takes the node out of the balancer's rotation, not only one
            // that is known to pass: a node that cannot run a trivial query serves nobody.
            reply = Reply::error(503, "service_unavailable");
        }
        return reply.with_header("Cache-Control", "no-store");
    });
}

}  // namespace meridel::platform
