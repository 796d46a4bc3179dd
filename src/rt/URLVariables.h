#pragma once
// flash.net.URLVariables: name/value pairs as a dynamic object, read from and written as URL
// query text ("a=1&b=x%20y").
//
// decode: pairs split at "&", name and value at the first "="; "+" is a space, %XX escapes are
// UTF-8 bytes (a malformed escape stays as written, bad UTF-8 becomes U+FFFD); empty segments
// are skipped; a repeated name collects its values in an Array. A segment without "=" throws
// rt::Error 2101. Values are texts.
// toString: members in their order, names and values percent-encoded (everything but
// A-Z a-z 0-9 - _ . ~ is escaped, as UTF-8), an Array member once per element.
#include "rt/DynObject.h"
#include "rt/Reflection.h"

namespace rt {

class URLVariables : public DynObject {
    RT_CLASS(URLVariables, DynObject)
public:
    URLVariables() = default;
    // Decodes source unless it is null.
    explicit URLVariables(const String& source);

    void decode(const String& source);
    String toString() const override;

    // The percent-encoding used by toString (and by URLLoader for query values).
    static String encodeComponent(const String& s);
    static std::string encodeComponentUtf8(std::string_view utf8);
    // The inverse ("+" as a space).
    static String decodeComponent(std::string_view text);
};

}  // namespace rt
