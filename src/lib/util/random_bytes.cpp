/*
 * Fills the array from `getrandom`, asking again for the bytes still missing, so it is returned
 * only once all sixteen are there.
 */
#include "util/random_bytes.h"

#include <sys/random.h>

namespace meridel::desktop {

std::array<unsigned char, 16> random_bytes16() {
    std::array<unsigned char, 16> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got > 0) filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

}  // namespace meridel::desktop
