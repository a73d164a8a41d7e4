/*
 * Turns a request path into an embedded asset ready to serve. resolve_asset() cleans the path and
 * probes the store with one candidate after another, returning a pointer to the store's own entry.
 * load_asset() builds on it: it decodes that entry's bytes and works out the media type from the
 * result.
 */
#include "assets/asset_lookup.h"

#include "assets/brotli_decode.h"
#include "assets/content_type.h"
#include "assets/percent_decode.h"
#include "log/log.h"

namespace meridel::desktop {
namespace {

constexpr std::string_view kIndex = "index.html";
// The index page as the portal build wrote it, when the build rendered its home page into
// index.html: it draws whatever page the address names.
constexpr std::string_view kShell = "shell.html";

// Lookups are made with one form of name: "index.html" is looked up as "/index.html", while
// "/app.js" stays as it is.
std::string with_leading_slash(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : "/" + std::string(path);
}

const embedded::StoredAsset* find(std::string_view path) {
    return embedded::find_asset(with_leading_slash(path));
}

}  // namespace

const embedded::StoredAsset* resolve_asset(std::string_view request_path) {
    // Dropped before decoding, so an encoded trailing "%2F" is kept. "/docs/" is tried as "/docs",
    // "/docs.html" and "/docs/index.html".
    if (request_path.ends_with('/')) request_path.remove_suffix(1);
    std::string path = percent_decode(request_path);
    if (path.empty()) path = kIndex;

    if (const auto* asset = find(path)) return asset;
    log_debug("Asset `" + path + "` not found; fallback to " + path + ".html");
    if (const auto* asset = find(path + ".html")) return asset;
    log_debug("Asset `" + path + "` not found; fallback to " + path + "/index.html");
    if (const auto* asset = find(path + "/index.html")) return asset;
    const auto* shell = find(kShell);
    const std::string_view fallback = shell != nullptr ? kShell : kIndex;
    log_debug("Asset `" + path + "` not found; fallback to " + std::string(fallback));
    return shell != nullptr ? shell : find(kIndex);
}

Result<Asset> load_asset(std::string_view request_path) {
    const auto* stored = resolve_asset(request_path);
    // Null means that neither the shell nor the index was found, as every unknown path ends there.
    if (stored == nullptr) return Failure{"the asset store holds no index.html"};
    auto bytes = brotli_decode({stored->bytes, stored->stored_size}, stored->raw_size);
    if (!bytes.ok()) return Failure{bytes.error()};
    Asset asset{.path = stored->name, .bytes = std::move(bytes).value(), .content_type = {}};
    // Typed by the store name, not the request: "/docs" answered by "/docs.html" is text/html. The
    // bytes must be in place first, since they may be sniffed.
    asset.content_type = content_type(asset.path, asset.bytes);
    return asset;
}

}  // namespace meridel::desktop
