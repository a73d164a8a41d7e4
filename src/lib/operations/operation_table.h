#pragma once

#include <set>
#include <string>

#include "operations/operation_scope.h"

namespace meridel::desktop {

// Runs a granted framework operation. One that this build does not carry out answers the
// not-offered refusal naming it; none answers "not found".
void run_operation(const OperationCall& call, OperationScope& scope, Respond respond);

// Every operation this build carries out, as "<service>:<operation>".
std::set<std::string> offered_operations();

}  // namespace meridel::desktop
