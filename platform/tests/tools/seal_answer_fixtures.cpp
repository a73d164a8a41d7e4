// Prints the answer fixtures for the portal's envelope tests: answers sealed by the platform's own
// code, each with the content key it was sealed under.
// Usage: meridel_platform_answer_fixtures > contracts/fixtures/envelope/platform-answers.json
#include <iostream>

#include "core/base64url.hpp"
#include "core/random.hpp"
#include "crypto/aes_gcm.hpp"
#include "envelope/key_ring.hpp"
#include "http/json_fields.hpp"

// The content keys are drawn anew on each run, so running it again changes the fixtures even when
// the cases stay the same.
int main() {
    using namespace meridel::platform;
    struct Case {
        const char* name;
        const char* kid;
        nlohmann::json answer;
    };
    // Sealing takes the key id as plain text and no key ring object, so a case can carry any id.
    const Case cases[] = {
        {"login answer",
         "fpagpg-mgkkxf-0451-65",
         {{"party_id", "party-0a1b2c"},
          {"tenant_id", "tenant-3d4e5f"},
          {"display_name", "Ada Lovelace"},
          {"is_admin", true},
          {"handle", "aBcDeFgHiJkLmNoPqRsTuVwXyZ012345"},
          {"org_domain", "example.org"}}},
        {"refusal", "fpagpg-mgkkxf-0451-65", {{"error", "invalid_credentials"}}},
        {"empty product list", "fpagpg-mgkkxf-0451-65", {{"products", nlohmann::json::array()}}},
        {"other key id and text beyond ASCII",
         "another-key-id",
         {{"display_name", "Zoë Ångström — 東京"}}},
    };
    auto out = nlohmann::json::array();
    for (const auto& c : cases) {
        // Each case gets its own key, written beside the envelope so that a reader of the fixtures
        // can open it.
        const Bytes key = random_bytes(kContentKeyBytes);
        auto envelope = KeyRing::seal_answer(c.kid, key, dump_json(c.answer));
        out.push_back({{"name", c.name},
                       {"content_key", base64url_encode(key)},
                       {"envelope", *envelope},
                       {"answer", c.answer}});
    }
    // The indentation applies to the printed file, not to the sealed text, so an opened answer
    // should be compared as parsed JSON.
    std::cout << out.dump(2) << '\n';
}
