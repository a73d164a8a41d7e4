/*
 * Lends connections out and takes them back, opening new ones up to the size limit. The mutex
 * guards the idle list and the opened count, but is released while connecting or reconnecting,
 * which may be slow.
 */
#include "db/pool.hpp"

#include <algorithm>
#include <thread>

namespace meridel::platform {

Pool::Lease::~Lease() {
    // A moved-from lease holds no connection, so each goes back once.
    if (connection_) pool_->give_back(std::move(connection_));
}

Pool::Pool(std::unique_ptr<Backend> backend, std::size_t size)
    : backend_(std::move(backend)), size_(std::max<std::size_t>(size, 1)) {
    idle_.push_back(backend_->connect());
    opened_ = 1;
}

Pool::Lease Pool::lease() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [&] { return !idle_.empty() || opened_ < size_; });
    if (!idle_.empty()) {
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        lock.unlock();
        Lease lease(*this, std::move(connection));
        lease->reconnect_if_lost();
        return lease;
    }
    // Counting before unlocking reserves the place, so concurrent callers cannot exceed the limit;
    // a failed connect frees it and wakes a waiter.
    ++opened_;
    lock.unlock();
    try {
        return Lease(*this, backend_->connect());
    } catch (...) {
        std::lock_guard relock(mutex_);
        --opened_;
        returned_.notify_one();
        throw;
    }
}

void Pool::give_back(std::unique_ptr<ConnectionBackend> connection) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(connection));
    }
    returned_.notify_one();
}

std::size_t Pool::default_size() {
    // An unknown core count reads as 0 and is taken as 1.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(2 * cores, 4, 16);
}

}  // namespace meridel::platform
