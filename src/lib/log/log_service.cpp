#include "log/log_service.h"

#include <csignal>
#include <cstdio>

#include "gobject/ptr.h"
#include "log/log_line.h"
#include "log/log_sink.h"

namespace meridel::desktop {

LogService::LogService(const LogSettings& settings)
    : settings_(settings), file_(settings.folder, settings.name, settings.max_bytes) {
    // A closed standard output (a pipe whose reader has gone) must not end the host on its next
    // record: the write then fails quietly instead.
    if (settings_.to_stdout) std::signal(SIGPIPE, SIG_IGN);
    set_log_sink([this](LogLevel level, std::string_view target, std::string_view message) {
        write(level, target, message);
    });
}

LogService::~LogService() { set_log_sink({}); }

void LogService::write(LogLevel level, std::string_view target, std::string_view message) {
    if (static_cast<int>(level) > static_cast<int>(settings_.level)) return;
    const auto now = std::chrono::system_clock::now();
    std::string line = log_line(now, level, target, message);
    line += '\n';
    if (settings_.to_stdout) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }
    file_.append(line, now);
}

std::string application_log_folder(const std::string& identifier) {
    const GCharPtr folder(
        g_build_filename(g_get_user_data_dir(), identifier.c_str(), "logs", nullptr));
    return folder.get();
}

}  // namespace meridel::desktop
