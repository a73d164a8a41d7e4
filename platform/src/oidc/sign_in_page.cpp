/*
 * Builds the provider's HTML pages as strings, with no scripts and no state of its own. The two
 * forms post to the same address and carry the pending request's id in a hidden field, which is
 * how one step of the sign-in is tied to the next. Values from outside pass through escape before
 * they are joined to the markup, and document adds the shared frame and style to each page except
 * the one that moves on.
 */
#include "oidc/sign_in_page.hpp"

namespace meridel::platform::oidc {
namespace {

// Covers text and quoted attribute values, including both kinds of quote. Each input character is
// handled once, so the ampersands it writes are not escaped again; text that is already escaped
// would be.
std::string escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

constexpr const char* kStyle = R"(
body{margin:0;min-height:100vh;display:grid;place-items:center;background:#0b1220;
font:15px/1.5 system-ui,-apple-system,"Segoe UI",sans-serif;color:#0f172a}
main{width:min(400px,calc(100vw - 32px));background:#fff;border-radius:14px;padding:28px;
box-shadow:0 20px 50px rgba(0,0,0,.35)}
h1{margin:0 0 4px;font-size:22px}p{margin:0 0 20px;color:#475569}
label{display:block;font-weight:600;font-size:13px;margin:14px 0 6px}
input{box-sizing:border-box;width:100%;padding:10px 12px;border:1px solid #cbd5e1;border-radius:8px;
font:inherit}
input:focus,button:focus{outline:3px solid #93c5fd;outline-offset:1px}
.error{color:#b91c1c;font-size:13px;margin:14px 0 0}
.actions{display:flex;gap:10px;margin-top:20px}
button{flex:1;padding:11px;border-radius:8px;border:0;font:inherit;font-weight:700;cursor:pointer}
.primary{background:linear-gradient(135deg,#1E40AF,#2563eb);color:#fff}
.secondary{background:#e2e8f0;color:#0f172a}
)";

// Inserts `body` as markup, so callers must escape any outside value first.
std::string document(const std::string& body) {
    return "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
           "<title>Sign in – ZeruZO</title><style>" +
           std::string(kStyle) + "</style></head><body><main>" + body + "</main></body></html>";
}

}  // namespace

// The field names are a contract with Provider::submit_sign_in, which reads "request", "email",
// "password" and "cancel". The relative action resolves beside the page's own path. The password
// is never filled in again.
std::string sign_in_page(const std::string& request_id, const std::string& email,
                         const std::string& error) {
    std::string body =
        "<h1>Sign in with ZeruZO</h1><p>Use your Meridel organisation account.</p>"
        "<form method=\"post\" action=\"authorize\">"
        "<input type=\"hidden\" name=\"request\" value=\"" +
        escape(request_id) +
        "\">"
        "<label for=\"email\">Work email</label>"
        "<input id=\"email\" name=\"email\" type=\"email\" autocomplete=\"username\" required "
        "autofocus value=\"" +
        escape(email) +
        "\">"
        "<label for=\"password\">Password</label>"
        "<input id=\"password\" name=\"password\" type=\"password\" "
        "autocomplete=\"current-password\" required>";
    if (!error.empty()) body += "<p class=\"error\" role=\"alert\">" + escape(error) + "</p>";
    // formnovalidate lets Cancel submit while the required fields are still empty. Only the
    // pressed button's name is sent, so "cancel" arrives just when that button was used.
    body +=
        // "Sign in" comes first: the Enter key submits with the form's first button.
        "<div class=\"actions\">"
        "<button class=\"primary\" type=\"submit\">Sign in</button>"
        "<button class=\"secondary\" type=\"submit\" name=\"cancel\" value=\"1\" formnovalidate>"
        "Cancel</button></div></form>";
    return document(body);
}

// Carries no party or email: the server knows from the pending request whose code is due. The
// six-digit pattern is enforced by the browser alone, so the server must still judge whatever
// arrives.
std::string second_factor_page(const std::string& request_id, const std::string& error) {
    std::string body =
        "<h1>Two-factor sign-in</h1><p>Enter the 6-digit code your authenticator app shows "
        "for this account.</p>"
        "<form method=\"post\" action=\"authorize\">"
        "<input type=\"hidden\" name=\"request\" value=\"" +
        escape(request_id) +
        "\">"
        "<label for=\"code\">Authentication code</label>"
        "<input id=\"code\" name=\"code\" type=\"text\" inputmode=\"numeric\" "
        "pattern=\"[0-9]{6}\" maxlength=\"6\" autocomplete=\"one-time-code\" required "
        "autofocus>";
    if (!error.empty()) body += "<p class=\"error\" role=\"alert\">" + escape(error) + "</p>";
    body +=
        "<div class=\"actions\">"
        "<button class=\"primary\" type=\"submit\">Verify</button>"
        "<button class=\"secondary\" type=\"submit\" name=\"cancel\" value=\"1\" formnovalidate>"
        "Cancel</button></div></form>";
    return document(body);
}

// The link serves a view that does not follow the refresh. Escaping keeps the address intact,
// since the browser turns an escaped ampersand between two parameters back into a plain one.
std::string continue_page(const std::string& address) {
    return "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta http-equiv=\"refresh\" content=\"0;url=" +
           escape(address) + "\"><title>Returning to Meridel</title></head><body><p><a href=\"" +
           escape(address) + "\">Continue to Meridel</a></p></body></html>";
}

std::string refusal_page(const std::string& message) {
    return document("<h1>Sign-in cannot continue</h1><p role=\"alert\">" + escape(message) +
                    "</p>");
}

}  // namespace meridel::platform::oidc
