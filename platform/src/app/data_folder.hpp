#pragma once

#include <filesystem>

#include "core/result.hpp"

namespace meridel::platform {

/// The files of a data folder (see platform/README.md).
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

/// $XDG_DATA_HOME/meridel-platform, else ~/.local/share/meridel-platform.
std::filesystem::path default_data_folder();

/// Creates whatever of the folder is missing (owner-only folders and files, a new certificate and
/// envelope key pair, the migrated database) and keeps everything that exists.
Result<DataFolder> prepare_data_folder(const std::filesystem::path& root);

/// Reads a whole file.
Result<std::string> read_file(const std::filesystem::path& path);

}  // namespace meridel::platform
