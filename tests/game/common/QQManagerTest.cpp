// The QQ platform's prices and the purchase exchange with the hosting page: the price table,
// the page's callbacks in every order that matters, the repeated request on "QQManager", the
// reply error "GOLD" reaching the purchase, the input lock only with a page, the debug lines.
#include "game/common/QQManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/model/MainModelLocator.h"
#include "game/net/Service.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/ExternalInterface.h"
#include "rt/JSON.h"
#include "support/FakeChat.h"
#include "support/FakeGameUI.h"
#include "support/GameServerFixture.h"
#include "support/PageRecorder.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

namespace {

using game::common::AppConfig;
using game::common::CommonNew;
using game::common::QQManager;
using rt::ExternalInterface;
using testsupport::pageCalls;
using testsupport::GameReply;

// Checked while compiling, so a QQManager that no longer meets the singleton rules stops the build
// instead of failing a test at run time.
static_assert(ClosedSingleton<QQManager>);

// Every test starts as a web build on the QQ platform, with a page available and a role holding 50
// gold. A test that needs another situation changes it after SetUp has run.
class QQManagerTest : public testsupport::GameServerFixture {
protected:
    // Two tests call this again inside their loops after rt::Singletons::reset(). The role, the UI
    // and the language texts therefore have to be set here, not once for the whole test.
    void SetUp() override {
        GameServerFixture::SetUp();
        ui = testsupport::TestUI::install();
        // The short templates show in one string which colour text and which price the tip has put
        // in.
        language["010612"] = "{0} pays {1}";
        language["010617"] = "yellow";
        language["010618"] = "blue";
        CommonNew::setIs_QQ(true);
        AppConfig::isApp() = false;
        ExternalInterface::setAvailable(true);
        auto role = rt::make<game::vo::main::RoleVO>();
        // The 50 gold is the boundary of the price table: a price of 50 can still be paid in gold,
        // 51 cannot.
        role->gold = 50;
        game::model::MainModelLocator::getInstance()->main->role(role);
    }

    static QQManager& qq() { return *QQManager::getInstance(); }

    // A request that failed for want of gold: its action and posted parameters.
    static rt::Ref<game::vo::monitor::MonitorNetVO> failed() {
        auto m = rt::make<game::vo::monitor::MonitorNetVO>();
        m->action = u"ships/buy";
        m->urlVariablesData = rt::JSON::parse(std::string_view(R"({"ship_id":5,"count":2})"));
        return m;
    }
    // Records just the success flag and drops the reply and the message. The function captures the
    // fixture, so it must not be called once the test has ended.
    game::net::ResultFun resultFun() {
        return [this](bool ok, const rt::Ref<rt::DynObject>&, const rt::String&) { record(ok ? "result:ok" : "result:no"); };
    }
    // Plays the page's side of the exchange. Without a context the callback gets no argument at
    // all, rather than an object with an empty context, so both shapes of call can be tried.
    static void page(const char16_t* callback, const char* context = nullptr) {
        std::vector<rt::Value> args;
        if (context) {
            auto o = rt::make<rt::DynObject>();
            o->set(u"context", rt::String::fromUtf8(context));
            args.push_back(rt::Value(o));
        }
        ExternalInterface::invokeCallback(callback, args);
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests()) out.push_back(r.path);
        return out;
    }
};

