#include "log/log.h"

#include <glib.h>

#include <string>

namespace meridel::desktop {
namespace {

void write(GLogLevelFlags level, std::string_view message) {
    const std::string text(message);
    g_log(kLogTarget.data(), level, "%s", text.c_str());
}

}  // namespace

void log_debug(std::string_view message) { write(G_LOG_LEVEL_DEBUG, message); }

void log_warning(std::string_view message) { write(G_LOG_LEVEL_WARNING, message); }

}  // namespace meridel::desktop
