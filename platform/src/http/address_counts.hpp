#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace meridel::platform {

/// Open connections per peer address, with a cap: one address cannot take every connection the
/// machine can hold.
class AddressCounts {
  public:
    explicit AddressCounts(std::size_t cap) : cap_(cap) {}

    /// Held for as long as the connection is open; the count drops when it is destroyed.
    class Ticket {
      public:
        Ticket(AddressCounts& counts, std::string address)
            : counts_(&counts), address_(std::move(address)) {}
        ~Ticket();
        Ticket(Ticket&& other) noexcept
            : counts_(std::exchange(other.counts_, nullptr)), address_(std::move(other.address_)) {}
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        Ticket& operator=(Ticket&&) = delete;

      private:
        AddressCounts* counts_;
        std::string address_;
    };

    /// A ticket for one more connection from `address`, or nothing when it has `cap` open.
    std::optional<Ticket> admit(const std::string& address);

  private:
    void release(const std::string& address);

    const std::size_t cap_;
    std::mutex mutex_;
    std::map<std::string, std::size_t> open_;
};

}  // namespace meridel::platform
