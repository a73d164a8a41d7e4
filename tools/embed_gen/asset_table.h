#pragma once

#include <filesystem>
#include <string>

namespace meridel::tools {

// gperf input for the asset store: every file of the portal build, brotli-compressed, keyed by
// its path, defining meridel::desktop::embedded::find_asset().
std::string asset_table_gperf(const std::filesystem::path& dist);

}  // namespace meridel::tools
