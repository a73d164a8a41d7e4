/*
 * Draws subscription codes and payment references from one shared alphabet and checks text against
 * the form of a subscription code. The check is of form only: it does not tell whether a code was
 * ever issued.
 */
#include "billing/codes.hpp"

#include <sodium.h>

#include "core/random.hpp"

namespace meridel::platform::billing {
namespace {

std::string random_group(std::size_t count) {
    start_sodium();
    std::string group;
    for (std::size_t i = 0; i < count; ++i) {
        // `randombytes_uniform` gives each of the 32 indexes the same chance, so a character
        // carries 5 bits.
        group += kSubscriptionCodeAlphabet[randombytes_uniform(
            static_cast<std::uint32_t>(kSubscriptionCodeAlphabet.size()))];
    }
    return group;
}

}  // namespace

std::string new_subscription_code() {
    return "ZRV-" + random_group(4) + "-" + random_group(4) + "-" + random_group(4);
}

bool is_subscription_code(std::string_view text) {
    // 18 is the prefix of 4, three groups of 4 and two inner hyphens, which fall at indexes 8 and
    // 13. Testing the length first keeps every index below in range.
    if (text.size() != 18 || !text.starts_with("ZRV-")) return false;
    for (std::size_t i = 4; i < text.size(); ++i) {
        const bool separator = i == 8 || i == 13;
        if (separator ? text[i] != '-'
                      : kSubscriptionCodeAlphabet.find(text[i]) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

std::string new_payment_reference() { return "PAY-" + random_group(12); }

}  // namespace meridel::platform::billing
