#pragma once

#include <httplib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "http/reply.hpp"
#include "http/served_file.hpp"

namespace meridel::platform {

/// Whether the peer already holds this version of the file: its If-None-Match names the ETag (or
/// is "*"), or, when it sends none, its If-Modified-Since is no earlier than the file's time.
bool peer_holds(const httplib::Request& request, const ServedFile& file);

/// The file's ETag and Last-Modified, which a peer sends back to ask for it only if changed.
void add_validators(Reply& reply, const ServedFile& file);

/// 304 with the file's validators and no body.
Reply not_modified(const ServedFile& file, const std::string& media_type);

/// A time as HTTP writes it ("Sun, 06 Nov 1994 08:49:37 GMT").
std::string http_date(std::int64_t seconds);
/// Nothing for any other form; the older forms are only ever sent by clients long gone.
std::optional<std::int64_t> parse_http_date(std::string_view text);

}  // namespace meridel::platform
