#pragma once
// The JSON reader under rt::JSON::parse, for a caller that builds its own structure from the
// document instead of a Value tree: the reader checks the text (RFC 8259 with comments, as
// JSON.h describes) and hands each part to a handler as it meets it.
//
//   struct Counter {  // every member is required; a false return stops the reading
//       bool Null(); bool Bool(bool b); bool Double(double d);
//       bool String(const char16_t* s, std::size_t n);        // a decoded text
//       bool PlainString(const char* s, std::size_t n);       // a text of ASCII without escapes
//       bool Key(const char16_t* s, std::size_t n);           // a decoded member name
//       template <class C> bool RecentKey(const C* s, std::size_t n);  // ASCII, no escapes: true
//           // when the handler takes the name as it stands; false has it decoded for Key
//       // optional, both or neither: the name the handler expects next (ASCII without quotes,
//       // escapes or control characters; empty: none), and its taking when the text has it
//       std::string_view ExpectedKey(); void TakeExpectedKey();
//       bool StartObject(); bool EndObject(); bool StartArray(); bool EndArray();
//       const rt::String& error() const;                      // why it returned false
//   };
//   Counter c;
//   rt::readJSON(bytes, c);  // JSONError exactly as JSON::parse(bytes) gives it
//
// Lists and objects nested deeper than JSON::kMaxDepth stop the reading before the handler
// sees them.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "rt/JSON.h"
#include "rt/Utf8.h"

namespace rt {

namespace detail {
// JSONError for a failure at this byte offset of UTF-8 text (given as a position in units).
[[noreturn]] void failJSON(std::string_view utf8, std::size_t offset, const String& reason);
// JSONError for text over JSON::kMaxInputBytes.
[[noreturn]] void jsonTooLarge(std::size_t n, const String& text);
}  // namespace detail

// Whether a text has exactly these units (bytes or units of a plain name, for RecentKey).
template <class C>
bool sameUnits(const String& text, const C* s, std::size_t n) {
    if (text.length() != n) return false;
    const char16_t* r = text.data();
    for (std::size_t i = 0; i < n; ++i)
        if (static_cast<char16_t>(static_cast<std::make_unsigned_t<C>>(s[i])) != r[i]) return false;
    return true;
}

// The reader: a recursive descent over UTF-8 bytes (validated strictly) or UTF-16 units
// (passed through unit by unit, so lone surrogates in a text survive). Each \uXXXX escape is
// one code unit: a pair of escapes makes a pair, a lone surrogate escape stays that one unit.
// Numbers are converted from their own text, exactly and correctly rounded.
template <class Ch, class Handler>
class JSONReader {
public:
    JSONReader(const Ch* begin, std::size_t n, Handler& out) : begin_(begin), p_(begin), end_(begin + n), out_(out) {}

    // True when the whole input is one value; otherwise errorOffset()/errorReason() say why.
    bool read() {
        skipSpace();
        if (failed_) return false;
        if (p_ == end_) {
            failed_ = true;
            errorReason_ = u"The document is empty";
            return false;
        }
        if (!value()) return false;
        skipSpace();
        if (failed_) return false;
        if (p_ != end_) return error(u"The document root must not be followed by other values", offset());
        return true;
    }
    std::size_t errorOffset() const { return errorOffset_; }
    const String& errorReason() const { return errorReason_; }

private:
    using U = std::make_unsigned_t<Ch>;
    static constexpr bool kUtf8 = sizeof(Ch) == 1;

    std::size_t offset() const { return static_cast<std::size_t>(p_ - begin_); }
    U peek() const { return p_ < end_ ? static_cast<U>(*p_) : U(0); }
    bool atEnd() const { return p_ >= end_; }

    bool error(const char16_t* reason, std::size_t at) {
        failed_ = true;
        errorOffset_ = at;
        std::size_t n = static_cast<std::size_t>(end_ - begin_);
        errorReason_ = at >= n ? String(u"Unexpected end of input") : String(reason);
        return false;
    }
    bool builderStopped(std::size_t at) {
        failed_ = true;
        errorOffset_ = at;
        errorReason_ = out_.error();
        return false;
    }

