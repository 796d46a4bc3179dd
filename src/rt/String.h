#pragma once
// Text as UTF-16 code units: lengths, indexes and positions count code units.
// Copies share one immutable buffer. A null text is distinct from the empty text.
// Like the rest of the runtime, texts belong to the loop's one thread: the count of a shared
// buffer is a plain integer (code on other threads, such as the test servers, uses std::string).
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

namespace detail {
class DocumentArena;
// A text's one allocation: how many Strings share it, its length, then its code units, a
// terminating 0 and one unit saying where the buffer lives (rt/JSONArena.h).
struct StringBuffer {
    std::uint32_t refs;
    std::uint32_t size;
    const char16_t* units() const { return reinterpret_cast<const char16_t*>(this + 1); }
    char16_t* units() { return reinterpret_cast<char16_t*>(this + 1); }
};
}  // namespace detail

class String {
public:
    using Units = std::u16string;

    String() = default;                         // null
    String(std::nullptr_t) {}                   // null
    String(const char16_t* s);                  // u"…" literal; nullptr gives null
    String(std::u16string_view s);
    String(std::u16string&& s);
    String(const std::u16string& s);
    String(const char16_t* s, std::size_t n);

    String(const String& o) noexcept : buf_(o.buf_) { retain(); }
    String(String&& o) noexcept : buf_(o.buf_) { o.buf_ = nullptr; }
    String& operator=(const String& o) noexcept {
        o.retain();
        release();
        buf_ = o.buf_;
        return *this;
    }
    String& operator=(String&& o) noexcept {
        if (this != &o) {
            release();
            buf_ = o.buf_;
            o.buf_ = nullptr;
        }
        return *this;
    }
    ~String() { release(); }

    static String null() { return String(); }
    static String empty();
    static String fromUtf8(std::string_view utf8);  // invalid bytes become U+FFFD
    static String fromCharCode(char16_t unit);
    static String fromCodePoint(char32_t cp);

    bool isNull() const { return !buf_; }
    // True for null and for "".
    bool isEmpty() const { return !buf_ || buf_->size == 0; }
    std::size_t length() const { return buf_ ? buf_->size : 0; }
    // Code units; the empty view for null.
    std::u16string_view view() const {
        return buf_ ? std::u16string_view(buf_->units(), buf_->size) : std::u16string_view();
    }
    // The code units followed by a 0; "" for null.
    const char16_t* data() const { return buf_ ? buf_->units() : u""; }
    char16_t operator[](std::size_t i) const { return buf_->units()[i]; }

    // UTF-8 for the I/O seams; lone surrogates become U+FFFD. Null gives "null"
    // only through toUtf8OrNull; toUtf8 gives "" for null.
    std::string toUtf8() const;

    // ECMAScript string operations (null behaves as "").
    String charAt(double index) const;
    double charCodeAt(double index) const;      // NaN outside
    String substring(double start, double end) const;
    String substring(double start) const;
    String substr(double start, double length) const;
    String substr(double start) const;
    String slice(double start, double end) const;
    String slice(double start) const;
    int indexOf(const String& needle, double fromIndex = 0) const;
    int lastIndexOf(const String& needle, double fromIndex = 0x7fffffff) const;
    bool contains(const String& needle) const { return indexOf(needle) >= 0; }
    bool startsWith(const String& prefix) const;
    bool endsWith(const String& suffix) const;
    // split by a literal separator; an empty separator splits into code units; a null
    // separator gives the whole text as one part; limit < 0 means no limit.
    std::vector<String> split(const String& separator, int limit = -1) const;
    String toUpperCase() const;
    String toLowerCase() const;
    // Trims the game's white space set: space, tab, CR, LF, FF, VT, NBSP, BOM,
    // the ideographic space and the line/paragraph separators.
    String trim() const;
    String concat(const String& other) const;
    String replaceAll(const String& from, const String& to) const;  // literal
    static String join(const std::vector<String>& parts, const String& separator);

    // Code-unit comparisons. Null equals only null.
    friend bool operator==(const String& a, const String& b);
    friend bool operator!=(const String& a, const String& b) { return !(a == b); }
    // Against a literal, without making a String: s == u"ok". A null text equals no literal
    // (not even u""); a null pointer stands for the null text.
    friend bool operator==(const String& a, const char16_t* b) {
        if (!b) return a.isNull();
        if (!a.buf_) return false;
        // One pass that stops at the first difference (the literal's end included).
        const char16_t* p = a.buf_->units();
        for (std::uint32_t i = 0; i < a.buf_->size; ++i)
            if (b[i] == 0 || b[i] != p[i]) return false;
        return b[a.buf_->size] == 0;
    }
    friend bool operator==(const char16_t* a, const String& b) { return b == a; }
    friend bool operator!=(const String& a, const char16_t* b) { return !(a == b); }
    friend bool operator!=(const char16_t* a, const String& b) { return !(b == a); }
    friend bool operator<(const String& a, const String& b) { return a.view() < b.view(); }
    friend String operator+(const String& a, const String& b) { return a.concat(b); }
    String& operator+=(const String& b) { return *this = concat(b); }
    int compare(const String& other) const { return view().compare(other.view()); }

    std::size_t hash() const;

private:
    friend class detail::DocumentArena;  // texts of a decoded document, kept in its block
    void retain() const noexcept {
        if (buf_) ++buf_->refs;
    }
    void release() noexcept {
        if (buf_ && --buf_->refs == 0) destroy(buf_);
    }
    static void destroy(detail::StringBuffer* b) noexcept;
    static detail::StringBuffer* make(const char16_t* s, std::size_t n);
    static detail::StringBuffer* emptyBuffer();

    detail::StringBuffer* buf_ = nullptr;
};

// Percent-encoding as ECMAScript's encodeURIComponent / decodeURIComponent.
// Both throw URIError on malformed input (a lone surrogate, a bad escape).
String encodeURIComponent(const String& s);
String decodeURIComponent(const String& s);
String encodeURI(const String& s);

// Printing for tests and logs (UTF-8).
void PrintTo(const String& s, std::ostream* os);
std::ostream& operator<<(std::ostream& os, const String& s);

// Is this unit white space for trim()?
bool isTrimSpace(char16_t c);

}  // namespace rt

template <>
struct std::hash<rt::String> {
    std::size_t operator()(const rt::String& s) const noexcept { return s.hash(); }
};
