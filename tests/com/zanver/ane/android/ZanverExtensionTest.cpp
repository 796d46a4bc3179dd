// The account and payment extension's script side against a scripted stand-in of its native
// side: the call of each operation, the reading of its answer, the one instance, the missing
// extension and the forwarding of status events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "com/zanver/ane/android/ZanverExtension.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/ExtensionContext.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"
#include "support/NativeRecorder.h"

namespace {

using testsupport::textOrNull;
using testsupport::typeErrorOf;

using com::zanver::ane::android::ZanverExtension;

// Rules out default construction and copying, which would get round the single object that
// instance() hands out.
static_assert(!std::is_default_constructible_v<ZanverExtension> && !std::is_copy_constructible_v<ZanverExtension>);

// Collects what the extension forwards on the "ANE" dispatcher, while the recorder notes the
// native calls, the contexts opened and the answer to give.
class ZanverExtensionTest : public ManualClockFixture, protected testsupport::NativeRecorder {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        // The dispatcher is fetched by name and outlives the fixture, so the listener is
        // registered under this owner and the name "forwarded"; TearDown needs the same type,
        // owner and name to take it off again.
        game::mvc::control::MvcEventDispatcher::getInstance(u"ANE")->addEventListener(
            ZanverExtension::ZANVER_ANE_KEY, this, u"forwarded", [this](rt::Event& e) {
                auto& m = static_cast<game::mvc::control::MvcEvent&>(e);
                forwarded.push_back(rt::JSON::stringifyUtf8(m.data));
            });
    }
    // Removes the listener before the base fixture shuts down. Left in place, it would push into a
    // destroyed vector when a later test posts a status.
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(u"ANE")->removeEventListener(
            ZanverExtension::ZANVER_ANE_KEY, this, u"forwarded");
        ManualClockFixture::TearDown();
    }

    // Kept out of SetUp so that a test can first run without the extension.
    void installNative() { install(ZanverExtension::EXT_ID); }

    std::vector<std::string> forwarded;
};

