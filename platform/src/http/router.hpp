#pragma once

#include <httplib.h>

#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "envelope/key_ring.hpp"
#include "http/reply.hpp"

namespace meridel::platform {

inline constexpr std::string_view kIdentityPrefix = "/api/zeruzo/api/v1/";
inline constexpr std::string_view kBillingPrefix = "/api/zizovirured/api/v1/";
inline constexpr std::string_view kConfigurationPrefix = "/api/dodivezore/api/v1/";
inline constexpr std::string_view kSealedMediaType = "application/meridel-sealed; v=1";
/// What a 503 for a database out of reach asks the caller to wait: long enough for a database
/// server to restart or a balancer to move the caller to another node.
inline constexpr int kDatabaseRetryAfterSeconds = 5;

/// One request as a route sees it: the raw request, the opened JSON object of a sealed body, and
/// the fields of a form-encoded body (never the URL's query).
struct Call {
    const httplib::Request& request;
    const nlohmann::json& body;
    const httplib::Params& form;
};

using Route = std::function<Reply(const Call&)>;

/// The fallback route's answer to a GET that no other route takes, or nothing.
using DirectGet = std::function<std::optional<Reply>(const httplib::Request&)>;

/// One registered endpoint as the README's route list shows it.
struct RouteEntry {
    std::string method;
    std::string pattern;
    /// "plain", "form" or "sealed": what the request's body is and how the answer is sent.
    std::string kind;

    bool operator==(const RouteEntry&) const = default;
};

/// The one way in: every endpoint of every module, the provider's pages and the portal's files
/// included, is registered here and answers a Reply. A route that throws answers
/// `internal_error`, or 503 "service_unavailable" with `Retry-After` while the database is out of
/// reach; the failure is logged without the request's body, query or headers.
class Router {
  public:
    Router(httplib::Server& server, const KeyRing& keys) : server_(server), keys_(keys) {}

    /// A GET answered as the route's Reply (JSON, page, redirect or file). `pattern` is a
    /// full-match regular expression of the path.
    void plain_get(const std::string& pattern, Route route);
    /// A plain GET of every path no other route takes (the portal's pages and files). Register it
    /// last: the server tries routes in order and this one matches every path.
    void fallback_get(Route route);
    /// A POST whose body, if any, is form-encoded (`Call::form`); answered as the Reply. Any other
    /// body answers 400 "invalid_request".
    void form_post(const std::string& pattern, Route route);
    /// A POST whose body is a plain JSON object (`Call::body`), answered as the Reply: for the
    /// local test hooks, never the portal's services. Another media type answers 415
    /// "unsupported_media_type", so that a page of another site cannot send one without the
    /// preflight it is refused; a body that is no JSON object answers 400 "invalid_request".
    void json_post(const std::string& pattern, Route route);
    /// A POST (or DELETE) whose body is a request envelope holding a JSON object; answered sealed
    /// under the request's content key.
    void sealed_post(const std::string& pattern, Route route);
    void sealed_delete(const std::string& pattern, Route route);
    /// A GET answered sealed under the content key of its "X-Meridel-EncKey" header.
    void sealed_get(const std::string& pattern, Route route);

    /// Every endpoint registered so far, in the order the server tries them.
    [[nodiscard]] const std::vector<RouteEntry>& routes() const { return routes_; }

    /// Runs the fallback route for a GET whose path no other GET route takes, as the server
    /// would, for a connection to answer without the server; nothing for any other path, and
    /// empty when there is no fallback. It keeps what it needs and outlives the router.
    [[nodiscard]] DirectGet direct_get() const;

  private:
    httplib::Server::Handler sealed_body_handler(Route route) const;

    httplib::Server& server_;
    const KeyRing& keys_;
    std::vector<RouteEntry> routes_;
    std::optional<Route> fallback_;
    /// How many routes, of every method, come before the fallback.
    std::size_t before_fallback_ = 0;
};

/// A route's pattern from a service prefix and a path below it ("auth/login").
std::string service_path(std::string_view prefix, std::string_view path);

/// The server-wide answer to an exception nothing else caught: logged (method, path and the kind
/// of failure only), answered 500 {"error":"internal_error"} with no trace of its text.
void answer_internal_error(const httplib::Request& req, httplib::Response& res,
                           std::exception_ptr failure);

}  // namespace meridel::platform
