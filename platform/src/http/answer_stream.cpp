/*
 * Lets the HTTP library read a request held in memory and gathers its writes as ordered pieces.
 * Lent bytes become pieces of their own, while neighbouring copied writes share one string until a
 * lent piece or take_pieces ends it.
 */
#include "http/answer_stream.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace meridel::platform {

bool AnswerStream::is_readable() const { return read_at_ < exchange_.request.size(); }

ssize_t AnswerStream::read(char* ptr, size_t size) {
    // Once the request is used up this is 0, which read returns as end of input.
    const auto count = std::min(size, exchange_.request.size() - read_at_);
    std::memcpy(ptr, exchange_.request.data() + read_at_, count);
    read_at_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t AnswerStream::write(const char* ptr, size_t size) {
    if (auto lent = lent_bytes(ptr, size)) {
        // Text copied earlier must go out before the lent bytes.
        end_copied_piece();
        pieces_.push_back(std::move(*lent));
    } else {
        if (!copied_) copied_ = std::make_shared<std::string>();
        copied_->append(ptr, size);
    }
    return static_cast<ssize_t>(size);
}

void AnswerStream::end_copied_piece() {
    if (!copied_) return;
    // The view survives the move below, since only the pointer moves; later writes start a new
    // string, as appending here could reallocate.
    const std::string_view bytes(*copied_);
    pieces_.push_back(SharedBytes{std::move(copied_), bytes});
    copied_.reset();
}

std::vector<SharedBytes> AnswerStream::take_pieces() {
    end_copied_piece();
    return std::exchange(pieces_, {});
}

void AnswerStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = exchange_.remote.ip;
    port = exchange_.remote.port;
}

void AnswerStream::get_local_ip_and_port(std::string& ip, int& port) const {
    ip = exchange_.local.ip;
    port = exchange_.local.port;
}

}  // namespace meridel::platform
