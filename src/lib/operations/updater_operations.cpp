// The updater for page script: check, download, install, download and install. Download progress
// goes to the calling window's listeners of "meridel-updater-download".
#include <utility>

#include "operations/arguments.h"
#include "operations/event_delivery.h"
#include "operations/service_operations.h"

namespace meridel::desktop {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kProgressEvent = "meridel-updater-download";

// The common ending of download, install and download_and_install: null for success, otherwise the
// error's text.
Answer null_or_failure(const Status& status) {
    return status.ok() ? Answer(Json(nullptr)) : Answer(Failure{status.error()});
}

// "date" and "body" are present even when the release has neither; they are then null. The "id" is
// what the page sends back to download or install this update.
Json update_json(const AvailableUpdate& update) {
    Json answer;
    answer["id"] = update.id;
    answer["currentVersion"] = update.current_version;
    answer["version"] = update.release.version;
    answer["date"] = update.release.pub_date ? Json(*update.release.pub_date) : Json(nullptr);
    answer["body"] = update.release.notes ? Json(*update.release.notes) : Json(nullptr);
    return answer;
}

// The range passed to integer_argument is that of the 32-bit type, so the cast below cannot change
// the value.
Result<std::uint32_t> update_id(const OperationCall& call) {
    const auto id = integer_argument(call.args, "id", call.name, 0, UINT32_MAX);
    if (!id.ok()) return Failure{id.error()};
    return static_cast<std::uint32_t>(id.value());
}

// Progress of update `id` to the listeners in the window that asked for the download.
DownloadProgress progress_to(const OperationCall& call, OperationScope& scope, std::uint32_t id) {
    // Progress can arrive after the handler has returned, when `call` and `scope` may be gone. The
    // window label is therefore copied, and the event hub and host are held by pointer; both must
    // outlive the download.
    return [hub = &scope.services.events, host = &scope.host, window = call.window_label,
            id](const Json& event) {
        // The event is const, so the id is added to a copy. It lets a page with several downloads
        // tell their progress apart, and it replaces any "id" the event already had.
        Json payload = event;
        payload["id"] = id;
        emit_event(*hub, *host, kProgressEvent, nlohmann::json(payload), window);
    };
}

// Three outcomes reach the page: a failure, null when the check worked but found no update, or the
// update's description.
void check(const OperationCall&, OperationScope& scope, Respond respond) {
    scope.services.updater->check([respond](Result<std::optional<AvailableUpdate>> found) {
        if (!found.ok()) {
            respond(Failure{found.error()});
        } else {
            respond(found.value() ? update_json(*found.value()) : Json(nullptr));
        }
    });
}

// Runs `act` on the updater with the call's update id and a completion that answers the call, or
// answers why it cannot.
template <typename Act>
void with_update(const OperationCall& call, OperationScope& scope, const Respond& respond,
                 Act act) {
    // A bad id is answered here and the updater is never touched.
    const auto id = update_id(call);
    if (!id.ok()) {
        respond(Failure{id.error()});
        return;
    }
    // `act` is called before this function returns, so the callers' lambdas may capture `call` and
    // `scope` by reference. The completion may run later and holds its own copy of `respond`.
    act(*scope.services.updater, id.value(),
        [respond](Status done) { respond(null_or_failure(done)); });
}

void download(const OperationCall& call, OperationScope& scope, Respond respond) {
    with_update(call, scope, respond, [&](Updater& updater, std::uint32_t id, auto done) {
        // progress_to is called at once, while `call` is still valid; what it returns keeps only
        // copies and pointers.
        updater.download(id, progress_to(call, scope, id), std::move(done));
    });
}

// Takes no progress callback, so no progress events are emitted from here.
void install(const OperationCall& call, OperationScope& scope, Respond respond) {
    with_update(call, scope, respond, [](Updater& updater, std::uint32_t id, auto done) {
        updater.install(id, std::move(done));
    });
}

void download_and_install(const OperationCall& call, OperationScope& scope, Respond respond) {
    with_update(call, scope, respond, [&](Updater& updater, std::uint32_t id, auto done) {
        updater.download_and_install(id, progress_to(call, scope, id), std::move(done));
    });
}

// These names follow "updater:" in a call.
constexpr OperationEntry kOperations[] = {
    {"check", check},
    {"download", download},
    {"install", install},
    {"download_and_install", download_and_install},
};

}  // namespace

OperationEntries updater_operations() { return kOperations; }

}  // namespace meridel::desktop
