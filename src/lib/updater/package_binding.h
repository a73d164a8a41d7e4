#pragma once

#include <span>
#include <string>

#include "updater/minisign.h"
#include "util/result.h"

namespace meridel::desktop {

// What the release server offered: the package's file name ("Meridel_0.2.0_amd64.deb") and the
// manifest's version.
struct OfferedPackage {
    std::string file_name;
    std::string version;
};

// A valid signature only says that the release key signed these bytes once; this checks that they
// are the package on offer, so that no other signed build (an older one with a known flaw) can be
// passed off under a newer version. The signature must already be verified: its trusted comment
// must name the offered file, and the package's own control version must be the offered one.
Status check_package_binding(const MinisignSignature& verified,
                             std::span<const unsigned char> package, const OfferedPackage& offered);

}  // namespace meridel::desktop
