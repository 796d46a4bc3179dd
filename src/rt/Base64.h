#pragma once
// Base64 (RFC 4648, the standard alphabet with "+" and "/", "=" padding).
#include <string>
#include <string_view>

#include "rt/String.h"

namespace rt {

class Base64 {
public:
    static std::string encode(std::string_view bytes);
    // Of the UTF-8 bytes of a text.
    static String encodeText(const String& text);
    // ASCII white space (line breaks of wrapped text) is ignored and missing padding is
    // accepted; any other character outside the alphabet, misplaced padding or a lone final
    // character throws ArgumentError naming the position.
    static std::string decode(std::string_view text);
    // The decoded bytes read as UTF-8 (bad bytes become U+FFFD).
    static String decodeText(const String& text);
};

}  // namespace rt
