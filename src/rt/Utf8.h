#pragma once
// UTF-8 decoding shared by the text type and the JSON reader.
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// One UTF-8 sequence starting at s[i] (RFC 3629: no overlong forms, no encoded surrogates):
// the code point, with i advanced past it; an ill-formed sequence gives -1 and advances past
// its maximal valid prefix (at least one byte).
long decodeUtf8(const unsigned char* s, std::size_t n, std::size_t& i);
// Appends a code point as one unit or a surrogate pair.
void appendUnits(std::u16string& out, char32_t cp);
// True when every sequence of the bytes is well-formed (decodeUtf8 never gives -1).
bool isWellFormedUtf8(std::string_view bytes) noexcept;

}  // namespace rt
