#pragma once

#include <string>

#include "handle/app_handle.h"
#include "util/result.h"

namespace meridel::desktop {

// Exit and restart of the host, for page script.
class ProcessControl {
  public:
    explicit ProcessControl(std::string program) : program_(std::move(program)) {}

    // Ends the event loop; the process then exits with `status`.
    static void exit(AppHandle& app, int status) { app.request_exit(status); }

    // Starts the program anew (no shell, no arguments: the host reads none) and ends this one with
    // status 0; nothing ends when the new one cannot be started.
    Status restart(AppHandle& app) const;

  private:
    std::string program_;
};

}  // namespace meridel::desktop