    // White space and comments. Compact text has none between its tokens: one test says so.
    [[gnu::always_inline]] void skipSpace() {
        if (p_ < end_ && static_cast<U>(*p_) > ' ' && *p_ != '/') return;
        skipSpaceAndComments();
    }
    void skipSpaceAndComments() {
        for (;;) {
            while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
            if (p_ >= end_ || *p_ != '/') return;
            std::size_t at = offset();
            ++p_;
            if (p_ < end_ && *p_ == '/') {
                while (p_ < end_ && *p_ != '\n') ++p_;
            } else if (p_ < end_ && *p_ == '*') {
                ++p_;
                for (;;) {
                    if (end_ - p_ < 2) {
                        p_ = end_;
                        error(u"Unexpected end of input", offset());
                        return;
                    }
                    if (p_[0] == '*' && p_[1] == '/') break;
                    ++p_;
                }
                p_ += 2;
            } else {
                error(u"Unexpected character", atEnd() ? offset() : at);
                return;
            }
        }
    }

    bool literal(const char* word, std::size_t n) {
        std::size_t at = offset();
        for (std::size_t i = 0; i < n; ++i, ++p_) {
            if (p_ >= end_) return error(u"Invalid value", offset());
            if (static_cast<U>(*p_) != static_cast<unsigned char>(word[i])) return error(u"Invalid value", at);
        }
        return true;
    }

    bool value() {
        std::size_t at = offset();
        bool ok;
        switch (peek()) {
            case 'n': ok = literal("null", 4) && out_.Null(); break;
            case 't': ok = literal("true", 4) && out_.Bool(true); break;
            case 'f': ok = literal("false", 5) && out_.Bool(false); break;
            case '"':
                if constexpr (kUtf8) {
                    if (const Ch* end = plainRun()) {
                        ok = out_.PlainString(p_ + 1, static_cast<std::size_t>(end - p_ - 1));
                        p_ = end + 1;
                        break;
                    }
                }
                if (!string()) return false;
                ok = out_.String(text_.data(), text_.size());
                break;
            case '[': return array();
            case '{': return object();
            default:
                if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return number();
                return error(u"Invalid value", at);
        }
        if (failed_) return false;
        return ok || builderStopped(at);
    }

    // A list or an object deeper than JSON::kMaxDepth stops the reading (a hostile text cannot
    // exhaust the stack).
    bool tooDeep(std::size_t at) {
        if (depth_ < JSON::kMaxDepth) return false;
        failed_ = true;
        errorOffset_ = at;
        errorReason_ = u"Nesting deeper than 512 levels";
        return true;
    }

    bool array() {
        std::size_t at = offset();
        if (tooDeep(at)) return false;
        if (!out_.StartArray()) return builderStopped(at);
        ++depth_;
        ++p_;
        skipSpace();
        if (failed_) return false;
        if (peek() == ']' && !atEnd()) {
            ++p_;
            --depth_;
            return out_.EndArray();
        }
        for (bool more = true; more;)
            if (!value() || !separator(']', u"Missing a comma or ']' after an array element", more)) return false;
        --depth_;
        return out_.EndArray();
    }

    // After an element or member: a comma (more follow) or the closing bracket (none do).
    bool separator(char close, const char16_t* missing, bool& more) {
        skipSpace();
        if (failed_) return false;
        if (atEnd()) return error(u"Unexpected end of input", offset());
        more = *p_ == ',';
        if (!more && *p_ != close) return error(missing, offset());
        ++p_;
        if (more) skipSpace();
        return !failed_;
    }

    bool object() {
        std::size_t at = offset();
        if (tooDeep(at)) return false;
        if (!out_.StartObject()) return builderStopped(at);
        ++depth_;
        ++p_;
        skipSpace();
        if (failed_) return false;
        if (peek() == '}' && !atEnd()) {
            ++p_;
            --depth_;
            return out_.EndObject();
        }
        for (;;) {
            if (peek() != '"' || atEnd()) return error(u"Missing a name for object member", offset());
            if (!recentKey()) {
                if (!string()) return false;
                out_.Key(text_.data(), text_.size());
            }
            skipSpace();
            if (failed_) return false;
            if (peek() != ':' || atEnd()) return error(u"Missing a colon after a name of object member", offset());
            ++p_;
            skipSpace();
            if (failed_) return false;
            bool more = false;
            if (!value() || !separator('}', u"Missing a comma or '}' after an object member", more)) return false;
            if (!more) {
                --depth_;
                return out_.EndObject();
            }
        }
    }

