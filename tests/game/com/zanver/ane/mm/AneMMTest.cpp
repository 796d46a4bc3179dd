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

namespace {

using com::zanver::ane::mm::AneMM;

std::string u8(const rt::String& s) { return s.isNull() ? "null" : s.toUtf8(); }

// Only a TypeError is turned into its message; another exception passes through and fails the
// test. "no error" means that f returned.
std::string typeErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::TypeError& e) {
        return u8(e.message());
    }
    return "no error";
}

class AneMMTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        for (const char16_t* type : {u"MM_PAY", u"MM_INIT_COMPLETE"})
            ane()->addEventListener(type, this, u"heard", [this](rt::Event& e) {
                auto& m = static_cast<game::mvc::control::MvcEvent&>(e);
                heard.push_back(u8(m.type()) + ":" + (m.data.isNull() ? "no data" : rt::JSON::stringifyUtf8(m.data)));
            });
    }
    void TearDown() override {
        for (const char16_t* type : {u"MM_PAY", u"MM_INIT_COMPLETE"}) ane()->removeEventListener(type, this, u"heard");
        ManualClockFixture::TearDown();
    }
    static rt::Ref<rt::EventDispatcher> ane() { return game::mvc::control::MvcEventDispatcher::getInstance(u"ANE"); }

    // The outer function runs when a context is opened and notes its type. The one it returns runs
    // at each native call and notes the function name with its arguments as JSON, for example
    // ORDER_FUNCTION["30000800000101"].
    void installNative() {
        rt::ExtensionContext::registerStandIn(
            AneMM::EXT_ID, [this](rt::ExtensionContext&, const rt::String& type) -> rt::ExtensionContext::Handler {
                contexts.push_back(u8(type));
                return [this](rt::ExtensionContext&, const rt::String& fn, const std::vector<rt::Value>& args) {
                    auto list = rt::make<rt::Array>();
                    for (const auto& a : args) list->push(a);
                    calls.push_back(u8(fn) + rt::JSON::stringifyUtf8(rt::Value(list)));
                    // Read at the time of the call, so a test can change the answer after the
                    // context is open.
                    return answer;
                };
            });
    }

    rt::Value answer = rt::Value(true);
    std::vector<std::string> calls;
    std::vector<std::string> contexts;
    std::vector<std::string> heard;
};

TEST_F(AneMMTest, TwoReadsGiveOneWrapperOverOneContextOfTypeMM) {
    installNative();
    EXPECT_TRUE(AneMM::isSupported());
    const auto first = AneMM::mmContext();
    EXPECT_EQ(AneMM::mmContext(), first);
    // One entry shows that the second read opened no further context.
    EXPECT_EQ(contexts, std::vector<std::string>{"MM"});
}

TEST_F(AneMMTest, ADeviceWithoutLinuxInItsSystemTextHasNoBilling) {
    installNative();
    rt::Capabilities::setOs(u"iPhone OS 7.1");
    EXPECT_FALSE(AneMM::isSupported());
    EXPECT_EQ(typeErrorOf([] { AneMM::mmContext(); }), "The native extension is not supported on this device!");
    EXPECT_TRUE(contexts.empty());
    rt::Capabilities::setOs(u"Linux 3.4.0 (Android)");
    EXPECT_TRUE(AneMM::mmContext());
}

TEST_F(AneMMTest, WithoutTheExtensionTheWrapperHasNoContextAndTheNextReadTriesAgain) {
    // This message, and not the one about the device, shows that the device check passed and the
    // wrapper refused a missing context.
    EXPECT_EQ(typeErrorOf([] { AneMM::mmContext(); }), "必须提供ExtensionContext实例！");
    installNative();
    // The failed read left no wrapper behind, so this one opens a context anew.
    EXPECT_TRUE(AneMM::mmContext());
}

TEST_F(AneMMTest, InitAndOrderAreOneCallEachAndReadOnlyTheirOwnKindOfAnswer) {
    installNative();
    auto& mm = AneMM::mmContext();
    struct Case {
        const char* name;
        rt::Value answer;
        bool init;
        const char* order;
    };
    // init() is true for a boolean true and false for a text, a number or nothing. order() hands
    // on a text and gives null for the other kinds.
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
        EXPECT_EQ(u8(mm->order(u"30000800000101")), c.order);
        // The exact list shows one native call per method, in this order, with the arguments
        // passed on unchanged.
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
    // The level picks the event and the code is at most its data: BillingFinish carries the code
    // along, InitFinish drops it. The last two rows put a known level's name in the code, which
    // must raise nothing.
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
        // Lets the loop deliver the posted status before heard is read; no time needs to pass.
        advance(0);
        EXPECT_EQ(heard, c.heard);
    }
}

}  // namespace
