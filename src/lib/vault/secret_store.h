#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "util/result.h"

namespace meridel::desktop {

// A failure of the secret store, telling "no such item" apart from everything else.
struct StoreError {
    bool no_entry = false;
    std::string description;
};

template <typename T>
using StoreOutcome = std::variant<T, StoreError>;

// One secret-store item, identified by (service, account).
class SecretEntry {
  public:
    virtual ~SecretEntry() = default;
    virtual StoreOutcome<Done> set_secret(std::string_view secret) = 0;
    virtual StoreOutcome<std::string> get_secret() = 0;
    virtual StoreOutcome<Done> delete_entry() = 0;
};

class SecretStore {
  public:
    virtual ~SecretStore() = default;
    virtual Result<std::unique_ptr<SecretEntry>> open_entry(std::string_view service,
                                                            std::string_view account) = 0;
};

}  // namespace meridel::desktop
