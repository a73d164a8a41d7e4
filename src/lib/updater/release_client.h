#pragma once

#include <libsoup/soup.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "util/result.h"

namespace meridel::desktop {

// The one certificate trusted beyond the system's authorities, and only for its host: the local
// platform's self-signed certificate in builds for the local platform.
struct PinnedCertificate {
    std::string host;
    std::string pem;
};

struct HttpAnswer {
    unsigned status = 0;
    std::string body;
    // Set when the answer was a redirect to an address that is not https, which is not followed.
    std::string refused_redirect;
};

// What a download reports while it runs.
struct DownloadObserver {
    std::function<void(std::optional<std::uint64_t> content_length)> started;
    std::function<void(std::size_t chunk_length)> chunk;
};

// The updater's HTTPS requests to the release server, run on the main loop without blocking it.
// Addresses other than https are refused before anything is sent, and so are redirects to them.
class ReleaseClient {
  public:
    static Result<std::unique_ptr<ReleaseClient>> create(
        const std::string& user_agent, const std::optional<PinnedCertificate>& pin);
    // Cancels what is still running; the callbacks of cancelled requests are never called.
    ~ReleaseClient();
    ReleaseClient(const ReleaseClient&) = delete;
    ReleaseClient& operator=(const ReleaseClient&) = delete;

    // The status and body of a GET, after https redirects; fails only when no answer came.
    void get(const std::string& url, std::function<void(Result<HttpAnswer>)> done);

    // Streams the body of a successful GET into a new file at `path`, readable by its owner only.
    void download(const std::string& url, const std::string& path, DownloadObserver observer,
                  std::function<void(Status)> done);

    struct State;

  private:
    explicit ReleaseClient(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
};

// Whether `url` is an https address with a host.
bool is_https_url(const std::string& url);

}  // namespace meridel::desktop
