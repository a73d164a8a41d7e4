#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/result.hpp"
#include "crypto/rsa_key.hpp"
#include "db/database.hpp"

namespace meridel::platform {

/// The files of a data folder (see platform/README.md). Only data_folder.cpp opens them; the rest
/// of the platform is handed their contents.
struct DataFolder {
    std::filesystem::path root;

    [[nodiscard]] std::filesystem::path tls_certificate() const {
        return root / "tls" / "cert.pem";
    }
    [[nodiscard]] std::filesystem::path tls_key() const { return root / "tls" / "key.pem"; }
    [[nodiscard]] std::filesystem::path envelope_key() const {
        return root / "keys" / "envelope-private.pem";
    }
    [[nodiscard]] std::filesystem::path envelope_jwk() const {
        return root / "keys" / "envelope.jwk.json";
    }
    [[nodiscard]] std::filesystem::path oidc_signing_key() const {
        return root / "keys" / "oidc-signing.pem";
    }
    [[nodiscard]] std::filesystem::path database() const { return root / "platform.sqlite3"; }
};

/// Every secret of the folder, read once.
struct Secrets {
    std::string tls_certificate_pem;
    std::string tls_key_pem;
    RsaKey envelope_key;
    RsaKey signing_key;
};

/// A prepared folder, its secrets and its open, migrated database.
struct OpenedDataFolder {
    DataFolder folder;
    Secrets secrets;
    std::unique_ptr<Database> database;
};

/// $XDG_DATA_HOME/meridel-platform, else ~/.local/share/meridel-platform.
std::filesystem::path default_data_folder();

/// Creates whatever of the folder is missing (owner-only folders and files, a new certificate,
/// envelope key pair and signing key, the migrated database) and keeps everything that exists.
/// The database is the folder's SQLite file unless `database` names another.
Result<DataFolder> prepare_data_folder(const std::filesystem::path& root,
                                       const std::optional<DatabaseLocation>& database = {});

/// Prepares the folder, then reads its secrets and opens its database, each once.
Result<OpenedDataFolder> open_data_folder(const std::filesystem::path& root,
                                          const std::optional<DatabaseLocation>& database = {});

/// Reads a whole file.
Result<std::string> read_file(const std::filesystem::path& path);

}  // namespace meridel::platform
