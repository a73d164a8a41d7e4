#pragma once

#include <httplib.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "envelope/key_ring.hpp"
#include "http/reply.hpp"

namespace meridel::platform {

inline constexpr std::string_view kIdentityPrefix = "/api/zeruzo/api/v1/";
inline constexpr std::string_view kBillingPrefix = "/api/zizovirured/api/v1/";
inline constexpr std::string_view kConfigurationPrefix = "/api/dodivezore/api/v1/";
inline constexpr std::string_view kSealedMediaType = "application/meridel-sealed; v=1";

/// One request as a route sees it: the raw request and, on sealed posts, the opened JSON body.
struct Call {
    const httplib::Request& request;
    const nlohmann::json& body;
};

using Route = std::function<Reply(const Call&)>;

/// Registers routes on the HTTP server; the routes keep using the key ring, never the router, so a
/// router may be dropped once everything is registered. A service module adds its routes through
/// one function that receives the router; anything beyond these three kinds goes to `server()`
/// directly.
class Router {
  public:
    Router(httplib::Server& server, const KeyRing& keys) : server_(server), keys_(keys) {}

    /// A GET answered in plain JSON. `pattern` is a full-match regular expression of the path.
    void plain_get(const std::string& pattern, Route route);
    /// A POST (or DELETE) whose body is a request envelope holding a JSON object; answered sealed
    /// under the request's content key.
    void sealed_post(const std::string& pattern, Route route);
    void sealed_delete(const std::string& pattern, Route route);
    /// A GET answered sealed under the content key of its "X-Meridel-EncKey" header.
    void sealed_get(const std::string& pattern, Route route);

    [[nodiscard]] httplib::Server& server() { return server_; }

  private:
    httplib::Server::Handler sealed_body_handler(Route route) const;

    httplib::Server& server_;
    const KeyRing& keys_;
};

/// A route's pattern from a service prefix and a path below it ("auth/login").
std::string service_path(std::string_view prefix, std::string_view path);

}  // namespace meridel::platform
