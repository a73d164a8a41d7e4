/*
 * Serves the application's assets to WebKit under its own URI scheme. Registration hands WebKit a
 * state object, which comes back with each request; the request is then finished once, with the
 * asset and its headers or with an error.
 */
#include "scheme/app_scheme.h"

#include <libsoup/soup.h>

#include <vector>

#include "assets/asset_response.h"
#include "assets/security_policy.h"
#include "gobject/ptr.h"

namespace meridel::desktop {
namespace {

// The context is held by reference, so it must outlive the web context the scheme is registered
// with; the hashes are owned.
struct SchemeState {
    const ConfigContext& context;
    std::vector<std::string> injected_hashes;
};

void answer(WebKitURISchemeRequest* request, AssetResponse response) {
    // The bytes move to the heap so that WebKit can read them after this function returns without
    // a copy. The GBytes only borrows the vector's storage, and its free function deletes the
    // vector when the last reference goes.
    auto* owned = new std::vector<unsigned char>(std::move(response.asset.bytes));
    const GBytesPtr bytes(g_bytes_new_with_free_func(
        owned->data(), owned->size(),
        [](gpointer data) { delete static_cast<std::vector<unsigned char>*>(data); }, owned));
    const auto size = static_cast<gint64>(g_bytes_get_size(bytes.get()));
    const auto stream = adopt(g_memory_input_stream_new_from_bytes(bytes.get()));
    const auto reply = adopt(webkit_uri_scheme_response_new(stream.get(), size));
    webkit_uri_scheme_response_set_status(reply.get(), 200, "OK");
    webkit_uri_scheme_response_set_content_type(reply.get(), response.asset.content_type.c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", response.asset.content_type.c_str());
    if (response.security_policy) {
        soup_message_headers_append(headers, "Content-Security-Policy",
                                    response.security_policy->c_str());
    }
    // The response takes ownership of the headers, so they are not freed here.
    webkit_uri_scheme_response_set_http_headers(reply.get(), headers);
    webkit_uri_scheme_request_finish_with_response(request, reply.get());
}

void on_request(WebKitURISchemeRequest* request, gpointer data) {
    const auto* state = static_cast<const SchemeState*>(data);
    const char* path = webkit_uri_scheme_request_get_path(request);
    auto response = asset_response(path != nullptr ? path : "", state->context.security_policy,
                                   state->injected_hashes, random_nonce);
    if (!response.ok()) {
        // The request must be finished on failure too, or the page would wait for it; GErrorPtr
        // frees the error afterwards.
        const GErrorPtr error(
            g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, response.error().c_str()));
        webkit_uri_scheme_request_finish_error(request, error.get());
        return;
    }
    answer(request, std::move(response).value());
}

}  // namespace

void register_app_scheme(WebKitWebContext* web_context, const ConfigContext& context,
                         std::vector<std::string> injected_hashes) {
    // WebKit owns the state from here on and deletes it through the last argument.
    webkit_web_context_register_uri_scheme(
        web_context, kAppScheme, on_request, new SchemeState{context, std::move(injected_hashes)},
        [](gpointer data) { delete static_cast<SchemeState*>(data); });
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
    // Marks pages of the scheme as a secure origin, like HTTPS; the next call lets CORS requests
    // reach it.
    webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);
}

}  // namespace meridel::desktop
