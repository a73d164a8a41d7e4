#pragma once

#include <string>
#include <vector>

#include "http/lent_bytes.hpp"

namespace meridel::platform {

/// One end of a connection.
struct Endpoint {
    std::string ip;
    int port = 0;
};

/// One whole request as it arrived, framed by the connection, for a worker to answer.
struct Exchange {
    /// The request line, header fields and body, with the body's length in Content-Length.
    std::string request;
    Endpoint remote;
    Endpoint local;
    /// The connection's last request: the answer says it closes.
    bool last = false;
};

/// The answer to an Exchange, in the order it goes out.
struct Answer {
    std::vector<SharedBytes> pieces;
    /// The connection closes once the answer is sent.
    bool close = false;
};

}  // namespace meridel::platform
