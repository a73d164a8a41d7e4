// Desktop notifications for page script. The desktop asks no permission of an application, so
// permission is always granted; nothing is scheduled, so nothing is ever pending. Channels and
// action types belong to mobile systems and are not offered.
#include <algorithm>
#include <memory>

#include "operations/arguments.h"
#include "operations/service_operations.h"
#include "paths/folder_scope.h"

namespace meridel::desktop {
namespace {

using Json = nlohmann::ordered_json;

// Shared by the three permission entries of the table below, which all run the same handler.
constexpr std::string_view kGranted = "granted";

// A theme icon's name, such as "dialog-information" or "com.ostrel.meridel".
bool is_icon_name(std::string_view icon) {
    return !icon.empty() && g_ascii_isalnum(icon.front()) &&
           std::all_of(icon.begin(), icon.end(), [](char c) {
               return g_ascii_isalnum(c) || c == '-' || c == '_' || c == '.';
           });
}

// The notification server reads icon files itself: page script may name only a theme icon or a
// file of the host's own, never another file of the user's.
Result<std::string> icon_of(const std::optional<std::string>& icon, std::string_view command,
                            const std::string& identifier) {
    // A missing icon and an empty one both become "", and a theme name passes as it stands; none
    // of these reaches the folder check.
    if (!icon || icon->empty() || is_icon_name(*icon)) return icon.value_or("");
    const GCharPtr file(g_str_has_prefix(icon->c_str(), "file://")
                            ? g_filename_from_uri(icon->c_str(), nullptr, nullptr)
                            : g_strdup(icon->c_str()));
    // The folder check uses the decoded path, but the icon is handed on in the form the page gave,
    // URI or path.
    if (file && within_folders(file.get(), own_folders(identifier))) return *icon;
    return Failure{"invalid args `icon` for command `" + std::string(command) +
                   "`: an icon is the name of a theme icon or a file in Meridel's own folders"};
}

// Reads one notification from `options`, which is the whole argument object for `notify` and one
// list element for `batch`. The first bad field ends it, in the order title, body, icon. The title
// is required; a missing body becomes "".
Result<NotificationContent> content_of(const nlohmann::json& options, std::string_view command,
                                       const std::string& identifier) {
    const auto title = string_argument(options, "title", command);
    if (!title.ok()) return Failure{title.error()};
    const auto body = optional_string_argument(options, "body", command);
    if (!body.ok()) return Failure{body.error()};
    const auto given_icon = optional_string_argument(options, "icon", command);
    if (!given_icon.ok()) return Failure{given_icon.error()};
    const auto icon = icon_of(given_icon.value(), command, identifier);
    if (!icon.ok()) return Failure{icon.error()};
    return NotificationContent{
        .title = title.value(), .body = body.value().value_or(""), .icon = icon.value()};
}

// Gives every id or none: one bad item fails the whole list, so callers never act on part of it.
// An empty list gives an empty vector.
Result<std::vector<std::uint32_t>> ids_of(const OperationCall& call) {
    const auto list = array_argument(call.args, "notifications", call.name);
    if (!list.ok()) return Failure{list.error()};
    std::vector<std::uint32_t> ids;
    for (const auto& item : list.value()) {
        // Either the id itself or a notification as get_active lists it.
        const auto& id = item.is_object() && item.contains("id") ? item["id"] : item;
        // An object without "id" is tested as itself and fails here, as do -1, 1.5 and "3". The
        // comparison is made in the wider type before narrowing: 4294967296 is refused, where a
        // cast to 32 bits would turn it into 0.
        if (!id.is_number_unsigned() || id.get<unsigned long long>() > UINT32_MAX) {
            return Failure{"invalid args `notifications` for command `" + call.name +
                           "`: expected a sequence of notification ids"};
        }
        ids.push_back(id.get<std::uint32_t>());
    }
    return ids;
}

// Bad content is answered at once; otherwise `respond` moves into the completion, and the page
// gets the id only when the notification center reports it. `call` and `scope` are used only
// before that point and are not captured.
void notify(const OperationCall& call, OperationScope& scope, Respond respond) {
    const auto content = content_of(call.args, call.name, scope.context.identity.identifier);
    if (!content.ok()) {
        respond(Failure{content.error()});
        return;
    }
    scope.services.notifications.show(
        content.value(), [respond = std::move(respond)](Result<std::uint32_t> shown) {
            respond(shown.ok() ? Answer(Json(shown.value())) : Answer(Failure{shown.error()}));
        });
}

// Shows each in turn; answers their ids in order, or the first failure.
struct Batch {
    // Filled before the first call of next() and left alone afterwards, since next() passes
    // references to its elements.
    std::vector<NotificationContent> contents;
    // Also serves as the cursor: its size is the index of the next notification to show.
    Json ids = Json::array();
    Respond respond;
    // Not owned; it must outlive the batch, as each step calls show() through it.
    NotificationCenter* center;

