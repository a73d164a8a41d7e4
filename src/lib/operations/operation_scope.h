#pragma once

#include <span>
#include <string_view>

#include "config/context.h"
#include "operations/operation.h"
#include "operations/operation_host.h"
#include "services/desktop_services.h"

namespace meridel::desktop {

// What a page-script operation reaches: the configuration, the application and its services.
struct OperationScope {
    const ConfigContext& context;
    OperationHost& host;
    DesktopServices& services;
};

// One operation of a service, named without the service ("title" of "window:title").
struct OperationEntry {
    std::string_view name;
    void (*run)(const OperationCall& call, OperationScope& scope, Respond respond);
};

using OperationEntries = std::span<const OperationEntry>;

}  // namespace meridel::desktop
