/*
 * Parses the one text line that may precede TLS on a balancer's connection, strictly and without
 * reading from any socket. The caller passes all bytes gathered so far and asks again while the
 * line is incomplete; `line` is written only when the result is `whole`.
 */
#include "http/proxy_line.hpp"

#include <boost/asio/ip/address.hpp>
#include <charconv>
#include <string>
#include <vector>

namespace meridel::platform {
namespace {

constexpr std::string_view kStart = "PROXY ";

// Two spaces in a row give an empty field, which later checks refuse. Empty text gives one empty
// field, so `front()` is valid on the result.
std::vector<std::string_view> fields_of(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

/// A port as the protocol writes it: 0 to 65535 in decimal, no sign, no leading zero.
std::optional<int> port_of(std::string_view text) {
    int port = 0;
    // Five digits at most keep the number well within an int; 99999 still parses and falls to the
    // range check below.
    if (text.empty() || text.size() > 5 || (text.size() > 1 && text.front() == '0')) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port > 65535) {
        return std::nullopt;
    }
    return port;
}

/// An address of the family the line names, in its plain written form.
bool is_address(std::string_view text, bool v6) {
    boost::system::error_code error;
    const auto address = boost::asio::ip::make_address(std::string(text), error);
    // Writing the address back refuses other spellings: "0:0:0:0:0:0:0:1" comes back as "::1" and
    // does not match.
    return !error && address.is_v6() == v6 && address.to_string() == text;
}

}  // namespace

ProxyLineRead read_proxy_line(std::string_view bytes, ProxyLine& line) {
    const auto end = bytes.find("\r\n");
    if (end == std::string_view::npos) {
        // Compares only as far as both texts reach: "PRO" could still begin a line, "GET" could
        // not.
        const bool could_start = kStart.substr(0, bytes.size()) == bytes.substr(0, kStart.size());
        return could_start && bytes.size() < kLongestProxyLine ? ProxyLineRead::incomplete
                                                               : ProxyLineRead::malformed;
    }
    if (end + 2 > kLongestProxyLine || !bytes.starts_with(kStart)) return ProxyLineRead::malformed;
    const auto fields = fields_of(bytes.substr(kStart.size(), end - kStart.size()));
    // Whatever follows this word is ignored.
    if (fields.front() == "UNKNOWN") {
        line = ProxyLine{std::nullopt, end + 2};
        return ProxyLineRead::whole;
    }
    if (fields.size() != 5 || (fields[0] != "TCP4" && fields[0] != "TCP6")) {
        return ProxyLineRead::malformed;
    }
    const bool v6 = fields[0] == "TCP6";
    const auto client_port = port_of(fields[3]);
    if (!is_address(fields[1], v6) || !is_address(fields[2], v6) || !client_port ||
        !port_of(fields[4])) {
        return ProxyLineRead::malformed;
    }
    line = ProxyLine{Endpoint{std::string(fields[1]), *client_port}, end + 2};
    return ProxyLineRead::whole;
}

}  // namespace meridel::platform
