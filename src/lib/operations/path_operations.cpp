// Path text and the application's folders, for page script.
#include "gobject/ptr.h"
#include "operations/arguments.h"
#include "operations/service_operations.h"
#include "paths/app_folders.h"
#include "paths/path_text.h"

namespace meridel::desktop {
namespace {

using Json = nlohmann::ordered_json;

// Shared by resolve and join. One item that is not a string fails the whole list, with `key` named
// in the message; an empty list is accepted and reaches the caller as an empty vector.
Result<std::vector<std::string>> string_list(const OperationCall& call, std::string_view key) {
    const auto list = array_argument(call.args, key, call.name);
    if (!list.ok()) return Failure{list.error()};
    std::vector<std::string> texts;
    for (const auto& item : list.value()) {
        // Tested first because get<std::string>() throws on any other JSON type.
        if (!item.is_string()) {
            return Failure{"invalid args `" + std::string(key) + "` for command `" + call.name +
                           "`: expected a sequence of strings"};
        }
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

// Answers `work(path)` for the string argument "path".
template <typename Work>
void with_path(const OperationCall& call, const Respond& respond, Work work) {
    // Everything here happens before the function returns, so `work` may capture the caller's
    // locals by reference, as basename does.
    const auto path = string_argument(call.args, "path", call.name);
    if (!path.ok()) {
        respond(Failure{path.error()});
        return;
    }
    // The Json constructor takes whatever `work` returns, which lets one template serve the text
    // results and the boolean of is_absolute.
    respond(Json(work(path.value())));
}

// GLib hands over a newly allocated string; the return value is a copy made before GCharPtr
// releases it.
std::string current_folder() {
    const GCharPtr folder(g_get_current_dir());
    return folder.get();
}

void resolve(const OperationCall& call, OperationScope&, Respond respond) {
    const auto paths = string_list(call, "paths");
    if (!paths.ok()) {
        respond(Failure{paths.error()});
        return;
    }
    // The working directory is read anew for each call, so a change of it while the host runs is
    // taken into account.
    respond(Json(resolve_paths(paths.value(), current_folder())));
}

void join(const OperationCall& call, OperationScope&, Respond respond) {
    const auto paths = string_list(call, "paths");
    if (!paths.ok()) {
        respond(Failure{paths.error()});
        return;
    }
    respond(Json(join_paths(paths.value())));
}

void normalize(const OperationCall& call, OperationScope&, Respond respond) {
    with_path(call, respond, [](const std::string& path) { return normalize_path(path); });
}

// "ext" is checked before "path", so when both are bad the page hears about "ext". Without it the
// empty string is passed as the extension.
void basename(const OperationCall& call, OperationScope&, Respond respond) {
    const auto extension = optional_string_argument(call.args, "ext", call.name);
    if (!extension.ok()) {
        respond(Failure{extension.error()});
        return;
    }
    with_path(call, respond, [&](const std::string& path) {
        return path_basename(path, extension.value().value_or(""));
    });
}

void dirname(const OperationCall& call, OperationScope&, Respond respond) {
    with_path(call, respond, [](const std::string& path) { return path_dirname(path); });
}

void extname(const OperationCall& call, OperationScope&, Respond respond) {
    with_path(call, respond, [](const std::string& path) { return path_extname(path); });
}

void is_absolute(const OperationCall& call, OperationScope&, Respond respond) {
    with_path(call, respond, [](const std::string& path) { return path_is_absolute(path); });
}

// Both arguments are read before either is judged, and an error in "directory" is reported ahead
// of one in "path".
void resolve_directory(const OperationCall& call, OperationScope& scope, Respond respond) {
    const auto directory = string_argument(call.args, "directory", call.name);
    const auto path = optional_string_argument(call.args, "path", call.name);
    if (!directory.ok() || !path.ok()) {
        respond(Failure{!directory.ok() ? directory.error() : path.error()});
        return;
    }
    // Empty when the name has no folder here; the refusal then lists the known names so that the
    // page's author can correct the call.
    const auto folder = app_folder(directory.value(), scope.context.identity.identifier);
    if (!folder) {
        respond(Failure{"no folder `" + directory.value() +
                        "` on this desktop; known names: " + std::string(kFolderNames)});
        return;
    }
    // Without "path" the answer is the folder itself. A "path" that is present but empty still
    // counts as given and goes through join_paths.
    respond(Json(path.value() ? join_paths({*folder, *path.value()}) : *folder));
}

// run_operation finds these by name, so their order here carries no meaning.
constexpr OperationEntry kOperations[] = {
    {"resolve", resolve},   {"resolve_directory", resolve_directory},
    {"join", join},         {"normalize", normalize},
    {"basename", basename}, {"dirname", dirname},
    {"extname", extname},   {"is_absolute", is_absolute},
};

}  // namespace

OperationEntries path_operations() { return kOperations; }

}  // namespace meridel::desktop
