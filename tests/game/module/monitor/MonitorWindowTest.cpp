// The request monitor window: its tabs over the monitor lists, each with its own caption and
// information from the bundled language tables, rebuilt on every append while shown, the clear
// link, the rows' texts and colours (nothing of a time the record does not know), the links into
// the debug console, and a window gone while its tab is bound.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/monitor/MonitorItems.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/module/monitor/MonitorTabs.h"
#include "game/module/monitor/MonitorWindow.h"
#include "game/utils/debug/Debug.h"
#include "game/utils/HashMap.h"
#include "game/utils/ServerTimeManager.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/monitor/MonitorSocketVO.h"
#include "game/vo/monitor/MonitorVO.h"
#include "game/module/monitor/MonitorOpener.h"
#include "rt/Date.h"
#include "rt/Dictionary.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/SingletonChecks.h"

using game::common::WindowName;
using game::module::monitor::MonitorManager;
using game::module::monitor::MonitorWindow;
using game::module::monitor::NetItem;
using game::module::monitor::SocketItem;
using game::vo::monitor::MonitorNetVO;
using game::vo::monitor::MonitorSocketVO;

namespace {

// Checked by the compiler, so a MonitorWindow that stops meeting ClosedSingleton breaks the build
// and not just a test.
static_assert(ClosedSingleton<game::module::monitor::MonitorWindow>);

// Gives the window a small layout of its own and reads the result back in two ways: rows() counts
// the entries bound to a tab's list, while row(), cell() and text() look at the display objects
// built from them.
class MonitorWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // One skin serves both the tab's background and the scroll bar, whose parts are the
        // children named here.
        defineSymbols(R"([{"name": "sb.Skin", "kind": "MovieClip", "bounds": [0, 0, 10, 10], "children": [
                            {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
                            {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 10, 100]},
                            {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
                            {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 10, 30]}]}])");
        // The static text in the netItem layout below asks for this text by its id.
        setText("200813", "Clear");
        // A fragment without a root element, spliced into both netTab and socketTab ahead of their
        // row layouts, so a change here reaches both.
        const char16_t* tab = uR"(
              <displayObject view="sb.Skin" name="bgShape"/>
              <text name="clearText" property='{"x": 600, "y": 0, "width": 60, "height": 20}'/>
              <scrollBar><property>{"x": 670, "y": 30}</property></scrollBar>
              <config><scrollHeight>300</scrollHeight><width>660</width></config>
              <list><property>{"x": 0, "y": 30}</property><lineHeight>25</lineHeight></list>)";
        // Two tab layouts are given for the window's four tabs. The names of the text fields are
        // the ones the tests pass to cell() and text(), so renaming one here makes those lookups
        // come back empty.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
            rt::String(u"<GameUI><scrollBar view=\"sb.Skin\" bgHeight=\"0\" barInstance=\"0\" bgInstance=\"0\"/><netTab>") + tab +
            uR"(<netItem><staticText textID="200813" property='{"x": 0}'/>
                  <text name="action" property='{"x": 0, "width": 80, "height": 20}'/>
                  <text name="requestDateTime" property='{"x": 80, "width": 80, "height": 20}'/>
                  <text name="serverGetDateTime" property='{"x": 160, "width": 120, "height": 20}'/>
                  <text name="serverResponeDateTime" property='{"x": 280, "width": 120, "height": 20}'/>
                  <text name="responeDateTime" property='{"x": 400, "width": 120, "height": 20}'/>
                  <text name="clintRuningTime" property='{"x": 520, "width": 40, "height": 20}'/>
                  <requestTextLink><property>{"x": 560}</property></requestTextLink>
                  <responeTextLink><property>{"x": 600}</property></responeTextLink></netItem></netTab><socketTab>)" +
            tab + uR"(<socketItem><text name="action" property='{"x": 0, "width": 80, "height": 20}'/>
                  <text name="code" property='{"x": 80, "width": 80, "height": 20}'/>
                  <text name="responeDateTime" property='{"x": 160, "width": 80, "height": 20}'/>
                  <requestTextLink><property>{"x": 560}</property></requestTextLink>
                  <responeTextLink><property>{"x": 600}</property></responeTextLink></socketItem></socketTab></GameUI>)");
        // The feature table shows the four tabs.
        using game::module::feature::FeatureManager;
        for (const char16_t* tab : {WindowName::NET_TAB, WindowName::ERROR_TAB, WindowName::SOCKET_RECEIVE_TAB,
                                    WindowName::SOCKET_ERROR_TAB})
            FeatureManager::getInstance()->stateDict->set(rt::Value(rt::String(tab)), rt::Value(FeatureManager::SHOW));
    }
    // Opening is followed by enough time for the window to settle before a test reads it. The
    // result comes from existing(), which after the opening is the window just shown.
    rt::Ref<MonitorWindow> opened(const rt::String& tab = WindowName::NET_TAB) {
        ui->openWindow(MonitorWindow::getInstance(), tab);
        advance(1000);
        return MonitorWindow::existing();
    }
    static const rt::Ref<MonitorManager>& manager() { return MonitorManager::getInstance(); }
    // The client's two times lie clientMs apart, 1000 and 1010 by default, and this difference is
    // what the row shows as the duration. The server's times are not set, so a test that needs
    // them fills them in.
    static rt::Ref<MonitorNetVO> net(const char16_t* action, double clientMs = 10) {
        auto vo = rt::make<MonitorNetVO>();
        vo->action = action;
        vo->requestClintDataTime = 1000;
        vo->responeClintDateTime = 1000 + clientMs;
        vo->request = rt::String(u"request of ") + action;
        vo->respone = u"reply";
        return vo;
    }
    // Counts data entries and not row objects, so the result does not depend on what the list has
    // built for display. A tab with no list, or a list with no data, counts as 0.
    static std::size_t rows(const game::module::monitor::MonitorTab& tab) {
        return tab.list() && tab.list()->data() ? static_cast<std::size_t>(tab.list()->data()->length()) : 0u;
    }
    // Finds the row at position i among the children of type Row. The count goes up only for such
    // children, since n++ is reached only after the cast succeeds; other objects in between do not
    // shift the position.
    template <class Row>
    static rt::Ref<Row> row(const game::module::monitor::MonitorTab& tab, int i) {
        for (std::int32_t c = 0, n = 0; c < tab.list()->numChildren(); ++c)
            if (auto r = rt::as<Row>(tab.list()->getChildAt(c)); r && n++ == i) return r;
        // If the list holds no such row directly, its containers are searched one level down. The
        // count starts again in each container, so i is a position within one container and not
        // across them.
        for (std::int32_t c = 0; c < tab.list()->numChildren(); ++c)
            if (auto holder = rt::as<rt::DisplayObjectContainer>(tab.list()->getChildAt(c)))
                for (std::int32_t d = 0, n = 0; d < holder->numChildren(); ++d)
                    if (auto r = rt::as<Row>(holder->getChildAt(d)); r && n++ == i) return r;
        // Null when there is no such row, which callers have to assert before they use it.
        return nullptr;
    }
    static rt::Ref<game::display::GameTextField> cell(const rt::Ref<rt::DisplayObjectContainer>& row, const char16_t* name) {
        auto cells = rt::as<rt::DisplayObjectContainer>(row->getChildByName(u"cells"));
        return cells ? rt::as<game::display::GameTextField>(cells->getChildByName(name)) : nullptr;
    }
    // A missing field gives "none", which keeps it apart from a field that is there but empty.
    static rt::String text(const rt::Ref<rt::DisplayObjectContainer>& row, const char16_t* name) {
        auto f = cell(row, name);
        return f ? f->text() : rt::String(u"none");
    }
};

