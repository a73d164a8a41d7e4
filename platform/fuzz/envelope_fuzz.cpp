// libFuzzer target: request envelopes and request bodies as an attacker may send them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "envelope/envelope_format.hpp"
#include "envelope/key_ring.hpp"
#include "http/json_fields.hpp"

namespace {

// The key pair is generated on the first call and shared by all later inputs, because RSA
// generation for each input would swamp the work under test.
const meridel::platform::KeyRing& ring() {
    static const meridel::platform::KeyRing keys = [] {
        meridel::platform::KeyRing built;
        built.add(std::string(meridel::platform::kEnvelopeKeyId),
                  std::move(meridel::platform::RsaKey::generate(2048)).value());
        return built;
    }();
    return keys;
}

}  // namespace

// Both views look at the fuzzer's own buffer without copying, so nothing may keep them after the
// return. Results are discarded: an input counts as a finding only if it crashes or trips a
// sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace meridel::platform;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ByteView bytes(data, size);

    (void)ring().open_request(text);
    (void)parse_request_envelope(bytes);
    (void)parse_answer_envelope(bytes);
    (void)ring().unwrap_content_key(kEnvelopeKeyId, text);

    // Field reads and the dump need a parsed document, so text that fails to parse stops here.
    if (auto body = parse_json(text)) {
        JsonFields fields(*body);
        (void)fields.text("email");
        (void)fields.optional_text("alt_email");
        (void)fields.boolean("mailbox_live");
        (void)dump_json(*body);
    }
    return 0;
}
