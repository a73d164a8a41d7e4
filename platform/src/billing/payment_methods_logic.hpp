#pragma once

#include <string>

#include "billing/paging.hpp"
#include "billing/payment_methods.hpp"
#include "http/reply.hpp"
#include "services/services.hpp"

namespace meridel::platform::billing {

/// A new card as the page sends it: never more than brand, last four, expiry and cardholder.
struct NewCardForm {
    std::string party_id;
    std::string tenant_id;
    PaymentMethod card;
    bool make_default = false;
};

/// The saved cards of `party_id`, for that party's own session only.
Reply list_payment_methods(const Services& services, const std::string& session_party,
                           const std::string& party_id, const Page& page);

/// Saves a card of the session's own party; the party's first card becomes its default.
Reply add_payment_method(const Services& services, const std::string& session_party,
                         NewCardForm form);

/// Makes one of the session party's own cards the default.
Reply set_default_payment_method(const Services& services, const std::string& session_party,
                                 const std::string& id);

/// Removes one of the session party's own cards; a removed default hands over to the earliest
/// remaining card.
Reply remove_payment_method(const Services& services, const std::string& session_party,
                            const std::string& id);

}  // namespace meridel::platform::billing
