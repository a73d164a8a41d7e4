#pragma once

#include <span>
#include <vector>

#include "util/result.h"

namespace meridel::desktop {

// Decompresses one stored asset whose original size is known.
Result<std::vector<unsigned char>> brotli_decode(std::span<const unsigned char> stored,
                                                 std::size_t raw_size);

}  // namespace meridel::desktop
