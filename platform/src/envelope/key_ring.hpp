#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/bytes.hpp"
#include "core/result.hpp"
#include "crypto/rsa_key.hpp"

namespace meridel::platform {

/// The key id under which the platform's envelope key pair is published; the portal's built-in
/// fallback key carries the same id, so both name one key pair.
inline constexpr std::string_view kEnvelopeKeyId = "fpagpg-mgkkxf-0451-65";

/// A sealed request opened: the body's bytes and the content key that seals the answer.
struct OpenedRequest {
    std::string kid;
    Bytes content_key;
    Bytes body;
};

/// The private envelope keys by key id, and the opening and sealing built on them.
class KeyRing {
  public:
    void add(std::string kid, RsaKey key);

    /// The key answered by the encryption-key endpoint.
    [[nodiscard]] const RsaKey& published() const;
    [[nodiscard]] const std::string& published_kid() const { return published_kid_; }

    /// Opens a request envelope (base64url text). Fails with "unknown_key" when no key has the
    /// envelope's id and "bad_envelope" for everything else that does not open.
    [[nodiscard]] Result<OpenedRequest> open_request(std::string_view text) const;

    /// The content key of a sealed read, from its key id and its wrapped-key header.
    [[nodiscard]] Result<Bytes> unwrap_content_key(std::string_view kid,
                                                   std::string_view wrapped_text) const;

    /// The answer envelope (base64url text) of `plain` under the request's content key.
    [[nodiscard]] static Result<std::string> seal_answer(std::string_view kid, ByteView content_key,
                                                         std::string_view plain);

  private:
    [[nodiscard]] Result<Bytes> unwrap(std::string_view kid, ByteView wrapped) const;

    std::map<std::string, RsaKey, std::less<>> keys_;
    std::string published_kid_;
};

}  // namespace meridel::platform
