/*
 * Holds the provider's client list, fixed at construction, and answers which return addresses and
 * page origins belong to it.
 */
#include "oidc/clients.hpp"

#include <algorithm>

namespace meridel::platform::oidc {

// The origin is joined to the path as given, so it must not end in a slash.
ClientRegistry::ClientRegistry(const std::string& web_origin) : web_origin_(web_origin) {
    clients_.push_back(
        {"meridel-portal-web",
         {web_origin + "/auth/callback", std::string(kDesktopOrigin) + "/auth/callback"}});
}

// The pointer leads into `clients_` and is valid only while the registry lives.
const RegisteredClient* ClientRegistry::find(std::string_view id) const {
    const auto found = std::ranges::find(clients_, id, &RegisteredClient::id);
    return found == clients_.end() ? nullptr : &*found;
}

bool ClientRegistry::allows_redirect(const RegisteredClient& client, std::string_view uri) {
    return std::ranges::find(client.redirect_uris, uri) != client.redirect_uris.end();
}

bool ClientRegistry::is_allowed_origin(std::string_view origin) const {
    return origin == web_origin_ || origin == kDesktopOrigin;
}

}  // namespace meridel::platform::oidc