TEST_F(ZanverExtensionTest, EachOperationIsOneNamedCallWithItsArgumentsInOrder) {
    installNative();
    struct Case {
        const char* name;
        std::function<void(ZanverExtension&)> run;
        const char* call;
    };
    // A recorded call reads as the native function's name followed by its arguments as a JSON
    // array. Omitted trailing arguments are still sent: setAppInfo with three values passes an
    // empty fourth, and pay without a mark passes "" in third place.
    const std::vector<Case> cases = {
        {"setAppInfo", [](ZanverExtension& z) { z.setAppInfo(u"app", u"key", u"f1"); },
         R"(zanver_function_set_app_info["app","key","f1",""])"},
        {"signIn", [](ZanverExtension& z) { z.signIn(); }, "zanver_function_SignIn[]"},
        {"signOut", [](ZanverExtension& z) { z.signOut(); }, "zanver_function_SignOut[]"},
        {"pay", [](ZanverExtension& z) { z.pay(u"s3", 120, u"m"); }, R"(zanver_function_zanver_pay["s3",120,"m"])"},
        {"pay without mark", [](ZanverExtension& z) { z.pay(u"s3", 120); }, R"(zanver_function_zanver_pay["s3",120,""])"},
        {"getDeviceID", [](ZanverExtension& z) { z.getDeviceID(); }, "zanver_function_get_device_id[]"},
        {"sendBug", [](ZanverExtension& z) { z.sendBug(u"s3", u"Ann", u"1.2"); },
         R"(zanver_function_report["s3","Ann","1.2"])"},
        {"getFBHashkey", [](ZanverExtension& z) { z.getFBHashkey(); }, "zanver_function_get_fb_hashkey[]"},
        {"setPlatform", [](ZanverExtension& z) { z.setPlatform(u"en"); }, R"(zanver_function_set_platform["en"])"},
        {"setFacebookUserID", [](ZanverExtension& z) { z.setFacebookUserID(u"fb9"); },
         R"(zanver_function_set_facebook_user_id["fb9"])"},
        {"traceLog", [](ZanverExtension& z) { z.traceLog(u"line"); }, R"(zanver_function_trace_log["line"])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the comparison with a one-element list also catches an
        // operation that makes a second call.
        calls.clear();
        c.run(*ZanverExtension::instance());
        EXPECT_EQ(calls, std::vector<std::string>{c.call});
    }
    // Eleven operations, each fetching the instance anew, open a single context, and its type is
    // empty.
    EXPECT_EQ(contexts, std::vector<std::string>{""});
}

TEST_F(ZanverExtensionTest, OnlyABooleanTrueIsTrueAndOnlyATextIsAText) {
    installNative();
    auto& z = ZanverExtension::instance();
    struct Case {
        const char* name;
        rt::Value answer;
        bool asBoolean;
        const char* asText;
    };
    // Each answer is read both ways. The text "true" and the number 1 are not taken as true, and
    // an empty text stays an empty text instead of becoming null, so callers can tell it from no
    // answer.
    const std::vector<Case> cases = {
        {"true", rt::Value(true), true, "null"},
        {"false", rt::Value(false), false, "null"},
        {"a text", rt::Value(u"true"), false, "true"},
        {"an empty text", rt::Value(u""), false, ""},
        {"a number", rt::Value(1), false, "null"},
        {"null", rt::Value(rt::null), false, "null"},
        {"nothing", rt::Value(), false, "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets what the recorder returns for the calls that follow; signIn and pay stand for the
        // boolean readings, getDeviceID and getFBHashkey for the text ones.
        answer = c.answer;
        EXPECT_EQ(z->signIn(), c.asBoolean);
        EXPECT_EQ(z->pay(u"s", 1), c.asBoolean);
        EXPECT_EQ(textOrNull(z->getDeviceID()), c.asText);
        EXPECT_EQ(textOrNull(z->getFBHashkey()), c.asText);
    }
}

TEST_F(ZanverExtensionTest, TwoReadsGiveOneObjectOverOneContext) {
    installNative();
    const auto first = ZanverExtension::instance();
    EXPECT_EQ(ZanverExtension::instance(), first);
    EXPECT_EQ(contexts.size(), 1u);
}

TEST_F(ZanverExtensionTest, WithoutTheExtensionEveryReadFailsUntilItIsThere) {
    // Reads twice because a failed first read must not leave a half-made instance behind that the
    // second would return.
    for (int read = 0; read < 2; ++read) {
        try {
            ZanverExtension::instance();
            FAIL() << "an instance without the extension";
        } catch (const rt::Error& e) {
            EXPECT_EQ(textOrNull(e.message()), "ane is not supported on this platform.");
        }
    }
    // Once the extension is there, the next read succeeds in the same process, so the earlier
    // failure was not remembered.
    installNative();
    EXPECT_TRUE(ZanverExtension::instance()->signIn());
    EXPECT_EQ(contexts.size(), 1u);
}

TEST_F(ZanverExtensionTest, EveryStatusIsForwardedOnTheAneChannelAsItCame) {
    installNative();
    // Posts straight on the extension's context, as the native side would.
    auto& context = ZanverExtension::instance()->extContext;
    context->postStatus(ZanverExtension::ZANVER_SIGNIN_COMPLETE, uR"({"sid":"abc"})");
    // A code the script side has no constant for is forwarded like the known ones.
    context->postStatus(u"somethingNew", u"");
    context->postStatus(ZanverExtension::ZANVER_PAY_COMPLETE, u"0");
    EXPECT_TRUE(forwarded.empty()) << "status events arrive on a later turn";
    advance(0);
    // The status code becomes event and the level becomes data. The level stays plain text even
    // when it holds JSON, which is why its quotes appear escaped, and "0" does not become a
    // number. The order of posting is kept.
    EXPECT_EQ(forwarded, (std::vector<std::string>{R"({"event":"zanverSignInComplete","data":"{\"sid\":\"abc\"}"})",
                                                   R"({"event":"somethingNew","data":""})",
                                                   R"({"event":"zanverPayComplete","data":"0"})"}));
}

}  // namespace
