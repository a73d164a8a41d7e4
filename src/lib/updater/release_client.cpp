/*
 * Runs HTTPS GETs on libsoup's asynchronous API, either collecting the whole body or streaming it
 * to a file. Each request is a heap-allocated operation handed as a raw pointer from one callback
 * to the next, and the callback that ends the chain frees it. Redirects come back to the same
 * callbacks, which check the new address and send a fresh message. The operations share the State
 * with the client, so the session outlives the client until the cancelled callbacks have run, and
 * those free their operation without reporting anything.
 */
#include "updater/release_client.h"

#include <gio/gio.h>

#include "gobject/ptr.h"

namespace meridel::desktop {

// Held by the client and by each running operation. The one cancellable covers all requests of a
// client, so cancelling it ends them together.
struct ReleaseClient::State {
    GObjectPtr<SoupSession> session;
    GObjectPtr<GCancellable> cancellable;
    GObjectPtr<GTlsCertificate> pinned;  // may be empty
    std::string pinned_host;
};

namespace {

// Upper limit for one read. A download holds one chunk at a time, so its memory use does not grow
// with the package.
constexpr std::size_t kChunkBytes = 64 * 1024;
// Ten redirects are followed; the eleventh raises the counter to 11 and fails the request.
constexpr int kMaxRedirects = 10;

using State = ReleaseClient::State;

// Callbacks test this before any other error, because a cancelled request must end without calling
// back into an owner that may be gone.
bool is_cancelled(const ErrorSlot& error) {
    return error && g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED);
}

// Accepts a certificate the system does not trust only when it is the pinned one, presented by
// the pinned host.
gboolean accept_certificate(SoupMessage* message, GTlsCertificate* peer, GTlsCertificateFlags,
                            gpointer data) {
    const auto* state = static_cast<const State*>(data);
    // FALSE leaves the system's rejection in place, so without a pin only certificates the system
    // accepts will do.
    if (!state->pinned) return FALSE;
    const char* host = g_uri_get_host(soup_message_get_uri(message));
    return host != nullptr && state->pinned_host == host &&
           g_tls_certificate_is_same(peer, state->pinned.get());
}

// Redirects are followed here rather than by the session, so that none leaves https.
GObjectPtr<SoupMessage> new_request(const std::shared_ptr<State>& state, const std::string& url) {
    auto message = adopt(soup_message_new(SOUP_METHOD_GET, url.c_str()));
    if (message) {
        soup_message_add_flags(message.get(), SOUP_MESSAGE_NO_REDIRECT);
        // The handler gets the state without a reference of its own. That holds because the
        // operation that owns the message also holds the shared State. Each redirect makes a new
        // message, so flag and handler are set for every hop.
        g_signal_connect(message.get(), "accept-certificate", G_CALLBACK(accept_certificate),
                         state.get());
    }
    return message;
}

// The absolute address a redirect answer points to; nothing for any other answer.
std::optional<std::string> redirect_target(SoupMessage* message) {
    if (!SOUP_STATUS_IS_REDIRECTION(soup_message_get_status(message))) return std::nullopt;
    const char* location =
        soup_message_headers_get_one(soup_message_get_response_headers(message), "Location");
    // A 3xx answer without a Location, such as 304, is handled like any other answer.
    if (location == nullptr) return std::nullopt;
    const GUriPtr target(g_uri_parse_relative(soup_message_get_uri(message), location,
                                              static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS),
                                              nullptr));
    // A location that cannot be parsed is returned as it stands, so that the caller's https check
    // sees it and can name it.
    if (!target) return std::string(location);
    // The text is copied into the result before the temporary pointer frees it at the end of the
    // statement.
    return GCharPtr(g_uri_to_string(target.get())).get();
}

// State of one GET, owned by whichever asynchronous call is pending.
struct GetOperation {
    std::shared_ptr<State> state;
    GObjectPtr<SoupMessage> message;
    std::function<void(Result<HttpAnswer>)> done;
    int redirects = 0;
};

void send_get(GetOperation* operation);

void on_read(GObject* source, GAsyncResult* result, gpointer data) {
    // Takes ownership back from the pending call, so every return below frees the operation; only
    // the redirect path releases it again.
    std::unique_ptr<GetOperation> operation(static_cast<GetOperation*>(data));
    ErrorSlot error;
    GBytesPtr bytes(soup_session_send_and_read_finish(SOUP_SESSION(source), result, error.out()));
    if (is_cancelled(error)) return;
    if (!bytes) {
        operation->done(Failure{error.message()});
        return;
    }
    if (const auto target = redirect_target(operation->message.get())) {
        if (!is_https_url(*target)) {
            // A refused redirect is reported as an answer, not as a failure, so the caller can see
            // both the status and the address.
            operation->done(HttpAnswer{.status = soup_message_get_status(operation->message.get()),
                                       .body = {},
                                       .refused_redirect = *target});
            return;
        }
        if (++operation->redirects > kMaxRedirects) {
            operation->done(Failure{"too many redirects"});
            return;
        }
        operation->message = new_request(operation->state, *target);
        // Ownership passes to the next on_read, which gets the same pointer. The redirect count
        // survives because the operation is reused.
        send_get(operation.release());
        return;
    }
    gsize size = 0;
    const auto* body = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
    // Error statuses such as 404 arrive here as ordinary answers, and the caller must check the
    // status. GLib may give a null pointer for an empty body, which std::string must not receive.
    operation->done(HttpAnswer{.status = soup_message_get_status(operation->message.get()),
                               .body = std::string(body != nullptr ? body : "", size),
                               .refused_redirect = {}});
}

