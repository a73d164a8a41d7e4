/*
 * Parses minisign public keys and signatures and checks a package against them with libsodium.
 * Both parsers first try the input as Base64 of a whole file and otherwise take it as plain text,
 * then split it into lines and cut the decoded bytes at fixed offsets. Verification compares key
 * ids, then checks the signature over the data or its digest, and last the global signature over
 * the first signature and the trusted comment. A parsed key or signature owns its bytes, so the
 * input text need not outlive it.
 */
#include "updater/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace meridel::desktop {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment:";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";
// Both layouts start with a two-byte algorithm mark and an eight-byte key id, so the payload
// begins at offset 10. A key has 42 bytes in all and a signature 74.
constexpr std::size_t kKeyBytes = 2 + 8 + 32;
constexpr std::size_t kSignatureBytes = 2 + 8 + 64;

// libsodium must be set up once before use; sodium_init is safe to call again.
bool sodium_ready() {
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure. The static keeps the first outcome for later calls.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<std::vector<unsigned char>> base64_bytes(std::string_view text) {
    // Room for the decoded bytes, rounded up: 56 characters give 56 / 4 * 3 + 3 = 45, enough for a
    // 42-byte key. The vector is cut to the real length afterwards.
    std::vector<unsigned char> bytes(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    // With an end pointer given, libsodium can succeed after decoding only the front of the text,
    // so the end is compared too. No characters are ignored, which means a line break inside the
    // text is refused.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length,
                          &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Lines without their line ends ("\n" or "\r\n").
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // A final line end adds no empty line, so "a\nb\n" gives two lines, while blank lines in
        // between are kept and count in the callers' indexes. The views point into the given text.
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// A Base64 text that decodes to a minisign file's text (servers often send them so, to keep
// them on one line).
std::optional<std::string> decoded_file_text(std::string_view text) {
    const auto bytes = base64_bytes(trimmed(text));
    if (!bytes) return std::nullopt;
    std::string decoded(bytes->begin(), bytes->end());
    // A bare key line is valid Base64 as well; this prefix is what tells an encoded file from it.
    if (decoded.rfind(kUntrustedPrefix, 0) != 0) return std::nullopt;
    return decoded;
}

std::optional<MinisignPublicKey> key_from_line(std::string_view line) {
    const auto bytes = base64_bytes(trimmed(line));
    // Size is checked before the mark is read, so the indexes and the copies below stay inside the
    // decoded bytes.
    if (!bytes || bytes->size() != kKeyBytes || (*bytes)[0] != 'E' || (*bytes)[1] != 'd') {
        return std::nullopt;
    }
    MinisignPublicKey key;
    std::copy_n(bytes->begin() + 2, key.key_id.size(), key.key_id.begin());
    std::copy_n(bytes->begin() + 10, key.key.size(), key.key.begin());
    return key;
}

Result<MinisignSignature> signature_from_lines(std::string_view text) {
    const auto lines = lines_of(text);
    // The four lines are the untrusted comment, the signature, the trusted comment and the global
    // signature. Further lines are ignored.
    if (lines.size() < 4 || lines[0].rfind(kUntrustedPrefix, 0) != 0 ||
        lines[2].rfind(kTrustedPrefix, 0) != 0) {
        return Failure{"the update signature is not a minisign signature"};
    }
    const auto signature = base64_bytes(trimmed(lines[1]));
    if (!signature || signature->size() != kSignatureBytes) {
        return Failure{"the update signature is not a minisign signature"};
    }
    const std::string_view algorithm(reinterpret_cast<const char*>(signature->data()), 2);
    if (algorithm != "Ed" && algorithm != "ED") {
        return Failure{"the update signature uses an unknown algorithm"};
    }
    const auto global = base64_bytes(trimmed(lines[3]));
    if (!global || global->size() != 64) {
        return Failure{"the update signature's trusted comment carries no valid signature"};
    }
    MinisignSignature parsed;
    parsed.prehashed = algorithm == "ED";
    std::copy_n(signature->begin() + 2, parsed.key_id.size(), parsed.key_id.begin());
    std::copy_n(signature->begin() + 10, parsed.signature.size(), parsed.signature.begin());
    // The prefix, with its space, is not part of what the global signature covers, so only the
    // text after it is kept.
    parsed.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));
    std::copy_n(global->begin(), parsed.global_signature.size(), parsed.global_signature.begin());
    return parsed;
}

}  // namespace

