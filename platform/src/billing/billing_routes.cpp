/*
 * Connects the HTTP endpoints of billing, profiles, support tickets and the console to the
 * functions that do the work. Each handler first settles who is asking, then reads and bounds the
 * path, query or body, and only then calls the service function, whose reply it passes on.
 * `as_party` and `as_operator` hold the two identity checks, and the field helpers return an empty
 * optional for input that a handler answers as an invalid request. The handlers keep a reference
 * to `services`, which must therefore outlive the router.
 */
#include "billing/billing_routes.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "billing/admin_listings.hpp"
#include "billing/admin_tokens.hpp"
#include "billing/billing_logic.hpp"
#include "billing/checkout_logic.hpp"
#include "billing/grants_logic.hpp"
#include "billing/paging.hpp"
#include "billing/payment_methods_logic.hpp"
#include "billing/tickets_logic.hpp"
#include "http/json_fields.hpp"
#include "identity/password_guard.hpp"
#include "identity/sessions.hpp"
#include "services/limits.hpp"

namespace meridel::platform::billing {
namespace {

// Longest values of the billing forms, in bytes, beside the shared ones.
constexpr std::size_t kProductId = 100;
constexpr std::size_t kPlanId = 40;
constexpr std::size_t kCouponCode = 100;
constexpr std::size_t kCardBrand = 20;
constexpr std::size_t kCardLast4 = 4;
// That is 65536 bytes. It bounds both the subject and the message when they are read, and is not
// the limit a ticket's rules set.
constexpr std::size_t kTicketText = 64 * 1024;
constexpr std::size_t kTicketWord = 20;
constexpr std::size_t kPaymentMethodWord = 20;
// An order with 201 lines is refused before any line is read.
constexpr std::size_t kMaxOrderLines = 200;
// Far above any real amount, far below where whole-dollar arithmetic could overflow.
constexpr std::int64_t kMaxSubtotal = 1'000'000'000'000;

const std::string kAdminHeader = "X-Sllquzi-Fadfl";
const std::string kIdempotencyHeader = "Idempotency-Key";
constexpr std::size_t kIdempotencyKey = 100;

/// Empty (no key), or up to kIdempotencyKey printable ASCII characters: what clients send as
/// keys (UUIDs, random tokens).
bool is_idempotency_key(std::string_view key) {
    // The length is tested first, so the scan below never covers more than 100 characters.
    if (key.size() > kIdempotencyKey) return false;
    // The range leaves out the space, control characters and every byte outside ASCII, whether
    // `char` is signed or not. An empty key passes, because `all_of` holds for an empty range.
    return std::all_of(key.begin(), key.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

std::string path(std::string_view endpoint) { return service_path(kBillingPrefix, endpoint); }

/// A whole number, also when a page wrote it as a number with a zero fraction.
std::optional<std::int64_t> whole_number(const nlohmann::json& value, std::int64_t low,
                                         std::int64_t high) {
    std::int64_t number = 0;
    // The JSON library also reports unsigned numbers as integers, so they are excluded here and
    // handled in the next branch.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        number = value.get<std::int64_t>();
    } else if (value.is_number_unsigned()) {
        const auto unsigned_number = value.get<std::uint64_t>();
        // Checked before the conversion, since a value above the signed range would not survive
        // it. This assumes `high` is not negative.
        if (unsigned_number > static_cast<std::uint64_t>(high)) return std::nullopt;
        number = static_cast<std::int64_t>(unsigned_number);
    } else if (value.is_number_float()) {
        const double real = value.get<double>();
        // The range test comes first because converting a double that doesn't fit the integer type
        // is undefined. Written as a negated "inside the range", it also refuses NaN. The second
        // test drops fractions: 3.0 becomes 3, while 3.5 is refused.
        if (!(real >= static_cast<double>(low) && real <= static_cast<double>(high)) ||
            real != static_cast<double>(static_cast<std::int64_t>(real))) {
            return std::nullopt;
        }
        number = static_cast<std::int64_t>(real);
    } else {
        return std::nullopt;
    }
    // Needed for the integer branches: the signed one has tested neither bound and the unsigned
    // one only the upper.
    if (number < low || number > high) return std::nullopt;
    return number;
}

// A missing field, a null, a string and a number out of range all give nothing, so callers can't
// tell them apart and treat the field as required.
std::optional<std::int64_t> whole_field(const nlohmann::json& body, const char* name,
                                        std::int64_t low, std::int64_t high) {
    const auto found = body.find(name);
    if (found == body.end()) return std::nullopt;
    return whole_number(*found, low, high);
}

/// An optional yes/no field: absent or null gives `fallback`, anything but a boolean is refused.
std::optional<bool> optional_flag(const nlohmann::json& body, const char* name, bool fallback) {
    // There are three results: true, false and "not understood". A caller has to test the optional
    // itself before reading the flag, because an optional that holds false still counts as
    // present.
    const auto found = body.find(name);
    if (found == body.end() || found->is_null()) return fallback;
    if (!found->is_boolean()) return std::nullopt;
    return found->get<bool>();
}

/// The lines of an order: product, plan and a whole seat count each. Seats outside their bound
/// are left to the order's rules, which refuse them by name.
std::optional<std::vector<CartLine>> order_lines(const nlohmann::json& body) {
    const auto items = body.find("items");
    // An empty array is accepted here and gives an empty list, which is different from no list at
    // all.
    if (items == body.end() || !items->is_array() || items->size() > kMaxOrderLines) {
        return std::nullopt;
    }
    std::vector<CartLine> lines;
    for (const auto& item : *items) {
        JsonFields fields(item);
        CartLine line;
        line.product_id = fields.text("product_id", kProductId);
        line.plan_id = fields.text("plan_id", kPlanId);
        // The bound is the 32-bit range, not a sensible seat count: -1 or 0 is passed on, while
        // 3000000000 makes the whole order invalid here.
        const auto seats =
            item.is_object() ? whole_field(item, "seats", std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max())
                             : std::nullopt;
        // One bad line rejects the whole list, so an order is never placed with some of its lines
        // dropped.
        if (!fields.valid() || !seats) return std::nullopt;
        line.seats = *seats;
        lines.push_back(std::move(line));
    }
    return lines;
}

// Keeps an absent parameter apart from an empty one: `?limit=` gives an empty string, and no
// `limit` gives nothing.
std::optional<std::string> query_value(const Call& call, const char* name) {
    if (!call.request.has_param(name)) return std::nullopt;
    return call.request.get_param_value(name);
}

/// The page of a list a request asks for (`limit`, `cursor`, at most `most` records); nothing for
/// values not understood.
std::optional<Page> requested_page(const Call& call, std::size_t most = kMaxPageSize) {
    return page_from_query(query_value(call, "limit"), query_value(call, "cursor"), most);
}

/// The path's one captured id, unless it is longer than any id this service issues.
std::optional<std::string> path_id(const Call& call) {
    // Entry 0 is the whole matched path and entry 1 the first captured group, so fewer than two
    // entries means the route captured nothing.
    if (call.request.matches.size() < 2) return std::nullopt;
    std::string id = call.request.matches[1].str();
    if (id.empty() || id.size() > limits::kRecordId) return std::nullopt;
    return id;
}

/// Runs `then` with the session's party, or answers 401 before anything else is read.
template <typename Then>
Reply as_party(const Services& services, const Call& call, Then then) {
    // `then` is called before this function returns, so the handlers can pass lambdas that capture
    // the call and their locals by reference.
    const auto party = services.sessions.party_of(call.request);
    if (!party) return Reply::error(401, "unauthorised");
    return then(*party);
}

/// Runs `then` for a live admin token; a missing, unknown or expired token answers 401, and a
/// party session alone is no admin token.
template <typename Then>
Reply as_operator(const Services& services, const Call& call, Then then) {
    const auto token = call.request.get_header_value(kAdminHeader);
    // The length is tested before the lookup, so an overlong header never reaches the database. A
    // successful lookup also restarts the token's idle time, so every accepted console request
    // keeps the sign-in alive.
    if (token.empty() || token.size() > limits::kRecordId ||
        !services.admin_tokens.operator_of(token)) {
        return Reply::error(401, "unauthorised");
    }
    return then();
}

void register_profile_routes(Router& router, Services& services) {
    router.sealed_post(path("admin/login"), [&services](const Call& call) {
        // This console route asks for no admin token, since it is where one is obtained. The
        // request is passed on whole because the password check needs more than the two fields.
        JsonFields fields(call.body);
        const std::string email = fields.text("email", limits::kEmail);
        const std::string password = fields.text("password", limits::kPassword);
        if (!fields.valid()) return Reply::invalid_request();
        return admin_login(services, email, password, call.request);
    });
    // The console's sign-out: whatever the token was, it ends here; the answer says nothing of it.
    router.sealed_post(path("admin/logout"), [&services](const Call& call) {
        services.admin_tokens.revoke(call.request.get_header_value(kAdminHeader));
        return Reply::ok({{"ok", true}});
    });
    router.plain_get(path("me"), [&services](const Call& call) {
        // Who asks comes first: without a session nothing about the query is answered.
        const auto session_party = services.sessions.party_of(call.request);
        if (!session_party) return Reply::error(401, "unauthorised");
        if (!call.request.has_param("party_id")) return Reply::invalid_request();
        return party_profile(services, *session_party, call.request.get_param_value("party_id"));
    });
}

void register_grant_routes(Router& router, Services& services) {
    // The session's party and the id in the path are both handed on, as they may differ; this
    // route doesn't compare them. An id that can't be valid answers 404, like a record that isn't
    // there, while a page that isn't understood is an invalid request.
    router.sealed_get(path("parties/([^/]+)/grants"), [&services](const Call& call) {
        return as_party(services, call, [&](const std::string& party) {
            const auto party_id = path_id(call);
            if (!party_id) return Reply::error(404, "not_found");
            const auto page = requested_page(call);
            if (!page) return Reply::invalid_request();
            return party_grants(services, party, *party_id, *page);
        });
    });
    router.sealed_post(path("grants/([^/]+)/auto-renewal"), [&services](const Call& call) {
        return as_party(services, call, [&](const std::string& party) {
            const auto grant_id = path_id(call);
            if (!grant_id) return Reply::error(404, "not_found");
            JsonFields fields(call.body);
            // `boolean` has no fallback argument, unlike `optional_flag`, so its result counts
            // only once `valid()` has been asked.
            const bool auto_renewal = fields.boolean("auto_renewal");
            if (!fields.valid()) return Reply::invalid_request();
            return change_auto_renewal(services, party, *grant_id, auto_renewal);
        });
    });
}

void register_checkout_routes(Router& router, Services& services) {
    // Answers without a session, as does the coupon check below; only checkout itself needs a
    // party.
    router.plain_get(path("billing/coupons/active"),
                     [&services](const Call&) { return active_coupons(services); });
    router.sealed_post(path("billing/coupons/validate"), [&services](const Call& call) {
        JsonFields fields(call.body);
        const std::string code = fields.text("code", kCouponCode);
        // The upper bound keeps later price arithmetic on the caller's own figure from
        // overflowing.
        const auto subtotal = whole_field(call.body, "subtotal", 0, kMaxSubtotal);
        if (!fields.valid() || !subtotal) return Reply::invalid_request();
        // Anyone may ask, so unknown codes are counted per address: codes cannot be listed by
        // guessing.
        const std::vector<GuessKey> keys = {
            {&GuessThrottle::kCouponPerAddress, address_subject(call.request.remote_addr)}};
        // The attempt is reserved before the code is looked up, so requests sent at the same time
        // can't all slip in ahead of the count. A wait above zero ends the request before the
        // coupon is read.
        if (const auto wait = services.guesses.reserve(keys); wait > 0) {
            return identity::too_many_attempts(wait);
        }
        Reply verdict = validate_coupon(services, code, *subtotal);
        // Every verdict except an unknown code settles the attempt as right. A known coupon that
        // is refused for some other reason is therefore not held against the address as a guess.
        if (verdict.body.value("error", "") != "coupon_unknown")
            services.guesses.settle_right(keys);
        return verdict;
    });
    router.sealed_post(path("billing/checkout"), [&services](const Call& call) {
        return as_party(services, call, [&](const std::string& party) {
            JsonFields fields(call.body);
            OrderForm form;
            form.party_id = fields.text("party_id", limits::kRecordId);
            form.tenant_id = fields.text("tenant_id", limits::kRecordId);
            form.billing_cycle = fields.text("billing_cycle", kPaymentMethodWord);
            form.payment.method = fields.text("payment_method", kPaymentMethodWord);
            form.payment.card_brand = fields.optional_text("card_brand", kCardBrand);
            form.payment.card_last4 = fields.optional_text("card_last4", kCardLast4);
            form.cardholder_name = fields.optional_text("cardholder_name", limits::kPersonName);
            form.billing_email = fields.text("billing_email", limits::kEmail);
            form.company_name = fields.text("company_name", limits::kOrganisationName);
            form.country = fields.text("country", limits::kCountry);
            form.coupon_code = fields.optional_text("coupon_code", kCouponCode);
            form.idempotency_key = fields.optional_text("idempotency_key", kIdempotencyKey);
            // A key in the body wins over the header. With neither, the key stays empty and the
            // check below accepts it.
            if (form.idempotency_key.empty()) {
                form.idempotency_key = call.request.get_header_value(kIdempotencyHeader);
            }
            // A client that leaves the field out gets a renewing subscription.
            const auto auto_renewal = optional_flag(call.body, "auto_renewal", true);
            auto items = order_lines(call.body);
            // `!auto_renewal` asks whether the flag was understood, not whether it is off, so an
            // explicit false passes. The key is tested here, after both of its sources have been
            // tried.
            if (!fields.valid() || !auto_renewal || !items ||
                !is_idempotency_key(form.idempotency_key) ||
                form.billing_email.find('@') == std::string::npos) {
                // The address needs only to contain an "@"; nothing more about its form is tested
                // here.
                return Reply::invalid_request();
            }
            form.auto_renewal = *auto_renewal;
            form.items = std::move(*items);
            // The time is read once and passed in, so the order gets a single moment to work from.
            return place_order(services, party, form, services.clock.now());
        });
    });
}

void register_payment_method_routes(Router& router, Services& services) {
    router.sealed_get(path("billing/payment-methods"), [&services](const Call& call) {
        return as_party(services, call, [&](const std::string& party) {
            const auto page = requested_page(call);
            // The party must be named in the query even though the session already tells who is
            // asking; both values go to the listing.
            if (!call.request.has_param("party_id") || !page) return Reply::invalid_request();
            return list_payment_methods(services, party, call.request.get_param_value("party_id"),
                                        *page);
        });
    });
    router.sealed_post(path("billing/payment-methods"), [&services](const Call& call) {
        return as_party(services, call, [&](const std::string& party) {
            JsonFields fields(call.body);
            NewCardForm form;
            form.party_id = fields.text("party_id", limits::kRecordId);
            form.tenant_id = fields.text("tenant_id", limits::kRecordId);
            form.card.kind = fields.optional_text("kind", kPaymentMethodWord);
            // Older or simpler forms may send no kind, and an empty one is treated the same way.
            if (form.card.kind.empty()) form.card.kind = "card";
            form.card.brand = fields.text("brand", kCardBrand);
            form.card.last4 = fields.text("last4", kCardLast4);
            form.card.cardholder_name = fields.text("cardholder_name", limits::kPersonName);
            // These bounds only keep the numbers within the right count of digits and well inside
            // `int`. A month of 0 or 13 passes here, so this route is not the place that decides
            // whether an expiry date is real.
            const auto month = whole_field(call.body, "expiry_month", 0, 99);
            const auto year = whole_field(call.body, "expiry_year", 0, 9999);
            const auto make_default = optional_flag(call.body, "make_default", false);
            // As at checkout, `!make_default` is true only for a value that isn't a boolean.
            // Leaving the field out means false, so a new card doesn't ask to replace the default.
            if (!fields.valid() || !month || !year || !make_default) {
                return Reply::invalid_request();
            }
            form.card.expiry_month = static_cast<int>(*month);
            form.card.expiry_year = static_cast<int>(*year);
            form.make_default = *make_default;
            return add_payment_method(services, party, std::move(form));
        });
    });
    router.sealed_post(path("billing/payment-methods/([^/]+)/set-default"),
                       [&services](const Call& call) {
                           return as_party(services, call, [&](const std::string& party) {
                               const auto id = path_id(call);
                               if (!id) return Reply::error(404, "not_found");
                               return set_default_payment_method(services, party, *id);
                           });
                       });
    // The captured group stops at a slash, so this pattern matches a card's own path and not the
    // longer one that ends in `set-default`.
    router.sealed_delete(path("billing/payment-methods/([^/]+)"), [&services](const Call& call) {
        return as_party(services, call, [&](const std::string& party) {
            const auto id = path_id(call);
            if (!id) return Reply::error(404, "not_found");
            return remove_payment_method(services, party, *id);
        });
    });
}

void register_ticket_routes(Router& router, Services& services) {
    router.sealed_post(path("support/tickets"), [&services](const Call& call) {
        return as_party(services, call, [&](const std::string& party) {
            JsonFields fields(call.body);
            TicketForm form;
            form.party_id = fields.text("party_id", limits::kRecordId);
            form.tenant_id = fields.text("tenant_id", limits::kRecordId);
            // Email, category and priority may be left out; party, tenant, subject and message are
            // read as required fields.
            form.email = fields.optional_text("email", limits::kEmail);
            // Read up to the body's own limit, so that a long text is refused with its word.
            form.subject = fields.text("subject", kTicketText);
            form.category = fields.optional_text("category", kTicketWord);
            form.message = fields.text("message", kTicketText);
            form.priority = fields.optional_text("priority", kTicketWord);
            if (!fields.valid()) return Reply::invalid_request();
            return create_ticket(services, party, std::move(form));
        });
    });
    router.sealed_get(path("support/tickets"), [&services](const Call& call) {
        return as_party(services, call, [&](const std::string& party) {
            // The page is parsed before the test, but either a bad page or a missing party gives
            // the same invalid request.
            const auto page = requested_page(call);
            if (!call.request.has_param("party_id") || !page) return Reply::invalid_request();
            return party_tickets(services, party, call.request.get_param_value("party_id"), *page);
        });
    });
}

void register_admin_routes(Router& router, Services& services) {
    router.sealed_get(path("admin/clients"), [&services](const Call& call) {
        // The token is checked before the page is parsed, so a caller without one gets 401 even
        // for a malformed query. These lists take their own page limit, `kMaxAdminPageSize`, in
        // place of the default used for parties.
        return as_operator(services, call, [&] {
            const auto page = requested_page(call, kMaxAdminPageSize);
            return page ? admin_clients(services, *page) : Reply::invalid_request();
        });
    });
    router.sealed_get(path("admin/tickets"), [&services](const Call& call) {
        return as_operator(services, call, [&] {
            const auto page = requested_page(call, kMaxAdminPageSize);
            return page ? admin_tickets(services, *page) : Reply::invalid_request();
        });
    });
}

}  // namespace

// The one entry point of this module. It only registers handlers and reads nothing from `services`
// yet.
void register_routes(Router& router, Services& services) {
    register_profile_routes(router, services);
    register_grant_routes(router, services);
    register_checkout_routes(router, services);
    register_payment_method_routes(router, services);
    register_ticket_routes(router, services);
    register_admin_routes(router, services);
}

}  // namespace meridel::platform::billing
