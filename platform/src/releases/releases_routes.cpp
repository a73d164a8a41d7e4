/*
 * Connects the update check and the file downloads to the desktop files folder. The manifest's
 * address is built on "/desktop", which the second route serves, so the two paths must change
 * together.
 */
#include "releases/releases_routes.hpp"

#include "http/validators.hpp"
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
        const auto file = services.desktop_files.open(name);
        if (!file) return Reply::error(404, "not_found");
        const auto type = desktop_file_media_type(name);
        Reply reply = peer_holds(call.request, *file) ? not_modified(*file, type) : Reply::ok({});
        // Set before the early return so that the 304 carries it too; no-cache lets a cache keep
        // the file but makes it ask again before each use.
        reply.with_header("Cache-Control", "no-cache");
        if (reply.status == 304) return reply;
        add_validators(reply, *file);
        // Reached only when the peer lacks the current file, so a 304 goes out without a body.
        reply.content = Content{file->body, type};
        return reply;
    });
}

}  // namespace meridel::platform::releases
