#pragma once

#include <httplib.h>

#include <string>

#include "http/exchange.hpp"

namespace meridel::platform {

/// The library's view of one exchange: it reads the request from memory and what it writes is
/// collected as the Answer, lent bytes by reference and everything else copied.
class AnswerStream final : public httplib::Stream {
  public:
    explicit AnswerStream(const Exchange& exchange) : exchange_(exchange) {}

    [[nodiscard]] bool is_readable() const override;
    [[nodiscard]] bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    /// There is no socket behind it.
    [[nodiscard]] socket_t socket() const override { return INVALID_SOCKET; }

    /// What was written, in order; the stream is empty after.
    std::vector<SharedBytes> take_pieces();

  private:
    void end_copied_piece();

    const Exchange& exchange_;
    std::size_t read_at_ = 0;
    std::vector<SharedBytes> pieces_;
    std::shared_ptr<std::string> copied_;
};

}  // namespace meridel::platform
