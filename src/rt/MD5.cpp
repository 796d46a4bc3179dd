/*
 * Computes MD5 digests with OpenSSL and writes them as hexadecimal text; the text and ByteArray
 * forms both reduce to the raw byte form.
 */
#include "rt/MD5.h"

#include <openssl/evp.h>

#include <memory>

#include "rt/ByteArray.h"
#include "rt/Error.h"

namespace rt {

std::string md5Hex(std::string_view bytes) {
    // The smart pointer frees the context on the throwing path too.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &n) != 1)
        throw Error(u"MD5 digest is not available.");
    static const char hex[] = "0123456789abcdef";
    // Two digits a byte, high half first: the 16 bytes of MD5 give 32 digits, and 0xd4 becomes 'd'
    // then '4'.
    std::string out(2 * n, '0');
    for (unsigned int i = 0; i < n; ++i) {
        out[2 * i] = hex[digest[i] >> 4];
        out[2 * i + 1] = hex[digest[i] & 0xF];
    }
    return out;
}

String md5Hex(const String& text) { return String::fromUtf8(md5Hex(text.toUtf8())); }

String md5Hex(const ByteArray& bytes) { return String::fromUtf8(md5Hex(bytes.view())); }

}  // namespace rt
