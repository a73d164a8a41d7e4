#include "http/router.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <regex>
#include <typeinfo>

#include "db/database.hpp"
#include "db/unavailable.hpp"
#include "http/json_fields.hpp"
#include "http/lent_bytes.hpp"

namespace meridel::platform {
namespace {

constexpr std::string_view kJsonMediaType = "application/json";
const nlohmann::json kNoBody;
const httplib::Params kNoForm;

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

void put_headers(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    for (const auto& cookie : reply.cookies) res.set_header("Set-Cookie", cookie);
    for (const auto& [name, value] : reply.headers) res.set_header(name, value);
}

/// Writes a Reply as it is: pages and files go out unchanged through a content provider (the
/// library would otherwise compress each file at its highest quality on every request), lent to
/// the connection rather than copied.
void send(httplib::Response& res, const Reply& reply) {
    put_headers(res, reply);
    if (!reply.content) {
        res.set_content(dump_json(reply.body), std::string(kJsonMediaType));
        return;
    }
    // The library asks a length-based provider for bytes until it has them all, and for a length
    // of 0 it never stops asking: an empty answer is sent as plain empty content instead.
    if (reply.content->bytes.empty()) {
        res.set_content(std::string(), reply.content->media_type);
        return;
    }
    SharedBytes body{reply.content->owner, reply.content->bytes};
    res.set_content_provider(body.bytes.size(), reply.content->media_type.c_str(),
                             [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                 if (offset > body.bytes.size()) return false;
                                 const auto size = std::min(length, body.bytes.size() - offset);
                                 const BytesLoan loan(body);
                                 return sink.write(body.bytes.data() + offset, size);
                             });
}

/// Seals a successful answer under the request's content key; errors stay plain JSON, which the
/// portal reads as a failure status without opening anything.
void send_sealed(httplib::Response& res, const Reply& reply, std::string_view kid,
                 ByteView content_key) {
    if (reply.status >= 400 || reply.content) {
        send(res, reply);
        return;
    }
    auto sealed = KeyRing::seal_answer(kid, content_key, dump_json(reply.body));
    if (!sealed) {
        send(res, Reply::internal_error());
        return;
    }
    put_headers(res, reply);
    res.set_content(sealed.value(), std::string(kSealedMediaType));
}

void report_failure(const httplib::Request& req, const std::string& kind) {
    static std::mutex console;
    std::lock_guard lock(console);
    std::cerr << "meridel-platform: " << req.method << ' ' << req.path << " failed: " << kind
              << '\n';
}

std::string kind_of(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const DatabaseError& error) {
        // SQLite's messages name tables and constraints, never bound values.
        return std::string("database: ") + error.what();
    } catch (const std::exception& error) {
        // Other texts may quote what they were parsing (a body, a token): only the type is kept.
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? name.get() : typeid(error).name();
    } catch (...) {
        return "unknown exception";
    }
}

/// Runs a route; a database out of reach answers 503 for the caller to try again, whatever else
/// it throws becomes the one internal-error answer.
Reply run_route(const Route& route, const Call& call) {
    try {
        return route(call);
    } catch (const DatabaseUnavailable&) {
        report_failure(call.request, "database unavailable");
        return Reply::error(503, "service_unavailable")
            .with_header("Retry-After", std::to_string(kDatabaseRetryAfterSeconds));
    } catch (...) {
        httplib::Response ignored;
        answer_internal_error(call.request, ignored, std::current_exception());
        return Reply::internal_error();
    }
}

bool is_sealed_media_type(const httplib::Request& req) {
    const auto type = req.get_header_value("Content-Type");
    return type.rfind("application/meridel-sealed", 0) == 0;
}

bool is_form_media_type(const httplib::Request& req) {
    const auto type = req.get_header_value("Content-Type");
    return type.rfind("application/x-www-form-urlencoded", 0) == 0;
}

bool is_json_media_type(const httplib::Request& req) {
    const auto type = req.get_header_value("Content-Type");
    return type == kJsonMediaType || type.starts_with(std::string(kJsonMediaType) + ";");
}

/// The text every path a pattern matches starts with.
std::string literal_start(const std::string& pattern) {
    // An alternative could begin the match with other text.
    if (pattern.find('|') != std::string::npos) return {};
    auto end = pattern.find_first_of("\\^$.?*+()[]{}");
    if (end == std::string::npos) return pattern;
    // A quantifier makes the character before it optional.
    if (end > 0 && std::string_view("?*+{").find(pattern[end]) != std::string_view::npos) --end;
    return pattern.substr(0, end);
}

}  // namespace

void answer_internal_error(const httplib::Request& req, httplib::Response& res,
                           std::exception_ptr failure) {
    report_failure(req, kind_of(failure));
    res.headers.clear();
    res.body.clear();
    send(res, Reply::internal_error());
}

std::string service_path(std::string_view prefix, std::string_view path) {
    return std::string(prefix) + std::string(path);
}

