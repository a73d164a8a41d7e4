#pragma once

#include <string>

#include "db/backend.hpp"

namespace meridel::platform {

/// An SQLite file in WAL mode: readers never wait for the writer, and writers take turns, each
/// transaction taking the write lock when it begins (BEGIN IMMEDIATE).
class SqliteBackend : public Backend {
  public:
    explicit SqliteBackend(std::string path) : path_(std::move(path)) {}
    [[nodiscard]] std::unique_ptr<ConnectionBackend> connect() override;

  private:
    std::string path_;
};

}  // namespace meridel::platform
