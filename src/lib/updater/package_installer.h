#pragma once

#include <gio/gio.h>

#include <functional>
#include <string>

#include "util/result.h"

namespace meridel::desktop {

// Installs a verified package file on the system.
class PackageInstaller {
  public:
    virtual ~PackageInstaller() = default;
    // `done` is called once, on the main loop, when the system has installed the package or
    // refused to.
    virtual void install(const std::string& package_path, std::function<void(Status)> done) = 0;
};

// Hands the package to PackageKit, the desktop's package installer service: it asks the person at
// the desktop for authorisation through the session's polkit agent, then installs the package with
// the distribution's tools, dependencies included. Nothing runs as root in this process and no
// command line is built.
class PackageKitInstaller final : public PackageInstaller {
  public:
    // The system bus in the shipped program; tests put a stand-in on a bus of their own.
    explicit PackageKitInstaller(GBusType bus = G_BUS_TYPE_SYSTEM) : bus_(bus) {}
    void install(const std::string& package_path, std::function<void(Status)> done) override;

  private:
    GBusType bus_;
};

}  // namespace meridel::desktop
