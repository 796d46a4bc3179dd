/*
 * Implements an immutable UTF-16 text over reference-counted buffers, with UTF-8 conversion,
 * ECMAScript-style string operations and URI coding. Constructors go through make, which allocates
 * a header and its units in one block, or hands out the shared empty buffer. Null and empty are
 * different values, yet the operations that return a text treat null as empty. Where a result
 * equals its input, many operations return the same String instead of building another. Positions
 * arrive as doubles and are truncated and clamped before they become indices. UTF-8 decoding rests
 * on decodeUtf8, whose callers choose between a replacement character and an error.
 */
#include "rt/String.h"
#include "rt/Utf8.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>

#include "rt/Error.h"
#include "rt/JSONArena.h"

namespace rt {

namespace {

// ECMAScript ToInteger of a position: NaN gives 0, fractions truncate toward zero.
double toInteger(double d) {
    if (std::isnan(d)) return 0;
    return std::trunc(d);
}

// Clamps an integral double into [0, hi] and returns it as an index.
std::size_t clampIndex(double d, std::size_t hi) {
    // Written as a negated test so that NaN gives 0 too.
    if (!(d > 0)) return 0;
    // Compared as a double before the cast, because converting an infinite or too large double to
    // an integer is undefined.
    if (d >= static_cast<double>(hi)) return hi;
    return static_cast<std::size_t>(d);
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Writes the UTF-8 bytes of cp to out (room for 4) and returns their count.
int utf8Bytes(char32_t cp, unsigned char* out) {
    // The ranges follow the payload bits: 7, 11, 16 and 21. U+20AC takes the third branch and
    // gives E2 82 AC. Surrogates are not filtered here; callers deal with them first.
    if (cp < 0x80) {
        out[0] = static_cast<unsigned char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<unsigned char>(0xC0 | (cp >> 6));
        out[1] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<unsigned char>(0xE0 | (cp >> 12));
        out[1] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<unsigned char>(0xF0 | (cp >> 18));
    out[1] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    return 4;
}

void appendUtf8(std::string& out, char32_t cp) {
    unsigned char b[4];
    int n = utf8Bytes(cp, b);
    out.append(reinterpret_cast<const char*>(b), static_cast<std::size_t>(n));
}

// Simple (length-preserving) case mapping of one code unit: ASCII, Latin-1, Latin Extended-A,
// Greek, Cyrillic and the full-width Latin letters. Other units map to themselves.
char16_t upperUnit(char16_t c) {
    if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    if (c < 0x100) {
        // 0xF7 is the division sign, which sits among the lowercase letters but has no capital.
        if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char16_t>(c - 32);
        // These two capitals lie outside Latin-1, so subtracting 32 would give a wrong letter.
        if (c == 0xFF) return 0x178;
        if (c == 0xB5) return 0x39C;
        return c;
    }
    if (c < 0x180) {
        // Dotless i and long s have ASCII capitals and would not fit the pair rule below.
        if (c == 0x131) return u'I';
        if (c == 0x17F) return u'S';
        // In these ranges capitals are even and the small letter follows: 0x101 becomes 0x100.
        if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
            return (c & 1) ? static_cast<char16_t>(c - 1) : c;
        // Here the parity is reversed, capitals being odd: 0x13A becomes 0x139.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return (c & 1) ? c : static_cast<char16_t>(c - 1);
        return c;
    }
    if (c >= 0x370 && c < 0x400) {
        // Final sigma (0x3C2) is left out because 32 below it no letter is assigned; the switch
        // maps it to the ordinary capital sigma.
        if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return static_cast<char16_t>(c - 32);
        switch (c) {
            case 0x3C2: return 0x3A3;
            case 0x3AC: return 0x386;
            case 0x3AD: return 0x388;
            case 0x3AE: return 0x389;
            case 0x3AF: return 0x38A;
            case 0x3CA: return 0x3AA;
            case 0x3CB: return 0x3AB;
            case 0x3CC: return 0x38C;
            case 0x3CD: return 0x38E;
            case 0x3CE: return 0x38F;
            default: return c;
        }
    }
    if (c >= 0x400 && c < 0x530) {
        if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 32);
        // This row lies 80 above its capitals: 0x450 becomes 0x400.
        if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 80);
        if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
            return (c & 1) ? static_cast<char16_t>(c - 1) : c;
        // Odd capitals again, the opposite of the Cyrillic ranges above: 0x4C2 becomes 0x4C1.
        if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c : static_cast<char16_t>(c - 1);
        if (c == 0x4CF) return 0x4C0;
        return c;
    }
    if (c >= 0xFF41 && c <= 0xFF5A) return static_cast<char16_t>(c - 32);
    return c;
}

// Counterpart of upperUnit with the same ranges and parity rules. It does not undo each mapping:
// final sigma goes up to 0x3A3, which comes down as 0x3C3, and dotless i comes back as a plain i.
char16_t lowerUnit(char16_t c) {
    if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    if (c < 0x100) {
        // 0xD7 is the multiplication sign. The range stops at 0xDE because 0xDF is already a small
        // letter.
        if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
        return c;
    }
    if (c < 0x180) {
        if (c == 0x130) return u'i';
        if (c == 0x178) return 0xFF;
        if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
            return (c & 1) ? c : static_cast<char16_t>(c + 1);
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return (c & 1) ? static_cast<char16_t>(c + 1) : c;
        return c;
    }
    if (c >= 0x370 && c < 0x400) {
        // 0x3A2 is an unassigned gap between the capitals.
        if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return static_cast<char16_t>(c + 32);
        switch (c) {
            case 0x386: return 0x3AC;
            case 0x388: return 0x3AD;
            case 0x389: return 0x3AE;
            case 0x38A: return 0x3AF;
            case 0x3AA: return 0x3CA;
            case 0x3AB: return 0x3CB;
            case 0x38C: return 0x3CC;
            case 0x38E: return 0x3CD;
            case 0x38F: return 0x3CE;
            default: return c;
        }
    }
    if (c >= 0x400 && c < 0x530) {
        if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 32);
        if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 80);
        if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
            return (c & 1) ? c : static_cast<char16_t>(c + 1);
        if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? static_cast<char16_t>(c + 1) : c;
        if (c == 0x4C0) return 0x4CF;
        return c;
    }
    if (c >= 0xFF21 && c <= 0xFF3A) return static_cast<char16_t>(c + 32);
    return c;
}

