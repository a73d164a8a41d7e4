#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace meridel::desktop {

// A log file that is appended to and never grows past its limit: before a line would take it
// over, the file is rotated (renamed "{name}_{timestamp}.log", then removed, since only the
// current file is kept) and a fresh one begun. A line longer than the limit still goes into a
// file of its own. Every failure is silent: a record that cannot be written is dropped.
class LogFile {
  public:
    LogFile(std::string folder, std::string name, std::size_t max_bytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Appends `line` (with its line end) to the file.
    void append(std::string_view line, std::chrono::system_clock::time_point now);

    // "{folder}/{name}.log".
    const std::string& path() const { return path_; }

  private:
    void open();
    void rotate(std::chrono::system_clock::time_point now);

    std::string folder_;
    std::string name_;
    std::string path_;
    std::size_t max_bytes_;
    int fd_ = -1;
};

}  // namespace meridel::desktop
