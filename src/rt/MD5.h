#pragma once
// MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits.
#include <string>
#include <string_view>

#include "rt/String.h"

namespace rt {

class ByteArray;

// Of raw bytes.
std::string md5Hex(std::string_view bytes);
// Of the UTF-8 bytes of a text (null hashes as ""; lone surrogates as U+FFFD).
String md5Hex(const String& text);
// Of all bytes of a byte array (its position is not used).
String md5Hex(const ByteArray& bytes);

}  // namespace rt