Result<MinisignPublicKey> parse_minisign_public_key(std::string_view text) {
    const auto decoded = decoded_file_text(text);
    // This view may point into the decoded text, which therefore has to live until the key has
    // been read.
    const std::string_view file = decoded ? std::string_view(*decoded) : trimmed(text);
    // The key is the last line; a key file's first line is its untrusted comment.
    const auto lines = lines_of(file);
    const bool one_line = lines.size() == 1;
    const bool key_file = lines.size() == 2 && lines[0].rfind(kUntrustedPrefix, 0) == 0;
    // Empty input gives no lines and fails here, before back() could be called on an empty list.
    if (one_line || key_file) {
        if (auto key = key_from_line(lines.back())) return *key;
    }
    return Failure{
        "the configured update public key is not a minisign public key, so no "
        "update package can be verified"};
}

Result<MinisignSignature> parse_minisign_signature(std::string_view text) {
    if (const auto decoded = decoded_file_text(text)) return signature_from_lines(*decoded);
    return signature_from_lines(trimmed(text));
}

Status verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature,
                       std::span<const unsigned char> data) {
    if (!sodium_ready()) return Failure{"the signature library could not be started"};
    // Comparing ids first gives a message that names both keys, where a wrong key would otherwise
    // show only as a mismatch.
    if (signature.key_id != key.key_id) {
        return Failure{"the update package was signed with key " +
                       minisign_key_id_text(signature.key_id) + ", not with the configured key " +
                       minisign_key_id_text(key.key_id)};
    }
    // Declared outside the branch because signed_bytes may point into it until the check below.
    // Its 64 bytes are the BLAKE2b-512 length.
    std::array<unsigned char, crypto_generichash_BYTES_MAX> digest{};
    std::span<const unsigned char> signed_bytes = data;
    if (signature.prehashed) {
        crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
        signed_bytes = digest;
    }
    if (crypto_sign_verify_detached(signature.signature.data(), signed_bytes.data(),
                                    signed_bytes.size(), key.key.data()) != 0) {
        return Failure{"the update package does not match its signature"};
    }
    // The global signature covers the 64 signature bytes followed directly by the comment, so the
    // order matters.
    std::vector<unsigned char> comment_bytes(signature.signature.begin(),
                                             signature.signature.end());
    comment_bytes.insert(comment_bytes.end(), signature.trusted_comment.begin(),
                         signature.trusted_comment.end());
    if (crypto_sign_verify_detached(signature.global_signature.data(), comment_bytes.data(),
                                    comment_bytes.size(), key.key.data()) != 0) {
        return Failure{
            "the trusted comment of the update signature is not signed by the "
            "configured key"};
    }
    return Done{};
}

std::string minisign_key_id_text(const std::array<unsigned char, 8>& key_id) {
    // minisign stores the id little-endian and prints it as one number, without leading zeros.
    std::string text;
    constexpr const char* kHex = "0123456789ABCDEF";
    for (auto byte = key_id.rbegin(); byte != key_id.rend(); ++byte) {
        text += kHex[*byte >> 4];
        text += kHex[*byte & 0x0F];
    }
    // For an id stored as 2F 01 and six zero bytes, the text is "000000000000012F" and "12F" is
    // returned. The minimum keeps one "0" when all digits are zero.
    const auto first_digit = std::min(text.find_first_not_of('0'), text.size() - 1);
    return text.substr(first_digit);
}

}  // namespace meridel::desktop
