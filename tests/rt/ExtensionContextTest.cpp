// Native extensions answered by registered stand-ins, and the device and application recorders
// (Capabilities, NativeApplication, Clipboard, System).
#include <gtest/gtest.h>

#include "rt/Capabilities.h"
#include "rt/Clipboard.h"
#include "rt/ExtensionContext.h"
#include "rt/NativeApplication.h"
#include "rt/Singletons.h"
#include "rt/StatusEvent.h"
#include "rt/System.h"
#include "support/ManualClockFixture.h"

using namespace rt;

namespace {

// Tests that need an extension call installFake, which puts a scripted handler in the registry.
// The handler and the dispose callback write to the two fields below, so a test can check what
// reached the extension and not just what came back.
class ExtensionContextTest : public ManualClockFixture {
protected:
    // A scripted fake of a sign-in SDK: "init" answers at once, "signIn" answers later with a
    // status, anything else is unknown.
    void installFake() {
        ExtensionContext::registerStandIn(
            u"com.example.Passport",
            [this](ExtensionContext&, const String& type) -> ExtensionContext::Handler {
                // A null handler means that this context type is refused, and
                // createExtensionContext then returns nothing.
                if (type == u"unsupported") return nullptr;
                return [this](ExtensionContext& ctx, const String& fn, const std::vector<Value>& args) -> Value {
                    // Recorded before the function name is examined, so unknown functions are
                    // noted too. A call of "init" with two arguments becomes "init/2".
                    calls.push_back(fn.toUtf8() + "/" + std::to_string(args.size()));
                    if (fn == u"init") return Value(true);
                    if (fn == u"signIn") {
                        // The status is queued here and not delivered: listeners hear of it on a
                        // later turn, after the call has returned.
                        ctx.postStatus(u"zanverSignInComplete", u"{\"sid\":\"abc\"}");
                        return Value();
                    }
                    // Nothing is returned after this line, so the lambda relies on noSuchMethod
                    // throwing.
                    ExtensionContext::noSuchMethod(fn);
                };
            },
            [this](ExtensionContext&) { ++disposed; });
    }
    std::vector<std::string> calls;
    // Counts the runs of the dispose callback, which lets a test tell one real disposal from two.
    int disposed = 0;
};

// There are three ways to get no context: nothing registered at all, another id registered, or a
// registered handler that refuses the context type. The last line shows that the same id works
// with a type it accepts.
TEST_F(ExtensionContextTest, NoStandInMeansNotAvailable) {
    EXPECT_FALSE(ExtensionContext::createExtensionContext(u"com.example.Passport", u""));
    installFake();
    EXPECT_FALSE(ExtensionContext::createExtensionContext(u"com.example.Other", u""));
    EXPECT_FALSE(ExtensionContext::createExtensionContext(u"com.example.Passport", u"unsupported"));
    EXPECT_TRUE(ExtensionContext::createExtensionContext(u"com.example.Passport", u""));
}

TEST_F(ExtensionContextTest, CallsReachTheStandInAndStatusesComeOnALaterTurn) {
    installFake();
    auto ctx = ExtensionContext::createExtensionContext(u"com.example.Passport", u"");
    ASSERT_TRUE(ctx);
    std::vector<std::pair<std::string, std::string>> statuses;
    ctx->addEventListener(StatusEvent::STATUS, [&](Event& e) {
        // This cast is unchecked and relies on STATUS events being StatusEvent objects.
        auto& s = static_cast<StatusEvent&>(e);
        EXPECT_EQ(e.target(), ctx.get());
        statuses.emplace_back(s.code.toUtf8(), s.level.toUtf8());
    });
    EXPECT_TRUE(toBoolean(ctx->call(u"init", u"appId", 42)));
    EXPECT_TRUE(ctx->call(u"signIn").isUndefined());
    EXPECT_EQ(calls, (std::vector<std::string>{"init/2", "signIn/0"}));
    EXPECT_TRUE(statuses.empty()) << "not inside the call";
    // Lets queued work run without moving the clock forward, so the status needs a new turn but no
    // waiting time.
    advance(0);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].first, "zanverSignInComplete");
    EXPECT_EQ(statuses[0].second, "{\"sid\":\"abc\"}");
    // A try block is used because the error number is checked along with the class.
    try {
        ctx->call(u"pay");
        FAIL() << "an unknown function answered";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.errorID(), 3500);
    }
}

TEST_F(ExtensionContextTest, DisposeEndsTheContext) {
    installFake();
    auto ctx = ExtensionContext::createExtensionContext(u"com.example.Passport", u"");
    int statuses = 0;
    ctx->addEventListener(StatusEvent::STATUS, [&](Event&) { ++statuses; });
    // Queues a status that is still waiting when the context is disposed of.
    ctx->call(u"signIn");
    ctx->dispose();
    // The second call must do nothing, so the callback count stays at 1.
    ctx->dispose();
    EXPECT_EQ(disposed, 1);
    advance(0);
    EXPECT_EQ(statuses, 0) << "a status posted before dispose is dropped";
    // A disposed context refuses calls with an error and does not pass them to the handler,
    // although "init" is a function it knows.
    EXPECT_THROW(ctx->call(u"init"), IllegalOperationError);
}

