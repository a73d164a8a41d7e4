/*
 * Answers loopback callers with the stored mail as JSON and others with 403; an empty `to` lists
 * the mail of every recipient.
 */
#include "outbox/outbox_routes.hpp"

#include "http/web_policy.hpp"
#include "outbox/outbox.hpp"

namespace meridel::platform::outbox {

void register_routes(Router& router, Services& services) {
    router.plain_get("/__local/outbox", [&services](const Call& call) {
        if (!is_loopback(call.request)) return Reply::error(403, "forbidden");
        return Reply::ok({{"messages", services.outbox.list(call.request.get_param_value("to"))}});
    });
}

}  // namespace meridel::platform::outbox
