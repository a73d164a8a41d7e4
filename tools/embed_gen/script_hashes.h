#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace meridel::tools {

// "'sha256-" + Base64 of the SHA-256 digest of `source` + "'".
std::string sha256_source(std::string_view source);

// The contents of the inline <script> elements (those without a src attribute) of an HTML text.
std::vector<std::string> inline_scripts(std::string_view html);

// gperf input defining document_script_hashes(): the inline-script hashes of every HTML document
// of the portal build. The host hashes the scripts it injects itself, as it injects them.
std::string script_hashes_gperf(const std::filesystem::path& dist);

}  // namespace meridel::tools
