#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "billing/order_store.hpp"
#include "billing/paging.hpp"
#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::billing {

/// A grant's answer fields (snake_case); card and coupon fields only when the order had them.
nlohmann::json grant_answer(const GrantView& view);

/// The grants of `party_id`, for that party's own session (`session_party`) only.
Reply party_grants(const Services& services, const std::string& session_party,
                   const std::string& party_id, const Page& page);

/// Switches the auto-renewal of one of the session party's own grants.
Reply change_auto_renewal(const Services& services, const std::string& session_party,
                          const std::string& grant_id, bool auto_renewal);

}  // namespace meridel::platform::billing
