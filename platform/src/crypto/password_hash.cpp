#include "crypto/password_hash.hpp"

#include <sodium.h>
#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "core/random.hpp"

namespace meridel::platform {
namespace {

/// Each argon2id run takes 64 MiB and a core for a while: it runs on one of a fixed number of
/// threads of its own, however many sign-ins arrive together, so memory stays bounded. Those
/// threads run at a lower priority, so that requests needing no hashing (files, keys) are served
/// first when every core is hashing, instead of queueing behind the hashes for the scheduler.
class HashingThreads {
  public:
    static constexpr int kThreads = 2;
    static constexpr int kNiceness = 5;

    /// Runs `work` on a hashing thread and returns when it is done.
    void run(const std::function<void()>& work) {
        Job job{work};
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(&job);
        }
        queued_.notify_one();
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return job.done; });
    }

    /// Started at first use and kept to the end of the process, which may still be hashing
    /// while static objects are destroyed.
    static HashingThreads& instance() {
        static auto* threads = new HashingThreads;
        return *threads;
    }

  private:
    struct Job {
        const std::function<void()>& work;
        bool done = false;
    };

    HashingThreads() {
        for (int i = 0; i < kThreads; ++i) std::thread([this] { serve(); }).detach();
    }

    [[noreturn]] void serve() {
        // Linux gives each thread its own niceness; raising it needs no privilege.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kNiceness);
        while (true) {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [&] { return !queue_.empty(); });
            Job* job = queue_.front();
            queue_.pop_front();
            lock.unlock();
            job->work();
            lock.lock();
            job->done = true;
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    std::deque<Job*> queue_;
};

/// Places taken in the queue (running or waiting); the hashing threads themselves never refuse.
class Places {
  public:
    bool try_take() {
        std::lock_guard lock(mutex_);
        if (taken_ >= HashingSlot::kPlaces) return false;
        ++taken_;
        return true;
    }
    void take_waiting() {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [&] { return taken_ < HashingSlot::kPlaces; });
        ++taken_;
    }
    void give_back() {
        {
            std::lock_guard lock(mutex_);
            --taken_;
        }
        freed_.notify_one();
    }
    static Places& instance() {
        static auto* places = new Places;
        return *places;
    }

  private:
    std::mutex mutex_;
    std::condition_variable freed_;
    int taken_ = 0;
};

std::string hash_on_thread(const std::string& password) {
    start_sodium();
    char encoded[crypto_pwhash_STRBYTES];
    int status = -1;
    HashingThreads::instance().run([&] {
        status = crypto_pwhash_str_alg(
            encoded, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    });
    return status == 0 ? std::string(encoded) : std::string();
}

/// A hash of a random password: checking against it costs as much as a real check, so an unknown
/// account takes as long to refuse as a wrong password. Made by the first check that needs it,
/// inside that check's place.
const std::string& decoy_password_hash() {
    static const std::string decoy = hash_on_thread(random_token());
    return decoy;
}

}  // namespace

std::optional<HashingSlot> HashingSlot::take() {
    if (!Places::instance().try_take()) return std::nullopt;
    return HashingSlot();
}

HashingSlot HashingSlot::wait() {
    Places::instance().take_waiting();
    return HashingSlot();
}

HashingSlot::~HashingSlot() {
    if (held_) Places::instance().give_back();
}

Result<std::string> hash_password(const HashingSlot&, const std::string& password) {
    auto encoded = hash_on_thread(password);
    if (encoded.empty()) return fail("hash_failed", "not enough memory to hash the password");
    return encoded;
}

Result<std::string> hash_password(const std::string& password) {
    return hash_password(HashingSlot::wait(), password);
}

bool verify_password_or_decoy(const HashingSlot&, const std::string* encoded_hash,
                              const std::string& password) {
    start_sodium();
    const std::string& against = encoded_hash ? *encoded_hash : decoy_password_hash();
    bool verified = false;
    HashingThreads::instance().run([&] {
        verified = crypto_pwhash_str_verify(against.c_str(), password.data(), password.size()) == 0;
    });
    return encoded_hash != nullptr && verified;
}

}  // namespace meridel::platform
