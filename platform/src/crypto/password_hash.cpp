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

}  // namespace

Result<std::string> hash_password(const std::string& password) {
    start_sodium();
    char encoded[crypto_pwhash_STRBYTES];
    int status = -1;
    HashingThreads::instance().run([&] {
        status = crypto_pwhash_str_alg(encoded, password.data(), password.size(),
                                       crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                       crypto_pwhash_ALG_ARGON2ID13);
    });
    if (status != 0) return fail("hash_failed", "not enough memory to hash the password");
    return std::string(encoded);
}

bool verify_password(const std::string& encoded_hash, const std::string& password) {
    start_sodium();
    bool verified = false;
    HashingThreads::instance().run([&] {
        verified =
            crypto_pwhash_str_verify(encoded_hash.c_str(), password.data(), password.size()) == 0;
    });
    return verified;
}

bool verify_password_or_decoy(const std::string* encoded_hash, const std::string& password) {
    const bool verified =
        verify_password(encoded_hash ? *encoded_hash : decoy_password_hash(), password);
    return encoded_hash != nullptr && verified;
}

const std::string& decoy_password_hash() {
    static const std::string decoy = [] {
        auto hashed = hash_password(random_token());
        return hashed ? hashed.value() : std::string();
    }();
    return decoy;
}

}  // namespace meridel::platform