    // Each completion holds the shared pointer, which keeps the batch alive between steps. With
    // three contents, `ids` has size 0, 1 and 2 as each is shown, and at size 3 the answer goes
    // out. An empty list is finished at the first test and answers an empty array.
    static void next(std::shared_ptr<Batch> batch) {
        if (batch->ids.size() == batch->contents.size()) {
            // The ids can be moved out because nothing reads the batch after this.
            batch->respond(std::move(batch->ids));
            return;
        }
        const auto& content = batch->contents[batch->ids.size()];
        batch->center->show(content, [batch](Result<std::uint32_t> shown) {
            // A failure ends the chain, since next() is not called again. Notifications shown
            // earlier in the batch are not closed, and their ids are not in the answer.
            if (!shown.ok()) {
                batch->respond(Failure{shown.error()});
                return;
            }
            batch->ids.push_back(shown.value());
            next(batch);
        });
    }
};

// Every item is checked before the first is shown, so a bad third item means that none of the
// batch appears.
void batch(const OperationCall& call, OperationScope& scope, Respond respond) {
    const auto list = array_argument(call.args, "notifications", call.name);
    if (!list.ok()) {
        respond(Failure{list.error()});
        return;
    }
    auto pending = std::make_shared<Batch>();
    for (const auto& options : list.value()) {
        auto content = content_of(options, call.name, scope.context.identity.identifier);
        if (!content.ok()) {
            respond(Failure{content.error()});
            return;
        }
        pending->contents.push_back(std::move(content).value());
    }
    pending->respond = std::move(respond);
    // Points at the service itself and not at `scope`, which is only a reference for the length of
    // this call.
    pending->center = &scope.services.notifications;
    Batch::next(pending);
}

// The ids are still checked, so a malformed list fails, but a valid one changes nothing: with
// nothing pending there is nothing to cancel.
void cancel(const OperationCall& call, OperationScope&, Respond respond) {
    const auto ids = ids_of(call);
    respond(ids.ok() ? Answer(Json(nullptr)) : Answer(Failure{ids.error()}));
}

void get_pending(const OperationCall&, OperationScope&, Respond respond) { respond(Json::array()); }

// Items carry the "id" key that ids_of looks for, so the page can pass them unchanged to
// remove_active.
void get_active(const OperationCall&, OperationScope& scope, Respond respond) {
    Json active = Json::array();
    for (const auto& shown : scope.services.notifications.active()) {
        Json item;
        item["id"] = shown.id;
        item["title"] = shown.content.title;
        item["body"] = shown.content.body;
        active.push_back(std::move(item));
    }
    respond(std::move(active));
}

void remove_active(const OperationCall& call, OperationScope& scope, Respond respond) {
    const auto ids = ids_of(call);
    if (!ids.ok()) {
        respond(Failure{ids.error()});
        return;
    }
    // Reached only with a fully valid list. The null answer says that the request was passed on,
    // not what became of each id.
    scope.services.notifications.close(ids.value());
    respond(Json(nullptr));
}

void granted(const OperationCall&, OperationScope&, Respond respond) { respond(Json(kGranted)); }

void is_permission_granted(const OperationCall&, OperationScope&, Respond respond) {
    respond(Json(true));
}

// Names stand without the "notification:" prefix, which run_operation cuts off before comparing.
constexpr OperationEntry kOperations[] = {
    {"notify", notify},
    {"show", notify},
    {"batch", batch},
    {"cancel", cancel},
    {"get_pending", get_pending},
    {"get_active", get_active},
    {"remove_active", remove_active},
    {"permission_state", granted},
    {"check_permissions", granted},
    {"request_permission", granted},
    {"is_permission_granted", is_permission_granted},
};

}  // namespace

// The returned span only points at the table, which works because kOperations has static storage.
OperationEntries notification_operations() { return kOperations; }

}  // namespace meridel::desktop
