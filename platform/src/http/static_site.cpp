#include "http/static_site.hpp"

#include <fstream>
#include <memory>
#include <sstream>

namespace meridel::platform {
namespace {

bool is_service_path(const std::string& path) {
    return path.rfind("/api/", 0) == 0 || path.rfind("/__local/", 0) == 0;
}

}  // namespace

Result<Done> serve_portal(httplib::Server& server, const std::filesystem::path& web_root) {
    const auto index = web_root / "index.html";
    if (!std::filesystem::is_regular_file(index)) {
        return fail("no_portal",
                    "no index.html in " + web_root.string() + " (build the portal first)");
    }
    if (!server.set_mount_point("/", web_root.string())) {
        return fail("no_portal", "cannot serve " + web_root.string());
    }
    server.set_file_request_handler([](const httplib::Request& req, httplib::Response& res) {
        // Hashed asset names change with their content; everything else is checked on each load.
        res.set_header("Cache-Control", req.path.rfind("/assets/", 0) == 0
                                            ? "public, max-age=31536000, immutable"
                                            : "no-cache");
        // The library would brotli-compress every file body at the highest quality on every
        // request (over a second for the entry script); files served from a content provider are
        // sent as they are, which on loopback is what is fast.
        auto body = std::make_shared<std::string>(std::move(res.body));
        const auto content_type = res.get_header_value("Content-Type");
        res.body.clear();
        res.headers.erase("Content-Type");
        res.set_content_provider(body->size(), content_type.c_str(),
                                 [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                     return sink.write(body->data() + offset, length);
                                 });
    });
    server.Get(".*", [index](const httplib::Request& req, httplib::Response& res) {
        if (is_service_path(req.path)) {
            res.status = 404;
            return;
        }
        // Read on each request so a rebuilt portal shows without a restart.
        std::ifstream file(index, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        res.set_header("Cache-Control", "no-cache");
        res.set_content(text.str(), "text/html; charset=utf-8");
    });
    return Done{};
}

}  // namespace meridel::platform
