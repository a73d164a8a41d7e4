/*
 * Encrypts and decrypts whole messages in one call, with the tag carried behind the ciphertext.
 * Both directions check sizes first, share `start` for the cipher set-up, and hand back output
 * only after every OpenSSL step has succeeded.
 */
#include "crypto/aes_gcm.hpp"

#include "crypto/openssl_handles.hpp"

namespace meridel::platform {
namespace {

// The order is fixed: choose the cipher, set the iv length, then give key and iv, because the iv
// is read with the length set before.
bool start(EVP_CIPHER_CTX* ctx, ByteView key, ByteView iv, bool encrypt) {
    const auto init = encrypt ? EVP_EncryptInit_ex : EVP_DecryptInit_ex;
    return init(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
           EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr) ==
               1 &&
           init(ctx, nullptr, nullptr, key.data(), iv.data()) == 1;
}

}  // namespace

// GCM loses its protection when an iv repeats under the same key, so the caller must supply a
// fresh one for each message.
Result<Bytes> aes_gcm_encrypt(ByteView key, ByteView iv, ByteView plain) {
    if (key.size() != kContentKeyBytes || iv.size() != kIvBytes) {
        return fail("bad_parameters", "AES-GCM needs a 32-byte key and a 12-byte iv");
    }
    EvpCipherCtxPtr ctx(EVP_CIPHER_CTX_new());
    // GCM output is as long as its input, so the tag starts at `plain.size()`: 5 bytes of text
    // give 21 bytes in all.
    Bytes out(plain.size() + kTagBytes);
    int written = 0;
    int final_written = 0;
    // The tag can be fetched only after the final step has completed it.
    if (!ctx || !start(ctx.get(), key, iv, true) ||
        EVP_EncryptUpdate(ctx.get(), out.data(), &written, plain.data(),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &final_written) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                            out.data() + plain.size()) != 1) {
        return fail("encrypt_failed", openssl_error());
    }
    return out;
}

Result<Bytes> aes_gcm_decrypt(ByteView key, ByteView iv, ByteView ciphertext) {
    if (key.size() != kContentKeyBytes || iv.size() != kIvBytes || ciphertext.size() < kTagBytes) {
        return fail("decrypt_failed", "the ciphertext is too short or the key has the wrong size");
    }
    const std::size_t body = ciphertext.size() - kTagBytes;
    // A copy, because the control call takes a pointer to non-const data.
    Bytes tag(ciphertext.begin() + static_cast<std::ptrdiff_t>(body), ciphertext.end());
    EvpCipherCtxPtr ctx(EVP_CIPHER_CTX_new());
    Bytes plain(body);
    int written = 0;
    int final_written = 0;
    // `plain` is filled before the tag is compared in the final step, so it must not be used until
    // that step succeeds.
    if (!ctx || !start(ctx.get(), key, iv, false) ||
        EVP_DecryptUpdate(ctx.get(), plain.data(), &written, ciphertext.data(),
                          static_cast<int>(body)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes),
                            tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), plain.data() + written, &final_written) != 1) {
        // Called only to empty OpenSSL's error queue; the text is dropped.
        openssl_error();
        return fail("decrypt_failed", "the ciphertext does not authenticate");
    }
    return plain;
}

}  // namespace meridel::platform
