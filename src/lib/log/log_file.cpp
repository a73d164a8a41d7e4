#include "log/log_file.h"

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <ctime>

namespace meridel::desktop {
namespace {

std::string rotation_stamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::array<char, 32> stamp{};
    const std::size_t length = std::strftime(stamp.data(), stamp.size(), "%Y-%m-%d_%H-%M-%S", &utc);
    return {stamp.data(), length};
}

void write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

LogFile::LogFile(std::string folder, std::string name, std::size_t max_bytes)
    : folder_(std::move(folder)),
      name_(std::move(name)),
      path_(folder_ + "/" + name_ + ".log"),
      max_bytes_(max_bytes) {
    g_mkdir_with_parents(folder_.c_str(), 0700);
    open();
}

LogFile::~LogFile() {
    if (fd_ >= 0) ::close(fd_);
}

void LogFile::open() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

void LogFile::append(std::string_view line, std::chrono::system_clock::time_point now) {
    // The size is read from the file itself, and a file another host rotated away (no name left)
    // is left for the current one: every host of this user writes the same log.
    struct stat status {};
    if (fd_ < 0 || ::fstat(fd_, &status) != 0 || status.st_nlink == 0) {
        open();
        if (fd_ < 0 || ::fstat(fd_, &status) != 0) return;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > 0 && size + line.size() > max_bytes_) {
        rotate(now);
        if (fd_ < 0) return;
    }
    write_all(fd_, line);
}

void LogFile::rotate(std::chrono::system_clock::time_point now) {
    const std::string rotated = folder_ + "/" + name_ + "_" + rotation_stamp(now) + ".log";
    if (g_rename(path_.c_str(), rotated.c_str()) == 0) {
        g_remove(rotated.c_str());
    } else if (fd_ >= 0) {
        // The file cannot be renamed: start it afresh in place rather than let it grow.
        if (::ftruncate(fd_, 0) != 0) return;
    }
    open();
}

}  // namespace meridel::desktop
