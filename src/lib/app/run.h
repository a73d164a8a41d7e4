#pragma once

namespace meridel::desktop {

// The host's run operation: builds the configuration context and the application, runs the event
// loop and ends the process with its exit status. Never returns.
[[noreturn]] void run(int argc, char** argv);

}  // namespace meridel::desktop
