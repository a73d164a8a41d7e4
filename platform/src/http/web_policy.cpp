#include "http/web_policy.hpp"

#include <string>

#include "http/router.hpp"

namespace meridel::platform {
namespace {

bool from_app_origin(const httplib::Request& req) {
    return req.get_header_value("Origin") == kAppOrigin;
}

std::string error_word(int status) {
    switch (status) {
        case 400:
            return "invalid_request";
        case 401:
            return "unauthorised";
        case 403:
            return "forbidden";
        case 404:
            return "not_found";
        case 405:
            return "method_not_allowed";
        case 413:
            return "payload_too_large";
        case 414:
            return "uri_too_long";
        case 415:
            return "unsupported_media_type";
        case 416:
            return "range_not_satisfiable";
        case 431:
            return "headers_too_large";
        default:
            return status >= 500 ? "internal_error" : "request_failed";
    }
}

/// The library would cut byte ranges out of any answer (error answers included) without checking
/// them against its length, reading past the end of the bytes. Ranges are honoured only where a
/// route reads the Range header itself and checks it: the portal's files.
void ignore_ranges(const httplib::Request& req) {
    // The request object the library hands out as const is its own mutable one.
    const_cast<httplib::Request&>(req).ranges.clear();
}

}  // namespace

std::string content_security_policy(std::span<const std::string> script_hashes) {
    std::string script_sources = "'self'";
    for (const auto& hash : script_hashes) script_sources += " " + hash;
    return "default-src 'self'; script-src " + script_sources +
           "; style-src 'self' 'unsafe-inline'; font-src 'self'; img-src 'self' data:; "
           "connect-src 'self'; frame-ancestors 'none'; base-uri 'self'; form-action 'self'; "
           "object-src 'none'";
}

bool is_loopback(const httplib::Request& req) {
    return req.remote_addr.rfind("127.", 0) == 0 || req.remote_addr == "::1" ||
           req.remote_addr.rfind("::ffff:127.", 0) == 0;
}

void add_policy_headers(const httplib::Request& req, httplib::Response& res) {
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_header("X-Frame-Options", "DENY");
    res.set_header("Cross-Origin-Opener-Policy", "same-origin");
    res.set_header("Permissions-Policy", "camera=(), microphone=(), geolocation=()");
    // A page that brings its own policy (the sign-in provider's) keeps it.
    if (res.get_header_value("Content-Type").rfind("text/html", 0) == 0 &&
        !res.has_header("Content-Security-Policy")) {
        res.set_header("Content-Security-Policy", content_security_policy());
    }
    if (req.path.rfind("/api/", 0) == 0 || req.path.rfind("/__local/", 0) == 0) {
        res.set_header("Cache-Control", "no-store");
    }
    if (from_app_origin(req)) {
        res.set_header("Access-Control-Allow-Origin", std::string(kAppOrigin));
        res.set_header("Access-Control-Allow-Credentials", "true");
    }
    res.set_header("Vary", "Origin");
}

void install_web_policy(httplib::Server& server) {
    server.set_payload_max_length(kMaxBodyBytes);

    server.set_exception_handler(answer_internal_error);

    server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        ignore_ranges(req);
        if (req.method != "OPTIONS") return httplib::Server::HandlerResponse::Unhandled;
        res.status = 204;
        if (from_app_origin(req)) {
            res.set_header("Access-Control-Allow-Methods", "GET, POST, DELETE, OPTIONS");
            res.set_header("Access-Control-Allow-Headers",
                           "Authorization, Content-Type, Accept, X-Meridel-Kid, X-Meridel-EncKey, "
                           "X-Sllquzi-Fadfl");
            res.set_header("Access-Control-Max-Age", "600");
        }
        return httplib::Server::HandlerResponse::Handled;
    });

    server.set_post_routing_handler(add_policy_headers);

    server.set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request& req, httplib::Response& res) {
            ignore_ranges(req);
            // An answer a route wrote (a page, a JSON error) stays as it is.
            if (!res.body.empty() || res.has_header("Content-Type")) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            res.set_content("{\"error\":\"" + error_word(res.status) + "\"}", "application/json");
            return httplib::Server::HandlerResponse::Handled;
        }));
}

}  // namespace meridel::platform
