/*
 * Turns bytes into padded Base64 and back with OpenSSL's block coder, which works on whole groups
 * of four characters. Decoding therefore first gathers the alphabet characters, checks their count
 * against the padding, pads the run again and only then hands it over. The text variants wrap the
 * byte variants, passing through UTF-8 on both sides.
 */
#include "rt/Base64.h"

#include <openssl/evp.h>

#include "rt/Error.h"

namespace rt {

namespace {

bool isAlphabet(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

[[noreturn]] void invalid(std::size_t position) {
    throw ArgumentError(String::fromUtf8("Invalid Base64 text at position " + std::to_string(position)));
}

}  // namespace

std::string Base64::encode(std::string_view bytes) {
    // Each started group of three bytes gives four characters: 4 bytes need 4 * ((4 + 2) / 3) = 8.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return out;
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

String Base64::encodeText(const String& text) { return String::fromUtf8(encode(text.toUtf8())); }

std::string Base64::decode(std::string_view text) {
    // Validate and gather the alphabet characters; padding only at the very end.
    std::string clean;
    clean.reserve(text.size());
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (isSpace(c)) continue;
        if (c == '=') {
            if (++padding > 2) invalid(i);
            continue;
        }
        if (padding || !isAlphabet(c)) invalid(i);
        clean.push_back(static_cast<char>(c));
    }
    std::size_t rest = clean.size() % 4;
    if (rest == 1) invalid(text.size());
    // Padding may be absent, but when present it must complete the last group: "TQ" and "TQ=="
    // pass, "TQ=" and "TWFu=" throw.
    if (padding && (rest == 0 || rest + padding != 4)) invalid(text.size());
    if (clean.empty()) return std::string();
    // Two leftover characters carry one byte and three carry two, so 6 characters give 3 + 1 = 4
    // bytes.
    std::size_t outLen = clean.size() / 4 * 3 + (rest ? rest - 1 : 0);
    if (rest) clean.append(4 - rest, '=');
    std::string out(clean.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) invalid(0);
    // EVP_DecodeBlock counts padding as zero bytes; this cuts them off.
    out.resize(outLen);
    return out;
}

String Base64::decodeText(const String& text) { return String::fromUtf8(decode(text.toUtf8())); }

}  // namespace rt