TEST_F(MonitorWindowTest, AnOpenTabFollowsItsListAndKeepsTheLastThirty) {
    auto w = opened();
    EXPECT_EQ(rows(*w->netTab()), 0u);
    // The tab is already open, so the rows have to follow the appends without it being opened
    // again. Of the 31 records 30 remain.
    for (int i = 0; i < 31; ++i) manager()->addMessage(net(u"act"));
    EXPECT_EQ(rows(*w->netTab()), 30u) << "30 rows, the oldest gone";

    manager()->addError(net(u"failed"));
    EXPECT_EQ(rows(*w->errorTab()), 0u) << "a hidden tab is not bound";
    ui->openWindow(w, WindowName::ERROR_TAB);
    advance(1000);
    EXPECT_EQ(rows(*w->errorTab()), 1u) << "shown, it reads its list";
}

TEST_F(MonitorWindowTest, TheManagerOpensTheWindowOnTheNamedTabAndTogglesIt) {
    // The failure is recorded before any window exists; the window made later still shows it,
    // because the lists belong to the manager.
    manager()->addError(net(u"failed"));
    game::module::monitor::showMonitor(WindowName::ERROR_TAB);
    advance(1000);
    auto w = MonitorWindow::existing();
    ASSERT_TRUE(w) << "made on first use";
    EXPECT_EQ(w->parent(), ui->windowLayer);
    EXPECT_EQ(rows(*w->errorTab()), 1u) << "the tab asked for is shown";
    EXPECT_EQ(ui->manager->nowWindowPanel(), WindowName::ERROR_TAB);
    game::module::monitor::showMonitor(WindowName::ERROR_TAB);
    // Read straight after the call, before any time passes: the window leaves the open ones at
    // once. The advance that follows lets the closing finish before the window is asked for again.
    EXPECT_TRUE(ui->openWindows.empty()) << "asked again for the tab shown: closed";
    advance(1000);
    game::module::monitor::showMonitor();
    EXPECT_EQ(ui->manager->nowWindowPanel(), WindowName::NET_TAB) << "the request list by default";
    EXPECT_EQ(MonitorWindow::existing(), w) << "the same window";
}

