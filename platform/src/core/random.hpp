#pragma once

#include <cstddef>
#include <string>

#include "core/bytes.hpp"

namespace meridel::platform {

/// Starts libsodium once; every function here calls it, other users of libsodium call it first.
void start_sodium();

/// Bytes from the system's cryptographic random source.
Bytes random_bytes(std::size_t count);

/// An unguessable token of 43 base64url characters.
std::string random_token();

/// `count` decimal digits, each uniformly distributed.
std::string random_digits(std::size_t count);

/// A handle: 32 characters of a–z, A–Z, 0–9.
std::string random_handle();

/// An identifier for records: a prefix and 16 random bytes in lower-case hex.
std::string random_id(std::string_view prefix);

}  // namespace meridel::platform
