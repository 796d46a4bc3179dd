/*
 * Holds the SDK configuration as checked key and text pairs in one shared Values record. The table
 * in entries() decides which keys exist and what each text must look like. get loads the settings
 * file on first use, through loadOnce and parse, while set and load fill the record directly. All
 * three routes pass through check before anything is stored, and set and load also mark the record
 * as loaded so that the file does not overwrite them.
 */
#include "app/SdkSettings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/JSON.h"
#include "rt/Reflection.h"
#include "rt/Singletons.h"

namespace app {

namespace {

// loaded means that the file has been tried or is no longer wanted, not that there are values: it
// is also true when no file is named.
struct Values {
    bool loaded = false;
    std::map<rt::String, rt::String> values;
};

const rt::Ref<Values>& values() {
    return rt::Singletons::instance<Values>([] { return rt::make<Values>(); });
}

// The pointer leads into the static table, so it stays valid for the rest of the run. An unknown
// key gives null.
const SdkSettings::Entry* entryOf(const rt::String& key) {
    for (const auto& e : SdkSettings::entries())
        if (key == rt::String(e.key)) return &e;
    return nullptr;
}

// Words the expected form for error messages; FACEBOOK_APP_ID, for example, gives "15 decimal
// digits".
rt::String formText(const SdkSettings::Entry& e) {
    const rt::String n = rt::numberToString(e.length);
    switch (e.form) {
        case SdkSettings::Form::Digits: return n + u" decimal digits";
        case SdkSettings::Form::LowerHex: return n + u" lower-case hexadecimal digits";
        case SdkSettings::Form::Hex: return n + u" hexadecimal digits";
        case SdkSettings::Form::UpperHex: return n + u" upper-case hexadecimal digits";
        case SdkSettings::Form::Url: return u"an http or https address without query";
    }
    return u"";
}

bool fits(const SdkSettings::Entry& e, const rt::String& v) {
    // An empty text passes for every form, so a settings file may list a key without giving it a
    // value.
    if (v.isEmpty()) return true;  // unset
    const std::string s = v.toUtf8();
    if (e.form == SdkSettings::Form::Url) {
        const bool scheme = s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0;
        return scheme && s.find_first_of("?# \t\r\n") == std::string::npos && s.size() > 8;
    }
    // Counts UTF-8 bytes. A character outside ASCII cannot pass as a digit, since none of its
    // bytes falls in the ranges below.
    if (s.size() != e.length) return false;
    for (char c : s) {
        const bool digit = c >= '0' && c <= '9', lower = c >= 'a' && c <= 'f', upper = c >= 'A' && c <= 'F';
        switch (e.form) {
            case SdkSettings::Form::Digits: if (!digit) return false; break;
            case SdkSettings::Form::LowerHex: if (!digit && !lower) return false; break;
            case SdkSettings::Form::Hex: if (!digit && !lower && !upper) return false; break;
            case SdkSettings::Form::UpperHex: if (!digit && !upper) return false; break;
            case SdkSettings::Form::Url: break;
        }
    }
    return true;
}

// The key is looked up first, so fits and formText can rely on an existing entry.
void check(const rt::String& key, const rt::String& value) {
    const SdkSettings::Entry* e = entryOf(key);
    if (!e) throw rt::Error(u"SDK setting " + key + u" is not known");
    if (!fits(*e, value)) throw rt::Error(u"SDK setting " + key + u" must be " + formText(*e));
}

// Builds a separate map and throws at the first bad entry, so callers that assign the result
// afterwards keep their old values on failure.
std::map<rt::String, rt::String> parse(const rt::String& jsonText) {
    rt::Value doc;
    try {
        doc = rt::JSON::parse(jsonText);
    } catch (const std::exception&) {
        // Replaces the parser's own message with a fixed one, so nothing from the document gets
        // into the error.
        throw rt::Error(u"SDK settings are not a JSON object");
    }
    auto obj = doc.as<rt::DynObject>();
    if (!obj) throw rt::Error(u"SDK settings are not a JSON object");
    std::map<rt::String, rt::String> out;
    for (const rt::String& key : obj->keys()) {
        const rt::Value v = obj->get(key);
        if (!v.isString()) throw rt::Error(u"SDK setting " + key + u" is not a text");
        check(key, v.asString());
        out[key] = v.asString();
    }
    return out;
}

void loadOnce() {
    const rt::Ref<Values>& kept = values();
    if (kept->loaded) return;
    // Set before the file is opened, so the file is tried once. After an error, later calls return
    // at the test above until clear() resets the flag.
    kept->loaded = true;
    const char* path = std::getenv("NAVAL_SDK_SETTINGS");
    // A missing or empty variable is no error; every key then reads as "".
    if (!path || !*path) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw rt::Error(u"SDK settings file cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    kept->values = parse(rt::String::fromUtf8(text.str()));
}

}  // namespace

const std::vector<SdkSettings::Entry>& SdkSettings::entries() {
    static const std::vector<Entry> kEntries = {
        // The publisher's passport (Android, then iOS).
        {u"ZANVER_APP_ID_TW", Form::Digits, 5},
        {u"ZANVER_APP_KEY_TW", Form::LowerHex, 32},
        {u"ZANVER_FB_ID_TW", Form::Digits, 15},
        {u"ZANVER_APP_ID_TW_ONLINE", Form::Digits, 6},
        {u"ZANVER_APP_KEY_TW_ONLINE", Form::Hex, 32},
        {u"ZANVER_FB_ID_TW_ONLINE", Form::Digits, 16},
        {u"ZANVER_APP_ID_EN", Form::Digits, 4},
        {u"ZANVER_APP_KEY_EN", Form::Hex, 32},
        {u"ZANVER_APP_ID_EN_ZANVER", Form::Digits, 5},
        {u"ZANVER_APP_KEY_EN_ZANVER", Form::Hex, 32},
        {u"ZANVER_FB_ID_EN", Form::Digits, 15},
        {u"ZANVER_APP_ID_APPLE_TW", Form::Digits, 6},
        {u"ZANVER_APP_KEY_APPLE_TW", Form::LowerHex, 32},
        // The launcher's Facebook login.
        {u"FACEBOOK_APP_ID", Form::Digits, 15},
        // Mobage.
        {u"MOBAGE_APPLICATION_ID", Form::Digits, 8},
        {u"MOBAGE_CONSUMER_SECRET", Form::LowerHex, 32},
        {u"MOBAGE_GAME_SERVER_ROOT", Form::Url, 0},
        {u"MOBAGE_GAME_SERVER_ROOT_TEST", Form::Url, 0},
        // 91, 360 and the carrier billing.
        {u"ND91_APP_ID", Form::Digits, 6},
        {u"ND91_APP_KEY", Form::LowerHex, 48},
        {u"QH360_ROOT", Form::Url, 0},
        {u"MM_APP_KEY", Form::UpperHex, 16},
    };
    return kEntries;
}

rt::String SdkSettings::get(const char16_t* key) {
    loadOnce();
    const auto& kept = values()->values;
    auto it = kept.find(rt::String(key));
    return it == kept.end() ? rt::String(u"") : it->second;
}

void SdkSettings::set(const rt::String& key, const rt::String& value) {
    check(key, value);
    // Without this the next get would load the file and replace the whole map, losing the value
    // set here. It also means that keys not set this way read "" instead of coming from the file.
    values()->loaded = true;
    values()->values[key] = value;
}

void SdkSettings::load(const rt::String& jsonText) {
    auto parsed = parse(jsonText);
    values()->loaded = true;
    // Replaces the whole map and does not merge: a key set earlier but absent from this document
    // reads "" afterwards.
    values()->values = std::move(parsed);
}

void SdkSettings::clear() {
    values()->loaded = false;
    values()->values.clear();
}

}  // namespace app
