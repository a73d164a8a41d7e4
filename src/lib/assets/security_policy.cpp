/*
 * Builds the Content-Security-Policy for one HTML answer and supplies the nonces and hashes that
 * go into it. document_security_policy() walks the policy directive by directive, copying each one
 * and extending script-src and style-src. On the way it rewrites the document, so the returned
 * policy matches the document only as it stands after the call.
 */
#include "assets/security_policy.h"

#include <glib.h>

#include <array>
#include <optional>

#include "gobject/ptr.h"
#include "util/random_bytes.h"

namespace meridel::desktop {
namespace {

// Blank or empty text gives an empty view; otherwise the result points into `text` and lives no
// longer than it.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The first word of a directive: " script-src 'self'" gives "script-src". Without a blank,
// find_first_of() returns npos and the whole text is the name.
std::string_view directive_name(std::string_view directive) {
    const auto trimmed = trim(directive);
    return trimmed.substr(0, trimmed.find_first_of(" \t"));
}

// Replaces every occurrence of `placeholder` in the document by one fresh nonce, if it has any.
std::optional<std::string> use_nonce(std::vector<unsigned char>& document,
                                     std::string_view placeholder,
                                     const std::function<std::string()>& new_nonce) {
    std::string text(document.begin(), document.end());
    std::size_t at = text.find(placeholder);
    if (at == std::string::npos) return std::nullopt;
    // Asked for only once a placeholder is found, so documents without one use up no nonce.
    std::string nonce = new_nonce();
    // The search resumes behind the inserted nonce, so inserted text is never searched again.
    for (; at != std::string::npos; at = text.find(placeholder, at + nonce.size())) {
        text.replace(at, placeholder.size(), nonce);
    }
    document.assign(text.begin(), text.end());
    return nonce;
}

}  // namespace

std::string document_security_policy(std::string_view policy, std::vector<unsigned char>& document,
                                     std::span<const std::string_view> script_hashes,
                                     const std::function<std::string()>& new_nonce) {
    std::string out;
    std::size_t start = 0;
    // With "<=", a policy ending in ";" yields a last, empty directive and keeps its final
    // semicolon in the output.
    while (start <= policy.size()) {
        // npos is the largest size, so the last directive ends at policy.size().
        const std::size_t end = std::min(policy.find(';', start), policy.size());
        const std::string_view directive = policy.substr(start, end - start);
        const std::string_view name = directive_name(directive);
        std::string extended(directive);

        if (name == "script-src" || name == "style-src") {
            std::string sources;
            const auto placeholder =
                name == "script-src" ? kScriptNoncePlaceholder : kStyleNoncePlaceholder;
            // Each directive kind has its own placeholder and its own new_nonce() call, so scripts
            // and styles do not share one value.
            if (const auto nonce = use_nonce(document, placeholder, new_nonce)) {
                sources += " 'nonce-" + *nonce + "'";
            }
            if (name == "script-src") {
                for (const auto hash : script_hashes) sources += " " + std::string(hash);
            }
            if (!sources.empty()) {
                // Sources go before trailing blanks: "script-src 'self' ;" becomes "script-src
                // 'self' 'nonce-N' ;". The directive has a name here, so a non-blank character is
                // always found.
                const auto kept = directive.find_last_not_of(" \t") + 1;
                extended = std::string(directive.substr(0, kept)) + sources +
                           std::string(directive.substr(kept));
            }
        }
        out += extended;
        if (end == policy.size()) break;
        out += ';';
        start = end + 1;
    }
    return out;
}

std::string random_nonce() {
    const auto bytes = random_bytes16();
    const GCharPtr text(g_base64_encode(bytes.data(), bytes.size()));
    return text.get();
}

// The digest covers the script's exact bytes, so a changed space or line break in the script needs
// a new hash.
std::string script_hash(std::string_view script) {
    std::array<guint8, 32> digest{};
    gsize length = digest.size();
    const GChecksumPtr checksum(g_checksum_new(G_CHECKSUM_SHA256));
    g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(script.data()),
                      static_cast<gssize>(script.size()));
    g_checksum_get_digest(checksum.get(), digest.data(), &length);
    const GCharPtr text(g_base64_encode(digest.data(), length));
    return "'sha256-" + std::string(text.get()) + "'";
}

}  // namespace meridel::desktop