void Router::plain_get(const std::string& pattern, Route route) {
    routes_.push_back({"GET", pattern, "plain"});
    server_.Get(pattern,
                [route = std::move(route)](const httplib::Request& req, httplib::Response& res) {
                    send(res, run_route(route, Call{req, kNoBody, kNoForm}));
                });
}

void Router::fallback_get(Route route) {
    fallback_ = route;
    before_fallback_ = routes_.size();
    plain_get(".*", std::move(route));
}

DirectGet Router::direct_get() const {
    if (!fallback_) return {};
    // Each GET pattern with the plain text it starts with: a path that does not start with that
    // text cannot match, so most patterns are passed over without running them.
    struct GetPattern {
        std::string start;
        std::regex pattern;
    };
    std::vector<GetPattern> patterns;
    for (std::size_t i = 0; i < before_fallback_; ++i) {
        const auto& entry = routes_[i];
        if (entry.method == "GET") {
            patterns.push_back({literal_start(entry.pattern), std::regex(entry.pattern)});
        }
    }
    return [earlier = std::make_shared<const std::vector<GetPattern>>(std::move(patterns)),
            route = *fallback_](const httplib::Request& req) -> std::optional<Reply> {
        for (const auto& [start, pattern] : *earlier) {
            if (req.path.starts_with(start) && std::regex_match(req.path, pattern)) {
                return std::nullopt;
            }
        }
        return run_route(route, Call{req, kNoBody, kNoForm});
    };
}

void Router::form_post(const std::string& pattern, Route route) {
    routes_.push_back({"POST", pattern, "form"});
    server_.Post(pattern,
                 [route = std::move(route)](const httplib::Request& req, httplib::Response& res) {
                     httplib::Params form;
                     if (!req.body.empty()) {
                         // Form posts are the provider's OAuth endpoints, whose clients expect this
                         // word.
                         if (!is_form_media_type(req)) {
                             send(res, Reply::invalid_request());
                             return;
                         }
                         httplib::detail::parse_query_text(req.body, form);
                     }
                     send(res, run_route(route, Call{req, kNoBody, form}));
                 });
}

void Router::json_post(const std::string& pattern, Route route) {
    routes_.push_back({"POST", pattern, "json"});
    server_.Post(pattern,
                 [route = std::move(route)](const httplib::Request& req, httplib::Response& res) {
                     if (!is_json_media_type(req)) {
                         send(res, Reply::error(415, "unsupported_media_type"));
                         return;
                     }
                     const auto body = parse_json(req.body);
                     if (!body || !body->is_object()) {
                         send(res, Reply::invalid_request());
                         return;
                     }
                     send(res, run_route(route, Call{req, *body, kNoForm}));
                 });
}

httplib::Server::Handler Router::sealed_body_handler(Route route) const {
    return [&keys = keys_, route = std::move(route)](const httplib::Request& req,
                                                     httplib::Response& res) {
        if (!is_sealed_media_type(req)) {
            send(res, Reply::error(415, "unsupported_media_type"));
            return;
        }
        auto opened = keys.open_request(trim(req.body));
        if (!opened) {
            send(res, Reply::error(400, opened.failure().word));
            return;
        }
        if (req.has_header("X-Meridel-Kid") &&
            req.get_header_value("X-Meridel-Kid") != opened->kid) {
            send(res, Reply::error(400, "bad_envelope"));
            return;
        }
        const auto body = parse_json(to_text(opened->body));
        if (!body || !body->is_object()) {
            send_sealed(res, Reply::invalid_request(), opened->kid, opened->content_key);
            return;
        }
        send_sealed(res, run_route(route, Call{req, *body, kNoForm}), opened->kid,
                    opened->content_key);
    };
}

void Router::sealed_post(const std::string& pattern, Route route) {
    routes_.push_back({"POST", pattern, "sealed"});
    server_.Post(pattern, sealed_body_handler(std::move(route)));
}

void Router::sealed_delete(const std::string& pattern, Route route) {
    routes_.push_back({"DELETE", pattern, "sealed"});
    server_.Delete(pattern, sealed_body_handler(std::move(route)));
}

void Router::sealed_get(const std::string& pattern, Route route) {
    routes_.push_back({"GET", pattern, "sealed"});
    server_.Get(pattern, [&keys = keys_, route = std::move(route)](const httplib::Request& req,
                                                                   httplib::Response& res) {
        const auto kid = req.get_header_value("X-Meridel-Kid");
        const auto wrapped = req.get_header_value("X-Meridel-EncKey");
        if (kid.empty() || wrapped.empty()) {
            send(res, Reply::error(400, "bad_envelope"));
            return;
        }
        auto content_key = keys.unwrap_content_key(kid, wrapped);
        if (!content_key) {
            send(res, Reply::error(400, content_key.failure().word));
            return;
        }
        send_sealed(res, run_route(route, Call{req, kNoBody, kNoForm}), kid, *content_key);
    });
}

}  // namespace meridel::platform
