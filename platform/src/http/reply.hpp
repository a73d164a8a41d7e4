#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace meridel::platform {

/// What a route answers. Answers of status 400 and above are always plain JSON; others are sealed
/// on sealed routes.
struct Reply {
    int status = 200;
    nlohmann::json body = nlohmann::json::object();
    std::vector<std::string> cookies;

    static Reply ok(nlohmann::json body) { return Reply{200, std::move(body), {}}; }
    /// The request was understood and refused: success status, an "error" word.
    static Reply refusal(std::string word) { return Reply{200, {{"error", std::move(word)}}, {}}; }
    /// The request could not be taken as asked.
    static Reply error(int status, std::string word) {
        return Reply{status, {{"error", std::move(word)}}, {}};
    }
    static Reply invalid_request() { return error(400, "invalid_request"); }
};

}  // namespace meridel::platform