// State of one download. Its callbacks pass the raw pointer on until finish or, after
// cancellation, a plain delete ends it.
struct DownloadOperation {
    std::shared_ptr<State> state;
    GObjectPtr<SoupMessage> message;
    std::string path;
    DownloadObserver observer;
    std::function<void(Status)> done;
    GObjectPtr<GInputStream> input;
    GObjectPtr<GFileOutputStream> output;
    // Keeps the bytes alive while the asynchronous write reads from them.
    GBytesPtr chunk;
    int redirects = 0;
};

void send_download(DownloadOperation* operation);

void read_next(DownloadOperation* operation);

// Reports the outcome and then frees the operation, so callers must return straight after it.
void finish(DownloadOperation* operation, Status status) {
    std::unique_ptr<DownloadOperation> owned(operation);
    owned->done(std::move(status));
}

void on_closed(GObject* source, GAsyncResult* result, gpointer data) {
    auto* operation = static_cast<DownloadOperation*>(data);
    ErrorSlot error;
    // Success is reported only after the close, since closing can still fail to save the data.
    const bool closed = g_output_stream_close_finish(G_OUTPUT_STREAM(source), result, error.out());
    if (is_cancelled(error)) {
        delete operation;
        return;
    }
    if (!closed) {
        finish(operation, Failure{"the update package could not be saved: " + error.message()});
        return;
    }
    finish(operation, Done{});
}

void on_written(GObject* source, GAsyncResult* result, gpointer data) {
    auto* operation = static_cast<DownloadOperation*>(data);
    ErrorSlot error;
    const bool written =
        g_output_stream_write_all_finish(G_OUTPUT_STREAM(source), result, nullptr, error.out());
    if (is_cancelled(error)) {
        delete operation;
        return;
    }
    if (!written) {
        finish(operation, Failure{"the update package could not be saved: " + error.message()});
        return;
    }
    // Progress counts bytes already written, not merely received. The observer's functions are
    // optional.
    if (operation->observer.chunk)
        operation->observer.chunk(g_bytes_get_size(operation->chunk.get()));
    // Drops the written chunk before the next read, which starts the read and write cycle again.
    operation->chunk.reset();
    read_next(operation);
}

void on_chunk(GObject* source, GAsyncResult* result, gpointer data) {
    auto* operation = static_cast<DownloadOperation*>(data);
    ErrorSlot error;
    GBytesPtr chunk(g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, error.out()));
    if (is_cancelled(error)) {
        delete operation;
        return;
    }
    if (!chunk) {
        finish(operation, Failure{"the update package download broke off: " + error.message()});
        return;
    }
    GOutputStream* output = G_OUTPUT_STREAM(operation->output.get());
    // An empty chunk marks the end of the body; a broken connection gives a null chunk instead and
    // is handled above.
    if (g_bytes_get_size(chunk.get()) == 0) {
        g_output_stream_close_async(output, G_PRIORITY_DEFAULT, operation->state->cancellable.get(),
                                    on_closed, operation);
        return;
    }
    // The chunk moves into the operation first, because the write goes on after this function and
    // its local variables are gone.
    operation->chunk = std::move(chunk);
    gsize size = 0;
    const void* bytes = g_bytes_get_data(operation->chunk.get(), &size);
    g_output_stream_write_all_async(output, bytes, size, G_PRIORITY_DEFAULT,
                                    operation->state->cancellable.get(), on_written, operation);
}

void read_next(DownloadOperation* operation) {
    g_input_stream_read_bytes_async(operation->input.get(), kChunkBytes, G_PRIORITY_DEFAULT,
                                    operation->state->cancellable.get(), on_chunk, operation);
}

