/*
 * Checks a path, asks the file manager over D-Bus to show it, and falls back to opening the
 * containing folder. One record with the path and the callback is handed from stage to stage, and
 * the stage that ends the request calls `done`. Refusals are answered before the function returns,
 * while the file manager's answer comes later through on_shown().
 */
#include "opener/reveal_item.h"

#include <gio/gio.h>

#include <memory>

#include "gobject/ptr.h"
#include "opener/url_opener.h"
#include "paths/folder_scope.h"

namespace meridel::desktop {
namespace {

constexpr const char* kFileManager = "org.freedesktop.FileManager1";
constexpr const char* kFileManagerPath = "/org/freedesktop/FileManager1";

struct Reveal {
    std::string path;
    std::function<void(Status)> done;
};

void open_containing_folder(std::unique_ptr<Reveal> reveal) {
    const GCharPtr folder(g_path_get_dirname(reveal->path.c_str()));
    const GCharPtr uri(g_filename_to_uri(folder.get(), nullptr, nullptr));
    if (!uri) {
        reveal->done(Failure{"cannot reveal `" + reveal->path + "`: no URI for its folder"});
        return;
    }
    open_with_default_program(uri.get(), std::move(reveal->done));
}

void on_shown(GObject* bus, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Reveal> reveal(static_cast<Reveal*>(data));
    ErrorSlot error;
    const GVariantPtr answer(
        g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, error.out()));
    // Any reply counts as success and its contents are not read. An error, such as no program
    // owning the file manager's name, leads to the folder instead of a failure.
    if (answer) {
        reveal->done(Done{});
        return;
    }
    open_containing_folder(std::move(reveal));
}

}  // namespace

void reveal_item_in_folder(const std::string& path, const std::vector<std::string>& allowed,
                           std::function<void(Status)> done) {
    auto reveal = std::make_unique<Reveal>(Reveal{path, std::move(done)});
    // A relative path would depend on the process's working directory, and g_filename_to_uri()
    // accepts absolute paths only.
    if (!g_path_is_absolute(path.c_str())) {
        reveal->done(Failure{"cannot reveal `" + path + "`: the path is not absolute"});
        return;
    }
    if (!within_folders(path, allowed)) {
        reveal->done(Failure{"cannot reveal `" + path +
                             "`: only items in Meridel's own folders and the Downloads folder are "
                             "revealed"});
        return;
    }
    if (!g_file_test(path.c_str(), G_FILE_TEST_EXISTS)) {
        reveal->done(Failure{"cannot reveal `" + path + "`: no such file or folder"});
        return;
    }
    ErrorSlot error;
    const GCharPtr uri(g_filename_to_uri(path.c_str(), nullptr, error.out()));
    const auto bus = adopt(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    // Neither a missing URI nor a missing bus ends the request, so `error` is not reported: the
    // fallback makes its own attempt and its own message.
    if (!uri || !bus) {
        open_containing_folder(std::move(reveal));
        return;
    }
    const gchar* uris[] = {uri.get(), nullptr};
    // release() passes ownership to on_shown(), which wraps the record in a unique_ptr again;
    // keeping it here would free it before the reply.
    g_dbus_connection_call(bus.get(), kFileManager, kFileManagerPath, kFileManager, "ShowItems",
                           g_variant_new("(^ass)", uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, -1,
                           nullptr, on_shown, reveal.release());
}

}  // namespace meridel::desktop
