#pragma once

#include <string>

namespace meridel::platform::oidc {

/// The provider's own sign-in form for the pending request `request_id`; `email` refills the
/// address after a failed attempt and `error` is shown above the button when not empty.
std::string sign_in_page(const std::string& request_id, const std::string& email,
                         const std::string& error);

/// The second step of the sign-in for the pending request `request_id`: the current code of the
/// person's authenticator app; `error` is shown above the button when not empty.
std::string second_factor_page(const std::string& request_id, const std::string& error);

/// A page that moves on to `address` at once. Web views refuse HTTP redirects to schemes other
/// than HTTP(S), so the desktop host's page origin is reached this way.
std::string continue_page(const std::string& address);

/// A page that explains why the sign-in cannot go on (nothing to return to safely).
std::string refusal_page(const std::string& message);

}  // namespace meridel::platform::oidc
