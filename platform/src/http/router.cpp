#include "http/router.hpp"

#include <iostream>

#include "db/database.hpp"
#include "http/json_fields.hpp"

namespace meridel::platform {
namespace {

constexpr std::string_view kJsonMediaType = "application/json";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

void send_plain(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    for (const auto& cookie : reply.cookies) res.set_header("Set-Cookie", cookie);
    res.set_content(dump_json(reply.body), std::string(kJsonMediaType));
}

void send_error(httplib::Response& res, int status, const std::string& word) {
    send_plain(res, Reply::error(status, word));
}

/// Seals a successful answer under the request's content key; errors stay plain JSON, which the
/// portal reads as a failure status without opening anything.
void send_sealed(httplib::Response& res, const Reply& reply, std::string_view kid,
                 ByteView content_key) {
    if (reply.status >= 400) {
        send_plain(res, reply);
        return;
    }
    auto sealed = KeyRing::seal_answer(kid, content_key, dump_json(reply.body));
    if (!sealed) {
        send_error(res, 500, "internal_error");
        return;
    }
    res.status = reply.status;
    for (const auto& cookie : reply.cookies) res.set_header("Set-Cookie", cookie);
    res.set_content(sealed.value(), std::string(kSealedMediaType));
}

/// Runs a route; a failure no route can answer better (the database is gone) becomes a 500.
Reply run_route(const Route& route, const Call& call) {
    try {
        return route(call);
    } catch (const std::exception& error) {
        std::cerr << "meridel-platform: " << call.request.method << ' ' << call.request.path
                  << " failed: " << error.what() << '\n';
        return Reply::error(500, "internal_error");
    }
}

bool is_sealed_media_type(const httplib::Request& req) {
    const auto type = req.get_header_value("Content-Type");
    return type.rfind("application/meridel-sealed", 0) == 0;
}

}  // namespace

std::string service_path(std::string_view prefix, std::string_view path) {
    return std::string(prefix) + std::string(path);
}

void Router::plain_get(const std::string& pattern, Route route) {
    server_.Get(pattern,
                [route = std::move(route)](const httplib::Request& req, httplib::Response& res) {
                    static const nlohmann::json kNoBody;
                    send_plain(res, run_route(route, Call{req, kNoBody}));
                });
}

httplib::Server::Handler Router::sealed_body_handler(Route route) const {
    return [&keys = keys_, route = std::move(route)](const httplib::Request& req,
                                                     httplib::Response& res) {
        if (!is_sealed_media_type(req)) {
            send_error(res, 415, "unsupported_media_type");
            return;
        }
        auto opened = keys.open_request(trim(req.body));
        if (!opened) {
            send_error(res, 400, opened.failure().word);
            return;
        }
        if (req.has_header("X-Meridel-Kid") &&
            req.get_header_value("X-Meridel-Kid") != opened->kid) {
            send_error(res, 400, "bad_envelope");
            return;
        }
        const auto body = parse_json(to_text(opened->body));
        if (!body || !body->is_object()) {
            send_sealed(res, Reply::invalid_request(), opened->kid, opened->content_key);
            return;
        }
        send_sealed(res, run_route(route, Call{req, *body}), opened->kid, opened->content_key);
    };
}

void Router::sealed_post(const std::string& pattern, Route route) {
    server_.Post(pattern, sealed_body_handler(std::move(route)));
}

void Router::sealed_delete(const std::string& pattern, Route route) {
    server_.Delete(pattern, sealed_body_handler(std::move(route)));
}

void Router::sealed_get(const std::string& pattern, Route route) {
    server_.Get(pattern, [&keys = keys_, route = std::move(route)](const httplib::Request& req,
                                                                   httplib::Response& res) {
        const auto kid = req.get_header_value("X-Meridel-Kid");
        const auto wrapped = req.get_header_value("X-Meridel-EncKey");
        if (kid.empty() || wrapped.empty()) {
            send_error(res, 400, "bad_envelope");
            return;
        }
        auto content_key = keys.unwrap_content_key(kid, wrapped);
        if (!content_key) {
            send_error(res, 400, content_key.failure().word);
            return;
        }
        static const nlohmann::json kNoBody;
        send_sealed(res, run_route(route, Call{req, kNoBody}), kid, *content_key);
    });
}

}  // namespace meridel::platform
