/*
 * Keeps a per-thread pointer to the current loan, which lent_bytes checks to share a range instead
 * of having it copied.
 */
#include "http/lent_bytes.hpp"

#include <functional>

namespace meridel::platform {
namespace {

thread_local const SharedBytes* current_loan = nullptr;

}  // namespace

// Loans nest: each restores the one before it, so they must end in reverse order.
BytesLoan::BytesLoan(const SharedBytes& lent) : previous_(current_loan) { current_loan = &lent; }

BytesLoan::~BytesLoan() { current_loan = previous_; }

std::optional<SharedBytes> lent_bytes(const char* data, std::size_t size) {
    if (!current_loan || size == 0) return std::nullopt;
    const auto& lent = current_loan->bytes;
    // Pointers into different objects are compared through std::less, which orders them all.
    const std::less<const char*> before;
    // The whole range must fit: with 100 bytes lent, 20 bytes from offset 90 are refused.
    if (before(data, lent.data()) || before(lent.data() + lent.size(), data + size)) {
        return std::nullopt;
    }
    return SharedBytes{current_loan->owner, std::string_view(data, size)};
}

}  // namespace meridel::platform
