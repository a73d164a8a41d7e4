#pragma once

#include "app/application.h"

namespace meridel::desktop {

// The host's run operation: builds the configuration context and the application, runs the event
// loop and ends the process with its exit status. Never returns. Reads no option: the
// configuration is built in.
[[noreturn]] void run(int argc, char** argv);

// The same start for test hosts, whose web context accepts WebDriver automation.
[[noreturn]] void run_with_automation(const AutomationHook& automation);

}  // namespace meridel::desktop
