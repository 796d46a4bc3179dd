// The launcher payment: the road by channel, the MM pay codes, billing results and the exchange
// report, and the web payment page against the local platform service with the role refresh
// from a loopback game server.
#include "game/app/AppPayManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/SymbolRegistry.h"
#include "game/GameWiring.h"
#include "game/app/StageWebPanel.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/utils/HashMap.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Connections.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"
#include "rt/SharedObject.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/StageWebView.h"
#include "rt/TextField.h"
#include "support/SeenViews.h"
#include "support/TempDir.h"
#include "support/GameServerFixture.h"
#include "support/LauncherChoice.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"

namespace {

using game::app::AppPayManager;
using game::common::CommonNew;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;
using testsupport::HttpReply;

// The expected pay codes in the first test are this id with two digits appended: for the amount
// 100, 300008123456 and 02 give 30000812345602. A changed id has to be changed in those literals
// too.
constexpr const char16_t* kAppId = u"300008123456";  // a placeholder of the setting's form

// Sets up a signed-in role, a captured "AppMain" channel and a fresh settings state for the
// payment manager. AppPayWebTest builds on it and adds a server for the payment page, so a change
// here reaches both groups of tests.
class AppPayManagerTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        prepare();
    }
    void prepare() {
        game::wireClient();
        assets::SymbolRegistry::install();
        assets::SymbolRegistry::getInstance()->defineLibrary(
            u"AppMain", u"AppMain.swf", testsupport::readFileBytes(testsupport::bundledContent() / "AppMain.swf"));
        rt::Stage::getInstance()->setStageSize(1136, 640);
        CommonNew::setLanguage(u"en");
        // The space and the ampersand are deliberate: the name has to come out as ann%20%26%20co
        // in a query, and the trace check looks for both its raw and its encoded form.
        CommonNew::username() = u"ann & co";
        AppPayManager::settings().mmAppId = kAppId;
        // These values come back in the expectations: uid as userID=u42, nickname as userNick=Ann,
        // and gold 100 as the balance a refreshed role is compared with.
        auto role = rt::make<game::vo::main::RoleVO>();
        role->uid = u"u42";
        role->nickname = u"Ann";
        role->gold = 100;
        game::model::MainModelLocator::getInstance()->main->role(role);
        auto channel = MvcEventDispatcher::getInstance(u"AppMain");
        // The requests a channel makes of its SDK, the MM order and the debug line are recorded
        // together, so their order can be checked. An event of another type leaves no entry in
        // posted; add its name here to see it.
        for (const char16_t* type : {u"91Pay", u"360Pay", u"mobagePay", u"mm_order", u"AppDebug"})
            listeners.add(*channel, type, [this, type](rt::Event& e) {
                // The captured type points to a string literal, so it stays valid for as long as
                // the listener does. An entry reads like "mm_order payCode=30000812345602;".
                posted.push_back(rt::String(type).toUtf8() + " " + describe(static_cast<MvcEvent&>(e).data));
            });
    }
    void TearDown() override {
        // The listeners capture this fixture, so they are disconnected before anything else is
        // taken down.
        listeners.clear();
        // p is a reference of its own, which keeps the panel alive while it is taken off its
        // parent. A test that ended early with an open page is tidied up here.
        if (auto p = AppPayManager::getInstance()->panel(); p && p->parent()) p->parent()->removeChild(p);
        GameServerFixture::TearDown();
    }
    // Turns a payload into comparable text. An object gives its own keys from the list below, in
    // that list's order and not in the order they were set; keys outside the list are dropped. A
    // payload that isn't such an object, like the text of AppDebug, is converted to a string as a
    // whole.
    static std::string describe(const rt::Value& data) {
        auto obj = data.as<rt::DynObject>();
        if (!obj) return rt::toString(data).toUtf8();
        std::string out;
        for (const char16_t* key : {u"payCode", u"userNick", u"userID", u"needPayCoins", u"payDescription"})
            if (obj->hasOwn(key)) out += rt::String(key).toUtf8() + "=" + rt::toString(obj->get(key)).toUtf8() + ";";
        return out;
    }
    const rt::Ref<AppPayManager>& manager() { return AppPayManager::getInstance(); }
    std::vector<std::string> chat() const {
        return testsupport::chatBodies();
    }
    // Hands the result straight to the manager's handler, without going through the dispatcher, so
    // these tests cover the handling of the text and not the event's registration.
    void billed(const rt::String& text) {
        auto e = rt::make<MvcEvent>(u"mmPayComplete", rt::Value(text));
        manager()->onMMPayComplete(*e);
    }
    // The function captures this fixture and adds to one shared count, so a test with several
    // payments either resets completions between them or checks their sum.
    rt::Ref<rt::Function> counter() {
        return rt::makeFunction([this](const std::vector<rt::Value>&) {
            ++completions;
            return rt::Value();
        });
    }

    rt::Connections listeners;
    // One entry per recorded event, in order of arrival; the road test clears it before a payment
    // so that rows don't mix.
    std::vector<std::string> posted;
    int completions = 0;
};

