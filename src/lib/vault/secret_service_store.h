#pragma once

#include "vault/secret_store.h"

namespace meridel::desktop {

// The desktop's Secret Service (freedesktop API over the D-Bus session bus) through libsecret.
// Items carry the attributes "service" and "account"; storing again replaces the secret.
class SecretServiceStore final : public SecretStore {
  public:
    Result<std::unique_ptr<SecretEntry>> open_entry(std::string_view service,
                                                    std::string_view account) override;
};

}  // namespace meridel::desktop
