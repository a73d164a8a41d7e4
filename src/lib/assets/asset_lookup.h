#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "embedded/embedded.h"
#include "util/result.h"

namespace meridel::desktop {

struct Asset {
    std::string path;  // the store path finally served
    std::vector<unsigned char> bytes;
    std::string content_type;
};

// The store entry answering a request path: a trailing "/" dropped, percent-decoded, the empty
// path meaning the index; then the path, path + ".html" (a page rendered at build time),
// path + "/index.html" and the unrendered index page ("shell.html" of a build that rendered its
// home page into index.html, else the index), noting each fallback in the debug log. The store is
// an in-memory table, so a climbing path
// ("..", encoded or not) finds nothing and falls back like any unknown path.
const embedded::StoredAsset* resolve_asset(std::string_view request_path);

// resolve_asset() and the entry's bytes, decompressed afresh.
Result<Asset> load_asset(std::string_view request_path);

}  // namespace meridel::desktop
