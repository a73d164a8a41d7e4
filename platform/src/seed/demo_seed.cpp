#include "seed/demo_seed.hpp"

#include "core/random.hpp"
#include "crypto/password_hash.hpp"
#include "identity/accounts.hpp"

namespace meridel::platform {
namespace {

struct DemoOrganisation {
    const char* name;
    const char* domain;
    const char* country;
    const char* admin_name;
    const char* admin_local_part;
};

constexpr DemoOrganisation kDemoOrganisations[] = {
    {"Halvorsen Marine Logistics", "halvorsen-marine.example", "Germany", "Ingrid Halvorsen",
     "ingrid"},
    {"Quillfeather Press", "quillfeather.example", "United Kingdom", "Tobias Wren", "tobias.wren"},
    {"Brightwater Clinics", "brightwater-health.example", "India", "Meera Raghavan", "meera"},
    {"Sable & Finch Architects", "sablefinch.example", "Singapore", "Daniel Tan", "daniel.tan"},
};

/// A password that passes the portal's policy for any of the demo addresses.
std::string demo_password() { return "Dm-" + random_token().substr(0, 10) + "7a!"; }

}  // namespace

Result<std::vector<SeededAccount>> seed_demo_organisations(Database& db, const Clock& clock) {
    std::vector<SeededAccount> created;
    for (const auto& demo : kDemoOrganisations) {
        const std::string email = std::string(demo.admin_local_part) + "@" + demo.domain;
        const bool exists =
            db.with([&](const Connection& c) { return organisation_domain_taken(c, demo.domain); });
        if (exists) continue;
        const std::string password = demo_password();
        auto hash = hash_password(password);
        if (!hash) return hash.failure();
        auto party = db.transaction([&](const Connection& c) {
            return create_organisation(
                c, {demo.name, demo.domain, demo.country, email, demo.admin_name, *hash}, clock);
        });
        if (party) created.push_back({demo.name, email, password});
    }
    return created;
}

}  // namespace meridel::platform