void on_sent(GObject* source, GAsyncResult* result, gpointer data) {
    auto* operation = static_cast<DownloadOperation*>(data);
    ErrorSlot error;
    // The stream is ready once the headers have arrived, so redirects and statuses are judged
    // before any of the body is saved.
    operation->input = adopt(soup_session_send_finish(SOUP_SESSION(source), result, error.out()));
    if (is_cancelled(error)) {
        delete operation;
        return;
    }
    if (!operation->input) {
        finish(operation,
               Failure{"the update package could not be downloaded: " + error.message()});
        return;
    }
    if (const auto target = redirect_target(operation->message.get())) {
        // The body of a redirect is of no use, so an error from closing it is ignored.
        g_input_stream_close(operation->input.get(), nullptr, nullptr);
        if (!is_https_url(*target)) {
            finish(operation, Failure{"the update package download was redirected to an address "
                                      "that is not https: " +
                                      *target});
            return;
        }
        if (++operation->redirects > kMaxRedirects) {
            finish(operation, Failure{"the update package download was redirected too often"});
            return;
        }
        operation->message = new_request(operation->state, *target);
        send_download(operation);
        return;
    }
    const unsigned status = soup_message_get_status(operation->message.get());
    // Checked before the file is opened, so an error page never replaces what is at the path.
    if (status < 200 || status > 299) {
        finish(operation,
               Failure{"the update package download answered status " + std::to_string(status)});
        return;
    }
    const GObjectPtr<GFile> file = adopt(g_file_new_for_path(operation->path.c_str()));
    // No backup is made. The flags limit access to the owner and replace an existing file rather
    // than reuse it with its old permissions.
    operation->output = adopt(g_file_replace(
        file.get(), nullptr, FALSE,
        static_cast<GFileCreateFlags>(G_FILE_CREATE_PRIVATE | G_FILE_CREATE_REPLACE_DESTINATION),
        operation->state->cancellable.get(), error.out()));
    if (!operation->output) {
        finish(operation, Failure{"the update package could not be saved: " + error.message()});
        return;
    }
    SoupMessageHeaders* headers = soup_message_get_response_headers(operation->message.get());
    std::optional<std::uint64_t> length;
    // Only a Content-Length gives a size in advance. With chunked encoding the observer gets no
    // length and cannot work out a percentage.
    if (soup_message_headers_get_encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH) {
        length = static_cast<std::uint64_t>(soup_message_headers_get_content_length(headers));
    }
    // Called once per download, after all redirects and before the first chunk.
    if (operation->observer.started) operation->observer.started(length);
    read_next(operation);
}

void send_get(GetOperation* operation) {
    // Added for each send, as a redirect brings a new message without the header.
    soup_message_headers_append(soup_message_get_request_headers(operation->message.get()),
                                "Accept", "application/json");
    soup_session_send_and_read_async(operation->state->session.get(), operation->message.get(),
                                     G_PRIORITY_DEFAULT, operation->state->cancellable.get(),
                                     on_read, operation);
}

void send_download(DownloadOperation* operation) {
    soup_session_send_async(operation->state->session.get(), operation->message.get(),
                            G_PRIORITY_DEFAULT, operation->state->cancellable.get(), on_sent,
                            operation);
}

}  // namespace

bool is_https_url(const std::string& url) {
    const GUriPtr uri(g_uri_parse(url.c_str(), G_URI_FLAGS_NONE, nullptr));
    return uri && g_uri_get_host(uri.get()) != nullptr && *g_uri_get_host(uri.get()) != '\0' &&
           g_ascii_strcasecmp(g_uri_get_scheme(uri.get()), "https") == 0;
}

Result<std::unique_ptr<ReleaseClient>> ReleaseClient::create(
    const std::string& user_agent, const std::optional<PinnedCertificate>& pin) {
    auto state = std::make_shared<State>();
    state->session =
        adopt(soup_session_new_with_options("user-agent", user_agent.c_str(), nullptr));
    state->cancellable = adopt(g_cancellable_new());
    if (pin) {
        ErrorSlot error;
        state->pinned = adopt(g_tls_certificate_new_from_pem(pin->pem.c_str(), -1, error.out()));
        // A pin that cannot be read fails the creation instead of leaving a client without it.
        if (!state->pinned) return Failure{"trusted certificate: " + error.message()};
        state->pinned_host = pin->host;
    }
    return std::unique_ptr<ReleaseClient>(new ReleaseClient(std::move(state)));
}

ReleaseClient::ReleaseClient(std::shared_ptr<State> state) : state_(std::move(state)) {}

// Only asks for cancellation. The callbacks run later on the main loop and use the State their
// operations still hold.
ReleaseClient::~ReleaseClient() { g_cancellable_cancel(state_->cancellable.get()); }

// For a refused address `done` runs before this function returns; otherwise it runs later from the
// main loop. Callers must cope with both.
void ReleaseClient::get(const std::string& url, std::function<void(Result<HttpAnswer>)> done) {
    auto message = is_https_url(url) ? new_request(state_, url) : GObjectPtr<SoupMessage>();
    if (!message) {
        done(Failure{"update addresses must be https URLs: " + url});
        return;
    }
    send_get(new GetOperation{state_, std::move(message), std::move(done)});
}

void ReleaseClient::download(const std::string& url, const std::string& path,
                             DownloadObserver observer, std::function<void(Status)> done) {
    auto message = is_https_url(url) ? new_request(state_, url) : GObjectPtr<SoupMessage>();
    if (!message) {
        done(Failure{"update addresses must be https URLs: " + url});
        return;
    }
    // From here the pending call owns the operation, and on_sent takes it over. As in get, a
    // refused address has already been reported synchronously above.
    send_download(new DownloadOperation{.state = state_,
                                        .message = std::move(message),
                                        .path = path,
                                        .observer = std::move(observer),
                                        .done = std::move(done),
                                        .input = {},
                                        .output = {},
                                        .chunk = {}});
}

}  // namespace meridel::desktop
