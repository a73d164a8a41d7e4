#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "http/lent_bytes.hpp"

namespace meridel::platform {

/// A body that is not JSON (an HTML page, a portal file), sent as it is.
struct Content {
    Content(std::string text, std::string type)
        : media_type(std::move(type)), owner(std::make_shared<const std::string>(std::move(text))) {
        bytes = *std::static_pointer_cast<const std::string>(owner);
    }
    /// Bytes kept by someone else (a mapped file), sent without a copy.
    Content(SharedBytes shared, std::string type)
        : bytes(shared.bytes), media_type(std::move(type)), owner(std::move(shared.owner)) {}

    /// Valid for as long as `owner` is kept, which copies of this Content do.
    std::string_view bytes;
    std::string media_type;
    std::shared_ptr<const void> owner;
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