// Looks for the first unit that Map changes and copies the text when there is one; otherwise the
// same String is returned. The copy keeps the length, so positions in the result are valid in the
// source.
template <char16_t (*Map)(char16_t)>
String mapUnits(const String& s) {
    std::u16string_view v = s.view();
    std::size_t i = 0;
    while (i < v.size() && Map(v[i]) == v[i]) ++i;
    if (i == v.size()) return s.isNull() ? String::empty() : s;
    std::u16string out(v);
    for (; i < out.size(); ++i) out[i] = Map(out[i]);
    return String(std::move(out));
}

// ---- URI coding ----------------------------------------------------------------------

constexpr char kHex[] = "0123456789ABCDEF";

// ASCII letters, digits and these marks stay unescaped in both encoders.
bool isUriUnreserved(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return true;
    switch (c) {
        case u'-': case u'_': case u'.': case u'!': case u'~': case u'*': case u'\'': case u'(':
        case u')':
            return true;
        default:
            return false;
    }
}

// The separators that encodeURI leaves alone and encodeURIComponent escapes: "/" stays "/" in the
// first and becomes "%2F" in the second.
bool isUriReservedOrHash(char16_t c) {
    switch (c) {
        case u';': case u'/': case u'?': case u':': case u'@': case u'&': case u'=': case u'+':
        case u'$': case u',': case u'#':
            return true;
        default:
            return false;
    }
}

[[noreturn]] void throwUriError(const char16_t* function) {
    throw URIError(String(u"Invalid URI passed to ") + String(function) + String(u" function."), 1052);
}

