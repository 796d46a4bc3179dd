// The extension wrapper base: its context, the status events it passes on, and its disposal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/zanver/ane/ToolBase.h"
#include "rt/ExtensionContext.h"
#include "rt/StatusEvent.h"
#include "support/ManualClockFixture.h"
#include "support/NativeRecorder.h"

namespace {

using testsupport::textOrNull;
using testsupport::typeErrorOf;

using com::zanver::ane::ToolBase;

class ToolBaseTest : public ManualClockFixture {
protected:
    rt::Ref<rt::ExtensionContext> context() {
        rt::ExtensionContext::registerStandIn(
            u"com.example.Native",
            [](rt::ExtensionContext&, const rt::String&) -> rt::ExtensionContext::Handler {
                return [](rt::ExtensionContext&, const rt::String&, const std::vector<rt::Value>&) { return rt::Value(); };
            },
            [this](rt::ExtensionContext&) { ++disposed; });
        return rt::ExtensionContext::createExtensionContext(u"com.example.Native", u"");
    }
    int disposed = 0;
};

// The null context is refused in the constructor, so no wrapper exists without one at the start.
TEST_F(ToolBaseTest, AWrapperNeedsAContext) {
    EXPECT_EQ(typeErrorOf([] { rt::make<ToolBase>(nullptr); }), "必须提供ExtensionContext实例！");
}

TEST_F(ToolBaseTest, StatusEventsComeFromTheWrapperUntilItIsDisposed) {
    auto ctx = context();
    auto wrapper = rt::make<ToolBase>(ctx);
    EXPECT_EQ(wrapper->extension(), ctx);
    std::vector<std::string> heard;
    wrapper->addEventListener(rt::StatusEvent::STATUS, [&](rt::Event& e) {
        auto& s = static_cast<rt::StatusEvent&>(e);
        // The suffix is added only when the event's target is the wrapper, which shows that the
        // wrapper sends the event as its own.
        heard.push_back(textOrNull(s.code) + "/" + textOrNull(s.level) + (e.target() == wrapper.get() ? " from the wrapper" : ""));
    });
    ctx->postStatus(u"c1", u"l1");
    // Posted statuses are delivered by the event loop, so it has to turn once before anything is
    // heard.
    advance(0);
    EXPECT_EQ(heard, std::vector<std::string>{"c1/l1 from the wrapper"});

    wrapper->dispose();
    EXPECT_TRUE(ctx->disposed());
    EXPECT_EQ(disposed, 1);
    EXPECT_FALSE(ctx->hasEventListener(rt::StatusEvent::STATUS));
    EXPECT_EQ(typeErrorOf([&] { wrapper->extension(); }), "ExtensionContext为空！");
    // A second disposal must do nothing: the count stays at 1.
    wrapper->dispose();
    EXPECT_EQ(disposed, 1);
}

TEST_F(ToolBaseTest, AWrapperThatGoesAwayLeavesNoListenerOnItsContext) {
    auto ctx = context();
    {
        auto wrapper = rt::make<ToolBase>(ctx);
        EXPECT_TRUE(ctx->hasEventListener(rt::StatusEvent::STATUS));
    }
    EXPECT_FALSE(ctx->hasEventListener(rt::StatusEvent::STATUS));
    // The context outlives the wrapper here. A status posted now must not reach the destroyed
    // object, and an empty loopErrors shows that its delivery raised nothing.
    ctx->postStatus(u"c1", u"l1");
    advance(0);
    EXPECT_TRUE(loopErrors().empty());
}

}  // namespace
