#pragma once

#include <string>

#include "util/result.h"

namespace meridel::desktop {

// Launch at login through an XDG autostart entry "{app_name}.desktop" in `folder`. The host never
// switches it on by itself; page script does.
class LaunchAtLogin {
  public:
    // `folder`: the autostart folder of the user's XDG configuration directory.
    LaunchAtLogin(std::string app_name, std::string program_path, std::string folder);

    // Writes the entry, replacing one already there: enabling twice leaves one entry.
    Status enable() const;
    // Deletes the entry; when there is none, nothing happens.
    Status disable() const;
    // Whether the entry exists.
    bool is_enabled() const;

    // The entry's content, byte for byte.
    std::string entry_text() const;
    const std::string& entry_path() const { return entry_path_; }

  private:
    std::string app_name_;
    std::string program_path_;
    std::string folder_;
    std::string entry_path_;
};

// "{XDG configuration directory}/autostart".
std::string autostart_folder();

}  // namespace meridel::desktop
