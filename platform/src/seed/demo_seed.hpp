#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "services/services.hpp"

namespace meridel::platform {

struct SeededAccount {
    std::string organisation;
    std::string email;
    std::string password;
};

/// Adds the demonstration portfolio of `seed_value` (see demo_portfolio): each organisation that
/// is not there yet signs up with its root administrator and a generated password, places its
/// orders through the checkout at the moments the portfolio dates them, saves the card its
/// renewals charge, and files its support tickets. Returns the accounts it created, for showing
/// their passwords once.
Result<std::vector<SeededAccount>> seed_demo_portfolio(const Services& services,
                                                       std::uint64_t seed_value);

}  // namespace meridel::platform
