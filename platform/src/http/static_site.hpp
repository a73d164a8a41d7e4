#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "http/router.hpp"

namespace meridel::platform {

/// Serves the portal build at `web_root` through the router: its files as they are (byte ranges
/// within the file only); a page rendered at build time for its path ("/" is index.html, any
/// other path its own name with ".html"); 404 for a missing file (anything under "/assets/" or
/// with a file extension); and for every other GET outside "/api/" and "/__local/" the index page
/// as the build wrote it, `shell.html` (or `index.html` when the build rendered no pages: the
/// single-page fallback). HTML answers carry a policy allowing exactly their inline scripts.
/// Register it last: its pattern matches every path. Fails when the folder has no index.html.
Result<Done> serve_portal(Router& router, const std::filesystem::path& web_root);

/// One byte range, both ends included.
struct ByteRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
};

/// The ranges of a Range header value that lie within a file of `size` bytes, each cut to the
/// file's end. Nothing when the header is malformed or no range is satisfiable; an empty list
/// when the header asks for no range at all.
std::optional<std::vector<ByteRange>> satisfiable_ranges(std::string_view header,
                                                         std::uint64_t size);

}  // namespace meridel::platform
