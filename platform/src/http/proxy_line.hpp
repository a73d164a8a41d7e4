#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "http/exchange.hpp"

namespace meridel::platform {

/// The line a load balancer sends before anything else on a connection it passes on (the PROXY
/// protocol, version 1, as HAProxy's `send-proxy` writes it), naming the client it speaks for:
/// "PROXY TCP4 203.0.113.7 192.0.2.1 51000 443\r\n".
struct ProxyLine {
    /// The client; none for "PROXY UNKNOWN", which a balancer sends for connections of its own.
    std::optional<Endpoint> client;
    /// The line's length, its CR LF included: what to take off the connection before TLS begins.
    std::size_t length = 0;
};

/// The longest line the protocol allows.
inline constexpr std::size_t kLongestProxyLine = 107;

enum class ProxyLineRead { whole, incomplete, malformed };

/// Reads the line at the start of `bytes`. `incomplete` while every byte so far could still begin
/// a line (read more and ask again); `malformed` for anything else, at once.
ProxyLineRead read_proxy_line(std::string_view bytes, ProxyLine& line);

}  // namespace meridel::platform
