#pragma once

#include "core/bytes.hpp"
#include "core/result.hpp"

namespace meridel::platform {

inline constexpr std::size_t kContentKeyBytes = 32;
inline constexpr std::size_t kIvBytes = 12;
inline constexpr std::size_t kTagBytes = 16;

/// AES-256-GCM without additional data; the ciphertext ends with the 16-byte tag.
Result<Bytes> aes_gcm_encrypt(ByteView key, ByteView iv, ByteView plain);

/// Fails when the key or iv has the wrong size, the text is shorter than a tag or the tag does not
/// match.
Result<Bytes> aes_gcm_decrypt(ByteView key, ByteView iv, ByteView ciphertext);

}  // namespace meridel::platform
