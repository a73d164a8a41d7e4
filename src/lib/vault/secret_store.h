#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace meridel::desktop {

// One secret-store item, identified by (service, account). Failures carry the store's own
// description; a locked store that stays locked is a failure, never an absent item.
class SecretEntry {
  public:
    virtual ~SecretEntry() = default;
    virtual Status set_secret(std::string_view secret) = 0;
    // The secret, or an empty optional when there is no such item.
    virtual Result<std::optional<std::string>> get_secret() = 0;
    // Removes the item; an absent item is no failure.
    virtual Status delete_entry() = 0;
};

class SecretStore {
  public:
    virtual ~SecretStore() = default;
    virtual Result<std::unique_ptr<SecretEntry>> open_entry(std::string_view service,
                                                            std::string_view account) = 0;
};

}  // namespace meridel::desktop
