/*
 * Turns the raw parameters of a sign-in request into either a checked AuthorizationRequest or a
 * refusal, and builds the addresses that carry answers back to a client. The checks run in a fixed
 * order: until the client and its return address are known to match, a refusal must stay on the
 * provider's own page; after that it may travel to the client. Scope strings are compared as lists
 * of space-separated words, so order, repeats and extra spaces don't matter. The same helpers
 * serve the granted-scope comparison and the prompt parameter.
 */
#include "oidc/authorization_request.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <ranges>

#include "core/text.hpp"
#include "oidc/pkce.hpp"

namespace meridel::platform::oidc {
namespace {

constexpr std::array<std::string_view, 5> kKnownScopes = {"openid", "profile", "email",
                                                          "offline_access", "meridel.all"};
constexpr std::size_t kMaxEcho = 2048;

// A missing parameter and an empty one both come back as an empty string, so the checks below
// can't tell them apart.
std::string param(const Params& params, std::string_view name) {
    const auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

// The result is lazy and its words point into `text`, which must outlive them. Empty pieces are
// dropped: "openid  email" with two spaces gives two words, and an empty string gives none.
auto words(std::string_view text) {
    return text | std::views::split(' ') | std::views::transform([](auto&& part) {
               return std::string_view(part.begin(), part.end());
           }) |
           std::views::filter([](std::string_view word) { return !word.empty(); });
}

std::string percent_encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char would be undefined for isalnum and would give a
    // bad index into kHex.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high half of the byte comes first: '/' is 0x2F, so 2 and 15 give "%2F". A space
            // becomes "%20", not '+'.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

bool has_scope(std::string_view scope, std::string_view name) {
    return std::ranges::any_of(words(scope), [&](std::string_view word) { return word == name; });
}

// An empty `requested` holds no words and is therefore within any grant.
bool scope_within(std::string_view requested, std::string_view granted) {
    return std::ranges::all_of(words(requested),
                               [&](std::string_view word) { return has_scope(granted, word); });
}

std::string redirect_address(const std::string& redirect_uri, const Params& params) {
    std::string address = redirect_uri;
    // An address that already has a query is extended with '&'. Otherwise error=access_denied and
    // state="a b" append "?error=access_denied&state=a%20b", in the name order of the map.
    char separator = redirect_uri.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, value] : params) {
        address += separator + percent_encode(name) + "=" + percent_encode(value);
        separator = '&';
    }
    return address;
}

std::variant<AuthorizationRequest, AuthorizationRefusal> check_authorization_request(
    const ClientRegistry& clients, const Params& params) {
    // The values are positional and must follow the field order of AuthorizationRequest.
    AuthorizationRequest request{param(params, "client_id"), param(params, "redirect_uri"),
                                 param(params, "scope"),     param(params, "state"),
                                 param(params, "nonce"),     param(params, "code_challenge"),
                                 param(params, "prompt")};
    const auto* client = clients.find(request.client_id);
    if (!client) {
        // Here and in the next check `redirectable` is false, because sending the browser to an
        // unconfirmed address would let any link use the provider as a forwarder.
        return AuthorizationRefusal{"unauthorized_client", "This application is not registered.",
                                    false, request};
    }
    if (!ClientRegistry::allows_redirect(*client, request.redirect_uri)) {
        return AuthorizationRefusal{"invalid_request",
                                    "The return address is not registered for this application.",
                                    false, request};
    }
    // From here on the address is known to be the client's. The refusal carries a copy of the
    // request so that the caller can still reach its redirect_uri and state.
    const auto refuse = [&](std::string error, std::string description) {
        return AuthorizationRefusal{std::move(error), std::move(description), true, request};
    };
    if (request.state.size() > kMaxEcho || request.nonce.size() > kMaxEcho) {
        return refuse("invalid_request", "state or nonce too long");
    }
    // Both travel back in JSON (the nonce inside the ID token): refused here, not when the code
    // is exchanged.
    if (!is_utf8(request.state) || !is_utf8(request.nonce)) {
        return refuse("invalid_request", "state and nonce must be UTF-8 text");
    }
    if (param(params, "response_type") != "code") {
        return refuse("unsupported_response_type", "only the authorization code flow is offered");
    }
    const auto mode = param(params, "response_mode");
    // An absent response_mode is accepted, since query is the default for the code flow.
    if (!mode.empty() && mode != "query") {
        return refuse("invalid_request", "only the query response mode is offered");
    }
    if (!has_scope(request.scope, "openid") ||
        !std::ranges::all_of(words(request.scope), [](std::string_view word) {
            return std::ranges::find(kKnownScopes, word) != kKnownScopes.end();
        })) {
        return refuse("invalid_scope", "the scope must hold openid and only known scopes");
    }
    if (param(params, "code_challenge_method") != "S256" || !is_pkce_text(request.code_challenge)) {
        return refuse("invalid_request", "a PKCE code challenge with method S256 is required");
    }
    // The prompt is a space-separated list too, so has_scope fits. This check comes last, so a
    // malformed request gets its own error first.
    if (has_scope(request.prompt, "none")) {
        return refuse("login_required", "the provider keeps no sign-in session");
    }
    return request;
}

}  // namespace meridel::platform::oidc
