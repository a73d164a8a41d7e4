/*
 * Decodes a stored asset in one call into a buffer allocated at its full original size.
 */
#include "assets/brotli_decode.h"

#include <brotli/decode.h>

namespace meridel::desktop {

Result<std::vector<unsigned char>> brotli_decode(std::span<const unsigned char> stored,
                                                 std::size_t raw_size) {
    std::vector<unsigned char> raw(raw_size);
    std::size_t decoded = raw.size();
    const auto status = BrotliDecoderDecompress(stored.size(), stored.data(), &decoded, raw.data());
    // `decoded` goes in as the buffer's capacity and comes back as the bytes written; output
    // shorter than raw_size is a failure too.
    if (status != BROTLI_DECODER_RESULT_SUCCESS || decoded != raw_size) {
        return Failure{"corrupt brotli data in the asset store"};
    }
    return raw;
}

}  // namespace meridel::desktop
