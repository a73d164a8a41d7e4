#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/bytes.hpp"
#include "envelope/key_ring.hpp"

namespace meridel::platform::identity {

/// Seals second-factor secrets for the database under a key derived from the data folder's
/// envelope key, so a copy of the database alone holds no usable secret. The sealed text names
/// the envelope key it came from.
class FactorSeal {
  public:
    explicit FactorSeal(const KeyRing& keys);

    [[nodiscard]] std::string seal(ByteView secret) const;
    /// The secret, or nothing when the text was sealed under another key or was altered.
    [[nodiscard]] std::optional<Bytes> open(std::string_view sealed) const;

  private:
    std::string kid_;
    Bytes key_;
};

}  // namespace meridel::platform::identity