TEST_F(QQManagerTest, PricesInQQPoints) {
    struct UseCase {
        std::int32_t price;
        bool qqPlatform;
        bool expected;
    };
    // QQ points are used when the price is strictly above the role's gold and the platform is QQ.
    // With 50 gold, 50 gives false and 51 gives true, while 51 off the platform gives false again.
    const UseCase uses[] = {{50, true, false}, {51, true, true}, {51, false, false}, {0, true, false}};
    for (const UseCase& c : uses) {
        CommonNew::setIs_QQ(c.qqPlatform);
        EXPECT_EQ(qq().useQD(c.price), c.expected) << c.price << (c.qqPlatform ? " on QQ" : " off QQ");
    }
    // Without a role every price is above the role's gold.
    game::model::MainModelLocator::getInstance()->main->role(nullptr);
    CommonNew::setIs_QQ(true);
    EXPECT_TRUE(qq().useQD(1));

    // The sale price is 80 percent rounded down: 99 gives 79.2 and so 79, and 1 gives 0.8 and so
    // 0.
    const std::pair<std::int32_t, std::int32_t> sales[] = {{99, 79}, {10, 8}, {1, 0}, {100, 80}, {0, 0}};
    for (const auto& [price, sale] : sales) EXPECT_EQ(QQManager::QDSale(price), sale) << price;

    using game::vo::compass::QQCompassBasicVO;
    // The tip shows the sale price, not the full one: 100 becomes 80. The isBule flag then swaps
    // the colour text from 010617 to 010618 and leaves the price alone.
    EXPECT_EQ(qq().QQVIPTip(100).toUtf8(), "yellow pays 80");
    QQCompassBasicVO::isBule() = true;
    EXPECT_EQ(qq().QQVIPTip(100).toUtf8(), "blue pays 80");
}

TEST_F(QQManagerTest, ThePageIsCalledWithTheParamAndTheActionAndTheInputLocked) {
    CommonNew::debug() = true;
    // The instance is made before any purchase, because the page's callbacks must be registered by
    // its creation and not by the first buy.
    QQManager::getInstance();
    EXPECT_TRUE(ExternalInterface::hasCallback(QQManager::BUY_CLOSE));
    qq().qqBuyJsFun(u"pf=qzone&x=1", 17, failed(), resultFun());
    ASSERT_EQ(pageCalls().size(), 1u);
    const auto& call = pageCalls()[0];
    EXPECT_EQ(call.functionName.toUtf8(), "buy");
    ASSERT_EQ(call.args.size(), 4u);
    // The type is checked before the value, since undefined, null and 0 would also convert to
    // false.
    EXPECT_TRUE(call.args[0].isBoolean());
    EXPECT_FALSE(rt::toBoolean(call.args[0]));
    EXPECT_EQ(rt::toString(call.args[1]).toUtf8(), "pf=qzone&x=1");
    EXPECT_TRUE(rt::toBoolean(call.args[2])) << "the debug flag";
    EXPECT_EQ(rt::toString(call.args[3]).toUtf8(), "ships/buy");
    EXPECT_TRUE(ui->locked);
}

// A close repeats the request if a success is still pending. A cancel withdraws an earlier
// success, but a success after a cancel counts.
TEST_F(QQManagerTest, TheCallbackOrdersAndWhatTheyRepeat) {
    using Step = const char16_t*;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::size_t repeated;
    };
    const Step S = QQManager::BUY_SUCCESS, C = QQManager::BUY_CANCEL, X = QQManager::BUY_CLOSE;
    // In "success twice, close twice" the two successes set one flag and the first close uses it
    // up, so the second close repeats nothing and the total is 1.
    const std::vector<Case> cases = {
        {"success, cancel, close", {S, C, X}, 0},
        {"close alone", {X}, 0},
        {"cancel, close", {C, X}, 0},
        {"success, close", {S, X}, 1},
        {"success twice, close twice", {S, S, X, X}, 1},
        {"cancel, success, close", {C, S, X}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset drops the manager with its flag and payment id. SetUp must follow it, since
        // the role and the UI belong to the state that was dropped.
        rt::Singletons::reset();
        SetUp();
        clearCalls();
        // Requests are compared as a difference, so the count holds whatever the server has
        // already recorded.
        const std::size_t before = server.requests().size();
        replyTo("ships/buy", GameReply().result());
        qq().qqBuyJsFun(u"p", 17, failed(), resultFun());
        for (Step s : c.steps) {
            page(s, "ctx");
            // Checked straight after the callback: the unlock must not wait for the reply to the
            // repeated request.
            if (s == X) { EXPECT_FALSE(ui->locked) << "every close unlocks"; }
        }
        if (c.repeated) { ASSERT_TRUE(waitForCalls("result", c.repeated)); }
        // Lets pending work run before counting, so that a request too many would show. The cases
        // with no repeat have no result to wait for.
        settle();
        EXPECT_EQ(server.requests().size() - before, c.repeated);
        EXPECT_EQ(callsNamed("result").size(), c.repeated);
        EXPECT_FALSE(qq().successFlag());
    }
}

