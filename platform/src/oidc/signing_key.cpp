/*
 * Signs claims into compact RS256 tokens and checks such tokens against the same key. The key
 * identifier is derived once, at construction, from the public key alone; it then goes into each
 * signed header and the published key set, and verification demands it back. Signing and verifying
 * both work on the encoded header and claims joined by a dot. The refusals in verification share
 * one error code, so a caller cannot tell which check failed.
 */
#include "oidc/signing_key.hpp"

#include <openssl/evp.h>

#include <memory>

#include "core/base64url.hpp"

namespace meridel::platform::oidc {
namespace {

struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

Bytes sha256(std::string_view text) {
    // Sized for the largest digest OpenSSL offers, 64 bytes; SHA-256 fills 32, and the resize
    // below keeps the unused tail out of the thumbprint.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr);
    digest.resize(size);
    return digest;
}

std::string thumbprint(const nlohmann::json& jwk) {
    // The members the thumbprint covers, in lexical order, without white space.
    const nlohmann::json required = {{"e", jwk["e"]}, {"kty", "RSA"}, {"n", jwk["n"]}};
    return base64url_encode(sha256(required.dump()));
}

}  // namespace

SigningKey::SigningKey(RsaKey key) : key_(std::move(key)) {
    // Reads the member, since the parameter has been moved from. No identifier exists yet to pass
    // in, and thumbprint() looks only at e and n.
    kid_ = thumbprint(key_.public_jwk(""));
}

Result<SigningKey> SigningKey::from_private_pem(const std::string& pem) {
    auto key = RsaKey::from_private_pem(pem);
    if (!key) return key.failure();
    return SigningKey(std::move(key).value());
}

nlohmann::json SigningKey::key_set() const {
    auto jwk = key_.public_jwk(kid_);
    jwk["alg"] = "RS256";
    jwk["use"] = "sig";
    return {{"keys", nlohmann::json::array({jwk})}};
}

std::string SigningKey::sign(const nlohmann::json& claims, std::string_view type) const {
    const nlohmann::json header = {{"alg", "RS256"}, {"typ", type}, {"kid", kid_}};
    // Text that is not UTF-8 is replaced rather than thrown on: signing never fails half-way.
    const auto text = [](const nlohmann::json& value) {
        return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    const std::string input =
        base64url_encode(to_bytes(text(header))) + "." + base64url_encode(to_bytes(text(claims)));
    MdCtxPtr ctx(EVP_MD_CTX_new());
    std::size_t size = 0;
    EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key_.get());
    // With a null output this call only reports how much room the signature may need; the second
    // call signs and sets the size really written.
    EVP_DigestSign(ctx.get(), nullptr, &size, reinterpret_cast<const unsigned char*>(input.data()),
                   input.size());
    Bytes signature(size);
    EVP_DigestSign(ctx.get(), signature.data(), &size,
                   reinterpret_cast<const unsigned char*>(input.data()), input.size());
    signature.resize(size);
    return input + "." + base64url_encode(signature);
}

Result<nlohmann::json> SigningKey::verify(std::string_view token, std::string_view type) const {
    const auto first = token.find('.');
    const auto last = token.rfind('.');
    // Fewer than two dots cannot hold three parts: with one dot, both searches find the same
    // position.
    if (first == std::string_view::npos || first == last) return fail("invalid_token");
    const auto header_bytes = base64url_decode(token.substr(0, first));
    const auto claims_bytes = base64url_decode(token.substr(first + 1, last - first - 1));
    const auto signature = base64url_decode(token.substr(last + 1));
    if (!header_bytes || !claims_bytes || !signature) return fail("invalid_token");

    // Parsing without exceptions turns malformed text into a value that is not an object, which
    // the check below refuses.
    const auto header = nlohmann::json::parse(to_text(*header_bytes), nullptr, false);
    // Fields are compared only when they are strings: a number or an object where a name belongs
    // is a forged header, refused like any other.
    const auto field = [&](const char* name) {
        const auto found = header.is_object() ? header.find(name) : header.end();
        return found != header.end() && found->is_string() ? found->get<std::string>()
                                                           : std::string();
    };
    if (!header.is_object() || field("alg") != "RS256" || field("typ") != type ||
        field("kid") != kid_) {
        return fail("invalid_token");
    }
    // The signature covers the text as received, so it is checked over that text and not over JSON
    // written out again.
    const std::string_view input = token.substr(0, last);
    MdCtxPtr ctx(EVP_MD_CTX_new());
    // Only 1 means success; OpenSSL reports errors with other values, negative ones included.
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key_.get()) != 1 ||
        EVP_DigestVerify(ctx.get(), signature->data(), signature->size(),
                         reinterpret_cast<const unsigned char*>(input.data()), input.size()) != 1) {
        return fail("invalid_token");
    }
    auto claims = nlohmann::json::parse(to_text(*claims_bytes), nullptr, false);
    if (!claims.is_object()) return fail("invalid_token");
    return claims;
}

}  // namespace meridel::platform::oidc
