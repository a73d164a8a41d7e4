/*
 * Builds the refusal run_operation answers when no table entry matches, quoting the full name.
 */
#include "operations/operation.h"

namespace meridel::desktop {

Failure not_offered(std::string_view operation) {
    return Failure{"operation `" + std::string(operation) +
                   "` is not offered by this build of Meridel"};
}

}  // namespace meridel::desktop
