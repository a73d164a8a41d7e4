#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace meridel::desktop {

// Placeholders a document may carry where it wants the per-answer nonce.
inline constexpr std::string_view kScriptNoncePlaceholder = "__MERIDEL_SCRIPT_NONCE__";
inline constexpr std::string_view kStyleNoncePlaceholder = "__MERIDEL_STYLE_NONCE__";

// The Content-Security-Policy value for one HTML answer. When the policy has a script-src
// (style-src) directive and the document carries the matching placeholder, every occurrence is
// replaced by one fresh nonce that is appended to that directive; script-src also receives the
// script hashes. A nonce is only added where a document uses it: adding one unasked would make
// browsers ignore the directive's 'unsafe-inline'.
std::string document_security_policy(std::string_view policy, std::vector<unsigned char>& document,
                                     std::span<const std::string_view> script_hashes,
                                     const std::function<std::string()>& new_nonce);

// 16 random bytes from the operating system, Base64.
std::string random_nonce();

// The policy source that allows exactly this inline script: 'sha256-<Base64 digest>'.
std::string script_hash(std::string_view script);

}  // namespace meridel::desktop
