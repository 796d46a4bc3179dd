/*
 * Turns query text into dynamic members and back. decode cuts the UTF-8 text into segments,
 * unescapes both halves of each and merges the pairs into the members already there; toString
 * walks the members and escapes them again. Cutting comes before unescaping, so an escaped "&" or
 * "=" stays part of its name or value.
 */
#include "rt/URLVariables.h"

#include "rt/Array.h"
#include "rt/Error.h"

namespace rt {

RT_DEFINE_CLASS(URLVariables, "flash.net.URLVariables") { c.dynamic().constructible(); }

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

URLVariables::URLVariables(const String& source) {
    if (!source.isNull()) decode(source);
}

std::string URLVariables::encodeComponentUtf8(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 2);
    for (char ch : utf8) {
        auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

String URLVariables::encodeComponent(const String& s) {
    return String::fromUtf8(encodeComponentUtf8(s.toUtf8()));
}

String URLVariables::decodeComponent(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            bytes.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            // "%4A" gives 4 * 16 + 10 = 74, the byte of "J". Bytes are collected first and
            // converted together at the end, because one character can span several escapes, as in
            // "%C3%A9".
            bytes.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            bytes.push_back(c);
        }
    }
    return String::fromUtf8(bytes);
}

void URLVariables::decode(const String& source) {
    const std::string text = source.toUtf8();
    std::size_t start = 0;
    // After the last segment start is size + 1, which ends the loop. An empty text or a trailing
    // "&" yields one empty segment, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string_view segment(text.data() + start, end - start);
        start = end + 1;
        if (segment.empty()) continue;
        std::size_t eq = segment.find('=');
        // The throw comes in the middle of the walk: for "a=1&b" the member a is already set by
        // then.
        if (eq == std::string_view::npos)
            throw Error(u"The String passed to URLVariables.decode() must be a URL-encoded query "
                        u"string containing name/value pairs.",
                        2101);
        String name = decodeComponent(segment.substr(0, eq));
        String value = decodeComponent(segment.substr(eq + 1));
        // "a=1&a=2&a=3" stores "1", then an Array of "1" and "2", then pushes "3". A member that
        // existed before the call counts as the first value too.
        if (hasOwn(name)) {
            Value old = get(name);
            if (auto list = old.as<Array>()) {
                list->push(value);
            } else {
                set(name, Value(make<Array>(std::initializer_list<Value>{old, value})));
            }
        } else {
            set(name, value);
        }
    }
}

String URLVariables::toString() const {
    std::string out;
    auto pair = [&](const String& name, const Value& v) {
        if (!out.empty()) out.push_back('&');
        out += encodeComponentUtf8(name.toUtf8());
        out.push_back('=');
        out += encodeComponentUtf8(rt::toString(v).toUtf8());
    };
    for (const auto& [name, v] : members()) {
        if (auto list = v.as<Array>()) {
            // An empty Array writes no pair, so its name does not appear in the text.
            for (const Value& item : list->items()) pair(name, item);
        } else {
            pair(name, v);
        }
    }
    return String::fromUtf8(out);
}

}  // namespace rt
