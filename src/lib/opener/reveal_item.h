#pragma once

#include <functional>
#include <string>

#include "util/result.h"

namespace meridel::desktop {

// Shows the file or folder at `path` (absolute, existing) selected in its folder, through the
// desktop file manager's org.freedesktop.FileManager1 interface; where no file manager answers
// there, the containing folder is opened with the default program for folders. `done` gets the
// outcome on the main thread.
void reveal_item_in_folder(const std::string& path, std::function<void(Status)> done);

}  // namespace meridel::desktop
