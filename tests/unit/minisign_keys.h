#pragma once

#include <string>
#include <vector>

namespace meridel::desktop::testing_support {

// A minisign key pair made for one test by Debian's minisign, in a folder removed with it; it
// signs files the way a release server's tooling would.
class MinisignKeys {
  public:
    MinisignKeys();
    ~MinisignKeys();
    MinisignKeys(const MinisignKeys&) = delete;
    MinisignKeys& operator=(const MinisignKeys&) = delete;

    // The public key line ("RW…") and the whole public key file.
    std::string public_key_line() const;
    std::string public_key_file() const;

    // The signature file's text for `data`; `legacy` signs the data itself ("Ed"), otherwise
    // its BLAKE2b-512 digest ("ED").
    std::string sign(
        const std::string& data, bool legacy,
        const std::string& trusted_comment = "timestamp:1714566600\tfile:update.deb") const;

    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
};

// The whole content of a file (empty when it cannot be read).
std::string read_text(const std::string& path);
void write_text(const std::string& path, const std::string& text);

// Runs a program (no shell) and fails the current test if it does not end with status 0.
void run_program(const std::vector<std::string>& argv);

}  // namespace meridel::desktop::testing_support
