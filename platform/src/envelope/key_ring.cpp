/*
 * Opens encrypted requests and seals the answers, using RSA keys looked up by key id. A request's
 * RSA key unwraps a content key, which decrypts the body by AES-GCM; the caller gets that content
 * key back with the key id and can pass both to `seal_answer`, so the answer needs no RSA step.
 */
#include "envelope/key_ring.hpp"

#include "core/base64url.hpp"
#include "core/random.hpp"
#include "crypto/aes_gcm.hpp"
#include "envelope/envelope_format.hpp"

namespace meridel::platform {

void KeyRing::add(std::string kid, RsaKey key) {
    // The first key added stays the published one; later keys only join the lookup. The id is
    // copied here before the next line moves it away.
    if (published_kid_.empty()) published_kid_ = kid;
    keys_.insert_or_assign(std::move(kid), std::move(key));
}

// Needs an earlier `add`, because the lookup is used without checking that it found a key.
const RsaKey& KeyRing::published() const { return keys_.find(published_kid_)->second; }

Result<Bytes> KeyRing::unwrap(std::string_view kid, ByteView wrapped) const {
    const auto found = keys_.find(kid);
    if (found == keys_.end()) return fail("unknown_key", "no envelope key has this key id");
    auto content_key = found->second.oaep_decrypt(wrapped);
    // The size is read only if decryption succeeded, and both failures give the same answer.
    if (!content_key || content_key->size() != kContentKeyBytes) {
        return fail("bad_envelope", "the content key does not unwrap to 32 bytes");
    }
    return content_key;
}

Result<OpenedRequest> KeyRing::open_request(std::string_view text) const {
    const auto bytes = base64url_decode(text);
    if (!bytes) return fail("bad_envelope", "not base64url");
    auto envelope = parse_request_envelope(*bytes);
    if (!envelope) return envelope.failure();
    auto content_key = unwrap(envelope->kid, envelope->wrapped_key);
    if (!content_key) return content_key.failure();
    auto body = aes_gcm_decrypt(*content_key, envelope->iv, envelope->ciphertext);
    if (!body) return fail("bad_envelope", body.failure().detail);
    return OpenedRequest{std::move(envelope->kid), std::move(content_key).value(),
                         std::move(body).value()};
}

Result<Bytes> KeyRing::unwrap_content_key(std::string_view kid,
                                          std::string_view wrapped_text) const {
    const auto wrapped = base64url_decode(wrapped_text);
    if (!wrapped) return fail("bad_envelope", "the wrapped key is not base64url");
    return unwrap(kid, *wrapped);
}

Result<std::string> KeyRing::seal_answer(std::string_view kid, ByteView content_key,
                                         std::string_view plain) {
    // A new iv for each answer, because AES-GCM loses its protection when an iv repeats under one
    // key.
    const Bytes iv = random_bytes(kIvBytes);
    auto ciphertext = aes_gcm_encrypt(content_key, iv, to_bytes(plain));
    if (!ciphertext) return ciphertext.failure();
    auto envelope =
        build_answer_envelope(AnswerEnvelope{std::string(kid), iv, std::move(ciphertext).value()});
    if (!envelope) return envelope.failure();
    return base64url_encode(*envelope);
}

}  // namespace meridel::platform
