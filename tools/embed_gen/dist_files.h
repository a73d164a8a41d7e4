#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace meridel::tools {

struct DistFile {
    std::string path;  // "/" + path relative to the portal build, "/" separated
    std::filesystem::path file;
};

// Every regular file under `dist`, sorted by path so generated sources are reproducible.
std::vector<DistFile> dist_files(const std::filesystem::path& dist);

std::string read_file(const std::filesystem::path& file);

}  // namespace meridel::tools
