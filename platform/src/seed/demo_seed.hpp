#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "seed/demo_portfolio.hpp"
#include "services/services.hpp"

namespace meridel::platform {

struct SeededAccount {
    std::string organisation;
    std::string email;
    std::string password;
};

/// Adds the demonstration portfolio of `seed_value` with `clients` organisations (see
/// demo_portfolio): each organisation that is not there yet signs up with its root administrator,
/// places its orders through the checkout at the moments the portfolio dates them, saves the card
/// its renewals charge, and files its support tickets. Returns the accounts it created, for
/// showing their password once: they share one generated password, hashed once, so that a
/// portfolio of thousands is seeded in minutes, not hours.
Result<std::vector<SeededAccount>> seed_demo_portfolio(const Services& services,
                                                       std::uint64_t seed_value,
                                                       std::size_t clients = kDemoClients);

/// What the person who started the platform needs to sign in with: the first kDemoClients
/// accounts one line each, in the form scripts read, then how many more share the password.
void print_seeded_accounts(std::ostream& out, const std::vector<SeededAccount>& accounts);

}  // namespace meridel::platform
