/*
 * Chains the start-up steps, stopping the process at the first failure, and turns the loop's
 * status into the exit status.
 */
#include "app/run.h"

#include <cstdlib>

#include "app/context_thread.h"
#include "app/stop.h"

namespace meridel::desktop {
namespace {

[[noreturn]] void run_host(const AutomationHook& automation) {
    ConfigContext context =
        build_context_on_thread([] { return build_config_context(embedded_config_texts()); });
    auto application = Application::build(std::move(context), automation);
    if (!application.ok()) stop("Meridel desktop failed to launch: " + application.error());
    const int status = application.value()->run();
    // std::exit does not destroy local objects, so the application is torn down explicitly first.
    application.value().reset();
    std::exit(status);
}

}  // namespace

void run(int, char**) { run_host({}); }

void run_with_automation(const AutomationHook& automation) { run_host(automation); }

}  // namespace meridel::desktop