TEST_F(QQManagerTest, TheRepeatedRequestIsTheFailedOneWithPayidOnItsOwnChannel) {
    replyTo("ships/buy", GameReply().result());
    auto monitor = failed();
    qq().qqBuyJsFun(u"p", 17, monitor, resultFun());
    page(QQManager::BUY_SUCCESS);
    page(QQManager::BUY_CLOSE);
    ASSERT_TRUE(waitForCalls("result"));
    EXPECT_EQ(paths(), std::vector<std::string>{"/ships/buy"});
    // The id 17 given to qqBuyJsFun is added behind the posted parameters. It goes into a copy, as
    // the check of the monitor's own record below shows.
    EXPECT_EQ(sentParameters(), R"({"ship_id":5,"count":2,"payid":17})");
    EXPECT_EQ(callsNamed("result"), std::vector<std::string>{"result:ok"}) << "the failed command's own result function";
    EXPECT_EQ(rt::JSON::stringifyUtf8(monitor->urlVariablesData), R"({"ship_id":5,"count":2})")
        << "the failed request's record stays as it was posted";
    EXPECT_EQ(game::net::Service::getInstance(QQManager::CHANNEL)->monitorNetVO()->action.toUtf8(), "ships/buy");
}

TEST_F(QQManagerTest, ANewPurchaseClearsAStaleSuccessFlag) {
    qq().qqBuyJsFun(u"p", 17, failed(), resultFun());
    // The first purchase succeeds but is never closed, so its flag is still set when the second
    // one starts. Without the clearing, the close below would repeat a request for payment 18,
    // which never succeeded.
    page(QQManager::BUY_SUCCESS);
    qq().qqBuyJsFun(u"q", 18, failed(), resultFun());
    EXPECT_FALSE(qq().successFlag());
    EXPECT_EQ(qq().payID(), 18);
    page(QQManager::BUY_CLOSE);
    settle();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(ui->locked);
}

TEST_F(QQManagerTest, AGoldErrorOnTheQQPlatformStartsThePurchaseThroughTheReplyHandling) {
    // The two replies are used in order: the first request gets the GOLD error, the repeated one
    // gets the plain result.
    replyTo("ships/buy", GameReply().raw("error", R"({"action":"GOLD","message":"no gold","url_param":"up=1","payid":42})"));
    replyTo("ships/buy", GameReply().result());
    auto service = game::net::Service::getInstance(u"ship3");
    service->resultFun(resultFun());
    auto params = rt::make<rt::DynObject>();
    params->set(u"ship_id", 5);
    service->send(u"ships/buy", rt::Value(params));
    ASSERT_TRUE(waitForCalls("result"));
    // The command first reports failure as usual. The same result function is called again after
    // the repeat, which is why the later wait is for two calls.
    EXPECT_EQ(callsNamed("result"), std::vector<std::string>{"result:no"});
    ASSERT_EQ(pageCalls().size(), 1u);
    // The page gets url_param from the error reply, but the action is that of the failed request,
    // not the "GOLD" of the error.
    EXPECT_EQ(rt::toString(pageCalls()[0].args[1]).toUtf8(), "up=1");
    EXPECT_EQ(rt::toString(pageCalls()[0].args[3]).toUtf8(), "ships/buy");
    EXPECT_TRUE(ui->locked);
    EXPECT_TRUE(callsNamed("alert.show").empty()) << "no gold alert on the QQ platform";

    page(QQManager::BUY_SUCCESS);
    page(QQManager::BUY_CLOSE);
    ASSERT_TRUE(waitForCalls("result", 2));
    EXPECT_EQ(callsNamed("result").back(), "result:ok");
    EXPECT_EQ(sentParameters(), R"({"ship_id":5,"payid":42})");
    EXPECT_FALSE(ui->locked);
}

