#pragma once

#include "db/database.hpp"
#include "http/router.hpp"

namespace meridel::platform {

/// The path a load balancer polls.
inline constexpr const char* kHealthPath = "/health";

/// GET /health: 200 {"status":"ok"} while this node can reach its database, 503
/// {"error":"service_unavailable"} otherwise. Never cached; it says nothing else about the node.
void register_health_route(Router& router, Database& db);

}  // namespace meridel::platform