    // The closing quote of the quoted text at p_ when all its characters are plain (ASCII, no
    // escapes), else null.
    const Ch* plainRun() const {
        const Ch* q = p_ + 1;
        while (q < end_) {
            U c = static_cast<U>(*q);
            if (c == '"') return q;
            if (c == '\\' || c < 0x20 || c >= 0x80) return nullptr;
            ++q;
        }
        return nullptr;
    }

    // A name of plain characters that is the one the builder saw last at this place: taken
    // without decoding (p_ then stands after its closing quote).
    bool recentKey() {
        if constexpr (kUtf8 && requires(Handler& h) { h.ExpectedKey(); }) {
            // The name the handler expects here, compared whole (no scan of its characters one
            // by one): its bytes and then the closing quote.
            const std::string_view want = out_.ExpectedKey();
            const std::size_t n = want.size();
            if (n != 0 && static_cast<std::size_t>(end_ - p_) > n + 1 && p_[n + 1] == '"' &&
                std::memcmp(p_ + 1, want.data(), n) == 0) {
                out_.TakeExpectedKey();
                p_ += n + 2;
                return true;
            }
        }
        const Ch* q = plainRun();
        if (!q || !out_.RecentKey(p_ + 1, static_cast<std::size_t>(q - p_ - 1))) return false;
        p_ = q + 1;
        return true;
    }

