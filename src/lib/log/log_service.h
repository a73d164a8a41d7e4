#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "log/log.h"
#include "log/log_file.h"

namespace meridel::desktop {

inline constexpr std::size_t kLogFileMaxBytes = 40'000;

// Where and what the logging service writes.
struct LogSettings {
    std::string folder;  // the application's log folder
    std::string name;    // the product name: the file is "{name}.log"
    std::size_t max_bytes = kLogFileMaxBytes;
    LogLevel level = LogLevel::info;  // records above it (debug, trace) are dropped
    bool to_stdout = true;
};

// The logging service: while it lives, every record of the process goes, as one line stamped in
// UTC, to standard output and to the rotating log file. Writing never fails the caller.
class LogService {
  public:
    explicit LogService(const LogSettings& settings);
    ~LogService();
    LogService(const LogService&) = delete;
    LogService& operator=(const LogService&) = delete;

    const std::string& file_path() const { return file_.path(); }

  private:
    void write(LogLevel level, std::string_view target, std::string_view message);

    LogSettings settings_;
    LogFile file_;
};

// "{user data folder}/{identifier}/logs": the application's log folder.
std::string application_log_folder(const std::string& identifier);

}  // namespace meridel::desktop