TEST_F(ExtensionContextTest, RegistryIsEmptyAfterAReset) {
    installFake();
    EXPECT_TRUE(ExtensionContext::hasStandIn(u"com.example.Passport"));
    // The registry belongs to the state that this reset clears, so extensions registered by one
    // test do not leak into the next.
    Singletons::reset();
    EXPECT_FALSE(ExtensionContext::hasStandIn(u"com.example.Passport"));
    // The reset came in the middle of the test, so the fixture is set up again before its own
    // tear-down runs.
    ManualClockFixture::SetUp();
}

// ---- device and application ---------------------------------------------------------

using DeviceTest = ManualClockFixture;

TEST_F(DeviceTest, CapabilitiesHaveDesktopDefaultsAreSettableAndReset) {
    EXPECT_EQ(Capabilities::os(), String(u"Linux"));
    EXPECT_EQ(Capabilities::version().substring(0, 3), String(u"LNX"));
    EXPECT_FALSE(Capabilities::isDebugger());
    EXPECT_EQ(Capabilities::screenResolutionX(), 1920);
    // The new values differ from the defaults, so the checks after the reset cannot pass by
    // accident.
    Capabilities::setVersion(u"IOS 13,0,0,0");
    Capabilities::setLanguage(u"zh-CN");
    Capabilities::setScreenDPI(326);
    EXPECT_EQ(Capabilities::version(), String(u"IOS 13,0,0,0"));
    EXPECT_EQ(Capabilities::language(), String(u"zh-CN"));
    EXPECT_EQ(Capabilities::screenDPI(), 326);
    Singletons::reset();
    EXPECT_EQ(Capabilities::version(), String(u"LNX 32,0,0,0"));
    EXPECT_EQ(Capabilities::language(), String(u"en"));
    EXPECT_EQ(Capabilities::screenDPI(), 96);
    ManualClockFixture::SetUp();
}

TEST_F(DeviceTest, NativeApplicationLifecycle) {
    auto app = NativeApplication::getInstance();
    EXPECT_EQ(NativeApplication::getInstance().get(), app.get());
    std::vector<std::string> seen;
    app->addEventListener(Event::ACTIVATE, [&](Event&) { seen.push_back("activate"); });
    app->addEventListener(Event::DEACTIVATE, [&](Event&) { seen.push_back("deactivate"); });
    // Captured by reference, so the same listener prevents the first exit request and lets the
    // second one through.
    bool veto = true;
    app->addEventListener(Event::EXITING, [&](Event& e) {
        seen.push_back("exiting");
        if (veto) e.preventDefault();
    });
    app->activate();  // already active: nothing
    app->deactivate();
    // A repeated deactivate is ignored just like activate on an active application, so the list of
    // events holds one of each.
    app->deactivate();
    app->activate();
    EXPECT_FALSE(app->requestExit());
    EXPECT_FALSE(app->exitRequested()) << "a prevented EXITING keeps the application";
    veto = false;
    EXPECT_TRUE(app->requestExit());
    EXPECT_TRUE(app->exitRequested());
    EXPECT_EQ(app->exitCode(), 0);
    // exit sets the code directly without asking: two requests gave two "exiting" entries and this
    // call adds none.
    app->exit(3);
    EXPECT_EQ(app->exitCode(), 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate", "exiting", "exiting"}));
    EXPECT_TRUE(app->applicationDescriptor());
}

TEST_F(DeviceTest, ClipboardRecordsAndSystemWritesText) {
    auto cb = Clipboard::getInstance();
    // A format that was not set yields undefined and not an empty text.
    EXPECT_TRUE(cb->getData(ClipboardFormats::TEXT_FORMAT).isUndefined());
    cb->setData(ClipboardFormats::TEXT_FORMAT, Value(u"one"));
    // System writes to the same clipboard, so it replaces "one" as the current text.
    System::setClipboard(u"two");
    EXPECT_EQ(toString(cb->getData(ClipboardFormats::TEXT_FORMAT)), String(u"two"));
    // The record keeps each write in order even when a later one replaces the text: "one" is still
    // the first of two entries. Reads are not recorded.
    ASSERT_EQ(cb->record().size(), 2u);
    EXPECT_EQ(toString(cb->record()[0].second), String(u"one"));
    cb->clear();
    EXPECT_FALSE(cb->hasFormat(ClipboardFormats::TEXT_FORMAT));
    EXPECT_GE(System::totalMemory(), 0);
}

}  // namespace
