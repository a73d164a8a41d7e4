// The URL opener for page script: links to the desktop's browser, mail or telephony program, and
// files shown in their folder.
#include "opener/reveal_item.h"
#include "opener/url_opener.h"
#include "operations/arguments.h"
#include "operations/service_operations.h"
#include "paths/app_folders.h"
#include "paths/folder_scope.h"

namespace meridel::desktop {
namespace {

using Json = nlohmann::ordered_json;

std::function<void(Status)> answer_null(Respond respond) {
    return [respond = std::move(respond)](Status done) {
        respond(done.ok() ? Answer(Json(nullptr)) : Answer(Failure{done.error()}));
    };
}

// Only the desktop's default program opens links: naming another one is refused.
std::optional<Failure> named_program(const OperationCall& call) {
    const auto with = optional_string_argument(call.args, "with", call.name);
    if (!with.ok()) return Failure{with.error()};
    if (with.value()) {
        return Failure{"`" + call.name + "` opens with the desktop's default program only; " +
                       "naming one (`with`) is not offered by this build of Meridel"};
    }
    return std::nullopt;
}

void open_url(const OperationCall& call, OperationScope&, Respond respond) {
    const auto url = string_argument(call.args, "url", call.name);
    if (!url.ok()) {
        respond(Failure{url.error()});
        return;
    }
    if (auto refused = named_program(call)) {
        respond(std::move(*refused));
        return;
    }
    if (!is_openable_url(url.value())) {
        respond(Failure{"not allowed to open `" + url.value() +
                        "`: only http, https, mailto and tel URLs open"});
        return;
    }
    open_with_default_program(url.value(), answer_null(std::move(respond)));
}

// The host's own folders and the user's downloads: where the files page script may have a reason
// to show are.
std::vector<std::string> revealable_folders(const std::string& identifier) {
    std::vector<std::string> folders = own_folders(identifier);
    if (auto downloads = app_folder("download", identifier))
        folders.push_back(std::move(*downloads));
    return folders;
}

void reveal_item_in_dir(const OperationCall& call, OperationScope& scope, Respond respond) {
    const auto path = string_argument(call.args, "path", call.name);
    if (!path.ok()) {
        respond(Failure{path.error()});
        return;
    }
    reveal_item_in_folder(path.value(), revealable_folders(scope.context.identity.identifier),
                          answer_null(std::move(respond)));
}

constexpr OperationEntry kOperations[] = {
    {"open_url", open_url},
    {"reveal_item_in_dir", reveal_item_in_dir},
};

}  // namespace

OperationEntries opener_operations() { return kOperations; }

}  // namespace meridel::desktop
