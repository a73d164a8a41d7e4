#include "crypto/password_hash.hpp"

#include <sodium.h>

#include <semaphore>

#include "core/random.hpp"

namespace meridel::platform {
namespace {

/// Each argon2id run takes 64 MiB and a core for a while: at most this many run at once, however
/// many sign-ins arrive together, so memory stays bounded and requests that need no hashing (files,
/// keys) keep a core.
constexpr std::ptrdiff_t kConcurrentHashes = 2;

std::counting_semaphore<kConcurrentHashes>& hashing_slots() {
    static std::counting_semaphore<kConcurrentHashes> slots(kConcurrentHashes);
    return slots;
}

/// Holds one hashing slot for its lifetime.
class HashingSlot {
  public:
    HashingSlot() { hashing_slots().acquire(); }
    ~HashingSlot() { hashing_slots().release(); }
    HashingSlot(const HashingSlot&) = delete;
    HashingSlot& operator=(const HashingSlot&) = delete;
};

}  // namespace

Result<std::string> hash_password(const std::string& password) {
    start_sodium();
    char encoded[crypto_pwhash_STRBYTES];
    const HashingSlot slot;
    if (crypto_pwhash_str_alg(
            encoded, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return fail("hash_failed", "not enough memory to hash the password");
    }
    return std::string(encoded);
}

bool verify_password(const std::string& encoded_hash, const std::string& password) {
    start_sodium();
    const HashingSlot slot;
    return crypto_pwhash_str_verify(encoded_hash.c_str(), password.data(), password.size()) == 0;
}

bool verify_password_or_decoy(const std::string* encoded_hash, const std::string& password) {
    const bool verified =
        verify_password(encoded_hash ? *encoded_hash : decoy_password_hash(), password);
    return encoded_hash != nullptr && verified;
}

const std::string& decoy_password_hash() {
    static const std::string decoy = [] {
        auto hashed = hash_password(random_token());
        return hashed ? hashed.value() : std::string();
    }();
    return decoy;
}

}  // namespace meridel::platform
