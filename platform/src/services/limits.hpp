#pragma once

#include <cstddef>

namespace meridel::platform::limits {

// Longest values the services take, in bytes: one list, so the portal's forms, the console and
// the provider's sign-in form are refused at the same lengths.
inline constexpr std::size_t kEmail = 320;
inline constexpr std::size_t kPassword = 1024;
inline constexpr std::size_t kOrganisationName = 200;
inline constexpr std::size_t kDomain = 253;
inline constexpr std::size_t kAdminEmail = 254;
inline constexpr std::size_t kPersonName = 200;
inline constexpr std::size_t kNewPassword = 256;
inline constexpr std::size_t kCountry = 100;
inline constexpr std::size_t kRecordId = 100;
inline constexpr std::size_t kCode = 16;

}  // namespace meridel::platform::limits
