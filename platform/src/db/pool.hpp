#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "db/backend.hpp"

namespace meridel::platform {

/// Connections to one database, each used by one unit of work at a time. Connections open as
/// they are first needed, up to the pool's size; a unit of work that finds every one in use
/// waits for the first to come back.
class Pool {
  public:
    /// The exclusive use of one connection, handed back when the lease ends.
    class Lease {
      public:
        Lease(Pool& pool, std::unique_ptr<ConnectionBackend> connection)
            : pool_(&pool), connection_(std::move(connection)) {}
        Lease(Lease&&) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease();
        ConnectionBackend& operator*() const { return *connection_; }
        ConnectionBackend* operator->() const { return connection_.get(); }

      private:
        Pool* pool_;
        std::unique_ptr<ConnectionBackend> connection_;
    };

    /// Opens the first connection at once, so that a database that cannot be reached is known
    /// before anything relies on it.
    Pool(std::unique_ptr<Backend> backend, std::size_t size);

    Lease lease();
    [[nodiscard]] std::size_t size() const { return size_; }

    /// From the machine's cores: two connections a core, at least 4, at most 16.
    static std::size_t default_size();

  private:
    void give_back(std::unique_ptr<ConnectionBackend> connection);

    std::unique_ptr<Backend> backend_;
    std::size_t size_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<ConnectionBackend>> idle_;
    std::size_t opened_ = 0;
};

}  // namespace meridel::platform
