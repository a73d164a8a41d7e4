/*
 * Turns the two binary envelopes into structs and back, without doing any cryptography itself.
 * Parsing runs one cursor over the bytes, first through the shared head and then through the
 * fields of the particular envelope, and stops at the first field that does not fit. Building
 * checks the sizes before it writes anything, then appends the fields in the same order.
 */
#include "envelope/envelope_format.hpp"

#include <algorithm>

#include "crypto/aes_gcm.hpp"

namespace meridel::platform {
namespace {

/// Reads fields front to back; every read checks what is left.
class Reader {
  public:
    // Holds a view, not a copy, so the bytes must outlive the reader.
    explicit Reader(ByteView bytes) : bytes_(bytes) {}

    // `offset_` never passes the end, so the subtraction cannot wrap, whereas `offset_ + count`
    // could for a huge count. On failure neither `out` nor the position changes.
    bool take(std::size_t count, ByteView& out) {
        if (bytes_.size() - offset_ < count) return false;
        out = bytes_.subspan(offset_, count);
        offset_ += count;
        return true;
    }
    bool byte(std::uint8_t& out) {
        ByteView one;
        if (!take(1, one)) return false;
        out = one[0];
        return true;
    }
    ByteView rest() const { return bytes_.subspan(offset_); }

  private:
    ByteView bytes_;
    std::size_t offset_ = 0;
};

Failure bad(std::string detail) { return fail("bad_envelope", std::move(detail)); }

/// Magic, version and key id: the head both envelopes share.
Result<std::string> read_head(Reader& reader) {
    ByteView magic;
    // The length is tested first, so `equal` compares exactly four bytes on each side.
    if (!reader.take(4, magic) || !std::equal(magic.begin(), magic.end(), kEnvelopeMagic)) {
        return bad("bad magic");
    }
    std::uint8_t version = 0;
    if (!reader.byte(version)) return bad("bad version");
    if (version != kEnvelopeVersion) return bad("bad version " + std::to_string(version));
    std::uint8_t kid_len = 0;
    ByteView kid;
    // A length of zero is accepted and gives an empty key id.
    if (!reader.byte(kid_len) || !reader.take(kid_len, kid)) return bad("truncated key id");
    return to_text(kid);
}

// The key id's length is stored in one byte: 300 would be written as 44 and every later field read
// from the wrong place.
Result<Done> check_head(const std::string& kid, const Bytes& iv) {
    if (kid.size() > 255) return fail("kid_too_long", "kid too long");
    if (iv.size() != kIvBytes) return fail("bad_iv", "iv must be 12 bytes");
    return Done{};
}

// Call only after `check_head`, since the size is narrowed to a byte here.
void put_head(Bytes& out, const std::string& kid) {
    out.insert(out.end(), std::begin(kEnvelopeMagic), std::end(kEnvelopeMagic));
    out.push_back(kEnvelopeVersion);
    out.push_back(static_cast<std::uint8_t>(kid.size()));
    out.insert(out.end(), kid.begin(), kid.end());
}

}  // namespace

Result<RequestEnvelope> parse_request_envelope(ByteView bytes) {
    Reader reader(bytes);
    auto kid = read_head(reader);
    if (!kid) return kid.failure();
    ByteView length;
    ByteView wrapped;
    ByteView iv;
    if (!reader.take(2, length)) return bad("truncated key length");
    // High byte first: 0x01 0x80 is 256 + 128 = 384.
    const std::size_t wrapped_size = (static_cast<std::size_t>(length[0]) << 8) | length[1];
    if (!reader.take(wrapped_size, wrapped)) return bad("truncated wrapped key");
    if (!reader.take(kIvBytes, iv)) return bad("truncated iv");
    // The ciphertext has no length field and is whatever remains. An empty message still leaves a
    // full tag, so anything shorter cannot be valid.
    if (reader.rest().size() < kTagBytes) return bad("ciphertext shorter than its tag");
    // The fields are copied out of the views, so the result does not depend on the input staying
    // alive.
    return RequestEnvelope{std::move(kid).value(), Bytes(wrapped.begin(), wrapped.end()),
                           Bytes(iv.begin(), iv.end()),
                           Bytes(reader.rest().begin(), reader.rest().end())};
}

Result<AnswerEnvelope> parse_answer_envelope(ByteView bytes) {
    Reader reader(bytes);
    auto kid = read_head(reader);
    if (!kid) return kid.failure();
    ByteView iv;
    if (!reader.take(kIvBytes, iv)) return bad("truncated iv");
    return AnswerEnvelope{std::move(kid).value(), Bytes(iv.begin(), iv.end()),
                          Bytes(reader.rest().begin(), reader.rest().end())};
}

Result<Bytes> build_request_envelope(const RequestEnvelope& envelope) {
    if (auto checked = check_head(envelope.kid, envelope.iv); !checked) return checked.failure();
    // The length field has two bytes, so 65535 is the largest size it can hold.
    if (envelope.wrapped_key.size() > 0xFFFF) return fail("enc_key_too_long", "enc_key too long");
    Bytes out;
    // 8 is the magic (4), version (1), key id length (1) and wrapped key length (2).
    out.reserve(8 + envelope.kid.size() + envelope.wrapped_key.size() + kIvBytes +
                envelope.ciphertext.size());
    put_head(out, envelope.kid);
    out.push_back(static_cast<std::uint8_t>(envelope.wrapped_key.size() >> 8));
    out.push_back(static_cast<std::uint8_t>(envelope.wrapped_key.size() & 0xFF));
    out.insert(out.end(), envelope.wrapped_key.begin(), envelope.wrapped_key.end());
    out.insert(out.end(), envelope.iv.begin(), envelope.iv.end());
    out.insert(out.end(), envelope.ciphertext.begin(), envelope.ciphertext.end());
    return out;
}

Result<Bytes> build_answer_envelope(const AnswerEnvelope& envelope) {
    if (auto checked = check_head(envelope.kid, envelope.iv); !checked) return checked.failure();
    Bytes out;
    // 6 rather than 8, as an answer carries no wrapped key and so no length for one.
    out.reserve(6 + envelope.kid.size() + kIvBytes + envelope.ciphertext.size());
    put_head(out, envelope.kid);
    out.insert(out.end(), envelope.iv.begin(), envelope.iv.end());
    out.insert(out.end(), envelope.ciphertext.begin(), envelope.ciphertext.end());
    return out;
}

}  // namespace meridel::platform