TEST_F(QQManagerTest, WithoutAPageNothingIsLockedOrCalled) {
    struct Case {
        const char* name;
        bool app;
        bool page;
    };
    // The app build is tried with a page available, to show that the build alone is enough to stop
    // the purchase.
    const Case cases[] = {{"app build", true, true}, {"web build without a page", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Singletons::reset();
        SetUp();
        testsupport::installPageRecorder();
        // These flags come after SetUp, which would set them back to a web build with a page, and
        // before the case's first qq(), which may register callbacks.
        AppConfig::isApp() = c.app;
        ExternalInterface::setAvailable(c.page);
        const std::size_t logged = logLines().size();
        qq().qqBuyJsFun(u"p", 17, failed(), resultFun());
        EXPECT_TRUE(pageCalls().empty());
        EXPECT_FALSE(ui->locked);
        EXPECT_EQ(logLines().size(), logged + 1) << "the purchase is logged as not available";
        if (c.app) { EXPECT_TRUE(ExternalInterface::callbackNames().empty()) << "no callbacks in the app build"; }
    }
}

// A page whose call failed will send no close, so the manager has to undo its own lock. The call
// is still recorded once.
TEST_F(QQManagerTest, APageCallThatThrowsReleasesTheLockAtOnce) {
    testsupport::installPageRecorder([](const rt::String&, const std::vector<rt::Value>&) -> rt::Value {
        throw rt::Error(u"no buy on this page");
    });
    qq().qqBuyJsFun(u"p", 17, failed(), resultFun());
    EXPECT_EQ(pageCalls().size(), 1u);
    EXPECT_FALSE(ui->locked);
}

// The close arrives while the buy call is still running. The lock must therefore be taken before
// the page is called; taken afterwards, it would stay on with no close left to release it.
TEST_F(QQManagerTest, APageThatClosesWithinItsBuyCallLeavesTheInputOpen) {
    ExternalInterface::setPage([](const rt::String&, const std::vector<rt::Value>&) {
        ExternalInterface::invokeCallback(QQManager::BUY_CLOSE);
        return rt::Value();
    });
    qq().qqBuyJsFun(u"p", 17, failed(), resultFun());
    EXPECT_FALSE(ui->locked);
}

TEST_F(QQManagerTest, TheCallbacksWriteDebugLinesToTheMarqueeOnlyInDebug) {
    auto hud = rt::make<testsupport::FakeGameUI>();
    auto marquee = rt::make<testsupport::FakeTextGo>();
    hud->textGoPart = marquee;
    ui->gameUI = hud;
    qq().qqBuyJsFun(u"p", 17, failed(), resultFun());
    page(QQManager::BUY_SUCCESS, "a");
    EXPECT_TRUE(marquee->texts.empty());
    // The flag is read at each callback and not when the manager is made: the success before this
    // line leaves no text, the same one after it does.
    CommonNew::debug() = true;
    page(QQManager::BUY_SUCCESS, "a");
    page(QQManager::BUY_CANCEL, "b");
    page(QQManager::BUY_CANCEL);  // no object from the page: no context
    page(QQManager::BUY_CLOSE);
    EXPECT_EQ(marquee->texts,
              (std::vector<std::string>{"successCallBack_a", "errorCallBackb", "errorCallBack", "closeCallBack"}));
}

}  // namespace
