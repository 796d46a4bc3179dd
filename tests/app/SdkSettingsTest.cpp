// The SDK settings: every value checked against its form when set or read from the file, errors
// naming the key and the form but never the value, and unset values empty.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/SdkSettings.h"
#include "rt/Error.h"
#include "support/TempDir.h"

namespace {

using app::SdkSettings;

// Turns a settings call into text: the message of the rt::Error it throws, or "no error" when it
// returns, so accepted and refused values are compared in the same way. One test passes single
// values to SdkSettings::set; the other makes SdkSettings read a JSON file named by the
// NAVAL_SDK_SETTINGS variable. The settings are static state, so clear() has to come before a get
// that should see new file content. Exceptions of other types pass through and fail the test.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::Error& e) {
        return rt::String(e.message()).toUtf8();
    }
    return "no error";
}

TEST(SdkSettingsTest, EveryValueIsCheckedAgainstItsForm) {
    // The form belongs to the key: the same mixed-case 32 digits are refused for ZANVER_APP_KEY_TW
    // and accepted for ZANVER_APP_KEY_EN.
    struct Case {
        const char16_t* key;
        const char16_t* value;
        const char* error;  // nullptr: accepted
    } cases[] = {
        {u"ZANVER_APP_ID_EN", u"1234", nullptr},
        {u"ZANVER_APP_ID_EN", u"12345", "SDK setting ZANVER_APP_ID_EN must be 4 decimal digits"},
        {u"ZANVER_APP_ID_EN", u"12a4", "SDK setting ZANVER_APP_ID_EN must be 4 decimal digits"},
        {u"ZANVER_APP_KEY_TW", u"0123456789abcdef0123456789abcdef", nullptr},
        {u"ZANVER_APP_KEY_TW", u"0123456789ABCDEF0123456789abcdef",
         "SDK setting ZANVER_APP_KEY_TW must be 32 lower-case hexadecimal digits"},
        {u"ZANVER_APP_KEY_EN", u"0123456789ABCDEF0123456789abcdef", nullptr},
        {u"MM_APP_KEY", u"0123456789ABCDEF", nullptr},
        {u"MM_APP_KEY", u"0123456789abcdef", "SDK setting MM_APP_KEY must be 16 upper-case hexadecimal digits"},
        {u"ND91_APP_KEY", u"0123456789abcdef0123456789abcdef0123456789abcdef", nullptr},
        {u"MOBAGE_GAME_SERVER_ROOT", u"https://pay.example.org", nullptr},
        {u"MOBAGE_GAME_SERVER_ROOT", u"ftp://pay.example.org",
         "SDK setting MOBAGE_GAME_SERVER_ROOT must be an http or https address without query"},
        {u"QH360_ROOT", u"https://api.example.org/?k=1",
         "SDK setting QH360_ROOT must be an http or https address without query"},
        {u"FACEBOOK_APP_ID", u"", nullptr},  // unset
        {u"NO_SUCH_KEY", u"1", "SDK setting NO_SUCH_KEY is not known"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.key).toUtf8() + "=" + rt::String(c.value).toUtf8());
        const std::string error = errorOf([&] { SdkSettings::set(c.key, c.value); });
        EXPECT_EQ(error, c.error ? c.error : "no error");
        if (!c.error) { EXPECT_EQ(SdkSettings::get(c.key), rt::String(c.value)); }
    }
}

TEST(SdkSettingsTest, TheFileIsReadOnceAndAWrongValueIsAnErrorWithoutTheValue) {
    testsupport::TempDir dir("sdk-settings");
    const auto path = dir.path() / "sdk.json";
    testsupport::writeFileBytes(path, R"({"FACEBOOK_APP_ID": "123456789012345", "MM_APP_KEY": "0123456789ABCDEF"})");
    ::setenv("NAVAL_SDK_SETTINGS", path.string().c_str(), 1);
    SdkSettings::clear();
    EXPECT_EQ(SdkSettings::get(u"FACEBOOK_APP_ID"), u"123456789012345");
    EXPECT_EQ(SdkSettings::get(u"ND91_APP_ID"), u"");

    testsupport::writeFileBytes(path, R"({"MM_APP_KEY": "secret-value"})");
    // Without this the values read from the first file would still answer. The bad value raises
    // its error in get, not here, as errorOf wraps only the get.
    SdkSettings::clear();
    const std::string error = errorOf([] { SdkSettings::get(u"MM_APP_KEY"); });
    EXPECT_EQ(error, "SDK setting MM_APP_KEY must be 16 upper-case hexadecimal digits");
    EXPECT_EQ(error.find("secret"), std::string::npos);

    // Three ways to be wrong: no JSON, JSON that is no object, and a value that is a number
    // instead of a string.
    for (const char* bad : {"not json", "[1]", R"({"MM_APP_KEY": 5})"}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(errorOf([&] { SdkSettings::load(rt::String::fromUtf8(bad)); }), "no error");
    }
    ::unsetenv("NAVAL_SDK_SETTINGS");
    // The variable is unset first, so the next get finds no file and gives the empty value, and
    // later tests inherit nothing.
    SdkSettings::clear();
    EXPECT_EQ(SdkSettings::get(u"FACEBOOK_APP_ID"), u"");
}

}  // namespace
