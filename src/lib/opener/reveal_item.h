#pragma once

#include <functional>
#include <string>
#include <vector>

#include "util/result.h"

namespace meridel::desktop {

// Shows the file or folder at `path` (absolute, existing, and inside one of `allowed` folders
// once links are followed) selected in its folder, through the desktop file manager's
// org.freedesktop.FileManager1 interface; where no file manager answers there, the containing
// folder is opened with the default program for folders. A path outside the allowed folders is
// refused before it is looked up, so the answer tells nothing of what exists elsewhere. `done`
// gets the outcome on the main thread.
void reveal_item_in_folder(const std::string& path, const std::vector<std::string>& allowed,
                           std::function<void(Status)> done);

}  // namespace meridel::desktop
