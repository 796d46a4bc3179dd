#pragma once
// JSON text codec: RFC 8259 with line and block comments allowed wherever white space may
// stand. Decoding gives Value trees (DynObject for objects, in document order; Array for lists;
// every number a double); encoding writes values, dynamic objects, lists and reflected typed
// objects with no white space. A number is converted from its own text, correctly rounded, and
// each \uXXXX is one UTF-16 code unit, so whatever encoding writes, decoding reads back.
#include <cstddef>
#include <string>
#include <string_view>

#include "rt/Error.h"
#include "rt/Value.h"

namespace rt {

// A decoding failure: the message, the position (in UTF-16 code units from the start of the
// text) where it was found, and the text itself. Also raised by stringify for a value nested
// too deeply (a cyclic value); its position is then 0 and its text null.
class JSONError : public Error {
public:
    JSONError(const String& message, std::size_t position, const String& text)
        : Error(u"JSONError", message, 0), position_(position), text_(text) {}
    std::size_t position() const { return position_; }
    const String& text() const { return text_; }

private:
    std::size_t position_;
    String text_;
};

class JSON {
public:
    // Deeper nesting of lists and objects fails (so a hostile reply cannot exhaust the stack).
    static constexpr std::size_t kMaxDepth = 512;
    // Longer input fails before any work is done.
    static constexpr std::size_t kMaxInputBytes = std::size_t(64) << 20;

    // Decodes exactly one JSON value (strict: characters other than white space and comments
    // after the value are an error). A null text fails like "".
    static Value parse(const String& text);
    // The same from UTF-8 bytes (network replies, files); invalid UTF-8 is an error.
    static Value parse(std::string_view utf8);
    static Value parse(const char* utf8) { return parse(std::string_view(utf8)); }

    // The JSON text of a value. Undefined, null, NaN and infinities are written as null;
    // members whose value is a function are left out.
    static String stringify(const Value& v);
    // The same text as UTF-8 (request bodies).
    static std::string stringifyUtf8(const Value& v);
};

}  // namespace rt
