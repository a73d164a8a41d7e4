/*
 * Passes each record to the installed sink, or to GLib's log while there is none. One mutex covers
 * both replacing and calling the sink, so set_log_sink waits for a record in progress.
 */
#include "log/log.h"

#include <glib.h>

#include <mutex>
#include <string>

#include "log/log_sink.h"

namespace meridel::desktop {
namespace {

// Records may come from worker threads; the lock also keeps lines of two records apart.
std::mutex& sink_lock() {
    static std::mutex lock;
    return lock;
}

LogSink& current_sink() {
    static LogSink sink;
    return sink;
}

GLogLevelFlags glib_level(LogLevel level) {
    switch (level) {
        // GLib's error level aborts the process; a record must never do that.
        case LogLevel::error:
            return G_LOG_LEVEL_CRITICAL;
        case LogLevel::warn:
            return G_LOG_LEVEL_WARNING;
        case LogLevel::info:
            return G_LOG_LEVEL_INFO;
        // GLib has no trace level, so trace records share debug.
        default:
            return G_LOG_LEVEL_DEBUG;
    }
}

}  // namespace

void set_log_sink(LogSink sink) {
    const std::lock_guard guard(sink_lock());
    current_sink() = std::move(sink);
}

void log_record(LogLevel level, std::string_view target, std::string_view message) {
    {
        const std::lock_guard guard(sink_lock());
        if (current_sink()) {
            // Called with the lock held, and the mutex is not recursive: a sink must not log
            // through these functions or replace itself.
            current_sink()(level, target, message);
            return;
        }
    }
    // g_log needs terminated strings, which a string_view does not promise. The "%s" keeps percent
    // signs in a message from being read as a format.
    const std::string domain(target);
    const std::string text(message);
    g_log(domain.c_str(), glib_level(level), "%s", text.c_str());
}

void log_error(std::string_view message) { log_record(LogLevel::error, kLogTarget, message); }

void log_warning(std::string_view message) { log_record(LogLevel::warn, kLogTarget, message); }

void log_info(std::string_view message) { log_record(LogLevel::info, kLogTarget, message); }

void log_debug(std::string_view message) { log_record(LogLevel::debug, kLogTarget, message); }

}  // namespace meridel::desktop
