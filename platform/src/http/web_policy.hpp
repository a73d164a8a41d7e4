#pragma once

#include <httplib.h>

#include <span>
#include <string>
#include <string_view>

namespace meridel::platform {

/// The one cross-origin caller allowed: the desktop host's page.
inline constexpr std::string_view kAppOrigin = "meridel://localhost";

/// Largest request body accepted; larger ones answer 413.
inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;

/// Security headers on every answer, CORS (with credentials) for the app origin only, answered
/// preflights, JSON error words for failures no route produced, and the body size limit.
void install_web_policy(httplib::Server& server);

/// The headers every answer carries whichever way it was written: security headers, no caching
/// of service answers, CORS for the app origin, and an HTML policy for pages that bring none.
void add_policy_headers(const httplib::Request& req, httplib::Response& res);

/// The Content-Security-Policy of HTML answers that bring none of their own: everything from the
/// platform's own origin, and of inline scripts exactly those of `script_hashes` ("'sha256-…'").
std::string content_security_policy(std::span<const std::string> script_hashes = {});

/// True for requests from this machine's loopback interface.
bool is_loopback(const httplib::Request& req);

}  // namespace meridel::platform
