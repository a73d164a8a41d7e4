#pragma once

#include <string>
#include <string_view>

#include "core/bytes.hpp"
#include "core/result.hpp"

namespace meridel::platform {

/// "ZV1" and a zero byte, then the version byte.
inline constexpr std::uint8_t kEnvelopeMagic[4] = {0x5A, 0x56, 0x31, 0x00};
inline constexpr std::uint8_t kEnvelopeVersion = 1;

/// magic, version, kid_len, kid, enc_key_len (big-endian), enc_key, iv, ciphertext with tag.
struct RequestEnvelope {
    std::string kid;
    Bytes wrapped_key;
    Bytes iv;
    Bytes ciphertext;
};

/// magic, version, kid_len, kid, iv, ciphertext with tag.
struct AnswerEnvelope {
    std::string kid;
    Bytes iv;
    Bytes ciphertext;
};

/// Fails with "bad_envelope" on a wrong magic or version, or fields that overrun the bytes.
Result<RequestEnvelope> parse_request_envelope(ByteView bytes);
Result<AnswerEnvelope> parse_answer_envelope(ByteView bytes);

/// Fails when the kid exceeds 255 bytes, the wrapped key 65535 bytes or the iv is not 12 bytes.
Result<Bytes> build_request_envelope(const RequestEnvelope& envelope);
Result<Bytes> build_answer_envelope(const AnswerEnvelope& envelope);

}  // namespace meridel::platform
