#pragma once

#include <map>
#include <optional>
#include <string>

#include "vault/secret_store.h"

namespace meridel::desktop::testing_support {

// An in-memory secret store whose every step can be made to fail with a given description.
class FakeSecretStore final : public SecretStore {
  public:
    std::map<std::string, std::string> items;  // account -> secret
    std::optional<std::string> fail_open;
    std::optional<std::string> fail_set;
    std::optional<std::string> fail_get;
    std::optional<std::string> fail_delete;
    int opened = 0;

    Result<std::unique_ptr<SecretEntry>> open_entry(std::string_view service,
                                                    std::string_view account) override;
};

}  // namespace meridel::desktop::testing_support
