#pragma once

#include <optional>

#include "http/connection_limits.hpp"
#include "http/exchange.hpp"
#include "http/peer_connection.hpp"
#include "http/router.hpp"

namespace meridel::platform {

/// The answer to a plain GET that only the router's fallback takes (the portal's pages and
/// files), written here on the connection's own thread exactly as the server would write it:
/// a page costs neither the hop to a worker and back nor the server's second reading of the
/// request. Nothing for every other request, which goes to a worker as before: other methods,
/// HTTP/1.0, escaped paths, byte ranges, and paths another route takes.
std::optional<Answer> answer_directly(const DirectGet& get, const FramedRequest& request,
                                      const Endpoint& remote, const ConnectionLimits& limits,
                                      bool last);

}  // namespace meridel::platform
