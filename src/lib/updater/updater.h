#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "config/context.h"
#include "updater/package_installer.h"
#include "updater/release_client.h"
#include "updater/release_manifest.h"
#include "util/result.h"

namespace meridel::desktop {

struct UpdaterSettings {
    std::string endpoint;    // the template, placeholders unfilled
    std::string public_key;  // the minisign public key text (or the placeholder)
    std::string current_version;
    std::string target;       // "linux"
    std::string arch;         // "x86_64"
    std::string bundle_type;  // "deb"
    // Names the package file a signature must be for: "<product>_<version>_<package_arch>.deb".
    std::string product_name;  // "Meridel"
    std::string package_arch;  // "amd64"
    // Where each download gets a private folder of its own.
    std::string work_folder;
};

// A release newer than the running one, found by the last check.
struct AvailableUpdate {
    std::uint32_t id = 0;
    std::string current_version;
    ReleaseManifest release;
};

// Download progress as page script sees it: {"event": "Started", "data": {"contentLength"}},
// {"event": "Progress", "data": {"chunkLength"}}, then {"event": "Finished"}.
using DownloadProgress = std::function<void(const nlohmann::ordered_json& event)>;

// The updater service. It does nothing by itself: page script checks for a release, downloads its
// package (verified against its minisign signature, and bound by it to the offered file and
// version, before anything else may use it) and hands a verified package to the system's
// installer, after checking that the file still holds the bytes that were verified. Each check
// forgets what the one before found.
class Updater {
  public:
    Updater(UpdaterSettings settings, std::unique_ptr<ReleaseClient> client,
            std::unique_ptr<PackageInstaller> installer);
    ~Updater();
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;

    // Nothing when the release server offers nothing newer than the running version.
    void check(std::function<void(Result<std::optional<AvailableUpdate>>)> done);
    // Downloads and verifies the package of update `id`.
    void download(std::uint32_t id, DownloadProgress progress, std::function<void(Status)> done);
    // Installs the downloaded and verified package of update `id`.
    void install(std::uint32_t id, std::function<void(Status)> done);
    void download_and_install(std::uint32_t id, DownloadProgress progress,
                              std::function<void(Status)> done);

    struct Pending;

  private:
    UpdaterSettings settings_;
    std::unique_ptr<ReleaseClient> client_;
    std::unique_ptr<PackageInstaller> installer_;
    std::shared_ptr<Pending> pending_;
    std::uint32_t last_id_ = 0;
    // Lets an installer's late answer see that the updater is gone.
    std::shared_ptr<Updater*> self_;
};

// The updater this build registers: the deployment's endpoint and key for this build's platform,
// the certificate the host trusts for the portal host (if any) trusted for that host alone, and
// PackageKit as the installer.
Result<std::unique_ptr<Updater>> create_updater(const ConfigContext& context);

}  // namespace meridel::desktop
