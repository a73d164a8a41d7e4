#include "app/run.h"

#include <cstdlib>

#include "app/application.h"
#include "app/context_thread.h"
#include "app/stop.h"
#ifdef MERIDEL_TEST_BUILD
#include "web/automation.h"
#endif

namespace meridel::desktop {

void run([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef MERIDEL_TEST_BUILD
    const bool automation = automation_requested(argc, argv);
#else
    // Release builds read no option: the configuration is built in.
    const bool automation = false;
#endif
    ConfigContext context =
        build_context_on_thread([] { return build_config_context(embedded_config_texts()); });
    auto application = Application::build(std::move(context), automation);
    if (!application.ok()) stop("Meridel desktop failed to launch: " + application.error());
    const int status = application.value()->run();
    application.value().reset();
    std::exit(status);
}

}  // namespace meridel::desktop
