#include "http/page_policy.hpp"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/text.hpp"
#include "http/web_policy.hpp"

namespace meridel::platform {
namespace {

/// "'sha256-…'": the policy source that allows exactly this inline script.
std::string script_hash(std::string_view script) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(script.data()), script.size(), digest);
    unsigned char base64[4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1];
    EVP_EncodeBlock(base64, digest, SHA256_DIGEST_LENGTH);
    return "'sha256-" + std::string(reinterpret_cast<const char*>(base64)) + "'";
}

/// The hashes of a page's inline scripts (the <script> elements without a src attribute), so
/// that the policy lets the page's own head script run and nothing else inline.
std::vector<std::string> inline_script_hashes(std::string_view html) {
    const std::string folded = lower_case(html);
    std::vector<std::string> hashes;
    std::size_t at = 0;
    while ((at = folded.find("<script", at)) != std::string::npos) {
        const auto tag_end = folded.find('>', at);
        if (tag_end == std::string::npos) break;
        const auto close = folded.find("</script", tag_end);
        if (close == std::string::npos) break;
        const std::string_view tag = std::string_view(folded).substr(at, tag_end - at);
        bool has_src = false;
        for (auto src = tag.find("src"); src != std::string_view::npos;
             src = tag.find("src", src + 1)) {
            auto after = src + 3;
            while (after < tag.size() && tag[after] == ' ') ++after;
            if (src > 0 && std::isspace(static_cast<unsigned char>(tag[src - 1])) &&
                after < tag.size() && tag[after] == '=') {
                has_src = true;
            }
        }
        if (!has_src) hashes.push_back(script_hash(html.substr(tag_end + 1, close - tag_end - 1)));
        at = close;
    }
    return hashes;
}

/// Policies by the bytes they were worked out from. A rewritten page is read into new bytes, so
/// an entry never outlives its version's relevance: those whose bytes are gone are dropped.
std::mutex policies_mutex;
std::map<std::weak_ptr<const void>, std::string, std::owner_less<>> policies;

}  // namespace

std::string page_policy(const ServedFile& page) {
    const std::weak_ptr<const void> bytes = page.body.owner;
    {
        const std::lock_guard lock(policies_mutex);
        if (const auto found = policies.find(bytes); found != policies.end()) return found->second;
    }
    auto policy = content_security_policy(inline_script_hashes(page.body.bytes));
    const std::lock_guard lock(policies_mutex);
    std::erase_if(policies, [](const auto& entry) { return entry.first.expired(); });
    policies.emplace(bytes, policy);
    return policy;
}

}  // namespace meridel::platform
