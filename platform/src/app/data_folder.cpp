/*
 * Builds the platform's data folder on disk and hands back its contents. Preparation makes the
 * folders first, then the TLS pair, the envelope key and the signing key, and last the migrated
 * database; the first failure ends it, and files already finished stay for the next run. Opening
 * runs that same preparation, then reads the secrets back from disk and opens the database for the
 * caller. Keys and certificates are all written through one helper that swaps a finished file into
 * place.
 */
#include "app/data_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "crypto/rsa_key.hpp"
#include "crypto/tls_certificate.hpp"
#include "db/migrations.hpp"
#include "envelope/key_ring.hpp"

namespace meridel::platform {
namespace fs = std::filesystem;
namespace {

// Success is judged by the error code, since create_directories also returns false for a folder
// that already exists. The permissions are replaced, not added to, so an existing folder with
// wider access is narrowed to 0700.
Result<Done> owner_only_folder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return fail("data_folder", "cannot create " + folder.string() + ": " + error.message());
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error)
        return fail("data_folder", "cannot restrict " + folder.string() + ": " + error.message());
    return Done{};
}

/// The one writer of the folder's files: owner-only from the first byte, and in one step, so a
/// partly written key never appears under its name.
Result<Done> write_owner_only(const fs::path& path, const std::string& content) {
    // The temporary file sits beside its target, which keeps the rename within one directory.
    const fs::path temporary = path.string() + ".new";
    // The mode given to open counts only when the file is created; fchmod also narrows a ".new"
    // file left by an interrupted run. O_TRUNC drops that file's old content, and O_NOFOLLOW makes
    // the open fail if the name is a symbolic link.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return fail("data_folder", "cannot write " + path.string());
    ::fchmod(fd, 0600);
    std::size_t written = 0;
    // write may take fewer bytes than offered, so the loop goes on from the count already written.
    while (written < content.size()) {
        const auto n = ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // fsync runs only once all bytes are written, and before the rename, so the final name is not
    // given to content still waiting to reach the disk.
    const bool complete = written == content.size() && ::fsync(fd) == 0;
    ::close(fd);
    // rename replaces an existing target in one step. If anything failed, the temporary file is
    // removed and the earlier target stays as it was.
    if (!complete || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return fail("data_folder", "cannot write " + path.string());
    }
    return Done{};
}

Result<RsaKey> load_key(const fs::path& file) {
    auto pem = read_file(file);
    if (!pem) return pem.failure();
    auto key = RsaKey::from_private_pem(*pem);
    if (!key) return fail("data_folder", file.string() + " holds no RSA key");
    return key;
}

// Opens the named database, or the folder's SQLite file when none is named, and returns it only
// after migration succeeds.
Result<std::unique_ptr<Database>> open_database(const DataFolder& folder,
                                                const std::optional<DatabaseLocation>& database) {
    auto db = Database::open(database.value_or(DatabaseLocation{folder.database().string(), {}}));
    if (!db) return db.failure();
    // Only the folder's own file has its mode set; a database named by the caller is left alone.
    if (!database) ::chmod(folder.database().c_str(), 0600);
    if (auto migrated = migrate(**db); !migrated) return migrated.failure();
    return db;
}

// The certificate and key belong together, so if either is missing both are made anew and the
// remaining one is overwritten.
Result<Done> ensure_tls(const DataFolder& folder) {
    if (fs::exists(folder.tls_certificate()) && fs::exists(folder.tls_key())) return Done{};
    auto certificate = generate_tls_certificate();
    if (!certificate) return certificate.failure();
    if (auto key = write_owner_only(folder.tls_key(), certificate->private_key_pem); !key) {
        return key.failure();
    }
    return write_owner_only(folder.tls_certificate(), certificate->certificate_pem);
}

// A key is generated only when the file is absent. One that exists but cannot be parsed is
// reported as a failure, never replaced.
Result<Done> ensure_envelope_key(const DataFolder& folder) {
    if (!fs::exists(folder.envelope_key())) {
        auto key = RsaKey::generate(2048);
        if (!key) return key.failure();
        if (auto written = write_owner_only(folder.envelope_key(), key->private_pem()); !written) {
            return written.failure();
        }
    }
    // The public half is derived again each time, so it can never disagree with the private one.
    auto key = load_key(folder.envelope_key());
    if (!key) return key.failure();
    return write_owner_only(folder.envelope_jwk(),
                            key->public_jwk(std::string(kEnvelopeKeyId)).dump(2) + "\n");
}

// Checks only that the file exists; its content is first parsed by load_key in open_data_folder.
Result<Done> ensure_signing_key(const DataFolder& folder) {
    if (fs::exists(folder.oidc_signing_key())) return Done{};
    auto key = RsaKey::generate(2048);
    if (!key) return key.failure();
    return write_owner_only(folder.oidc_signing_key(), key->private_pem());
}

}  // namespace

// An empty variable counts as unset. With neither XDG_DATA_HOME nor HOME, the path starts at the
// current directory.
fs::path default_data_folder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return fs::path(xdg) / "meridel-platform";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "meridel-platform";
}

Result<std::string> read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return fail("read_failed", "cannot read " + path.string());
    std::ostringstream text;
    // Streaming an empty file sets the failbit on text, yet str() still returns an empty string,
    // so an empty file is a success here.
    text << file.rdbuf();
    return text.str();
}

Result<DataFolder> prepare_data_folder(const fs::path& root,
                                       const std::optional<DatabaseLocation>& database) {
    // Made absolute so that a later change of working directory cannot redirect the folder's
    // paths.
    const DataFolder folder{fs::absolute(root)};
    for (const auto& sub : {folder.root, folder.root / "tls", folder.root / "keys"}) {
        if (auto made = owner_only_folder(sub); !made) return made.failure();
    }
    for (const auto& step : {ensure_tls, ensure_envelope_key, ensure_signing_key}) {
        if (auto done = step(folder); !done) return done.failure();
    }
    // This handle closes at once; the call is here to create and migrate the database.
    if (auto db = open_database(folder, database); !db) return db.failure();
    return folder;
}

Result<OpenedDataFolder> open_data_folder(const fs::path& root,
                                          const std::optional<DatabaseLocation>& database) {
    auto folder = prepare_data_folder(root, database);
    if (!folder) return folder.failure();
    auto certificate = read_file(folder->tls_certificate());
    if (!certificate) return certificate.failure();
    auto tls_key = read_file(folder->tls_key());
    if (!tls_key) return tls_key.failure();
    auto envelope_key = load_key(folder->envelope_key());
    if (!envelope_key) return envelope_key.failure();
    auto signing_key = load_key(folder->oidc_signing_key());
    if (!signing_key) return signing_key.failure();
    // Migration runs a second time here, so it has to accept a database that is already up to
    // date.
    auto db = open_database(*folder, database);
    if (!db) return db.failure();
    // Secrets is filled by position: swapping the two PEM strings or the two RSA keys would still
    // compile.
    return OpenedDataFolder{
        *folder,
        Secrets{std::move(certificate).value(), std::move(tls_key).value(),
                std::move(envelope_key).value(), std::move(signing_key).value()},
        std::move(db).value()};
}

}  // namespace meridel::platform
