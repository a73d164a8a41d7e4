#pragma once

#include <cstdint>
#include <string>

#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::identity {

inline constexpr std::int64_t kSignupCodeLifetimeSeconds = 10 * 60;
inline constexpr std::int64_t kSignupCodeMaxFailures = 5;
/// Codes one applicant may be sent for one organisation while a code of theirs is live.
inline constexpr std::int64_t kSignupCodeMaxSends = 5;

/// An organisation's application as sent (fields present, typed and within their lengths).
struct SignupApplication {
    std::string organisation_name;
    std::string organisation_domain;
    std::string admin_email;
    std::string admin_name;
    std::string password;
    std::string country;
    std::string alt_email;
    bool mailbox_live = false;
};

/// Checks an organisation's application, keeps it (password hashed) and mails a six-digit code.
Reply request_signup_code(const Services& services, const SignupApplication& application);

/// Checks the code; on success creates the tenant and its root administrator and signs them in.
/// Wrong codes are also counted per client address `from`.
Reply verify_signup_code(const Services& services, const std::string& otp_id,
                         const std::string& code, const std::string& from);

/// Whether an organisation name / domain is still free, as the sign-up form asks while typing.
Reply name_availability(const Services& services, const std::string& name);
Reply domain_availability(const Services& services, const std::string& domain);

}  // namespace meridel::platform::identity
