/*
 * Answers requests to list, add, remove and choose a default among saved cards. Each compares the
 * session's party with the party named in the request or the owner of the card before it shows or
 * changes anything. A change loads the party's cards, lets the list rules work out the new list,
 * then writes the row that was added or deleted and finally the default flag, within one
 * transaction.
 */
#include "billing/payment_methods_logic.hpp"

#include <algorithm>

#include "billing/calendar.hpp"
#include "billing/payment_method_store.hpp"
#include "core/random.hpp"
#include "core/text.hpp"
#include "identity/accounts.hpp"

namespace meridel::platform::billing {
namespace {

// The party and tenant are passed in because PaymentMethod does not carry them.
nlohmann::json card_answer(const PaymentMethod& card, const std::string& party_id,
                           const std::string& tenant_id) {
    return {{"id", card.id},
            {"party_id", party_id},
            {"tenant_id", tenant_id},
            {"kind", card.kind},
            {"brand", card.brand},
            {"last4", card.last4},
            {"expiry_month", card.expiry_month},
            {"expiry_year", card.expiry_year},
            {"cardholder_name", card.cardholder_name},
            {"default", card.is_default},
            {"created_at", utc_timestamp(card.created_at)}};
}

// Gives an empty id when no card is flagged, which make_default_card takes as "clear only";
// removing the last card therefore needs no special case.
std::string default_id(const std::vector<PaymentMethod>& cards) {
    const auto found = std::find_if(cards.begin(), cards.end(),
                                    [](const PaymentMethod& card) { return card.is_default; });
    return found == cards.end() ? std::string() : found->id;
}

/// Runs `change` (one of the default-keeping rules) on the owner's cards and writes the outcome.
template <typename Change>
Reply change_cards(const Services& services, const std::string& session_party,
                   const std::string& id, Change change) {
    return services.db.transaction([&](const Connection& c) {
        // The owner is looked up first, so an unknown id answers 404 and only an existing card of
        // another party answers 403.
        const auto owner = card_owner(c, id);
        if (!owner) return Reply::error(404, "not_found");
        if (*owner != session_party) return Reply::error(403, "forbidden");
        // `change` also gets the connection so that it can write its own row. It must do so only
        // after its rule has accepted, because a refusal is returned as an ordinary reply and not
        // thrown.
        auto changed = change(c, cards_of_party(c, session_party));
        if (!changed) return Reply::error(404, changed.failure().word);
        // Takes the default from the new list, so after the default card is removed this flags the
        // card that takes over.
        make_default_card(c, session_party, default_id(*changed));
        return Reply::ok({{"ok", true}});
    });
}

}  // namespace

Reply list_payment_methods(const Services& services, const std::string& session_party,
                           const std::string& party_id, const Page& page) {
    if (session_party != party_id) return Reply::error(403, "forbidden");
    // The party record supplies the tenant for the answers; a session whose party cannot be found
    // is refused.
    const auto party = identity::party_by_id(services.db, session_party);
    if (!party) return Reply::error(403, "forbidden");
    // The whole list is read and `paged` cuts the slice, as it needs the full count to tell
    // whether another page follows.
    const auto cards =
        services.db.with([&](const Connection& c) { return cards_of_party(c, party_id); });
    return Reply::ok(paged(cards, page, "payment_methods", [&](const PaymentMethod& card) {
        return card_answer(card, party->id, party->tenant_id);
    }));
}

Reply add_payment_method(const Services& services, const std::string& session_party,
                         NewCardForm form) {
    if (form.party_id != session_party) return Reply::error(403, "forbidden");
    const auto party = identity::party_by_id(services.db, session_party);
    // The tenant in the form must match the party's record. From here on the ids come from that
    // record, not from the form.
    if (!party || party->tenant_id != form.tenant_id) return Reply::error(403, "forbidden");

    // One clock reading serves both the expiry check and created_at, so the two cannot fall on
    // different sides of a month's end.
    const std::int64_t now = services.clock.now();
    const std::string today = utc_date(now);
    // Relies on a date with the year in characters 0 to 3 and the month in 5 and 6: "2030-06-15"
    // gives 2030 and 6.
    const int year = std::stoi(today.substr(0, 4));
    const int month = std::stoi(today.substr(5, 2));
    if (auto checked = check_new_card(form.card, year, month); !checked) {
        return Reply::refusal(checked.failure().word);
    }
    // The check measured the trimmed name, so that is the one stored. The id and creation time are
    // set here, replacing whatever the form held.
    form.card.cardholder_name = trimmed(form.card.cardholder_name);
    form.card.id = random_id("card-");
    form.card.created_at = now;

    return services.db.transaction([&](const Connection& c) {
        // The list is worked out before the insert; read afterwards, it would already hold the new
        // card, and with_card_added would add it twice.
        const auto cards =
            with_card_added(cards_of_party(c, party->id), form.card, form.make_default);
        // The row must exist before make_default_card can flag it. If the new card is not to be
        // the default, the call below sets the flag on the present one again.
        insert_card(c, party->id, party->tenant_id, form.card);
        make_default_card(c, party->id, default_id(cards));
        // The new card is the last of the list, and this copy carries the flag the rule decided,
        // which form.card does not.
        PaymentMethod saved = cards.back();
        return Reply::ok({{"payment_method", card_answer(saved, party->id, party->tenant_id)}});
    });
}

Reply set_default_payment_method(const Services& services, const std::string& session_party,
                                 const std::string& id) {
    return change_cards(services, session_party, id,
                        [&](const Connection&, std::vector<PaymentMethod> cards) {
                            // The connection goes unused: only the flag changes, and change_cards
                            // writes it.
                            return with_default_set(std::move(cards), id);
                        });
}

Reply remove_payment_method(const Services& services, const std::string& session_party,
                            const std::string& id) {
    return change_cards(services, session_party, id,
                        [&](const Connection& c, std::vector<PaymentMethod> cards) {
                            auto remaining = with_card_removed(std::move(cards), id);
                            // The row goes only once the rule has found the card, and before
                            // change_cards flags its successor.
                            if (remaining) delete_card(c, id);
                            return remaining;
                        });
}

}  // namespace meridel::platform::billing
