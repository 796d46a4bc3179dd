// The page bridge stand-in: calls answer null without a page and reach a page driver in order
// with their arguments; offered callbacks are replaced, removed and run by name; a reset forgets
// everything.
#include "rt/ExternalInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/Error.h"
#include "rt/Singletons.h"

namespace {

using rt::ExternalInterface;
using rt::Value;

// Writes a call as name(arg,arg) so that a whole call can be compared as one string: buy with
// false, p=1, true and ctx gives "buy(false,p=1,true,ctx)", and a call without arguments gives
// "show_grade()". The text drops the type of an argument, so a type has to be checked apart from
// it.
std::string describe(const rt::String& functionName, const std::vector<Value>& args) {
    std::string s = functionName.toUtf8() + "(";
    for (std::size_t i = 0; i < args.size(); ++i) s += (i ? "," : "") + rt::toString(args[i]).toUtf8();
    return s + ")";
}

TEST(ExternalInterfaceTest, WithoutAPageCallsAnswerNullAndAPageDriverGetsEveryCallInOrderWithItsArguments) {
    // The interface is used through static functions, so a driver set elsewhere would still answer
    // here; the test starts by clearing it.
    ExternalInterface::setPage(nullptr);
    EXPECT_FALSE(ExternalInterface::available()) << "no page headless";
    EXPECT_TRUE(ExternalInterface::call(u"show_grade").isNull());
    std::vector<std::string> seen;
    bool firstIsBoolean = false;
    ExternalInterface::setPage([&](const rt::String& name, const std::vector<Value>& args) {
        // The list is still empty during the first call alone, so the later feed and show_grade
        // calls cannot overwrite the flag. It is needed because describe() would print the string
        // "false" just like the Boolean.
        if (seen.empty()) firstIsBoolean = !args.empty() && args[0].isBoolean();
        seen.push_back(describe(name, args));
        return Value(rt::null);
    });
    EXPECT_TRUE(ExternalInterface::call(u"buy", false, rt::String(u"p=1"), true, rt::String(u"ctx")).isNull());
    ExternalInterface::call(u"feed", 7u, rt::String(u"t"));
    ExternalInterface::call(u"show_grade");
    EXPECT_EQ(seen, (std::vector<std::string>{"buy(false,p=1,true,ctx)", "feed(7,t)", "show_grade()"}));
    EXPECT_TRUE(firstIsBoolean) << "a Boolean stays a Boolean";
}

TEST(ExternalInterfaceTest, CallbacksAreReplacedRemovedAndRunByName) {
    std::vector<std::string> ran;
    // The callback reads its argument with at(0), so it has to be invoked with at least one value.
    ExternalInterface::addCallback(u"showReport", [&](const std::vector<Value>& a) {
        ran.push_back("first:" + rt::toString(a.at(0)).toUtf8());
        return Value(1);
    });
    ExternalInterface::addCallback(u"feedCallback", [&](const std::vector<Value>&) {
        ran.push_back("feed");
        return Value();
    });
    // Registering a name again swaps the function but not the position: showReport stays ahead of
    // feedCallback in the list of names.
    ExternalInterface::addCallback(u"showReport", [&](const std::vector<Value>& a) {
        ran.push_back("second:" + rt::toString(a.at(0)).toUtf8());
        return Value(2);
    });
    EXPECT_EQ(ExternalInterface::callbackNames(), (std::vector<rt::String>{u"showReport", u"feedCallback"}))
        << "a replacement keeps its place";
    EXPECT_EQ(rt::toNumber(ExternalInterface::invokeCallback(u"showReport", {Value(9)})), 2);
    // A name without a callback gives undefined and does not throw, unlike a page call without a
    // driver, which gives null.
    EXPECT_TRUE(ExternalInterface::invokeCallback(u"nothing").isUndefined());

    // Passing nullptr as the callback is how a name is removed.
    ExternalInterface::addCallback(u"showReport", nullptr);
    EXPECT_FALSE(ExternalInterface::hasCallback(u"showReport"));
    EXPECT_TRUE(ExternalInterface::invokeCallback(u"showReport", {Value(9)}).isUndefined());
    ExternalInterface::invokeCallback(u"feedCallback");
    // The first function left no entry, so the replacement took effect before the invocation, and
    // the invocation after the removal added none either.
    EXPECT_EQ(ran, (std::vector<std::string>{"second:9", "feed"}));
}

TEST(ExternalInterfaceTest, ACallbackMayRemoveItselfWhileItRuns) {
    int runs = 0;
    ExternalInterface::addCallback(u"once", [&](const std::vector<Value>&) {
        ++runs;
        // The running function removes its own registration and then still reads its captured
        // counter for the return value, so the invocation must keep the function alive until it
        // has returned.
        ExternalInterface::addCallback(u"once", nullptr);
        return Value(runs);
    });
    EXPECT_EQ(rt::toNumber(ExternalInterface::invokeCallback(u"once")), 1);
    EXPECT_TRUE(ExternalInterface::invokeCallback(u"once").isUndefined());
    EXPECT_EQ(runs, 1);
}

TEST(ExternalInterfaceTest, APageDriverAnswersCallsAndItsErrorsReachTheCaller) {
    int asked = 0;
    ExternalInterface::setPage([&asked](const rt::String& name, const std::vector<Value>& args) {
        // Counts before the possible throw, so the failing call is included in the total of 2.
        ++asked;
        if (name == u"fail") throw rt::Error(u"page error");
        return Value(static_cast<double>(args.size()));
    });
    // The driver answers with the number of arguments, here 2, which shows that its return value
    // comes back through call().
    EXPECT_EQ(rt::toNumber(ExternalInterface::call(u"buy", 1, 2)), 2.0);
    EXPECT_THROW(ExternalInterface::call(u"fail"), rt::Error);
    EXPECT_EQ(asked, 2);
    ExternalInterface::setPage(nullptr);
    EXPECT_TRUE(ExternalInterface::call(u"buy").isNull());
}

TEST(ExternalInterfaceTest, AResetForgetsCallbacksAndThePage) {
    ExternalInterface::setPage([](const rt::String&, const std::vector<Value>&) { return Value(1); });
    // Availability and the driver are both set first, so the checks after the reset can tell a
    // cleared state from one that was never set.
    ExternalInterface::setAvailable(true);
    ExternalInterface::call(u"reload_game");
    ExternalInterface::addCallback(u"x", [](const std::vector<Value>&) { return Value(); });
    rt::Singletons::reset();
    EXPECT_FALSE(ExternalInterface::available());
    EXPECT_FALSE(ExternalInterface::hasCallback(u"x"));
    EXPECT_TRUE(ExternalInterface::call(u"y").isNull()) << "the page driver is gone";
}

}  // namespace
