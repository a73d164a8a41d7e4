// The program of the end-to-end tests: the shipped start, plus WebDriver automation when the
// driver asks for it with "--automation".
#include "app/run.h"
#include "web/automation.h"

int main(int argc, char** argv) {
    if (meridel::desktop::automation_requested(argc, argv)) {
        meridel::desktop::run_with_automation(meridel::desktop::allow_automation);
    }
    meridel::desktop::run(argc, argv);
}
