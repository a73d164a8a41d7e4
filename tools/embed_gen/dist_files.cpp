/*
 * Lists the files of a build folder under the paths they are looked up by, and reads their bytes
 * unchanged.
 */
#include "dist_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace meridel::tools {

std::vector<DistFile> dist_files(const std::filesystem::path& dist) {
    if (!std::filesystem::is_directory(dist)) {
        throw std::runtime_error("portal build folder missing: " + dist.string());
    }
    std::vector<DistFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dist)) {
        if (!entry.is_regular_file()) continue;
        // With dist as "out", out/js/app.js is listed as /js/app.js.
        files.push_back(
            {"/" + entry.path().lexically_relative(dist).generic_string(), entry.path()});
    }
    std::ranges::sort(files, {}, &DistFile::path);
    return files;
}

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    // An empty file sets the fail bit on `content`, yet str() still returns an empty string.
    content << in.rdbuf();
    return content.str();
}

}  // namespace meridel::tools