// Percent-encodes the UTF-8 bytes of the characters that unescaped rejects. U+00E9 has the bytes
// C3 A9 and becomes "%C3%A9". The function name is there for the error message.
String encode(const String& s, bool (*unescaped)(char16_t), const char16_t* function) {
    std::u16string_view v = s.view();
    std::size_t i = 0;
    while (i < v.size() && unescaped(v[i])) ++i;
    if (i == v.size()) return s.isNull() ? String::empty() : s;
    std::u16string out(v.substr(0, i));
    // Room for three units per remaining one, enough when what is left is ASCII; other text may
    // make the string grow.
    out.reserve(v.size() + (v.size() - i) * 2 + 8);
    unsigned char bytes[4];
    for (; i < v.size(); ++i) {
        char16_t c = v[i];
        if (unescaped(c)) {
            out.push_back(c);
            continue;
        }
        char32_t cp = c;
        // A low surrogate met here has no high one before it, since a valid pair is consumed
        // together below. Unpaired surrogates have no UTF-8 form, so they throw.
        if (isLowSurrogate(c)) throwUriError(function);
        if (isHighSurrogate(c)) {
            if (i + 1 >= v.size() || !isLowSurrogate(v[i + 1])) throwUriError(function);
            // Joins the pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (v[i + 1] - 0xDC00);
            ++i;
        }
        int count = utf8Bytes(cp, bytes);
        for (int k = 0; k < count; ++k) {
            unsigned char b = bytes[k];
            out.push_back(u'%');
            out.push_back(static_cast<char16_t>(kHex[b >> 4]));
            out.push_back(static_cast<char16_t>(kHex[b & 15]));
        }
    }
    return String(std::move(out));
}

int hexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Reads "%XX" at v[i]; -1 when it is not one.
int escapedByte(std::u16string_view v, std::size_t i) {
    // Two units must follow the percent sign, so a text ending in "%4" is refused without reading
    // past the end.
    if (i + 2 >= v.size()) return -1;
    if (v[i] != u'%') return -1;
    int h = hexValue(v[i + 1]), l = hexValue(v[i + 2]);
    if (h < 0 || l < 0) return -1;
    return h * 16 + l;
}

}  // namespace

// Appends cp as one unit, or as a surrogate pair from 0x10000 up. A value in the surrogate range
// goes in unchanged as a lone unit, and cp must not exceed 0x10FFFF.
void appendUnits(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Each ill-formed subpart advances past itself, so it maps to one replacement character.
long decodeUtf8(const unsigned char* s, std::size_t n, std::size_t& i) {
    // Needs i < n. Returns the code point, or -1 for an ill-formed part, and moves i forward in
    // either case, so callers' loops end.
    unsigned char b0 = s[i];
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len;
    char32_t cp;
    // The allowed range of the next byte. Some lead bytes narrow it for the second byte: after E0
    // and F0 to refuse overlong forms, after F4 to stay within 0x10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;  // no encoded surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        // Stray continuation bytes, C0, C1 and F5 upward cannot start a sequence; one byte is
        // skipped.
        ++i;
        return -1;
    }
    std::size_t j = i + 1;
    for (int k = 1; k < len; ++k, ++j) {
        if (j >= n) {
            i = j;
            return -1;
        }
        unsigned char b = s[j];
        if (b < lo || b > hi) {
            // The offending byte is not consumed, since it may begin the next character: in E2 82
            // 41 the first two bytes are one error and 41 is still read as "A".
            i = j;
            return -1;
        }
        // The narrowed range applied to the second byte; later ones use the full continuation
        // range.
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
    }
    i = j;
    return static_cast<long>(cp);
}

bool isWellFormedUtf8(std::string_view bytes) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time.
        if (i + 8 <= n) {
            std::uint64_t word;
            // memcpy reads the word without alignment or aliasing trouble. The mask tests the top
            // bit of the eight bytes, so byte order does not matter.
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        if (decodeUtf8(p, n, i) < 0) return false;
    }
    return true;
}


// ---- construction --------------------------------------------------------------------

