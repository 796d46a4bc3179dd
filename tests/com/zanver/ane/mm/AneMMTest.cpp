// The carrier billing extension's script side: the one wrapper, the devices without it, its two
// calls and the two status events it turns into game events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "com/zanver/ane/mm/AneMM.h"
#include "com/zanver/ane/mm/contexts/MMContext.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/Array.h"
#include "rt/Capabilities.h"
#include "rt/ExtensionContext.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"
#include "support/NativeRecorder.h"

namespace {

using testsupport::textOrNull;
using testsupport::typeErrorOf;

using com::zanver::ane::mm::AneMM;

// Listens for both game events on the "ANE" dispatcher, so a test sees which one a status produced
// and also when it produced none.
class AneMMTest : public ManualClockFixture, protected testsupport::NativeRecorder {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        for (const char16_t* type : {u"MM_PAY", u"MM_INIT_COMPLETE"})
            ane()->addEventListener(type, this, u"heard", [this](rt::Event& e) {
                auto& m = static_cast<game::mvc::control::MvcEvent&>(e);
                // An event without data is written as "no data", which keeps it apart from one
                // that carries an empty text.
                heard.push_back(textOrNull(m.type()) + ":" + (m.data.isNull() ? "no data" : rt::JSON::stringifyUtf8(m.data)));
            });
    }
    void TearDown() override {
        // Undoes both registrations with the same owner and name; the dispatcher outlives the
        // fixture that the callbacks capture.
        for (const char16_t* type : {u"MM_PAY", u"MM_INIT_COMPLETE"}) ane()->removeEventListener(type, this, u"heard");
        ManualClockFixture::TearDown();
    }
    static rt::Ref<rt::EventDispatcher> ane() { return game::mvc::control::MvcEventDispatcher::getInstance(u"ANE"); }

    void installNative() { install(AneMM::EXT_ID); }

    std::vector<std::string> heard;
};

TEST_F(AneMMTest, TwoReadsGiveOneWrapperOverOneContextOfTypeMM) {
    installNative();
    EXPECT_TRUE(AneMM::isSupported());
    const auto first = AneMM::mmContext();
    EXPECT_EQ(AneMM::mmContext(), first);
    // The context type is "MM", and the second read opens no further context.
    EXPECT_EQ(contexts, std::vector<std::string>{"MM"});
}

TEST_F(AneMMTest, ADeviceWithoutLinuxInItsSystemTextHasNoBilling) {
    installNative();
    // Support is judged from the system text alone: the extension is installed here, yet a text
    // without "Linux" is enough to refuse.
    rt::Capabilities::setOs(u"iPhone OS 7.1");
    EXPECT_FALSE(AneMM::isSupported());
    EXPECT_EQ(typeErrorOf([] { AneMM::mmContext(); }), "The native extension is not supported on this device!");
    // The device check comes before the context is opened, so a refused device leaves no context
    // behind.
    EXPECT_TRUE(contexts.empty());
    // The text is read afresh at each call, so support returns as soon as it contains "Linux".
    rt::Capabilities::setOs(u"Linux 3.4.0 (Android)");
    EXPECT_TRUE(AneMM::mmContext());
}

TEST_F(AneMMTest, WithoutTheExtensionTheWrapperHasNoContextAndTheNextReadTriesAgain) {
    // The device check passes here and the failure comes later, from the wrapper base refusing a
    // null context; hence the different message.
    EXPECT_EQ(typeErrorOf([] { AneMM::mmContext(); }), "必须提供ExtensionContext实例！");
    installNative();
    EXPECT_TRUE(AneMM::mmContext());
}

// One answer is given to both calls: init accepts only a boolean true, order only a text. With
// "paySucceed:1" init is therefore false while order returns the text, and a number satisfies
// neither.
TEST_F(AneMMTest, InitAndOrderAreOneCallEachAndReadOnlyTheirOwnKindOfAnswer) {
    installNative();
    auto& mm = AneMM::mmContext();
    struct Case {
        const char* name;
        rt::Value answer;
        bool init;
        const char* order;
    };
    const std::vector<Case> cases = {
        {"true", rt::Value(true), true, "null"},
        {"a text", rt::Value(u"paySucceed:1"), false, "paySucceed:1"},
        {"a number", rt::Value(0), false, "null"},
        {"nothing", rt::Value(), false, "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        answer = c.answer;
        EXPECT_EQ(mm->init(u"300008000001", u"0123456789ABCDEF"), c.init);
        EXPECT_EQ(textOrNull(mm->order(u"30000800000101")), c.order);
        // The order in the list is the order of the calls above, with each argument passed on
        // unchanged as text.
        EXPECT_EQ(calls, (std::vector<std::string>{R"(INIT_FUNCTION["300008000001","0123456789ABCDEF"])",
                                                   R"(ORDER_FUNCTION["30000800000101"])"}));
    }
}

TEST_F(AneMMTest, TheStatusLevelDecidesTheGameEvent) {
    installNative();
    auto ctx = AneMM::mmContext()->extension();
    struct Case {
        const char* code;
        const char* level;
        std::vector<std::string> heard;
    };
    // The level picks the event and the code serves only as its data. The last two cases put the
    // level names into the code instead, and nothing is heard, which shows that the code is not
    // consulted.
    const std::vector<Case> cases = {
        {"paySucceed:1,errorCode:0", "BillingFinish", {R"(MM_PAY:"paySucceed:1,errorCode:0")"}},
        {"", "InitFinish", {"MM_INIT_COMPLETE:no data"}},
        {"BillingFinish", "Other", {}},
        {"InitFinish", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        heard.clear();
        ctx->postStatus(rt::String::fromUtf8(c.code), rt::String::fromUtf8(c.level));
        // Turns the loop within each case, so a late event cannot be counted against the next one.
        advance(0);
        EXPECT_EQ(heard, c.heard);
    }
}

}  // namespace
