#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace meridel::platform {

/// A body that is not JSON (an HTML page, a portal file), sent as it is.
struct Content {
    std::string bytes;
    std::string media_type;
};

/// What every route answers, whatever it serves: JSON (sealed on sealed routes), a page, a
/// redirect or a file. Answers of status 400 and above are never sealed.
struct Reply {
    int status = 200;
    nlohmann::json body = nlohmann::json::object();
    std::vector<std::string> cookies;
    std::vector<std::pair<std::string, std::string>> headers;
    /// Set for pages and files; the JSON body is then not sent.
    std::optional<Content> content;

    static Reply ok(nlohmann::json body) { return Reply{200, std::move(body), {}, {}, {}}; }
    /// The request was understood and refused: success status, an "error" word.
    static Reply refusal(std::string word) {
        return Reply{200, {{"error", std::move(word)}}, {}, {}, {}};
    }
    /// The request could not be taken as asked.
    static Reply error(int status, std::string word) {
        return Reply{status, {{"error", std::move(word)}}, {}, {}, {}};
    }
    static Reply invalid_request() { return error(400, "invalid_request"); }
    /// The answer to a failure nobody outside caused; it never says more than this word.
    static Reply internal_error() { return error(500, "internal_error"); }
    static Reply page(int status, std::string html) {
        Reply reply{status, nlohmann::json::object(), {}, {}, {}};
        reply.content = Content{std::move(html), "text/html; charset=utf-8"};
        return reply;
    }
    static Reply redirect(std::string address) {
        Reply reply{302, nlohmann::json::object(), {}, {}, {}};
        reply.headers.emplace_back("Location", std::move(address));
        return reply;
    }

    Reply& with_header(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
};

}  // namespace meridel::platform