// Makes one payment per row and reads the outcome right after pay() returns, without running the
// loop: the request and the panel must both be there by then. With "mm", 300 still goes to an
// order while 500 opens the web page. 150 has no code, yet its order is posted with an empty
// payCode after a debug line.
TEST_F(AppPayManagerTest, TheRoadByChannelAndAmount) {
    struct Row {
        const char16_t* fuid;
        std::uint32_t fee;
        const char* language;
        std::string posted;     // the request on "AppMain" ("" : none)
        const char* pageQuery;  // the web page's query ("" : no page)
    } rows[] = {
        {u"mm", 100, "en", "mm_order payCode=30000812345602;", ""},
        {u"mm", 1, "en", "mm_order payCode=30000812345601;", ""},
        {u"mm", 300, "en", "mm_order payCode=30000812345604;", ""},
        {u"mm", 150, "en", "AppDebug pay: no MM pay code for the amount 150\nmm_order payCode=;", ""},
        {u"mm", 500, "en", "", "&gold=500&merchanturl=W_Y_B_PAY&username=ann%20%26%20co&gameid=3&srvid=12"},
        {u"91new", 60, "zh_cn", "91Pay needPayCoins=60;payDescription=12|zh_cn;", ""},
        {u"360sj", 60, "en", "360Pay userNick=Ann;userID=u42;needPayCoins=60;payDescription=12;", ""},
        {u"mobage", 60, "en", "mobagePay userNick=Ann;userID=u42;needPayCoins=60;payDescription=12;", ""},
        {u"test", 60, "en", "", "?&subject=Gold%20%26%20more&gold=60&merchanturl=W_Y_B_PAY"},
        {u"", 60, "en", "", "&paytype=0"},
    };
    for (const Row& r : rows) {
        const std::string what = rt::String(r.fuid).toUtf8() + " " + std::to_string(r.fee);
        posted.clear();
        CommonNew::FUID() = r.fuid;
        CommonNew::setLanguage(rt::String::fromUtf8(r.language));
        // The server is chosen afresh for a row: gameID 3 and server 12 show up as gameid=3 and
        // srvid=12 in a page query, and 12 is also the payDescription of the SDK requests.
        testsupport::chooseServer(R"("gameID":3,"payURL":"https://pay.example.org/pay")", "", 12);
        manager()->pay(rt::Stage::getInstance(), u"Gold & more", r.fee, counter());
        // Joining with line breaks checks content, number and order at once: the row with 150
        // expects the debug line first and the order second, and no event at all gives the empty
        // string.
        std::string all;
        for (const auto& p : posted) all += (all.empty() ? "" : "\n") + p;
        EXPECT_EQ(all, r.posted) << what;
        const auto& panel = manager()->panel();
        // A non-empty pageQuery means a page is expected. This has to be an assertion that stops
        // the test, since a mismatch would make the rest of the row meaningless.
        ASSERT_EQ(panel != nullptr, *r.pageQuery != 0) << what;
        if (panel) {
            const std::string url = panel->url().toUtf8();
            EXPECT_EQ(url.rfind("https://pay.example.org/pay?&subject=", 0), 0u) << url;
            EXPECT_NE(url.find(r.pageQuery), std::string::npos) << url;
            // The pay type depends on channel and amount together: "mm" with 500 expects 38,
            // "test" with 60 expects 0.
            EXPECT_NE(url.find(r.fee > 300 && std::u16string_view(r.fuid) == u"mm" ? "&paytype=38" : "&paytype=0"),
                      std::string::npos)
                << url;
            panel->closeButton()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
            // Two forms of the name are searched because the address carries it encoded while
            // other text could carry it raw. The masked form must turn up as well, or an empty log
            // would pass.
            bool traced = false;
            for (const auto& line : logLines()) {
                EXPECT_EQ(line.find("ann &"), std::string::npos) << line;
                EXPECT_EQ(line.find("ann%20"), std::string::npos) << line;
                traced = traced || line.find("&username=***&gameid=") != std::string::npos;
            }
            EXPECT_TRUE(traced) << "the address is traced with the account name masked";
        }
        // This holds for rows without a page too, so the next row starts with no panel in either
        // case.
        EXPECT_EQ(manager()->panel(), nullptr) << what << ": a closed page's panel goes";
    }
    // The count is not reset between rows, so zero here covers the whole table, including the
    // pages that were closed by their button.
    EXPECT_EQ(completions, 0) << "neither an SDK nor a carrier billing calls back here";

    // Without a valid application id there is no pay code.
    AppPayManager::settings().mmAppId = u"12345";
    // The amount 100 has a code in the table above, so the empty result comes from the five-digit
    // id alone.
    EXPECT_EQ(AppPayManager::mmPayCode(100), u"");
    // Without a chosen server or a role nothing starts.
    game::common::AppConfig::regionalList() = rt::make<game::utils::HashMap>();
    posted.clear();
    CommonNew::FUID() = u"91new";
    manager()->pay(rt::Stage::getInstance(), u"x", 60);
    game::model::MainModelLocator::getInstance()->main->role(nullptr);
    manager()->pay(rt::Stage::getInstance(), u"x", 60);
    EXPECT_EQ(posted, (std::vector<std::string>{"AppDebug pay: no server chosen", "AppDebug pay: no role signed in"}));
}

// Feeds raw billing texts of comma-separated key:value pairs to the handler and compares the chat
// line it leaves. A success is reported to the exchange server, and the line then depends on the
// reply; a failure is answered locally, with the error code appended if there is one. A text
// without the paySucceed key counts as malformed, even when it has an error code, whereas an empty
// paySucceed is a plain failure.
TEST_F(AppPayManagerTest, BillingResultsAndTheExchangeReport) {
    CommonNew::FUID() = u"mm";
    testsupport::chooseServer(R"("gameID":3)", "", 12);
    // Pointing the exchange at the fixture's own loopback server is what lets the requests be
    // counted and read below.
    AppPayManager::settings().exchangeHost = rt::String::fromUtf8(server.baseUrl());
    struct Row {
        const char* result;
        HttpReply reply;
        std::string line;
        bool reported;
    } rows[] = {
        {"paySucceed:1,orderID:A1,orderType:2,tradeID:T9,payCode:P&x", HttpReply::text("true"),
         "游戏充值请求发送成功,请稍后查收...", true},
        {"paySucceed:true,orderID:A1", HttpReply::text("false"), "游戏充值请求发送失败!false", true},
        {"paySucceed:1,orderID:A1", HttpReply::error(500), "游戏充值请求发送失败![object URLLoader]", true},
        {"errorCode:7,paySucceed:", HttpReply::text("true"), "MM储值失败!7", false},
        {"paySucceed:false,errorCode:3", HttpReply::text("true"), "MM储值失败!3", false},
        {"paySucceed:0", HttpReply::text("true"), "MM储值失败!", false},
        {"orderID:A1,errorCode:7", HttpReply::text("true"), "MM储值失败!错误的数据结构!", false},
        {"", HttpReply::text("true"), "MM储值失败!错误的数据结构!", false},
    };
    // The row is not const because its reply is moved into the server's queue.
    for (Row& r : rows) {
        const std::size_t before = server.requestCount();
        // Taken before the result is handed over, so the wait below ends on this row's line and
        // not on one left by an earlier row.
        const std::size_t lines = chat().size();
        // A reply is queued just for rows that send a report; the others must leave the request
        // count unchanged.
        if (r.reported) server.enqueue(rt::String(AppPayManager::EXCHANGE_PATH).toUtf8(), std::move(r.reply));
        billed(rt::String::fromUtf8(r.result));
        ASSERT_TRUE(runUntil([&] { return chat().size() > lines; })) << r.result;
        EXPECT_EQ(chat().back(), r.line) << r.result;
        EXPECT_EQ(server.requestCount() - before, r.reported ? 1u : 0u) << r.result;
    }
    const auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    // The first request belongs to the first row, the one with all order fields filled. Its
    // payCode P&x has to arrive as P%26x, or the ampersand would split the query.
    EXPECT_EQ(requests[0].path, "/mm/wyb/exchange.ashx");
    EXPECT_EQ(requests[0].query.rfind("orderid=A1&ordertype=2&tradeid=T9&paycode=P%26x&username=ann%20%26%20co&gameid=3&srvid=12", 0), 0u)
        << requests[0].query;
    // The query is checked by its beginning, a middle piece and its end; what follows os= is left
    // open.
    EXPECT_NE(requests[0].query.find("&fuid=mm&os="), std::string::npos) << requests[0].query;
    EXPECT_TRUE(requests[0].query.ends_with("&paytype=38")) << requests[0].query;

    // The bridge's success values are a setting; without an exchange host nothing is sent.
    AppPayManager::settings().mmSuccessValues = {u"OK"};
    billed(u"paySucceed:1,errorCode:4");
    EXPECT_EQ(chat().back(), "MM储值失败!4");
    AppPayManager::settings().exchangeHost = u"";
    const std::size_t before = server.requestCount();
    billed(u"paySucceed:OK");
    // Read without running the loop, so the missing host must be answered within the handler
    // itself.
    EXPECT_EQ(chat().back(), "游戏充值请求发送失败!no exchange host");
    // Gives a request sent by mistake time to arrive before the count is compared.
    settle();
    EXPECT_EQ(server.requestCount(), before);
}

// An address finishes a payment when scheme and host match the pay address and the marker
// W_Y_B_PAY stands somewhere other than in merchanturl. The first row is the page's own opening
// address, which carries the marker in that key and must not count. Host case is ignored, but the
// host is compared whole: pay.example.org.evil.net merely begins like the pay host and is refused.
TEST_F(AppPayManagerTest, TheReturnAddressOnlyOnThePayHostAndWithoutTheMerchantKey) {
    const rt::String pay = u"https://pay.example.org/pay";
    struct Row {
        const char16_t* address;
        bool finished;
    } rows[] = {
        {u"https://pay.example.org/pay?&subject=x&merchanturl=W_Y_B_PAY&gold=1", false},
        {u"https://pay.example.org/pay/done?back=W_Y_B_PAY", true},
        {u"https://PAY.example.org/W_Y_B_PAY", true},
        {u"https://pay.example.org/pay/done", false},
        {u"https://evil.example.net/done?back=W_Y_B_PAY", false},
        {u"http://pay.example.org/done?back=W_Y_B_PAY", false},
        {u"https://pay.example.org.evil.net/W_Y_B_PAY", false},
        {u"", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(AppPayManager::isReturnAddress(r.address, pay), r.finished) << rt::String(r.address).toUtf8();
}

// Two servers take part: platform serves the payment page, while the inherited server answers the
// role refresh. Tests that need control over the page's replies start a third one of their own.
class AppPayWebTest : public AppPayManagerTest {
protected:
    void SetUp() override {
        AppPayManagerTest::SetUp();
        testsupport::LocalServer::Options o;
        o.contentDir = testsupport::bundledContent();
        platform = std::make_unique<testsupport::LocalServer>(o);
        // On this channel an amount of 60 opens the web page, as the first test's table shows.
        CommonNew::FUID() = u"test";
    }
    void TearDown() override {
        // The platform server belongs to this class and stops first; the base then removes a panel
        // that is still open.
        platform.reset();
        AppPayManagerTest::TearDown();
    }
    // The address is pasted into a JSON fragment as it is, so it must not contain quotes or
    // backslashes.
    void choose(const std::string& payURL) {
        testsupport::chooseServer(R"("gameID":1,"payURL":")" + payURL + "\"", "", 1);
    }
    // Recorded tips read "feedback:text|", which is why the expectations below carry the prefix
    // and the closing bar.
    std::vector<std::string> tips() const { return callsNamed("feedback"); }
    std::unique_ptr<testsupport::LocalServer> platform;
};

// Runs the full path: pay page, return address, role request, tip, completion. The tip follows
// from the gold in the reply against the 100 held before: 100 gives the "submitted" text, 160 the
// "complete" text of the language, and "kr" expects none.
TEST_F(AppPayWebTest, AFinishedPageRefreshesTheRoleAndTipsOnlyOnMoreGold) {
    struct Row {
        const char* language;
        int goldAfter;
        const char* tip;  // "" : none
    } rows[] = {
        // (the launcher's text sheet is the first language's for the run)
        {"en", 100, "Payment submitted. Your gold is updated when it arrives."},
        {"en", 160, "Payment complete"},
        {"zh_cn", 160, "支付成功"},
        {"kr", 160, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.language);
        advance(600);  // the feedback queue's pace: the last row's tip is over
        clearCalls();
        // Must go back to zero, since the wait below ends as soon as the count is above it.
        completions = 0;
        CommonNew::setLanguage(rt::String::fromUtf8(r.language));
        choose(platform->platformUrl() + "pay");
        replyTo("role/get", GameReply().raw("role", R"({"uid":"u42","nickname":"Ann","gold":)" +
                                                       std::to_string(r.goldAfter) + "}"));
        manager()->pay(rt::Stage::getInstance(), u"Gold", 60, counter());
        // The local pay page redirects to its return address at once.
        ASSERT_TRUE(runUntil([&] { return completions > 0; }));
        // Completion comes after the refresh: when it is counted, the role has already been
        // requested and the new gold is in the model.
        EXPECT_EQ(server.requests().back().path, "/role/get");
        EXPECT_EQ(game::model::MainModelLocator::getInstance()->main->role()->gold, r.goldAfter);
        EXPECT_EQ(tips(), *r.tip ? std::vector<std::string>{std::string("feedback:") + r.tip + "|"}
                                 : std::vector<std::string>{});
        // The condition can't become true, so this simply runs the loop for its full limit. It
        // gives the panel time to go and a second completion time to show itself.
        runUntil([] { return false; }, 1000);
        EXPECT_EQ(manager()->panel(), nullptr);
        EXPECT_EQ(completions, 1);
        // Restores the starting balance. Left at 160, the next row's reply of 160 would be no
        // increase and would expect a different tip.
        game::model::MainModelLocator::getInstance()->main->role()->gold = 100;
    }
}

// Walks one open page through three addresses: its own opening address, one with the marker on a
// foreign host, and the real return address. Just the last may end the payment.
TEST_F(AppPayWebTest, OnlyALaterReturnAddressOnThePayHostFinishes) {
    testsupport::HttpTestServer page;
    page.setDefault("/pay", HttpReply::text("<html><title>Pay</title></html>"));
    page.setDefault("/pay/done", HttpReply::text("<html><title>Done</title></html>"));
    choose(page.url("/pay"));
    replyTo("role/get", GameReply().raw("role", R"({"uid":"u42","gold":100})"));
    manager()->pay(rt::Stage::getInstance(), u"Gold", 60, counter());
    const auto& panel = manager()->panel();
    ASSERT_TRUE(runUntil([&] { return panel->webView() && panel->webView()->location().length(); }));
    // Extra time after the page has loaded, so that an opening address wrongly taken as a return
    // would have closed the panel by now.
    runUntil([] { return false; }, 600);
    EXPECT_TRUE(panel->visible()) << "the first address carries the marker after merchanturl";
    EXPECT_EQ(panel->titleField()->text(), u"Pay");
    std::string foreign = page.url("/pay/done") + "?back=W_Y_B_PAY";
    foreign.replace(foreign.find("127.0.0.1"), 9, "localhost");
    panel->webView()->simulateNavigation(rt::String::fromUtf8(foreign));
    runUntil([] { return false; }, 300);
    // Three signs that nothing has started: no role refresh, no completion, and the same panel
    // still held by the manager.
    EXPECT_FALSE(manager()->refreshing());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(manager()->panel(), panel);
    panel->webView()->simulateNavigation(rt::String::fromUtf8(page.url("/pay/done") + "?back=W_Y_B_PAY"));
    ASSERT_TRUE(runUntil([&] { return completions > 0; }));
    EXPECT_EQ(server.requests().back().path, "/role/get");
    // The reply's gold equals the 100 already held, hence the "submitted" text.
    EXPECT_EQ(tips(), std::vector<std::string>{"feedback:Payment submitted. Your gold is updated when it arrives.|"});
    runUntil([] { return false; }, 1000);
    EXPECT_EQ(manager()->panel(), nullptr);
}

// Checks lifetimes by holding the page's reply behind a gate and letting it go once the panel has
// been closed, replaced or dropped along with the manager.
TEST_F(AppPayWebTest, APageClosedOrDroppedMidLoadIsHarmless) {
    testsupport::HttpTestServer page;
    page.setDefault("/pay", HttpReply::text("<html><title>Pay</title></html>").gated("page"));
    choose(page.url("/pay"));
    manager()->pay(rt::Stage::getInstance(), u"Gold", 60, counter());
    ASSERT_TRUE(runUntil([&] { return page.requestCount() == 1; }));
    // A weak pointer watches the panel without keeping it alive; a strong reference held here
    // would make the expiry check below fail.
    std::weak_ptr<game::app::StageWebPanel> closed = manager()->panel().shared();
    manager()->panel()->closeButton()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(manager()->panel(), nullptr);
    // The reply is let through after the panel has left the manager, so it arrives for a page
    // nobody shows any more.
    page.releaseGate("page");
    runUntil([] { return false; }, 300);
    runUntil([] { return false; }, 1000);
    EXPECT_TRUE(closed.expired()) << "the panel, its view and listeners are gone";
    EXPECT_EQ(completions, 0);

    // A new payment replaces a page still loading; the manager going away drops the last one.
    page.setDefault("/pay", HttpReply::text("<html><title>Pay</title></html>").gated("again"));
    manager()->pay(rt::Stage::getInstance(), u"Gold", 60, counter());
    std::weak_ptr<game::app::StageWebPanel> first = manager()->panel().shared();
    // The first page's reply is still held back at this point, so the second payment has to drop a
    // load in progress.
    manager()->pay(rt::Stage::getInstance(), u"Gold", 70, counter());
    std::weak_ptr<game::app::StageWebPanel> second = manager()->panel().shared();
    runUntil([] { return false; }, 100);
    EXPECT_TRUE(first.expired());
    rt::Singletons::reset();  // the manager goes, with everything else
    // Released after the reset on purpose: the late reply must neither revive the second panel nor
    // count a completion.
    page.releaseGate("again");
    runUntil([] { return false; }, 300);
    runUntil([] { return false; }, 1000);
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(completions, 0);
}

}  // namespace
