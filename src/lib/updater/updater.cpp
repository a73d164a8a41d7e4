/*
 * Carries one update at a time from release check to installation. A check stores the offered
 * release under a new id; a download for that id fetches the package into a private folder,
 * verifies it and keeps a digest of its bytes; an installation compares the file with that digest
 * before handing its path to the installer. The shared state is the pending update, whose stage
 * decides which call is accepted next. Callbacks hold their own reference to it, so a new check
 * can replace it while a download or installation is still running.
 */
#include "updater/updater.h"

#include <fcntl.h>
#include <glib/gstdio.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "config/build_target.h"
#include "gobject/ptr.h"
#include "log/log.h"
#include "updater/endpoint.h"
#include "updater/minisign.h"
#include "updater/package_binding.h"

namespace meridel::desktop {

using Digest = std::array<unsigned char, crypto_generichash_BYTES>;

// The update of the last check and, once downloaded, its package file in a private folder that
// goes when the update is forgotten.
struct Updater::Pending {
    // A download moves the stage from found through downloading to verified, or back to found when
    // it fails. An installation moves it to installing, and back to verified when the installer
    // reports a failure.
    enum class Stage { found, downloading, verified, installing };

    std::uint32_t id = 0;
    ReleaseManifest release;
    std::string bundle_type;
    Stage stage = Stage::found;
    std::string folder;  // empty until a download starts
    Digest verified;     // of the package's bytes, once verified

    std::string package_path() const { return folder + "/update." + bundle_type; }

    ~Pending() { remove_package(); }

