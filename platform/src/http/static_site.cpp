#include "http/static_site.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "core/text.hpp"
#include "http/page_policy.hpp"
#include "http/validators.hpp"

namespace meridel::platform {
namespace fs = std::filesystem;
namespace {

/// Paths the portal never routes: a service's or the provider's own, where a missing endpoint
/// must not look like a page.
bool is_service_path(const std::string& path) {
    for (const std::string_view prefix : {"/api/", "/__local/", "/daravev/", "/.well-known/"}) {
        if (path.rfind(prefix, 0) == 0) return true;
    }
    return path == "/daravev";
}

const std::map<std::string, std::string, std::less<>>& media_types() {
    static const std::map<std::string, std::string, std::less<>> types = {
        {"html", "text/html; charset=utf-8"},
        {"js", "text/javascript; charset=utf-8"},
        {"mjs", "text/javascript; charset=utf-8"},
        {"css", "text/css; charset=utf-8"},
        {"json", "application/json"},
        {"map", "application/json"},
        {"webmanifest", "application/manifest+json"},
        {"svg", "image/svg+xml"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"gif", "image/gif"},
        {"webp", "image/webp"},
        {"ico", "image/x-icon"},
        {"woff", "font/woff"},
        {"woff2", "font/woff2"},
        {"ttf", "font/ttf"},
        {"txt", "text/plain; charset=utf-8"},
        {"wasm", "application/wasm"},
    };
    return types;
}

/// A path that names a file rather than a page of the portal: a missing one is a missing file.
/// Only known file kinds count, since page paths hold dots too ("/products/bundle.hcm"); keys and
/// databases are among them so that a probe for one gets a plain 404.
bool names_a_file(const std::string& path) {
    if (path.rfind("/assets/", 0) == 0) return true;
    const auto last_segment = path.substr(path.rfind('/') + 1);
    const auto dot = last_segment.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    const auto extension = lower_case(last_segment.substr(dot + 1));
    static const std::set<std::string, std::less<>> other_files = {
        "deb", "rpm", "appimage", "dmg", "exe", "msi", "zip", "pem", "key", "crt", "sqlite3", "db"};
    return media_types().contains(extension) || other_files.contains(extension);
}

std::string media_type_of(const std::string& path) {
    const fs::path file(path);
    const auto extension = lower_case(file.extension().string().substr(
        std::min<std::size_t>(1, file.extension().string().size())));
    const auto found = media_types().find(extension);
    return found == media_types().end() ? "application/octet-stream" : found->second;
}

/// The path below the root that `path` names, or nothing for a path that leaves the root or
/// hides in a dot segment.
std::optional<fs::path> relative_path(const std::string& path) {
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos ||
        path.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    fs::path relative;
    std::size_t start = 1;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const auto segment = path.substr(start, end - start);
        if (!segment.empty()) {
            if (segment.front() == '.') return std::nullopt;
            relative /= segment;
        }
        start = end + 1;
    }
    if (relative.empty()) return std::nullopt;
    return relative;
}

/// The regular file under `root` that `path` names (never through a symbolic link).
std::optional<ServedFile> file_under(const fs::path& root, const std::string& path) {
    const auto relative = relative_path(path);
    if (!relative) return std::nullopt;
    return open_served_file(root, *relative);
}

std::optional<std::uint64_t> number(std::string_view text) {
    std::uint64_t value = 0;
    if (text.empty() || text.size() > 19) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A page of the portal, with the policy that lets its inline scripts run.
Reply page_reply(const httplib::Request& request, const ServedFile& page) {
    constexpr auto kHtml = "text/html; charset=utf-8";
    Reply reply = peer_holds(request, page) ? not_modified(page, kHtml) : Reply::ok({});
    reply.with_header("Cache-Control", "no-cache");
    if (reply.status == 304) return reply;
    add_validators(reply, page);
    reply.with_header("Content-Security-Policy", page_policy(page));
    reply.content = Content{page.body, kHtml};
    return reply;
}

/// The file rendered ahead of time for a page path: "/" is the index page itself, any other
/// path its own name with ".html" ("/products/bundle.hcm" is "products/bundle.hcm.html").
std::optional<ServedFile> rendered_page(const fs::path& root, std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path == "/") return file_under(root, "/index.html");
    return file_under(root, path + ".html");
}

Reply file_reply(const httplib::Request& request, const ServedFile& file) {
    const std::string type = media_type_of(request.path);
    // Hashed asset names change with their content; everything else is checked on each load.
    const char* cache_control =
        request.path.rfind("/assets/", 0) == 0 ? "public, max-age=31536000, immutable" : "no-cache";
    if (peer_holds(request, file)) {
        Reply unchanged = not_modified(file, type);
        unchanged.with_header("Cache-Control", cache_control);
        return unchanged;
    }
    Reply reply = Reply::ok({});
    reply.with_header("Cache-Control", cache_control);
    reply.with_header("Accept-Ranges", "bytes");
    add_validators(reply, file);
    SharedBytes body = file.body;
    // A part of a page is allowed what the whole page is.
    if (type.rfind("text/html", 0) == 0) {
        reply.with_header("Content-Security-Policy", page_policy(file));
    }
    const auto range_header = request.get_header_value("Range");
    if (!range_header.empty()) {
        const auto ranges = satisfiable_ranges(range_header, body.bytes.size());
        if (!ranges) {
            Reply refused = Reply::error(416, "range_not_satisfiable");
            refused.with_header("Content-Range", "bytes */" + std::to_string(body.bytes.size()));
            return refused;
        }
        // Several ranges are answered with the whole file, which a client must accept; one range
        // is cut from the bytes read, never from beyond them.
        if (ranges->size() == 1) {
            const auto [first, last] = ranges->front();
            reply.status = 206;
            reply.with_header("Content-Range", "bytes " + std::to_string(first) + "-" +
                                                   std::to_string(last) + "/" +
                                                   std::to_string(body.bytes.size()));
            body.bytes = body.bytes.substr(first, last - first + 1);
        }
    }
    reply.content = Content{std::move(body), type};
    return reply;
}

}  // namespace

