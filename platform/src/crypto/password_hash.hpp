#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/result.hpp"

namespace meridel::platform {

/// A place in the bounded queue of password hashing, taken before any guess is counted and held
/// until the hash is done. Each hash costs 64 MiB and a core for a while: a request that finds
/// every place taken is answered "busy" at once instead of waiting behind a crowd.
class HashingSlot {
  public:
    /// Hashes running or waiting at once; beyond them, requests are turned away.
    static constexpr int kPlaces = 16;
    /// What a turned-away request is told to wait before asking again.
    static constexpr std::int64_t kRetryAfterSeconds = 2;

    /// A free place, or nothing while every place is taken.
    static std::optional<HashingSlot> take();
    /// Waits for a place: for start-up work (the operator account, the demonstration portfolio),
    /// which no visitor can multiply.
    static HashingSlot wait();

    HashingSlot(HashingSlot&& other) noexcept : held_(other.held_) { other.held_ = false; }
    HashingSlot& operator=(HashingSlot&&) = delete;
    HashingSlot(const HashingSlot&) = delete;
    HashingSlot& operator=(const HashingSlot&) = delete;
    ~HashingSlot();

  private:
    HashingSlot() = default;
    bool held_ = true;
};

/// An argon2id hash in libsodium's encoded form (parameters and salt included).
Result<std::string> hash_password(const HashingSlot& slot, const std::string& password);
/// The same for start-up work: waits for a place first.
Result<std::string> hash_password(const std::string& password);

/// The one check of a sign-in: against `encoded_hash`, or, when there is no account (null), against
/// the decoy hash so that an unknown address takes as long to refuse. False for the decoy.
bool verify_password_or_decoy(const HashingSlot& slot, const std::string* encoded_hash,
                              const std::string& password);

}  // namespace meridel::platform