TEST_F(MonitorWindowTest, TheClearLinkEmptiesOnlyItsListAndTheListObjectStays) {
    manager()->addMessage(net(u"ok"));
    manager()->addError(net(u"failed1"));
    auto w = opened(WindowName::ERROR_TAB);
    ASSERT_EQ(rows(*w->errorTab()), 1u);
    // The list object is remembered to tell the two kinds of update apart: clearing empties this
    // same object, while the next append puts a new one in its place. A list pointer kept across
    // an append is therefore out of date.
    const auto list = w->errorTab()->list();
    input().clickOn(*w->errorTab()->clearText);
    advance(1000);
    EXPECT_EQ(rows(*w->errorTab()), 0u);
    EXPECT_EQ(w->errorTab()->list(), list) << "an empty list keeps its list object";
    EXPECT_EQ(manager()->monitorVO()->netHashMap()->length(), 1) << "the request list is untouched";
    manager()->addError(net(u"failed2"));
    ASSERT_EQ(rows(*w->errorTab()), 1u) << "the next failure rebuilds it, its only row";
    EXPECT_NE(w->errorTab()->list(), list);
}

TEST_F(MonitorWindowTest, ClientTimeColourAndTheRequestLinkIntoTheDebugConsole) {
    struct Case {
        double ms;
        const char* colour;
    };
    // The limit itself still counts as normal: 1000 ms is shown grey, and red begins at 1001.
    for (const Case& c : {Case{1000, "#999999"}, Case{1001, "#ff0000"}}) {
        auto item = rt::make<NetItem>();
        item->setData(rt::Value(net(u"a", c.ms)));
        EXPECT_NE(text(item, u"clintRuningTime").toUtf8().find(c.colour), std::string::npos) << text(item, u"clintRuningTime").toUtf8();
    }
    manager()->addMessage(net(u"buy"));
    auto w = opened();
    auto r = row<NetItem>(*w->netTab(), 0);
    ASSERT_TRUE(r);
    // Something is written to the console first, so that the exact comparison at the end also
    // proves that the link cleared it.
    game::utils::debug::Debug::trace(u"earlier");
    input().clickOn(*r->requestTextLink);
    advance(100);
    EXPECT_EQ(game::utils::debug::Debug::text(), u"request of buy") << "the console cleared, then the request";
}

