#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace meridel::platform::oidc {

/// A registered public client (no secret: it proves itself with PKCE).
struct RegisteredClient {
    std::string id;
    std::vector<std::string> redirect_uris;
};

/// The origin of the desktop host's pages.
inline constexpr std::string_view kDesktopOrigin = "meridel://localhost";

/// The clients this provider knows, for the platform's web origin (scheme, host and port).
class ClientRegistry {
  public:
    explicit ClientRegistry(const std::string& web_origin);

    /// The client with `id`, or null.
    [[nodiscard]] const RegisteredClient* find(std::string_view id) const;
    /// Redirect addresses are compared whole and exactly: no prefixes, no case folding.
    [[nodiscard]] static bool allows_redirect(const RegisteredClient& client, std::string_view uri);
    /// Page origins whose script may call the token and UserInfo endpoints.
    [[nodiscard]] bool is_allowed_origin(std::string_view origin) const;

  private:
    std::string web_origin_;
    std::vector<RegisteredClient> clients_;
};

}  // namespace meridel::platform::oidc
