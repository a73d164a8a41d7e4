#include "http/direct_answer.hpp"

#include <memory>
#include <string>
#include <string_view>

#include "http/json_fields.hpp"
#include "http/web_policy.hpp"

namespace meridel::platform {
namespace http = boost::beast::http;
namespace {

/// The server answers a longer request target 414.
constexpr std::size_t kLongestTarget = 8192;

/// The reason phrases of what the portal's route answers; any other status is left to the server.
const char* reason_of(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 304:
            return "Not Modified";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return nullptr;
    }
}

/// A GET that the server would read exactly as it is framed here: no body, no escapes in its
/// path for the server to decode, no byte ranges for it to cut.
bool is_plain_get(const FramedRequest& request) {
    if (request.method() != http::verb::get || request.version() != 11) return false;
    if (!request.body().empty() || request.has_content_length() || request.chunked()) return false;
    const auto target = request.target();
    if (target.empty() || target.front() != '/' || target.size() > kLongestTarget) return false;
    return target.find('%') == std::string_view::npos &&
           request.find(http::field::range) == request.end();
}

/// The request as the server's routes see it.
httplib::Request route_request(const FramedRequest& request, const Endpoint& remote) {
    httplib::Request req;
    req.method = "GET";
    req.version = "HTTP/1.1";
    req.target = std::string(request.target());
    const auto query = req.target.find('?');
    req.path = req.target.substr(0, query);
    if (query != std::string::npos) {
        httplib::detail::parse_query_text(req.target.substr(query + 1), req.params);
    }
    for (const auto& field : request) {
        req.headers.emplace(std::string(field.name_string()), std::string(field.value()));
    }
    req.remote_addr = remote.ip;
    req.remote_port = remote.port;
    return req;
}

}  // namespace

std::optional<Answer> answer_directly(const DirectGet& get, const FramedRequest& request,
                                      const Endpoint& remote, const ConnectionLimits& limits,
                                      bool last) {
    if (!is_plain_get(request)) return std::nullopt;
    const auto req = route_request(request, remote);
    const auto reply = get(req);
    if (!reply) return std::nullopt;
    const char* reason = reason_of(reply->status);
    if (!reason) return std::nullopt;

    // The response object only keeps the header fields, in the order the server writes them.
    httplib::Response res;
    for (const auto& cookie : reply->cookies) res.set_header("Set-Cookie", cookie);
    for (const auto& [name, value] : reply->headers) res.set_header(name, value);
    SharedBytes body;
    if (reply->content) {
        body = SharedBytes{reply->content->owner, reply->content->bytes};
        res.set_header("Content-Type", reply->content->media_type);
    } else {
        auto json = std::make_shared<const std::string>(dump_json(reply->body));
        body = SharedBytes{json, *json};
        res.set_header("Content-Type", "application/json");
    }
    res.set_header("Content-Length", std::to_string(body.bytes.size()));
    add_policy_headers(req, res);
    const bool close = last || req.get_header_value("Connection") == "close";
    if (close) {
        res.set_header("Connection", "close");
    } else {
        res.set_header("Keep-Alive", "timeout=" + std::to_string(limits.keep_alive_idle.count()) +
                                         ", max=" + std::to_string(limits.keep_alive_requests));
    }

    auto head = std::make_shared<std::string>();
    head->reserve(1024);
    head->append("HTTP/1.1 ").append(std::to_string(reply->status)).append(" ").append(reason);
    head->append("\r\n");
    for (const auto& [name, value] : res.headers) {
        head->append(name).append(": ").append(value).append("\r\n");
    }
    head->append("\r\n");
    Answer answer{{SharedBytes{head, *head}}, close};
    if (!body.bytes.empty()) answer.pieces.push_back(std::move(body));
    return answer;
}

}  // namespace meridel::platform
