#pragma once

#include <string>
#include <vector>

#include "billing/order_store.hpp"
#include "outbox/outbox.hpp"

namespace meridel::platform::billing {

/// The receipt of a checkout order, to its billing address.
outbox::Mail order_receipt(const OrderRow& order, const std::vector<GrantRow>& grants);

/// The receipt of one grant's renewal, to its order's billing address.
outbox::Mail renewal_receipt(const OrderRow& renewal, const GrantRow& renewed,
                             const std::string& to);

/// A renewal charge failed (`reason` is the refusal word); the grant is in grace.
outbox::Mail renewal_failed(const GrantRow& grant, const std::string& reason,
                            const std::string& to);

/// The grant has expired and its subscription code no longer works.
outbox::Mail expiry_notice(const GrantRow& grant, const std::string& to);

}  // namespace meridel::platform::billing
