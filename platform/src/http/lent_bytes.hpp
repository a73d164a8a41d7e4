#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace meridel::platform {

/// Bytes that stay valid as long as `owner` lives: a mapped file, a page kept for many answers.
struct SharedBytes {
    std::shared_ptr<const void> owner;
    std::string_view bytes;
};

/// While one lives on a thread, what that thread writes from inside `bytes` may be kept by
/// reference: an answer's body is handed to the connection that sends it without being copied,
/// which for a large download is the difference between one mapping and one copy per visitor.
class BytesLoan {
  public:
    explicit BytesLoan(const SharedBytes& lent);
    ~BytesLoan();
    BytesLoan(const BytesLoan&) = delete;
    BytesLoan& operator=(const BytesLoan&) = delete;

  private:
    const SharedBytes* previous_;
};

/// The lent bytes `[data, data + size)` with their owner, when a loan on this thread covers them.
std::optional<SharedBytes> lent_bytes(const char* data, std::size_t size);

}  // namespace meridel::platform
