/*
 * Answers conditional requests: add_validators sends a file's ETag and Last-Modified, and
 * peer_holds later compares what the peer sends back. Dates go out through http_date and come back
 * through parse_http_date, which share one format and UTC, so a sent date parses to the same
 * second.
 */
#include "http/validators.hpp"

#include <ctime>

#include "core/text.hpp"

namespace meridel::platform {
namespace {

constexpr const char* kDateFormat = "%a, %d %b %Y %H:%M:%S GMT";

/// The entity tag without its weakness mark: If-None-Match compares weakly.
std::string_view opaque(std::string_view tag) {
    if (tag.substr(0, 2) == "W/") tag.remove_prefix(2);
    return tag;
}

bool names_etag(std::string_view list, std::string_view etag) {
    std::size_t start = 0;
    // Splitting at each comma suffices, as the file's own tags are quoted hex and a dash: the list
    // "1-a", W/"2-b" matches the etag "2-b" on its second pass.
    while (start <= list.size()) {
        auto end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        const std::string tag = trimmed(list.substr(start, end - start));
        if (tag == "*" || opaque(tag) == opaque(etag)) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool peer_holds(const httplib::Request& request, const ServedFile& file) {
    if (request.has_header("If-None-Match")) {
        // The tag alone decides, even on a mismatch: it holds nanoseconds, so it catches a rewrite
        // within the second that the date would miss.
        return names_etag(request.get_header_value("If-None-Match"), file.etag);
    }
    if (!request.has_header("If-Modified-Since")) return false;
    const auto since = parse_http_date(request.get_header_value("If-Modified-Since"));
    return since && file.modified <= *since;
}

void add_validators(Reply& reply, const ServedFile& file) {
    reply.with_header("ETag", file.etag);
    reply.with_header("Last-Modified", http_date(file.modified));
}

Reply not_modified(const ServedFile& file, const std::string& media_type) {
    Reply reply = Reply::ok({});
    reply.status = 304;
    add_validators(reply, file);
    reply.content = Content{std::string(), media_type};
    return reply;
}

std::string http_date(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    ::gmtime_r(&time, &parts);
    char text[64];
    const auto length = std::strftime(text, sizeof text, kDateFormat, &parts);
    return std::string(text, length);
}

std::optional<std::int64_t> parse_http_date(std::string_view text) {
    // strptime needs a terminated string, which a view does not promise.
    const std::string value(text);
    std::tm parts{};
    const char* end = ::strptime(value.c_str(), kDateFormat, &parts);
    // Text left after "GMT" is refused too.
    if (!end || *end != '\0') return std::nullopt;
    return static_cast<std::int64_t>(::timegm(&parts));
}

}  // namespace meridel::platform
