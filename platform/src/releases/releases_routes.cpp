#include "releases/releases_routes.hpp"

#include "releases/release_folder.hpp"
#include "releases/releases_logic.hpp"

namespace meridel::platform::releases {

void register_routes(Router& router, Services& services) {
    router.plain_get("/releases/meridel-desktop/([^/]+)/([^/]+)", [&services](const Call& call) {
        return release_answer(services.desktop_files.signed_packages(),
                              call.request.matches[1].str(), call.request.matches[2].str(),
                              services.web_origin + "/desktop");
    });
    router.plain_get("/desktop/([^/]+)", [&services](const Call& call) {
        const std::string name = call.request.matches[1].str();
        auto bytes = services.desktop_files.read(name);
        if (!bytes) return Reply::error(404, "not_found");
        Reply reply = Reply::ok({});
        reply.content = Content{std::move(*bytes), desktop_file_media_type(name)};
        reply.with_header("Cache-Control", "no-cache");
        return reply;
    });
}

}  // namespace meridel::platform::releases
