#pragma once

#include <string>

#include "core/result.hpp"

namespace meridel::platform {

/// An argon2id hash in libsodium's encoded form (parameters and salt included).
Result<std::string> hash_password(const std::string& password);

/// Constant-time check of `password` against an encoded hash.
bool verify_password(const std::string& encoded_hash, const std::string& password);

/// The one check of a sign-in: against `encoded_hash`, or, when there is no account (null), against
/// the decoy hash so that an unknown address takes as long to refuse. False for the decoy.
bool verify_password_or_decoy(const std::string* encoded_hash, const std::string& password);

/// A hash of a random password: checking against it costs as much as a real check, so an unknown
/// account takes as long to refuse as a wrong password.
const std::string& decoy_password_hash();

}  // namespace meridel::platform