    // The file goes first because `g_rmdir` removes only an empty folder. Clearing `folder` turns
    // a later call, such as the one from the destructor, into a no-op.
    void remove_package() {
        if (folder.empty()) return;
        g_remove(package_path().c_str());
        g_rmdir(folder.c_str());
        folder.clear();
    }
};

namespace {

using Pending = Updater::Pending;

constexpr const char* kNoUpdate = "update endpoint returned 204 No Content";

// Used for packages turned down here, before the installer is called; a failure from the installer
// itself is passed on without this prefix.
Failure refused(const std::string& reason) {
    return Failure{"the update package was refused and nothing was installed: " + reason};
}

// The whole content of the file, read through one descriptor that follows no link.
Result<std::vector<unsigned char>> read_package(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return Failure{"the downloaded package cannot be read"};
    std::vector<unsigned char> bytes;
    unsigned char buffer[64 * 1024];
    ssize_t read_bytes = 0;
    // `read` gives 0 at the end of the file and a negative number on an error. Both end the loop,
    // so the sign is tested once the descriptor is closed.
    while ((read_bytes = read(fd, buffer, sizeof buffer)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + read_bytes);
    }
    close(fd);
    if (read_bytes < 0) return Failure{"the downloaded package cannot be read"};
    return bytes;
}

// An unkeyed BLAKE2b hash, which is why the key is null with length 0. `install` compares it with
// a fresh one to notice changed bytes.
Digest digest_of(const std::vector<unsigned char>& bytes) {
    Digest digest{};
    crypto_generichash(digest.data(), digest.size(), bytes.data(), bytes.size(), nullptr, 0);
    return digest;
}

// The digest of the package's bytes once they have passed the signature and are the offered
// package.
Result<Digest> verify_package(const std::string& path, const MinisignPublicKey& key,
                              const MinisignSignature& signature, const OfferedPackage& offered) {
    // The file is read once, so the signature, the binding and the digest all refer to the same
    // bytes. Reading it again between the steps would let them disagree.
    const auto bytes = read_package(path);
    if (!bytes.ok()) return Failure{bytes.error()};
    if (Status verified = verify_minisign(key, signature, bytes.value()); !verified.ok()) {
        return Failure{verified.error()};
    }
    if (Status bound = check_package_binding(signature, bytes.value(), offered); !bound.ok()) {
        return Failure{bound.error()};
    }
    return digest_of(bytes.value());
}

}  // namespace

// `self_` holds this object's address and its last lasting reference goes with the updater, so a
// weak pointer to it tells a late callback whether the updater still exists.
Updater::Updater(UpdaterSettings settings, std::unique_ptr<ReleaseClient> client,
                 std::unique_ptr<PackageInstaller> installer)
    : settings_(std::move(settings)),
      client_(std::move(client)),
      installer_(std::move(installer)),
      self_(std::make_shared<Updater*>(this)) {}

Updater::~Updater() = default;

void Updater::check(std::function<void(Result<std::optional<AvailableUpdate>>)> done) {
    // The earlier update is dropped before anything can fail, so even an unsuccessful check leaves
    // its id unusable. Its folder goes too, unless a running download or installation still holds
    // it.
    pending_.reset();
    const std::string url =
        fill_endpoint(settings_.endpoint, {.current_version = settings_.current_version,
                                           .target = settings_.target,
                                           .arch = settings_.arch,
                                           .bundle_type = settings_.bundle_type});
    if (!is_https_url(url)) {
        done(Failure{"the update endpoint is no https URL: " + url});
        return;
    }
    client_->get(url, [this, done = std::move(done)](Result<HttpAnswer> answer) {
        if (!answer.ok()) {
            // The detail goes to the log, while the caller gets the fixed text.
            log_debug("update check failed: " + answer.error());
            done(Failure{std::string(kNoValidReleaseJson)});
            return;
        }
        const auto& [status, body, refused_redirect] = answer.value();
        // Tested before the status, so that a refused redirect is reported with its address and
        // not as an unsuccessful status code.
        if (!refused_redirect.empty()) {
            done(Failure{"the update check was redirected to an address that is not https: " +
                         refused_redirect});
            return;
        }
        // 204 lies within the 200 to 299 range accepted below, so it has to be handled first;
        // otherwise the answer would go on to the manifest parser.
        if (status == 204) {
            log_debug(kNoUpdate);
            done(std::optional<AvailableUpdate>());
            return;
        }
        if (status < 200 || status > 299) {
            done(Failure{"update endpoint did not respond with a successful status code"});
            return;
        }
        auto release = parse_release_manifest(body, {.target = settings_.target,
                                                     .arch = settings_.arch,
                                                     .bundle_type = settings_.bundle_type});
        if (!release.ok()) {
            done(Failure{release.error()});
            return;
        }
        // The running version is this build's own and always valid.
        const auto running = semver::parse(settings_.current_version);
        // Equal precedence counts as nothing newer. With 1.4.0 running, an offer of 1.4.0 or 1.3.9
        // gives an empty answer and 1.4.1 gives an update.
        if (!running.version ||
            semver::precedence(release.value().parsed_version, *running.version) <= 0) {
            done(std::optional<AvailableUpdate>());
            return;
        }
        auto pending = std::make_shared<Pending>();
        // Ids start at 1 and grow with each update found, so an id from an earlier check does not
        // match the current update and is refused.
        pending->id = ++last_id_;
        pending->release = std::move(release).value();
        pending->bundle_type = settings_.bundle_type;
        pending_ = pending;
        done(std::optional<AvailableUpdate>(
            AvailableUpdate{.id = pending->id,
                            .current_version = settings_.current_version,
                            .release = pending->release}));
    });
}

// Refusals call `done` before this method returns. Those that come before the folder is made leave
// the stage as it was, so the same id can be tried again.
void Updater::download(std::uint32_t id, DownloadProgress progress,
                       std::function<void(Status)> done) {
    // This copy is captured by the callback below and keeps the update and its folder alive even
    // if a new check resets `pending_`.
    const std::shared_ptr<Pending> pending = pending_;
    if (!pending || pending->id != id) {
        done(Failure{"there is no update " + std::to_string(id) + ": check for updates first"});
        return;
    }
    // Asking again for a verified package succeeds at once, without progress events or a second
    // transfer.
    if (pending->stage == Pending::Stage::verified) {
        done(Done{});
        return;
    }
    if (pending->stage != Pending::Stage::found) {
        done(Failure{"update " + std::to_string(id) + " is already being downloaded or installed"});
        return;
    }
    // Both are read before anything is downloaded: a package that cannot pass is not fetched.
    auto key = parse_minisign_public_key(settings_.public_key);
    if (!key.ok()) {
        done(refused(key.error()));
        return;
    }
    auto signature = parse_minisign_signature(pending->release.signature);
    if (!signature.ok()) {
        done(refused(signature.error()));
        return;
    }
    GCharPtr folder(
        g_build_filename(settings_.work_folder.c_str(), "meridel-update-XXXXXX", nullptr));
    // The call replaces the XXXXXX in place, so `folder` holds the real name afterwards. Mode 0700
    // gives access to the owning user alone.
    if (g_mkdtemp_full(folder.get(), 0700) == nullptr) {
        done(refused("no private folder for the download could be made"));
        return;
    }
    pending->folder = folder.get();
    pending->stage = Pending::Stage::downloading;

    DownloadObserver observer{
        .started =
            [progress](std::optional<std::uint64_t> length) {
                nlohmann::ordered_json data;
                // An unknown length is sent as null, so `contentLength` is present either way.
                data["contentLength"] = length ? nlohmann::ordered_json(*length) : nullptr;
                progress({{"event", "Started"}, {"data", data}});
            },
        .chunk =
            [progress](std::size_t length) {
                progress({{"event", "Progress"}, {"data", {{"chunkLength", length}}}});
            },
    };
    // The name is built from `package_arch`, not `arch`: product Meridel, version 1.4.0, amd64 and
    // deb give "Meridel_1.4.0_amd64.deb".
    const OfferedPackage offered{.file_name = settings_.product_name + "_" +
                                              pending->release.version + "_" +
                                              settings_.package_arch + "." + settings_.bundle_type,
                                 .version = pending->release.version};
    client_->download(
        pending->release.url, pending->package_path(), std::move(observer),
        [pending, progress, key = key.value(), signature = signature.value(), offered,
         done = std::move(done)](Status downloaded) {
            // Stays empty when the transfer failed. The condition below tests `downloaded` first,
            // so `verified` is dereferenced only when it was filled.
            std::optional<Result<Digest>> verified;
            if (downloaded.ok()) {
                // Marks the end of the transfer, not of the verification: `done` may still report
                // a refusal after it.
                progress({{"event", "Finished"}});
                verified = verify_package(pending->package_path(), key, signature, offered);
            }
            if (!downloaded.ok() || !verified->ok()) {
                // With the package removed and the stage back at found, the same id can be
                // downloaded again into a new folder.
                pending->remove_package();
                pending->stage = Pending::Stage::found;
                done(refused(downloaded.ok() ? verified->error() : downloaded.error()));
                return;
            }
            // The digest is stored before the stage changes, since `install` compares against it
            // as soon as the stage is verified.
            pending->verified = verified->value();
            pending->stage = Pending::Stage::verified;
            done(Done{});
        });
}

void Updater::install(std::uint32_t id, std::function<void(Status)> done) {
    const std::shared_ptr<Pending> pending = pending_;
    if (!pending || pending->id != id || pending->stage != Pending::Stage::verified) {
        done(Failure{"update " + std::to_string(id) +
                     " has not been downloaded and verified: nothing was installed"});
        return;
    }
    // Another program of this user may have written to the file since it was verified.
    const auto bytes = read_package(pending->package_path());
    // A file that cannot be read or has changed is thrown away, and the update has to be
    // downloaded again before it can be installed.
    if (!bytes.ok() || digest_of(bytes.value()) != pending->verified) {
        pending->remove_package();
        pending->stage = Pending::Stage::found;
        done(refused(bytes.ok() ? "the downloaded package changed after it was verified"
                                : bytes.error()));
        return;
    }
    // While this stage lasts, a second `install` or `download` for the id is refused.
    pending->stage = Pending::Stage::installing;
    // The callback captures `pending`, so the package file is not removed by the destructor while
    // the installer works on it.
    installer_->install(pending->package_path(), [self = std::weak_ptr<Updater*>(self_), pending,
                                                  done = std::move(done)](Status installed) {
        const auto updater = self.lock();
        // A check made during the installation may have stored another update, which must not be
        // dropped here.
        if (updater && installed.ok() && (*updater)->pending_ == pending) {
            (*updater)->pending_.reset();
        } else if (!installed.ok()) {
            // The file is kept after a failed installation, so `install` can be called again
            // without a download; it compares the digest anew.
            pending->stage = Pending::Stage::verified;
        }
        done(std::move(installed));
    });
}

void Updater::download_and_install(std::uint32_t id, DownloadProgress progress,
                                   std::function<void(Status)> done) {
    // `install` looks the id up again, so if a new check replaced the update during the download,
    // nothing is installed and `done` gets that failure.
    download(id, std::move(progress), [this, id, done = std::move(done)](Status downloaded) {
        if (!downloaded.ok()) {
            done(std::move(downloaded));
            return;
        }
        install(id, std::move(done));
    });
}

Result<std::unique_ptr<Updater>> create_updater(const ConfigContext& context) {
    auto target = update_target(kTargetOs);
    if (!target.ok()) return Failure{target.error()};
    UpdaterSettings settings{.endpoint = context.deployment.update_endpoint,
                             .public_key = context.deployment.update_public_key,
                             .current_version = context.identity.version,
                             .target = std::move(target).value(),
                             .arch = kTargetArch,
                             .bundle_type = "deb",
                             .product_name = context.identity.product_name,
                             .package_arch = kTargetDebianArch,
                             .work_folder = g_get_tmp_dir()};
    std::optional<PinnedCertificate> pin;
    // The certificate is tied to the host of the portal origin. An origin without a host fails the
    // creation, as there would be nothing to tie it to.
    if (!context.trusted_certificate_pem.empty()) {
        const GUriPtr origin(
            g_uri_parse(context.deployment.portal_origin.c_str(), G_URI_FLAGS_NONE, nullptr));
        if (!origin || g_uri_get_host(origin.get()) == nullptr) {
            return Failure{"portal origin is no URL: " + context.deployment.portal_origin};
        }
        pin = PinnedCertificate{.host = g_uri_get_host(origin.get()),
                                .pem = context.trusted_certificate_pem};
    }
    auto client = ReleaseClient::create(
        context.identity.main_binary_name + "/" + context.identity.version, pin);
    if (!client.ok()) return Failure{client.error()};
    return std::make_unique<Updater>(std::move(settings), std::move(client).value(),
                                     std::make_unique<PackageKitInstaller>());
}

}  // namespace meridel::desktop
