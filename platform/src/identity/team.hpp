#pragma once

#include <string>

#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::identity {

/// A person to give a role for one product of the organisation, as sent (fields present, typed
/// and within their lengths).
struct TeamMember {
    std::string admin_party_id;
    std::string product_id;
    std::string subscription_code;
    std::string first_name;
    std::string last_name;
    std::string email;
    std::string password;
    std::string role;
};

/// By the organisation's root administrator (`session_party`) only, for a subscription of the
/// organisation to the member's product: creates the member's identity in the organisation, or
/// finds it (`existed`, password unchanged), and gives it the role for the product
/// (`role_assigned` when it did not hold that role yet). Each person with a role under the
/// subscription takes one of its seats. Refusals: "unknown_subscription" (no such code in this
/// organisation), "product_mismatch", "email_unavailable" (an address it cannot use, whatever the
/// reason: malformed, or an identity of another organisation), "seats_full", "password_policy".
Reply provision_team_member(const Services& services, const std::string& session_party,
                            const TeamMember& member);

}  // namespace meridel::platform::identity
