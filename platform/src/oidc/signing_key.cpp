#include "oidc/signing_key.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "core/base64url.hpp"

namespace meridel::platform::oidc {
namespace {

constexpr int kKeyBits = 2048;

struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

Bytes sha256(std::string_view text) {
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

Result<Done> write_owner_only(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return fail("key_storage", "cannot create " + file.parent_path().string());
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return fail("key_storage", "cannot create " + file.string());
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool complete = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!complete) {
        std::filesystem::remove(file, error);
        return fail("key_storage", "cannot write " + file.string());
    }
    return Done{};
}

}  // namespace

SigningKey::SigningKey(RsaKey key) : key_(std::move(key)) {
    kid_ = thumbprint(key_.public_jwk(""));
}

Result<SigningKey> SigningKey::from_private_pem(const std::string& pem) {
    auto key = RsaKey::from_private_pem(pem);
    if (!key) return key.failure();
    return SigningKey(std::move(key).value());
}

Result<SigningKey> SigningKey::load_or_create(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) return fail("key_storage", "cannot read " + file.string());
        return from_private_pem(text.str());
    }
    auto key = RsaKey::generate(kKeyBits);
    if (!key) return key.failure();
    auto stored = write_owner_only(file, key->private_pem());
    if (!stored) return stored.failure();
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
    const std::string input =
        base64url_encode(to_bytes(header.dump())) + "." + base64url_encode(to_bytes(claims.dump()));
    MdCtxPtr ctx(EVP_MD_CTX_new());
    std::size_t size = 0;
    EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key_.get());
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
    if (first == std::string_view::npos || first == last) return fail("invalid_token");
    const auto header_bytes = base64url_decode(token.substr(0, first));
    const auto claims_bytes = base64url_decode(token.substr(first + 1, last - first - 1));
    const auto signature = base64url_decode(token.substr(last + 1));
    if (!header_bytes || !claims_bytes || !signature) return fail("invalid_token");

    const auto header = nlohmann::json::parse(to_text(*header_bytes), nullptr, false);
    if (!header.is_object() || header.value("alg", "") != "RS256" ||
        header.value("typ", "") != type || header.value("kid", "") != kid_) {
        return fail("invalid_token");
    }
    const std::string_view input = token.substr(0, last);
    MdCtxPtr ctx(EVP_MD_CTX_new());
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
