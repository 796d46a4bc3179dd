#pragma once
// The channel SDKs' configuration values: app ids, app keys, secrets, Facebook application ids
// and the publisher's service roots. None of them is in the repository: the client reads them
// from the JSON file named by NAVAL_SDK_SETTINGS (an object of texts, keyed by the names
// below), once, on the first read; tests set dummies with set(). An unset value reads "".
//
// Every value is checked against its form when it is read or set: a value of another form
// (length, digits, hexadecimal case, an address that is not http(s)) is an rt::Error naming
// the key and the form expected, never the value; so a wrong settings file stops the start.
// Values are never written to a log.
#include <vector>

#include "rt/String.h"

namespace app {

class SdkSettings {
public:
    enum class Form { Digits, LowerHex, Hex, UpperHex, Url };
    struct Entry {
        const char16_t* key;
        Form form;
        unsigned length;  // 0 for Url
    };
    // Every known key with its form.
    static const std::vector<Entry>& entries();

    // The value of key ("" when unset); reads the settings file on first use.
    static rt::String get(const char16_t* key);
    // Sets one value (checked); an unknown key is an Error too.
    static void set(const rt::String& key, const rt::String& value);
    // Reads a settings document (checked as a whole before anything is kept).
    static void load(const rt::String& jsonText);
    // Forgets every value; the file is read again on the next get().
    static void clear();
};

}  // namespace app
