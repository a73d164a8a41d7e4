#pragma once

#include <string>
#include <vector>

namespace meridel::desktop {

// Whether the absolute `path` lies in one of `folders` (or is one), judged on the text with "."
// and ".." resolved and, when the path exists, again with its links followed: a link inside a
// folder does not lead page script out of it.
bool within_folders(const std::string& path, const std::vector<std::string>& folders);

// The folders of the application `identifier` itself: its data (with its logs), configuration
// and cache folders.
std::vector<std::string> own_folders(const std::string& identifier);

}  // namespace meridel::desktop