detail::StringBuffer* String::make(const char16_t* s, std::size_t n) {
    if (n == 0) return emptyBuffer();
    // The length is stored in 32 bits, so a longer text must be refused rather than cut.
    if (n > std::numeric_limits<std::uint32_t>::max() - 1) throw std::length_error("text too long");
    // The two extra units are the terminating zero and the kHeapText mark behind it. emptyBuffer
    // lays out its static buffer the same way.
    void* block = ::operator new(sizeof(detail::StringBuffer) + (n + 2) * sizeof(char16_t));
    // The count starts at one for the String that receives the buffer, so callers store it without
    // adding a reference.
    auto* b = new (block) detail::StringBuffer{1, static_cast<std::uint32_t>(n)};
    std::copy_n(s, n, b->units());
    b->units()[n] = 0;
    b->units()[n + 1] = detail::kHeapText;
    return b;
}

void String::destroy(detail::StringBuffer* b) noexcept {
    // A buffer inside an arena was not allocated on its own, so the arena is told of the release
    // and the memory is not deleted here. Other buffers come from operator new in make, which the
    // delete below matches.
    if (detail::DocumentArena* arena = detail::DocumentArena::ownerOf(b)) {
        arena->release();
        return;
    }
    b->~StringBuffer();
    ::operator delete(b);
}

// The one empty buffer, shared by every empty text and never freed (its count starts at one
// that no String owns).
detail::StringBuffer* String::emptyBuffer() {
    struct alignas(detail::StringBuffer) Empty {
        detail::StringBuffer head{1, 0};
        char16_t zero = 0;
        char16_t where = detail::kHeapText;
    };
    static Empty empty;
    // Counts the reference handed to the caller, as make does with its initial one.
    ++empty.head.refs;
    return &empty.head;
}

// A null pointer gives the null String, while a pointer to an empty text gives the empty one.
String::String(const char16_t* s) {
    if (s) buf_ = make(s, std::char_traits<char16_t>::length(s));
}

String::String(std::u16string_view s) : buf_(make(s.data(), s.size())) {}

// The units are copied even from an rvalue, because they have to share a block with the buffer's
// header.
String::String(std::u16string&& s) : buf_(make(s.data(), s.size())) {}

String::String(const std::u16string& s) : buf_(make(s.data(), s.size())) {}

String::String(const char16_t* s, std::size_t n) : buf_(make(s, n)) {}

String String::empty() {
    String s;
    s.buf_ = emptyBuffer();
    return s;
}