// The server's times are shown on the device clock (minus the server-clock gap), the network
// shares with it added back; every cell says what it holds in its tool tip.
TEST_F(MonitorWindowTest, RequestRowTimesAgainstTheServerClockGapAndTheirTips) {
    // Two hours in milliseconds, 7,200,000: far more than the offsets below, so a gap left in or
    // taken off twice would change the hour shown.
    const double gap = 2 * 3600 * 1000;
    game::utils::ServerTimeManager::getInstance()->gap = gap;
    // Built from clock parts, so the expected 10:00 does not hang on the time zone of the machine.
    const double t0 = rt::Date(2020, 0, 1, 10, 0, 0).getTime();
    auto vo = net(u"buy");
    // The offsets give the figures in brackets: the server worked for 700 - 200 = 500 ms, where
    // the gap cancels out, and the reply took 1900 - 700 = 1200 ms once the gap is accounted for.
    // An arrival 1900 ms after ten shows as 10:00:01, so part seconds are cut off and not rounded
    // up.
    vo->requestDateTime = t0 + 500;
    vo->serverGetDateTime = t0 + gap + 200;
    vo->serverResponeDateTime = t0 + gap + 700;
    vo->responeDateTime = t0 + 1900;
    vo->clintRuningTime = 5;
    auto item = rt::make<NetItem>();
    item->setData(rt::Value(vo));
    struct Case {
        const char16_t* field;
        std::string shown, tip;
    };
    // The tip for the action takes the id from the record, since that number depends on how many
    // records were made before. In the last case 10 is the time between the client's two stamps
    // and 5 the handling time set above.
    const Case cases[] = {
        {u"action", "buy", "业务名称(请求id:" + std::to_string(static_cast<long long>(vo->_id)) + ")"},
        {u"requestDateTime", "10:00:00", "请求发出时间"},
        {u"serverGetDateTime", "10:00:00(+300)", "服务器接收时间(+网络消耗)"},
        {u"serverResponeDateTime", "10:00:00(+500)", "服务器返回时间(+业务处理时间)"},
        {u"responeDateTime", "10:00:01(+1200)", "客户端接收到返回的时间(+网络消耗)"},
        {u"clintRuningTime", "<font color='#999999'>10(5)</font>", "客户端统计的请求发出至收到的时间(客户端解析处理业务数据的时间)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.field).toUtf8());
        auto f = cell(item, c.field);
        ASSERT_TRUE(f);
        EXPECT_NE(f->text().toUtf8().find(c.shown), std::string::npos) << f->text().toUtf8();
        EXPECT_EQ(f->toolTip().toUtf8(), c.tip);
    }
}

// A time or figure the record does not know (NaN) shows nothing, the others as they are: a reply
// without "in" and "out" (as the bundled servers answer), and a request failed in the network
// (no reply handled, so no client handling time either).
TEST_F(MonitorWindowTest, ARequestRowShowsNothingOfWhatItsRecordDoesNotKnow) {
    game::utils::ServerTimeManager::getInstance()->gap = 0;
    const double t0 = rt::Date(2020, 0, 1, 10, 0, 0).getTime();
    struct Case {
        const char* what;
        double clientHandling;
        const char* handlingShown;
    };
    // The brackets belong to the handling time: with 5 the cell reads 10(5), and with NaN they go
    // along with the figure, leaving 10.
    for (const Case& c : {Case{"a reply without in and out", 5, "<font color='#999999'>10(5)</font>"},
                          Case{"a failed request", MonitorNetVO::NaN, "<font color='#999999'>10</font>"}}) {
        SCOPED_TRACE(c.what);
        auto vo = net(u"buy");
        vo->requestDateTime = t0 + 500;
        vo->responeDateTime = t0 + 1900;
        vo->clintRuningTime = c.clientHandling;
        auto item = rt::make<NetItem>();
        item->setData(rt::Value(vo));
        // The reply time is known but the server's is not, so it stands without a network share:
        // 10:00:01 alone.
        const std::pair<const char16_t*, std::string> shown[] = {
            {u"requestDateTime", "10:00:00"}, {u"serverGetDateTime", ""}, {u"serverResponeDateTime", ""},
            {u"responeDateTime", "10:00:01"}, {u"clintRuningTime", c.handlingShown}};
        for (const auto& [field, text] : shown) {
            auto f = cell(item, field);
            ASSERT_TRUE(f) << rt::String(field).toUtf8();
            // The whole text is compared, unlike in the test above, so a stray NaN or an empty
            // pair of brackets would fail.
            EXPECT_EQ(f->text().toUtf8(), text) << rt::String(field).toUtf8();
        }
    }
}

TEST_F(MonitorWindowTest, SocketRowsTimesLinksAndEscapedTexts) {
    const double t1 = rt::Date(2020, 0, 1, 10, 20, 30).getTime();
    const double t2 = rt::Date(2020, 0, 1, 11, 0, 5).getTime();
    struct Case {
        double reply, request;
        const char* shown;
    };
    // With both times known the row shows the request's, 11:00:05, which is also the later one.
    // With only the reply's it shows 10:20:30, and with neither the cell is empty.
    for (const Case& c : {Case{t1, t2, "11:00:05"}, Case{t1, MonitorSocketVO::NaN, "10:20:30"},
                          Case{MonitorSocketVO::NaN, MonitorSocketVO::NaN, ""}}) {
        auto vo = rt::make<MonitorSocketVO>();
        vo->responeDateTime = c.reply;
        vo->requestDateTime = c.request;
        // Markup in a record must come out as plain characters; were it taken as HTML, the field's
        // text would read just x.
        vo->code = u"<b>x</b>";
        vo->request = u"req";
        auto item = rt::make<SocketItem>();
        item->setData(rt::Value(vo));
        auto cells = rt::as<rt::DisplayObjectContainer>(item->getChildByName(u"cells"));
        EXPECT_EQ(rt::as<rt::TextField>(cells->getChildByName(u"responeDateTime"))->text().toUtf8(), c.shown);
        EXPECT_EQ(rt::as<rt::TextField>(cells->getChildByName(u"code"))->text(), u"<b>x</b>") << "shown as written";
        // The record was given no action, so the word comes from the row itself.
        EXPECT_EQ(rt::as<rt::TextField>(cells->getChildByName(u"action"))->text(), u"Socket");
        // The request has a text and the reply has none, which is what decides whether each link
        // can be seen.
        EXPECT_TRUE(item->requestTextLink->visible());
        EXPECT_FALSE(item->responeTextLink->visible()) << "no reply: no reply link";
    }
}

TEST_F(MonitorWindowTest, OpenedOnTheSocketEventsOrOnTheRequests) {
    // One record goes to each of two lists before the window opens, so the counts show which tab
    // was bound: 1 on the socket tab and 0 on the request tab, although its list is not empty.
    manager()->addSocketError(rt::make<MonitorSocketVO>());
    manager()->addMessage(net(u"ok"));
    auto w = opened(WindowName::SOCKET_ERROR_TAB);
    EXPECT_EQ(rows(*w->socketErrorTab()), 1u);
    EXPECT_EQ(rows(*w->netTab()), 0u);
    // The window is closed and given time to finish before it opens again on the other tab, which
    // is then bound to its own list.
    ui->closeWindow(w);
    advance(1000);
    ui->openWindow(w, WindowName::NET_TAB);
    advance(1000);
    EXPECT_EQ(rows(*w->netTab()), 1u) << "the completed requests";
}

// Each tab's caption and information text name its own list, in the language of the bundled
// table the client reads: a tap on each tab shows its own information.
TEST_F(MonitorWindowTest, EachTabShowsItsOwnCaptionAndInformationInTheTablesLanguage) {
    struct Tab {
        const char16_t* name;
        const char* caption;
        const char* info;
    };
    struct Language {
        const char* code;
        std::vector<Tab> tabs;
    };
    // The tabs stand in the order of the window's buttons, because they are matched by index
    // below; a new or moved tab has to be changed here in both languages.
    const Language languages[] = {
        {"en",
         {{WindowName::NET_TAB, "HTTP requests", "Completed HTTP requests"},
          {WindowName::ERROR_TAB, "Failed requests", "HTTP requests that failed in the network"},
          {WindowName::SOCKET_RECEIVE_TAB, "System messages", "System messages received on the socket"},
          {WindowName::SOCKET_ERROR_TAB, "Socket events", "The socket's connection, requests and replies"}}},
        {"zh_cn",
         {{WindowName::NET_TAB, "HTTP请求", "已完成的HTTP请求"},
          {WindowName::ERROR_TAB, "请求失败", "网络中失败的HTTP请求"},
          {WindowName::SOCKET_RECEIVE_TAB, "系统消息", "Socket收到的系统消息"},
          {WindowName::SOCKET_ERROR_TAB, "Socket事件", "Socket的连接、请求与返回"}}},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.code);
        // The texts have to be loaded before the window is made, as the window takes them over at
        // that point.
        loadContentTexts(language.code);
        auto w = opened();
        ASSERT_TRUE(w && w->tabBtnBar());
        const auto& tabs = w->tabBtnBar()->list();
        // An assertion and not an expectation, since the loop indexes the expected tabs by the
        // position of the button.
        ASSERT_EQ(tabs.size(), language.tabs.size());
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            const auto& tab = tabs[i];
            const Tab& expected = language.tabs[i];
            SCOPED_TRACE(tab->name().toUtf8());
            EXPECT_EQ(tab->name(), expected.name);
            auto title = tab->titleUp() ? rt::as<rt::TextField>(tab->titleUp()->getChildByName(u"titleTxt")) : nullptr;
            ASSERT_TRUE(title) << "the tab's caption";
            EXPECT_EQ(title->text().toUtf8(), expected.caption);
            // A real click on the button, so the information text is checked through the same path
            // a user takes. The first tab is already showing when it is clicked.
            input().clickOn(*tab);
            advance(1000);
            ASSERT_TRUE(w->infoTextField());
            EXPECT_EQ(w->infoTextField()->text().toUtf8(), expected.info);
        }
        // Closed and settled before the singleton is dropped, so that the old window is no longer
        // on display when the next language makes its own.
        ui->closeWindow(w);
        advance(1000);
        rt::Singletons::drop<MonitorWindow>();  // the next language's window reads its texts anew
    }
}

TEST_F(MonitorWindowTest, AWindowGoneWhileItsTabIsBoundIsHarmless) {
    opened();
    // The window is reached through existing() and not kept in a variable, since a reference held
    // here could keep it alive past the drop and leave the test proving nothing.
    ui->closeWindow(MonitorWindow::existing());
    advance(1000);
    rt::Singletons::drop<MonitorWindow>();
    // The append notifies whoever still listens to the list. It must get through with the window
    // gone, and the record must be stored all the same.
    manager()->addMessage(net(u"after"));
    EXPECT_EQ(manager()->monitorVO()->netHashMap()->length(), 1);
}

}  // namespace