std::optional<std::vector<ByteRange>> satisfiable_ranges(std::string_view header,
                                                         std::uint64_t size) {
    constexpr std::string_view kUnit = "bytes=";
    if (header.substr(0, kUnit.size()) != kUnit) return std::nullopt;
    std::vector<ByteRange> ranges;
    std::size_t start = kUnit.size();
    std::size_t range_count = 0;
    while (start <= header.size()) {
        auto end = header.find(',', start);
        if (end == std::string_view::npos) end = header.size();
        const std::string range = trimmed(header.substr(start, end - start));
        start = end + 1;
        if (++range_count > 16) return std::nullopt;
        const auto dash = range.find('-');
        if (dash == std::string::npos) return std::nullopt;
        const std::string_view from = std::string_view(range).substr(0, dash);
        const std::string_view to = std::string_view(range).substr(dash + 1);
        if (from.empty()) {
            // The last `to` bytes.
            const auto count = number(to);
            if (!count) return std::nullopt;
            if (*count > 0 && size > 0) ranges.push_back({size - std::min(*count, size), size - 1});
            continue;
        }
        const auto first = number(from);
        const auto last = to.empty() ? std::optional<std::uint64_t>(UINT64_MAX) : number(to);
        if (!first || !last || *last < *first) return std::nullopt;
        if (*first < size) ranges.push_back({*first, std::min(*last, size - 1)});
    }
    if (ranges.empty()) return std::nullopt;
    return ranges;
}

Result<Done> serve_portal(Router& router, const fs::path& web_root) {
    const auto index = web_root / "index.html";
    if (!fs::is_regular_file(index)) {
        return fail("no_portal",
                    "no index.html in " + web_root.string() + " (build the portal first)");
    }
    router.fallback_get([web_root](const Call& call) {
        const auto& path = call.request.path;
        if (is_service_path(path)) return Reply::error(404, "not_found");
        if (const auto file = file_under(web_root, path)) return file_reply(call.request, *file);
        // Pages are looked at on each request so a rebuilt portal shows without a restart.
        if (const auto rendered = rendered_page(web_root, path)) {
            return page_reply(call.request, *rendered);
        }
        if (names_a_file(path)) return Reply::error(404, "not_found");
        // Every other page path gets the index page as the build wrote it, which draws whatever
        // page the address names; a build that renders no pages has only the index page.
        auto page = file_under(web_root, "/shell.html");
        if (!page) page = file_under(web_root, "/index.html");
        if (!page) return Reply::error(404, "not_found");
        return page_reply(call.request, *page);
    });
    return Done{};
}

}  // namespace meridel::platform
