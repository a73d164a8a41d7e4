/*
 * Takes the earliest queued OpenSSL error as text and clears the rest, so that later failures
 * don't report stale causes.
 */
#include "crypto/openssl_handles.hpp"

#include <openssl/err.h>

namespace meridel::platform {

std::string openssl_error() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "unknown OpenSSL failure";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

}  // namespace meridel::platform