namespace {

// Decodes UTF-8 into `out`, which has room for one unit per byte (no sequence gives more units
// than it has bytes, an ill-formed one gives U+FFFD); the number of units written.
std::size_t decodeInto(const unsigned char* p, std::size_t n, char16_t* out) {
    std::size_t i = 0, k = 0;
    while (i < n) {
        if (i + 8 <= n) {  // eight ASCII bytes at a time
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                // Widening one byte to one unit is the full decoding for ASCII.
                for (int j = 0; j < 8; ++j) out[k + j] = p[i + j];
                i += 8;
                k += 8;
                continue;
            }
        }
        if (p[i] < 0x80) {
            out[k++] = p[i++];
            continue;
        }
        const long cp = decodeUtf8(p, n, i);
        if (cp < 0) {
            out[k++] = 0xFFFD;
        } else if (cp < 0x10000) {
            out[k++] = static_cast<char16_t>(cp);
        } else {
            // Two units for a sequence of four bytes, so the output still fits into one unit per
            // byte.
            out[k++] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out[k++] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return k;
}

}  // namespace

String String::fromUtf8(std::string_view utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    // A short text is decoded on the stack and copied once into its buffer.
    constexpr std::size_t kOnStack = 256;
    if (n <= kOnStack) {
        char16_t units[kOnStack];
        // At most 256 bytes give at most 256 units, so the array cannot overflow.
        return String(units, decodeInto(p, n, units));
    }
    std::u16string out(n, u'\0');
    // Sized for the worst case first, then cut to the units really written: C3 A9 takes two places
    // and fills one.
    out.resize(decodeInto(p, n, out.data()));
    return String(std::move(out));
}

String String::fromCharCode(char16_t unit) { return String(&unit, 1); }

String String::fromCodePoint(char32_t cp) {
    // Surrogate values pass this check and become a single unpaired unit.
    if (cp > 0x10FFFF) throw RangeError(u"Invalid code point.");
    std::u16string out;
    appendUnits(out, cp);
    return String(std::move(out));
}

// Joins surrogate pairs into four-byte sequences and writes unpaired ones as U+FFFD (EF BF BD), so
// the result is well-formed UTF-8. Such units are therefore lost on a round trip through fromUtf8.
std::string String::toUtf8() const {
    std::u16string_view v = view();
    std::string out;
    out.reserve(v.size() + v.size() / 2);
    for (std::size_t i = 0; i < v.size(); ++i) {
        char16_t c = v[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (isHighSurrogate(c) && i + 1 < v.size() && isLowSurrogate(v[i + 1])) {
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (v[i + 1] - 0xDC00));
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

// ---- ECMAScript operations -----------------------------------------------------------

String String::charAt(double index) const {
    // Truncation comes before the range test, so -0.5 and NaN read the first unit, while -1 gives
    // the empty text.
    double i = toInteger(index);
    if (i < 0 || i >= static_cast<double>(length())) return empty();
    return String(data() + static_cast<std::size_t>(i), 1);
}

double String::charCodeAt(double index) const {
    double i = toInteger(index);
    // Out of range is NaN, which is why the return type is double and not a unit.
    if (i < 0 || i >= static_cast<double>(length())) return std::nan("");
    return buf_->units()[static_cast<std::size_t>(i)];
}

String String::substring(double start, double end) const {
    std::size_t len = length();
    std::size_t a = clampIndex(toInteger(start), len);
    std::size_t b = clampIndex(toInteger(end), len);
    // Reversed bounds are swapped: on "abcdef", substring(4, 1) gives "bcd". slice does not do
    // this and returns the empty text.
    if (a > b) std::swap(a, b);
    if (a == 0 && b == len) return isNull() ? empty() : *this;
    return String(view().substr(a, b - a));
}

String String::substring(double start) const {
    return substring(start, static_cast<double>(length()));
}

String String::substr(double start, double len) const {
    double size = static_cast<double>(length());
    double s = toInteger(start);
    // A negative start counts from the end and stops at 0: on "abcdef", substr(-3, 2) starts at 3
    // and gives "de".
    if (s < 0) s = std::max(size + s, 0.0);
    s = std::min(s, size);
    // Limiting the count to what is left also handles the infinite length passed by the overload
    // with one argument.
    double n = std::min(std::max(toInteger(len), 0.0), size - s);
    if (n <= 0) return empty();
    std::size_t a = static_cast<std::size_t>(s), m = static_cast<std::size_t>(n);
    if (a == 0 && m == length()) return *this;
    return String(view().substr(a, m));
}

String String::substr(double start) const {
    return substr(start, std::numeric_limits<double>::infinity());
}

String String::slice(double start, double end) const {
    double size = static_cast<double>(length());
    double s = toInteger(start), e = toInteger(end);
    // Negative positions count from the end for both bounds: on "abcdef", slice(-3, -1) becomes 3
    // to 5 and gives "de".
    s = s < 0 ? std::max(size + s, 0.0) : std::min(s, size);
    e = e < 0 ? std::max(size + e, 0.0) : std::min(e, size);
    if (s >= e) return empty();
    std::size_t a = static_cast<std::size_t>(s), b = static_cast<std::size_t>(e);
    if (a == 0 && b == length()) return *this;
    return String(view().substr(a, b - a));
}

String String::slice(double start) const {
    return slice(start, static_cast<double>(length()));
}

int String::indexOf(const String& needle, double fromIndex) const {
    std::u16string_view v = view();
    // The start is clamped to the length, so an empty needle is found there: searching "abc" for
    // it from 10 gives 3.
    std::size_t from = clampIndex(toInteger(fromIndex), v.size());
    std::size_t pos = v.find(needle.view(), from);
    return pos == std::u16string_view::npos ? -1 : static_cast<int>(pos);
}

int String::lastIndexOf(const String& needle, double fromIndex) const {
    std::u16string_view v = view();
    // A NaN position means "from the end".
    double p = std::isnan(fromIndex) ? std::numeric_limits<double>::infinity() : std::trunc(fromIndex);
    // The limit is on where a match may start, not where it ends. Negative positions become 0,
    // which leaves a match at the very beginning possible.
    std::size_t from = clampIndex(p, v.size());
    std::size_t pos = v.rfind(needle.view(), from);
    return pos == std::u16string_view::npos ? -1 : static_cast<int>(pos);
}

bool String::startsWith(const String& prefix) const {
    std::u16string_view v = view(), p = prefix.view();
    return v.size() >= p.size() && v.compare(0, p.size(), p) == 0;
}

bool String::endsWith(const String& suffix) const {
    std::u16string_view v = view(), p = suffix.view();
    // The size test comes first because the subtraction would wrap round for a suffix longer than
    // the text.
    return v.size() >= p.size() && v.compare(v.size() - p.size(), p.size(), p) == 0;
}

std::vector<String> String::split(const String& separator, int limit) const {
    std::vector<String> out;
    if (limit == 0) return out;
    // A negative limit means no limit. A positive one drops the remaining pieces: "a,b,c" with
    // limit 2 gives "a" and "b".
    std::size_t max = limit < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(limit);
    std::u16string_view v = view();
    // A null separator returns the whole text as one piece, unlike an empty one, which splits it
    // into single units.
    if (separator.isNull()) {
        out.push_back(isNull() ? empty() : *this);
        return out;
    }
    std::u16string_view sep = separator.view();
    // Splits between units, so a surrogate pair ends up as two pieces. An empty text gives no
    // pieces here.
    if (sep.empty()) {
        std::size_t n = std::min(v.size(), max);
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i) out.push_back(String(v.data() + i, 1));
        return out;
    }
    std::size_t start = 0;
    while (out.size() < max) {
        std::size_t pos = v.find(sep, start);
        if (pos == std::u16string_view::npos) {
            // The rest after the last separator is a piece even when empty: "a,b," gives "a", "b"
            // and "".
            out.push_back(String(v.substr(start)));
            break;
        }
        out.push_back(String(v.substr(start, pos - start)));
        start = pos + sep.size();
    }
    return out;
}

String String::toUpperCase() const { return mapUnits<upperUnit>(*this); }

String String::toLowerCase() const { return mapUnits<lowerUnit>(*this); }

// A fixed list, so other Unicode spaces such as U+2003 are not trimmed.
bool isTrimSpace(char16_t c) {
    switch (c) {
        case u' ': case u'\t': case u'\r': case u'\n': case u'\f': case u'\v': case 0x00A0:
        case 0xFEFF: case 0x3000: case 0x2028: case 0x2029:
            return true;
        default:
            return false;
    }
}

String String::trim() const {
    std::u16string_view v = view();
    std::size_t a = 0, b = v.size();
    while (a < b && isTrimSpace(v[a])) ++a;
    while (b > a && isTrimSpace(v[b - 1])) --b;
    if (a == 0 && b == v.size()) return isNull() ? empty() : *this;
    return String(v.substr(a, b - a));
}

String String::concat(const String& other) const {
    if (other.isEmpty()) return isNull() ? empty() : *this;
    // Sharing other is enough here; it is known to be non-empty, so null cannot slip through.
    if (isEmpty()) return other;
    std::u16string out;
    out.reserve(length() + other.length());
    out.append(view());
    out.append(other.view());
    return String(std::move(out));
}

String String::replaceAll(const String& from, const String& to) const {
    std::u16string_view v = view(), f = from.view(), t = to.view();
    // Handled apart because the search loop would not advance on an empty match. "ab" with "-"
    // gives "-a-b-".
    if (f.empty()) {
        // An empty pattern matches before every unit and at the end.
        std::u16string out;
        out.reserve(v.size() + (v.size() + 1) * t.size());
        for (char16_t c : v) {
            out.append(t);
            out.push_back(c);
        }
        out.append(t);
        return String(std::move(out));
    }
    std::size_t pos = v.find(f);
    if (pos == std::u16string_view::npos) return isNull() ? empty() : *this;
    std::u16string out;
    out.reserve(v.size());
    std::size_t start = 0;
    while (pos != std::u16string_view::npos) {
        out.append(v.substr(start, pos - start));
        out.append(t);
        // Continues behind the match in the source, so matches do not overlap and inserted text is
        // not searched again: "aaa" with "aa" to "b" gives "ba".
        start = pos + f.size();
        pos = v.find(f, start);
    }
    out.append(v.substr(start));
    return String(std::move(out));
}

String String::join(const std::vector<String>& parts, const String& separator) {
    if (parts.empty()) return empty();
    if (parts.size() == 1) return parts[0].isNull() ? empty() : parts[0];
    std::u16string_view sep = separator.view();
    // The subtraction is sound because an empty list has returned already. The total is exact, so
    // the output is allocated once.
    std::size_t total = sep.size() * (parts.size() - 1);
    for (const String& p : parts) total += p.length();
    std::u16string out;
    out.reserve(total);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out.append(sep);
        out.append(parts[i].view());
    }
    return String(std::move(out));
}

bool operator==(const String& a, const String& b) {
    // The same buffer settles it without a comparison, and it makes two null texts equal. Null
    // against empty is unequal.
    if (a.buf_ == b.buf_) return true;
    if (!a.buf_ || !b.buf_) return false;
    return a.view() == b.view();
}

std::size_t String::hash() const {
    // Null differs from the empty text in operator==, so it has a fixed hash of its own.
    if (!buf_) return 0x9e3779b97f4a7c15ull;
    return std::hash<std::u16string_view>()(view());
}

// ---- URI coding ----------------------------------------------------------------------

String encodeURIComponent(const String& s) {
    return encode(s, isUriUnreserved, u"encodeURIComponent");
}

String encodeURI(const String& s) {
    // "%" is in neither set, so a text that is already escaped gets escaped again: "%41" becomes
    // "%2541".
    return encode(s, [](char16_t c) { return isUriUnreserved(c) || isUriReservedOrHash(c); }, u"encodeURI");
}

// Turns escapes back into text and throws URIError on a bad one, where fromUtf8 would put in
// U+FFFD. Units outside escapes are copied as they are, so "+" stays "+".
String decodeURIComponent(const String& s) {
    std::u16string_view v = s.view();
    std::size_t first = v.find(u'%');
    if (first == std::u16string_view::npos) return s.isNull() ? String::empty() : s;
    const char16_t* fn = u"decodeURIComponent";
    std::u16string out(v.substr(0, first));
    out.reserve(v.size());
    for (std::size_t i = first; i < v.size();) {
        if (v[i] != u'%') {
            out.push_back(v[i++]);
            continue;
        }
        int b0 = escapedByte(v, i);
        if (b0 < 0) throwUriError(fn);
        i += 3;
        if (b0 < 0x80) {
            out.push_back(static_cast<char16_t>(b0));
            continue;
        }
        // The lead byte tells how many escapes belong together: "%C3%A9" has lead C3, so two bytes
        // are gathered and decoded to U+00E9.
        int len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
        if (len == 0 || b0 > 0xF4) throwUriError(fn);
        unsigned char bytes[4] = {static_cast<unsigned char>(b0), 0, 0, 0};
        for (int k = 1; k < len; ++k) {
            int b = escapedByte(v, i);
            // Continuation bytes must be escaped as well and have the top bits 10.
            if (b < 0 || (b & 0xC0) != 0x80) throwUriError(fn);
            bytes[k] = static_cast<unsigned char>(b);
            i += 3;
        }
        std::size_t j = 0;
        long cp = decodeUtf8(bytes, static_cast<std::size_t>(len), j);
        // decodeUtf8 catches what the checks above let through, such as the leads C0 and C1,
        // overlong forms and encoded surrogates.
        if (cp < 0 || j != static_cast<std::size_t>(len)) throwUriError(fn);
        appendUnits(out, static_cast<char32_t>(cp));
    }
    return String(std::move(out));
}

}  // namespace rt
