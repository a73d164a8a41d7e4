/*
 * Finds the inline scripts in each HTML file of a build and writes gperf input that maps the
 * document's path to their hashes. The text passes from inline_scripts to sha256_source byte for
 * byte, since one changed space would give another hash. Tags are located in a lowercased copy,
 * while the script text is cut from the original at the same offsets.
 */
#include "script_hashes.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "cpp_literals.h"
#include "dist_files.h"

namespace meridel::tools {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // Works byte by byte, so the length and all offsets stay those of the input. The unsigned
    // parameter matters because tolower is undefined for negative values other than EOF.
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool has_src_attribute(std::string_view open_tag) {
    const std::string tag = lower(open_tag);
    // Only a whole attribute name counts: in data-src="a.js" a "-" comes before "src", and in
    // srcdoc="x" a "d" follows it, so neither matches. Spaces before the "=" are allowed.
    for (std::size_t at = tag.find("src"); at != std::string::npos; at = tag.find("src", at + 1)) {
        const bool starts_word = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t after = at + 3;
        while (after < tag.size() && std::isspace(static_cast<unsigned char>(tag[after]))) ++after;
        if (starts_word && after < tag.size() && tag[after] == '=') return true;
    }
    return false;
}

std::string string_views(const std::vector<std::string>& hashes) {
    std::string out;
    for (const auto& hash : hashes) out += "    std::string_view{" + string_literal(hash) + "},\n";
    return out;
}

}  // namespace

std::string sha256_source(std::string_view source) {
    std::array<guint8, 32> digest{};
    gsize digest_size = digest.size();
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
    g_checksum_update(checksum, reinterpret_cast<const guchar*>(source.data()),
                      static_cast<gssize>(source.size()));
    g_checksum_get_digest(checksum, digest.data(), &digest_size);
    g_checksum_free(checksum);
    // 32 digest bytes become 44 Base64 characters. The single quotes added around the result are
    // part of the Content-Security-Policy source syntax.
    gchar* base64 = g_base64_encode(digest.data(), digest_size);
    std::string out = std::string("'sha256-") + base64 + "'";
    g_free(base64);
    return out;
}

std::vector<std::string> inline_scripts(std::string_view html) {
    const std::string folded = lower(html);
    std::vector<std::string> scripts;
    std::size_t at = 0;
    while ((at = folded.find("<script", at)) != std::string::npos) {
        const std::size_t tag_end = folded.find('>', at);
        // An unfinished tag or an element without a closing tag ends the search; the scripts found
        // so far are kept.
        if (tag_end == std::string::npos) break;
        const std::size_t close = folded.find("</script", tag_end);
        if (close == std::string::npos) break;
        // 7 is the length of "<script". For <script>a()</script>, at is 0, tag_end 7 and close 11,
        // so the attribute text is empty and the script is the 3 characters from 8.
        if (!has_src_attribute(html.substr(at + 7, tag_end - at - 7))) {
            scripts.emplace_back(html.substr(tag_end + 1, close - tag_end - 1));
        }
        // Continuing from the closing tag skips any "<script" inside the script's own text.
        at = close;
    }
    return scripts;
}

std::string script_hashes_gperf(const std::filesystem::path& dist) {
    std::string lists;
    std::string keys;
    std::size_t index = 0;
    for (const auto& file : dist_files(dist)) {
        if (!file.path.ends_with(".html")) continue;
        std::vector<std::string> hashes;
        // The file's text is a temporary, so it matters that inline_scripts returns copies and not
        // views into it.
        for (const auto& script : inline_scripts(read_file(file.file))) {
            hashes.push_back(sha256_source(script));
        }
        const std::string name = "document_" + std::to_string(index++);
        // A document without inline scripts still gets a key but no array, as an array cannot be
        // empty. The generated function returns an empty span for it, just as for an unknown path.
        if (hashes.empty()) {
            keys += string_literal(file.path) + ", nullptr, 0\n";
        } else {
            lists +=
                "constexpr std::string_view " + name + "[] = {\n" + string_views(hashes) + "};\n";
            keys += string_literal(file.path) + ", " + name + ", " + std::to_string(hashes.size()) +
                    "\n";
        }
    }

    return "%language=C++\n"
           "%define class-name DocumentHashTable\n"
           "%define lookup-function-name lookup\n"
           "%struct-type\n"
           "%readonly-tables\n"
           "%compare-lengths\n"
           "%define initializer-suffix ,nullptr,0\n"
           "%{\n"
           "#include <cstring>\n"
           "#include \"embedded/embedded.h\"\n"
           "using meridel::desktop::embedded::DocumentHashes;\n"
           "namespace {\n" +
           lists +
           "}  // namespace\n"
           "%}\n"
           "struct DocumentHashes;\n"
           "%%\n" +
           keys +
           "%%\n"
           "namespace meridel::desktop::embedded {\n"
           "std::span<const std::string_view> document_script_hashes(std::string_view path) {\n"
           "    const DocumentHashes* found = DocumentHashTable::lookup(path.data(), "
           "path.size());\n"
           "    if (found == nullptr || found->count == 0) return {};\n"
           "    return {found->hashes, found->count};\n"
           "}\n"
           "}  // namespace meridel::desktop::embedded\n";
}

}  // namespace meridel::tools
