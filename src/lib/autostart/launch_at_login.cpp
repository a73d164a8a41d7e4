/*
 * Switches launch at login on and off by writing or removing one desktop entry file. The file
 * itself is the only record: is_enabled() looks at the disk each time, and no method changes the
 * object. entry_text() produces the content that enable() writes to the path fixed in the
 * constructor.
 */
#include "autostart/launch_at_login.h"

#include <glib/gstdio.h>

#include <cerrno>

#include "gobject/ptr.h"

namespace meridel::desktop {

// entry_path_ is built from the members, as the parameters are already moved from; it must stay
// declared after folder_ and app_name_.
LaunchAtLogin::LaunchAtLogin(std::string app_name, std::string program_path, std::string folder)
    : app_name_(std::move(app_name)),
      program_path_(std::move(program_path)),
      folder_(std::move(folder)),
      entry_path_(folder_ + "/" + app_name_ + ".desktop") {}

std::string LaunchAtLogin::entry_text() const {
    // No extra arguments: the program path is followed by one space and nothing else.
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + app_name_ + "\n";
    text += "Comment=" + app_name_ + "startup script\n";
    text += "Exec=" + program_path_ + " \n";
    text += "StartupNotify=false\nTerminal=false";
    return text;
}

Status LaunchAtLogin::enable() const {
    // Succeeds when the folder already exists, and creates missing parents too.
    if (g_mkdir_with_parents(folder_.c_str(), 0755) != 0) {
        return Failure{"cannot create the autostart folder " + folder_ + ": " + g_strerror(errno)};
    }
    const std::string text = entry_text();
    ErrorSlot error;
    // GLib writes a temporary file and renames it over the entry, so a failed write does not leave
    // a half-written one.
    if (!g_file_set_contents(entry_path_.c_str(), text.data(), static_cast<gssize>(text.size()),
                             error.out())) {
        return Failure{"cannot write the autostart entry: " + error.message()};
    }
    return Done{};
}

Status LaunchAtLogin::disable() const {
    // ENOENT counts as success, which lets disable() be called repeatedly or before any enable().
    if (g_remove(entry_path_.c_str()) != 0 && errno != ENOENT) {
        return Failure{"cannot remove the autostart entry " + entry_path_ + ": " +
                       g_strerror(errno)};
    }
    return Done{};
}

// The content is not read, so an entry naming another program path counts as enabled too.
bool LaunchAtLogin::is_enabled() const {
    return g_file_test(entry_path_.c_str(), G_FILE_TEST_EXISTS);
}

std::string autostart_folder() {
    const GCharPtr folder(g_build_filename(g_get_user_config_dir(), "autostart", nullptr));
    return folder.get();
}

}  // namespace meridel::desktop
