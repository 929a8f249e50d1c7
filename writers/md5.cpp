/*
 * Returns the MD5 digest of the bytes as lowercase hexadecimal, computed through OpenSSL's EVP
 * interface. The digest context is freed by a unique_ptr deleter on every path, including the
 * throw.
 */
#include "writers/md5.hpp"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace vellumark {

namespace {

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

std::string md5_hex(std::string_view bytes) {
    std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digest_size = 0;
    // Any failed step, including a context that could not be created, throws instead of returning
    // a partial digest.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &digest_size) != 1) {
        throw std::runtime_error("MD5 digest is not available");
    }
    static constexpr char HEX_DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * digest_size);
    for (unsigned int i = 0; i < digest_size; ++i) {
        // The high half of each byte comes first, so MD5's 16 bytes give 32 characters.
        hex += HEX_DIGITS[digest[i] >> 4];
        hex += HEX_DIGITS[digest[i] & 0x0F];
    }
    return hex;
}

}  // namespace vellumark