    static int hexDigit(U c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // One UTF-8 sequence (its lead byte at p_) as UTF-16 units; false when it is not valid.
    bool utf8Sequence() {
        const auto* s = reinterpret_cast<const unsigned char*>(begin_);
        std::size_t i = offset();
        const long cp = decodeUtf8(s, static_cast<std::size_t>(end_ - begin_), i);
        if (cp < 0) return false;
        appendUnits(text_, static_cast<char32_t>(cp));
        p_ = begin_ + i;
        return true;
    }

    // Plain characters as they stand (ASCII bytes widened to units).
    void appendRun(const Ch* from, const Ch* to) {
        if constexpr (kUtf8) {
            const std::size_t at = text_.size(), n = static_cast<std::size_t>(to - from);
            if (n == 0) return;
            text_.resize(at + n);
            char16_t* out = text_.data() + at;
            for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(from[i]);
        } else {
            text_.append(from, to);
        }
    }

    // A quoted text into text_.
    bool string() {
        text_.clear();
        ++p_;  // the opening quote
        for (;;) {
            const Ch* run = p_;
            while (p_ < end_) {
                U c = static_cast<U>(*p_);
                if (c == '"' || c == '\\' || c < 0x20 || (kUtf8 && c >= 0x80)) break;
                ++p_;
            }
            appendRun(run, p_);
            if (p_ >= end_) return error(u"Unexpected end of input", offset());
            U c = static_cast<U>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return error(u"Invalid control character in string", offset());
            if (c != '\\') {  // a multi-byte UTF-8 sequence, or a UTF-16 unit >= 0x80 (already passed)
                if (!utf8Sequence()) return error(u"Invalid encoding in string", offset());
                continue;
            }
            std::size_t at = offset();
            ++p_;
            switch (peek()) {
                case '"': text_.push_back(u'"'); break;
                case '\\': text_.push_back(u'\\'); break;
                case '/': text_.push_back(u'/'); break;
                case 'b': text_.push_back(u'\b'); break;
                case 'f': text_.push_back(u'\f'); break;
                case 'n': text_.push_back(u'\n'); break;
                case 'r': text_.push_back(u'\r'); break;
                case 't': text_.push_back(u'\t'); break;
                case 'u': {
                    unsigned unit = 0;
                    for (int i = 1; i <= 4; ++i) {
                        int d = p_ + i < end_ ? hexDigit(static_cast<U>(p_[i])) : -1;
                        if (d < 0) return error(u"Incorrect hex digit after \\u escape in string", at);
                        unit = unit << 4 | static_cast<unsigned>(d);
                    }
                    text_.push_back(static_cast<char16_t>(unit));
                    p_ += 4;
                    break;
                }
                default:
                    if (atEnd()) return error(u"Unexpected end of input", offset());
                    return error(u"Invalid escape character in string", at);
            }
            ++p_;
        }
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, converted from its own text.
    bool number() {
        const Ch* start = p_;
        std::size_t at = offset();
        bool minus = false;
        if (*p_ == '-') {
            minus = true;
            ++p_;
        }
        auto digit = [&] { return p_ < end_ && *p_ >= '0' && *p_ <= '9'; };
        if (!digit()) return error(u"Invalid value", atEnd() ? offset() : at);
        const Ch* intBegin = p_;
        if (*p_ == '0') ++p_;
        else while (digit()) ++p_;
        const Ch* intEnd = p_;
        const Ch* fracBegin = p_;
        const Ch* fracEnd = p_;
        bool plain = true;
        if (p_ < end_ && *p_ == '.') {
            plain = false;
            ++p_;
            if (!digit()) return error(u"Miss fraction part in number", offset());
            fracBegin = p_;
            while (digit()) ++p_;
            fracEnd = p_;
        }
        long long exp = 0;
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            plain = false;
            ++p_;
            bool expMinus = false;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) expMinus = *p_++ == '-';
            if (!digit()) return error(u"Miss exponent in number", offset());
            while (digit()) {
                if (exp < 1000000000) exp = exp * 10 + (*p_ - '0');  // saturates far beyond any double
                ++p_;
            }
            if (expMinus) exp = -exp;
        }
        double d;
        std::size_t intDigits = static_cast<std::size_t>(intEnd - intBegin);
        const std::size_t fracDigits = static_cast<std::size_t>(fracEnd - fracBegin);
        const long long scale = exp - static_cast<long long>(fracDigits);
        if (plain && intDigits <= 15) {  // exact in a double
            std::int64_t v = 0;
            for (const Ch* q = intBegin; q < intEnd; ++q) v = v * 10 + (*q - '0');
            d = static_cast<double>(v);
            if (minus) d = -d;
        } else if (intDigits + fracDigits <= 15 && scale >= -22 && scale <= 22) {
            // The digits are an integer exact in a double, and so is the power of ten: one
            // multiplication or division, correctly rounded, gives the nearest double.
            std::int64_t v = 0;
            for (const Ch* q = intBegin; q < intEnd; ++q) v = v * 10 + (*q - '0');
            for (const Ch* q = fracBegin; q < fracEnd; ++q) v = v * 10 + (*q - '0');
            static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
            d = static_cast<double>(v);
            d = scale < 0 ? d / kPow10[-scale] : d * kPow10[scale];
            if (minus) d = -d;
        } else {
            std::from_chars_result r;
            if constexpr (kUtf8) {
                r = std::from_chars(start, p_, d);
            } else {
                number_.assign(start, p_);  // ASCII digits, signs, '.', 'e'
                r = std::from_chars(number_.data(), number_.data() + number_.size(), d);
            }
            if (r.ec == std::errc::result_out_of_range) {
                // Zero or infinity: which one the decimal exponent of the first significant digit says.
                const Ch* q = intBegin;
                long long lead;
                if (intDigits > 1 || *intBegin != '0') {
                    lead = static_cast<long long>(intDigits);
                } else {
                    q = fracBegin;
                    while (q < fracEnd && *q == '0') ++q;
                    lead = -static_cast<long long>(q - fracBegin);
                }
                if (lead + exp > 0) return error(u"Number too big to be stored in double", at);
                d = minus ? -0.0 : 0.0;
            } else if (r.ec != std::errc() || !std::isfinite(d)) {
                return error(u"Number too big to be stored in double", at);
            }
        }
        return out_.Double(d) || builderStopped(at);
    }

    const Ch* begin_;
    const Ch* p_;
    const Ch* end_;
    Handler& out_;
    std::u16string text_;
    std::string number_;
    std::size_t depth_ = 0;
    bool failed_ = false;
    std::size_t errorOffset_ = 0;
    String errorReason_;
};

// Reads UTF-8 text into the handler's events; JSONError for text that is not one JSON value.
template <class Handler>
void readJSON(std::string_view utf8, Handler& handler) {
    if (utf8.size() > JSON::kMaxInputBytes) detail::jsonTooLarge(utf8.size(), String::empty());
    JSONReader<char, Handler> reader(utf8.data(), utf8.size(), handler);
    if (!reader.read()) detail::failJSON(utf8, reader.errorOffset(), reader.errorReason());
}

}  // namespace rt
