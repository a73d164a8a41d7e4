#include "http/served_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace meridel::platform {
namespace fs = std::filesystem;
namespace {

/// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }

  private:
    int fd_;
};

struct Version {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified_ns = 0;
    bool operator==(const Version&) const = default;
};

struct Cached {
    Version version;
    ServedFile file;
};

/// Files keyed by path, each read once per version. A portal build and a few packages fit with
/// room to spare; past the budget the cache starts over (answers being sent keep their bytes).
constexpr std::size_t kCacheBudgetBytes = 512 * 1024 * 1024;

std::size_t cached_bytes = 0;

std::mutex cache_mutex;
std::map<std::string, Cached, std::less<>> cache;

/// Opens `relative` below `root` one segment at a time, refusing symbolic links on the way.
int open_beneath(const fs::path& root, const fs::path& relative) {
    int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return -1;
    std::vector<fs::path> segments(relative.begin(), relative.end());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const bool last = i + 1 == segments.size();
        const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (last ? O_NONBLOCK : O_DIRECTORY);
        const int next = ::openat(folder, segments[i].c_str(), flags);
        ::close(folder);
        if (next < 0) return -1;
        folder = next;
    }
    return segments.empty() ? (::close(folder), -1) : folder;
}

/// The whole file, or nothing when it is shorter than it was a moment ago (being rewritten).
std::shared_ptr<const std::string> read_all(int fd, std::size_t size) {
    auto bytes = std::make_shared<std::string>(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const auto n = ::pread(fd, bytes->data() + got, size - got, static_cast<off_t>(got));
        if (n <= 0) return nullptr;
        got += static_cast<std::size_t>(n);
    }
    return bytes;
}

std::string etag_of(const Version& version) {
    char text[64];
    std::snprintf(text, sizeof text, "\"%llx-%llx\"", static_cast<unsigned long long>(version.size),
                  static_cast<unsigned long long>(version.modified_ns));
    return text;
}

}  // namespace

std::optional<ServedFile> open_served_file(const fs::path& root, const fs::path& relative) {
    const Descriptor file(open_beneath(root, relative));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    const Version version{
        status.st_dev, status.st_ino, status.st_size,
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
    const std::string key = (root / relative).string();
    // Read under the lock, so that a crowd asking for a new package at once reads it once.
    const std::lock_guard lock(cache_mutex);
    if (const auto found = cache.find(key);
        found != cache.end() && found->second.version == version) {
        return found->second.file;
    }
    auto bytes = read_all(file.get(), static_cast<std::size_t>(status.st_size));
    if (!bytes) return std::nullopt;
    const std::string_view view(*bytes);
    ServedFile served{SharedBytes{std::move(bytes), view}, etag_of(version),
                      static_cast<std::int64_t>(status.st_mtim.tv_sec)};
    if (const auto found = cache.find(key); found != cache.end()) {
        cached_bytes -= found->second.file.body.bytes.size();
        cache.erase(found);
    }
    if (cached_bytes + view.size() > kCacheBudgetBytes) {
        cache.clear();
        cached_bytes = 0;
    }
    if (view.size() <= kCacheBudgetBytes) {
        cache.emplace(key, Cached{version, served});
        cached_bytes += view.size();
    }
    return served;
}

}  // namespace meridel::platform
