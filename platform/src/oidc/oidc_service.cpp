/*
 * Runs the provider's HTTP side on an httplib server: it wires the endpoints, shows the sign-in
 * page and handles its form. Setup goes in steps: start loads the key, serve_at builds the client
 * registry and the provider, and only then may requests arrive. A valid authorization request is
 * parked in `pending_` and the page gets its id; the posted form brings that id back, and the
 * parked request, not the form, decides where the browser goes next. Answers leave as JSON, as a
 * page or as a redirect.
 */
#include "oidc/oidc_service.hpp"

#include "http/json_fields.hpp"
#include "oidc/sign_in_page.hpp"

namespace meridel::platform::oidc {
namespace {

// The provider's pages post their form to the provider and then leave for the client's address,
// which may be the desktop host's page origin.
constexpr const char* kPagePolicy =
    "default-src 'none'; style-src 'unsafe-inline'; form-action 'self' meridel://localhost; "
    "frame-ancestors 'none'; base-uri 'none'";

/// The parameters of a request, or nothing when one of them is given twice.
std::optional<Params> single_params(const httplib::Request& req) {
    Params params;
    for (const auto& [name, value] : req.params) {
        // Keeping either of two values would be a guess, so a second one with the same name voids
        // the whole set.
        if (!params.emplace(name, value).second) return std::nullopt;
    }
    return params;
}

void send_json(httplib::Response& res, const EndpointAnswer& answer) {
    res.status = answer.status;
    // Token answers must never be kept by a cache on the way.
    res.set_header("Cache-Control", "no-store");
    res.set_header("Pragma", "no-cache");
    // A 401 has to name its authentication scheme. The error code is copied from the body, with
    // invalid_token used when the body has none.
    if (answer.status == 401) {
        res.set_header("WWW-Authenticate",
                       "Bearer error=\"" + answer.body.value("error", "invalid_token") + "\"");
    }
    res.set_content(dump_json(answer.body), "application/json");
}

void send_page(httplib::Response& res, int status, const std::string& html) {
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_header("Content-Security-Policy", kPagePolicy);
    res.set_content(html, "text/html; charset=utf-8");
}

void send_redirect(httplib::Response& res, const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        send_page(res, 200, continue_page(address));
        return;
    }
    res.status = 302;
    res.set_header("Cache-Control", "no-store");
    res.set_header("Location", address);
}

// Call this only once the redirect_uri is known to be the client's. The state is returned
// unchanged so that the client can match the answer to its request, and is left out when the
// client sent none.
std::string refusal_address(const AuthorizationRequest& request, const std::string& error,
                            const std::string& description) {
    Params answer = {{"error", error}};
    if (!description.empty()) answer["error_description"] = description;
    if (!request.state.empty()) answer["state"] = request.state;
    return redirect_address(request.redirect_uri, answer);
}

std::string bearer_token(const httplib::Request& req) {
    const auto header = req.get_header_value("Authorization");
    constexpr std::string_view kScheme = "Bearer ";
    if (header.size() <= kScheme.size() || header.compare(0, kScheme.size(), kScheme) != 0)
        return {};
    return header.substr(kScheme.size());
}

}  // namespace

// A key that can't be loaded or created ends the start with that failure, and no service is made.
// The constructor is private, so make_unique can't reach it and plain new is used.
Result<std::unique_ptr<OidcService>> OidcService::start(Database& db, const Clock& clock,
                                                        const std::filesystem::path& key_file) {
    auto key = SigningKey::load_or_create(key_file);
    if (!key) return key.failure();
    return std::unique_ptr<OidcService>(new OidcService(db, clock, std::move(key).value()));
}

// `clients_` and `provider_` stay null here, because both need the web origin that serve_at
// brings.
OidcService::OidcService(Database& db, const Clock& clock, SigningKey key)
    : clock_(clock), key_(std::move(key)), grants_(db, clock), parties_(db), pending_(clock) {}

