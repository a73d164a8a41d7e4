/*
 * Finds a media type from a fixed extension table first and falls back to GIO's content sniffing
 * when the table gives no answer.
 */
#include "assets/content_type.h"

#include <gio/gio.h>

#include <array>
#include <utility>

#include "gobject/ptr.h"

namespace meridel::desktop {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kByExtension{{
    {".html", "text/html"},
    {".htm", "text/html"},
    {".js", "text/javascript"},
    {".mjs", "text/javascript"},
    {".css", "text/css"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".gif", "image/gif"},
    {".webp", "image/webp"},
    {".ico", "image/vnd.microsoft.icon"},
    {".json", "application/json"},
    {".wasm", "application/wasm"},
    {".woff2", "font/woff2"},
    {".woff", "font/woff"},
    {".txt", "text/plain"},
}};

}  // namespace

std::string content_type(std::string_view path, std::span<const unsigned char> bytes) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // The dot must come after the last slash: in "/v1.2/readme" it belongs to a folder, so the
    // bytes decide.
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
        std::string extension(path.substr(dot));
        // The table is in lower case and includes the dot, so "/app.min.JS" is looked up as ".js".
        for (char& c : extension) c = static_cast<char>(g_ascii_tolower(c));
        for (const auto& [known, type] : kByExtension) {
            if (extension == known) return std::string(type);
        }
    }
    gboolean uncertain = FALSE;
    // No file name is passed, so the guess rests on the bytes alone. An extension missing from the
    // table also ends up here.
    const GCharPtr guessed(g_content_type_guess(nullptr, bytes.data(), bytes.size(), &uncertain));
    const GCharPtr mime(g_content_type_get_mime_type(guessed.get()));
    return mime ? std::string(mime.get()) : std::string("application/octet-stream");
}

}  // namespace meridel::desktop