void OidcService::serve_at(const std::string& web_origin) {
    // The registry must come first: the provider is constructed from it on the next line.
    clients_ = std::make_unique<ClientRegistry>(web_origin);
    provider_ = std::make_unique<Provider>(web_origin + std::string(kIssuerPath), *clients_, key_,
                                           grants_, parties_, clock_);
}

// The handlers capture `this`, so the service must outlive the server's use of them. They look up
// `provider_` only when a request arrives, so routes may be added before serve_at, but no request
// may be served before it.
void OidcService::add_routes(httplib::Server& server) {
    const std::string base(kIssuerPath);
    server.Get(base + "/.well-known/openid-configuration",
               [this](const httplib::Request&, httplib::Response& res) {
                   res.set_content(dump_json(provider_->discovery()), "application/json");
               });
    server.Get(base + "/jwks", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(dump_json(provider_->key_set()), "application/json");
    });
    server.Get(base + "/authorize", [this](const httplib::Request& req, httplib::Response& res) {
        show_sign_in(req, res);
    });
    server.Post(base + "/authorize", [this](const httplib::Request& req, httplib::Response& res) {
        submit_sign_in(req, res);
    });
    server.Post(base + "/token", [this](const httplib::Request& req, httplib::Response& res) {
        const auto form = single_params(req);
        // A form with a repeated field is answered here and never reaches the provider.
        send_json(res, form ? provider_->token(*form)
                            : EndpointAnswer{400, {{"error", "invalid_request"}}});
    });
    const auto userinfo = [this](const httplib::Request& req, httplib::Response& res) {
        send_json(res, provider_->userinfo(bearer_token(req)));
    };
    server.Get(base + "/userinfo", userinfo);
    server.Post(base + "/userinfo", userinfo);
}

void OidcService::show_sign_in(const httplib::Request& req, httplib::Response& res) {
    const auto params = single_params(req);
    if (!params) {
        send_page(res, 400, refusal_page("The sign-in request repeats a parameter."));
        return;
    }
    auto checked = check_authorization_request(*clients_, *params);
    if (auto* refusal = std::get_if<AuthorizationRefusal>(&checked)) {
        // A redirectable refusal goes back to the client as an error answer; the others stay on a
        // page here, since their return address isn't confirmed.
        if (refusal->redirectable) {
            send_redirect(res,
                          refusal_address(refusal->request, refusal->error, refusal->description));
        } else {
            send_page(res, 400, refusal_page(refusal->description));
        }
        return;
    }
    // The request is moved out of `checked`, which must not be read afterwards.
    const auto id = pending_.add(std::get<AuthorizationRequest>(std::move(checked)));
    send_page(res, 200, sign_in_page(id, "", ""));
}

void OidcService::submit_sign_in(const httplib::Request& req, httplib::Response& res) {
    // A repeated field empties the whole form, so the lookup below runs with an empty id.
    const auto form = single_params(req).value_or(Params{});
    const auto field = [&](std::string_view name) {
        const auto found = form.find(name);
        return found == form.end() ? std::string() : found->second;
    };
    const auto id = field("request");
    const auto request = pending_.find(id);
    if (!request) {
        send_page(res, 400, refusal_page("This sign-in has expired. Start it again from Meridel."));
        return;
    }
    // Cancelling is handled before the credentials, so it works with the email and password left
    // blank.
    if (!field("cancel").empty()) {
        // `request` is a copy, so it stays usable after its pending entry is gone.
        pending_.remove(id);
        send_redirect(res, refusal_address(*request, "access_denied", "the person cancelled"));
        return;
    }
    const auto email = field("email");
    const auto party = parties_.check_credentials(email, field("password"));
    if (!party) {
        // The entry stays pending, so the person can try again under the same id with the email
        // already filled in.
        send_page(res, 200, sign_in_page(id, email, "Wrong email or password."));
        return;
    }
    // Removing the entry before approval means that posting the same page again later finds
    // nothing and can't obtain a second answer.
    pending_.remove(id);
    send_redirect(res, provider_->approve(*request, party->id));
}

}  // namespace meridel::platform::oidc
