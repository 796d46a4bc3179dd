// The report tab of the mailbox and its views through the input driver: the tab's page actions
// (take all, delete with its question, mark read, the automatic read, the archive counter, the
// refusals without a page, the share holder), the report rows (reading and playback, take,
// delete, colours, the "jp" rule, the share chooser's stage listener), the filters, the report
// panel's layout, take and body links, and the filter for server-written report markup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/commands/information/MailboxReplySteps.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/MyScrollBar.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/information/report/ArchiveReportEvent.h"
#include "game/events/information/report/DeleteReportEvent.h"
#include "game/events/information/report/GetReportInfoEvent.h"
#include "game/events/information/report/GetReportsEvent.h"
#include "game/events/information/report/ReportReadCurrentPageEvent.h"
#include "game/events/information/report/RewardReportEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/information/Information.h"
#include "game/module/inn/RewardSprite.h"
#include "game/module/information/report/ReportHtml.h"
#include "game/module/information/report/ReportInfo.h"
#include "game/module/information/report/ReportItemList.h"
#include "game/module/information/report/ReportRaido.h"
#include "game/module/information/report/ReportTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/information/report/ReportsVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::model::InformationModelLocator;
using game::module::information::Information;
using game::module::information::report::ReportInfo;
using game::module::information::report::ReportItemList;
using game::module::information::report::ReportTab;
using game::mvc::control::MvcEventDispatcher;
using game::vo::information::report::ReportSimpleVO;
using game::vo::information::report::ReportsVO;
namespace ev = game::events::information::report;
using Lines = std::vector<std::string>;

// Joins the ids of a request into one string so that a whole request compares as one line. The
// comma goes in only once out holds text: ids 1 and 2 give "1,2", and an empty array gives an
// empty string, which the listeners show as "[]".
std::string idList(const rt::Ref<rt::Array>& list) {
    std::string out;
    for (const rt::Value& v : list->items()) out += (out.empty() ? "" : ",") + rt::toString(v).toUtf8();
    return out;
}

// Drives the report tab through clicks and model changes and checks what it sends. Listeners turn
// outgoing report requests into short lines in sent, so a test changes the model with page or
// reply, clicks, and compares sent with the lines it expects. Nothing here answers those requests:
// the model keeps its page until a test replaces it.
class ReportTabTest : public WindowFixture {
protected:
    // The base fixture comes first, since the rest writes into what it sets up. Layout, symbols,
    // styles and texts are then in place before the features are opened and
    // Information::instance() is taken, and the listeners are on before a test opens the tab, so
    // its first list request is caught too.
    void SetUp() override {
        WindowFixture::SetUp();
        // The numbers in the ReportInfo part return in the panel tests. The body starts at y 100,
        // buttonHeight 45 is the distance of mailBack from the panel's lower edge, textHeight 6
        // the further offset of the "Taken" text, rewardHeight 30 the gap between body and reward
        // grid, and distant 20 the spacing of the ruled lines. Change one here and the
        // expectations have to follow.
        Constants::UIC_INFORMATION() = rt::XML::parse(
            u"<Information><PublicMailUI><ReportList>"
            u"<text style='gameTextField' name='noMail'/><text style='gameTextField' name='limitText'/>"
            u"<button style='button1' name='oneGetBtn' property='{\"x\":10,\"y\":330}'/>"
            u"<button style='button1' name='deleteCPBtn' property='{\"x\":100,\"y\":330}'/>"
            u"<button style='button1' name='backBtn' property='{\"x\":500,\"y\":330}'/>"
            u"<button style='button1' name='reportReadCPBtn' property='{\"x\":400,\"y\":300}'/>"
            u"<list property='{\"x\":10,\"y\":40}'/><page property='{\"x\":200,\"y\":330}'/>"
            u"<itemRadioList itemStyle='radioButton1' property='{\"x\":10,\"y\":10}'/>"
            u"<checkBox property='{\"x\":400,\"y\":302}'/></ReportList>"
            u"<ReportItem>"
            u"<text style='gameTextField' name='fromNameAndTitle' property='{\"x\":70,\"y\":4,\"width\":300,\"height\":20}'/>"
            u"<text style='gameTextField' name='summary' property='{\"x\":70,\"y\":26,\"width\":300,\"height\":20}'/>"
            u"<text style='gameTextField' name='createTime' property='{\"x\":380,\"y\":4,\"width\":140,\"height\":20}'/>"
            u"<text style='gameTextField' name='detail' property='{\"x\":380,\"y\":30,\"width\":44,\"height\":20}'/>"
            u"<text style='gameTextField' name='receive' property='{\"x\":428,\"y\":30,\"width\":44,\"height\":20}'/>"
            u"<text style='gameTextField' name='archive' property='{\"x\":476,\"y\":30,\"width\":60,\"height\":20}'/>"
            u"<text style='gameTextField' name='delet' property='{\"x\":540,\"y\":30,\"width\":44,\"height\":20}'/>"
            u"<mailIcon property='{\"x\":10,\"y\":6}'/><mailBattle view='test.Battle'/><mailTrade view='test.Trade'/>"
            u"<mailReport view='test.Report'/></ReportItem>"
            u"<ReportInfo><config rewardHeight='30' buttonHeight='45' textHeight='6' listY='10' rewardBGHeight='20' "
            u"titleY='24' rewardTitleY='4'/>"
            u"<text style='gameTextField' name='content' property='{\"x\":45,\"y\":100,\"width\":434,"
            u"\"multiline\":true,\"wordWrap\":true,\"autoSize\":\"left\"}'/>"
            u"<button style='button1' name='save' property='{\"x\":160,\"y\":300}'/>"
            u"<button style='button1' name='mailBack' property='{\"x\":280,\"y\":300}'/>"
            u"<rewardIcon property='{\"x\":60,\"y\":200}'/><lineSprite view='test.Line' distant='20' "
            u"property='{\"x\":45,\"y\":100}'/><mailIcon property='{\"x\":40,\"y\":45}'/>"
            u"<scrollBar property='{\"x\":484,\"y\":100}'/></ReportInfo>"
            u"</PublicMailUI></Information>");
        defineSymbols(R"([{"name": "test.Battle", "kind": "Sprite", "bounds": [0, 0, 40, 40]},
            {"name": "test.Trade", "kind": "Sprite", "bounds": [0, 0, 40, 40]},
            {"name": "test.Report", "kind": "Sprite", "bounds": [0, 0, 40, 40]},
            {"name": "test.Line", "kind": "Sprite", "bounds": [0, 0, 434, 1]},
            {"name": "test.AlertBg", "kind": "MovieClip", "bounds": [0, 0, 300, 200]}])");
        setStyle("alert3", R"({"background": "test.AlertBg", "text": {"x": 20, "y": 40, "width": 260, "height": 80},
            "title": {"x": 20, "y": 6, "width": 200, "height": 20}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 150})");
        // The tests compare against these short texts, so an expectation such as "Rewards wait" or
        // "Taken already" stands for one text id. The space at the end of "Archived: " counts: the
        // counter test expects "Archived: 0 / 30".
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"1300005", "All"}, {"1300016", "Unread"}, {"1300006", "Battle"}, {"1300007", "Trade"},
                 {"110505", "Discovery"}, {"1300009", "Other"}, {"1300010", "Archive"}, {"1300018", "Archived: "},
                 {"1300012", "No page to delete"}, {"190533", "No page to read"}, {"1300015", "Rewards wait"},
                 {"190521", "Take it first"}, {"1300011", "Taken already"}, {"1300014", "Taken"},
                 {"1300019", "Reward"}, {"200839", "Share"}, {"1300001", "Take"}, {"190529", "Unarchive"}})
            setText(id, text);
        namespace FN = game::module::feature;
        open({FN::FeatureName::MAIL_REPORTS, FN::FeatureName::MAIL_FIRENDS, FN::FeatureName::MAIL_MAILS}, {});
        ui->manager->modules().information = Information::instance();
        // Both channels get the same listeners, because a request may leave on either one; the
        // reading request of a row, for example, is expected on main. They write into one list, so
        // the order of requests is kept across channels, and a request sent on both would show up
        // twice.
        for (const char16_t* channel : {Constants::MN_INFORMATION, Constants::MAIN}) {
            auto d = MvcEventDispatcher::getInstance(channel);
            // The line carries the page and the filter, for example "list 1 UNREAD", so a test
            // sees at once whether a changed filter went back to the first page.
            listen(d, ev::GetReportsEvent::EVENT_ID, [](rt::Event& e) {
                auto& m = static_cast<ev::GetReportsEvent&>(e);
                return "list " + std::to_string(m.page) + " " + m.filter.toUtf8();
            });
            // Read, delete and archive lines share one form: the ids in brackets, then page and
            // filter, such as "read [4,6] 2 BATTLE". That shows which reports of the page were
            // picked as well as where the tab stood when it sent them.
            listen(d, ev::ReportReadCurrentPageEvent::EVENT_ID, [](rt::Event& e) {
                auto& m = static_cast<ev::ReportReadCurrentPageEvent&>(e);
                return "read [" + idList(m.mail_ids) + "] " + std::to_string(m.page) + " " + m.filter.toUtf8();
            });
            listen(d, ev::DeleteReportEvent::EVENT_ID, [](rt::Event& e) {
                auto& m = static_cast<ev::DeleteReportEvent&>(e);
                return "delete [" + idList(m.mail_ids) + "] " + std::to_string(m.page) + " " + m.filter.toUtf8();
            });
            listen(d, ev::ArchiveReportEvent::EVENT_ID, [](rt::Event& e) {
                auto& m = static_cast<ev::ArchiveReportEvent&>(e);
                return "archive [" + idList(m.mail_ids) + "] " + std::to_string(m.page) + " " + m.filter.toUtf8();
            });
            // A reward request is written with its ids alone, so "reward [2]" is the whole line
            // for taking report 2.
            listen(d, ev::RewardReportEvent::EVENT_ID, [](rt::Event& e) {
                return "reward [" + idList(static_cast<ev::RewardReportEvent&>(e).mail_ids) + "]";
            });
            // The channel is captured by value and written out for this request, since the row
            // test checks where it was sent and not just that it was. The other lines leave the
            // channel out.
            listen(d, ev::GetReportInfoEvent::EVENT_ID, [channel](rt::Event& e) {
                return "info " + std::to_string(static_cast<ev::GetReportInfoEvent&>(e).mail_id) + " on " +
                       rt::String(channel).toUtf8();
            });
        }
    }
    // Adds a listener under this test object and the key "sent", and notes dispatcher and type so
    // that TearDown can take off the same registration. The callback holds this, so a listener
    // that outlived the test would write into a destroyed object.
    void listen(const rt::Ref<rt::EventDispatcher>& d, const char16_t* type, std::function<std::string(rt::Event&)> line) {
        d->addEventListener(type, this, u"sent", [this, line](rt::Event& e) { sent.push_back(line(e)); });
        listened.emplace_back(d, type);
    }
    // The listeners go before the base class clears up, so requests sent during that clearing are
    // not recorded. The language is put back to "en" because the row test switches it to "jp", and
    // that setting is static and would carry over into later tests.
    void TearDown() override {
        for (auto& [d, type] : listened) d->removeEventListener(type, this, u"sent");
        game::common::CommonNew::setLanguage(u"en");
        WindowFixture::TearDown();
    }
    // Opens the mailbox window on its report tab and lets time run so the opening can finish.
    // Opening sends a list request of its own, "list 1 UNREAD", which is why most tests clear sent
    // before the step they check.
    rt::Ref<ReportTab> reportTab() {
        auto w = Information::instance();
        ui->openWindow(w, WindowName::INFORMATION_REPORT_TAB);
        advance(1000);
        return w->reportTab();
    }
    // A report page in the model as a reply leaves it.
    static void page(const std::string& reports, int total, int current = 1, unsigned maxArchives = 30) {
        // Parses the reports with the same value object class as the program, then copies the
        // result into the shared model through its setters. The list is set last, so whatever
        // redraws on the new list finds page, page count, total and archive limit already up to
        // date.
        auto parsed = ReportsVO::getInstanceByObject(testsupport::json(
            R"({"total":)" + std::to_string(total) + R"(,"current_page":)" + std::to_string(current) + R"(,"reports":[)" +
            reports + "]}"));
        const auto& vo = InformationModelLocator::getInstance()->reportsVO;
        // A page number below 1 is raised to 1 before it reaches the model, so a reply naming page
        // 0 leaves the model on page 1.
        vo->currentPage(parsed->currentPage() < 1 ? 1 : parsed->currentPage());
        vo->pageNum(parsed->pageNum());
        vo->total(parsed->total());
        vo->max_archives = maxArchives;
        vo->dataList(parsed->dataList());
    }
    // A reply's report page through the reply step the report list commands take.
    static void reply(const std::string& reports, int total, int current) {
        // Unlike page, this passes the raw reply to steps::reload, so the pager and the archive
        // rule are checked with the model changes the program itself makes. The callback supplies
        // the archive limit of 30, which is not part of the JSON built here.
        const auto data = testsupport::json(R"({"total":)" + std::to_string(total) + R"(,"current_page":)" +
                                            std::to_string(current) + R"(,"reports":[)" + reports + "]}")
                              .as<rt::DynObject>();
        const auto& vo = InformationModelLocator::getInstance()->reportsVO;
        game::commands::information::steps::reload(data, *vo, game::commands::information::steps::PageFix::Keep,
                                                   [&](ReportsVO&) { vo->max_archives = 30; });
    }
    // Builds the JSON of one report. The summary is a title and a line split by a carriage return:
    // id 1 gives "Title 1" before it and "Line" after it. The extra text goes in just ahead of the
    // closing brace, so it must begin with a comma, and it may repeat a key such as summary to
    // replace the earlier value.
    static std::string report(int id, bool read, const std::string& extra = "") {
        return R"({"mail_id":)" + std::to_string(id) + R"(,"is_read":)" + (read ? "true" : "false") +
               R"(,"summary":"Title )" + std::to_string(id) + R"(\rLine")" + extra + "}";
    }
    // The two flags together mean a reward that can still be taken. The leading comma lets the
    // text be passed as the extra part of report.
    static std::string rewardWaiting() { return R"(,"is_rewards":true,"is_taken":false)"; }
    // Collects the report rows in display order and passes over children of another type. The
    // references keep the rows alive after a new page has replaced them, which the share chooser
    // test uses to look at a removed row.
    std::vector<rt::Ref<ReportItemList>> rows(const rt::Ref<ReportTab>& tab) {
        std::vector<rt::Ref<ReportItemList>> out;
        for (std::int32_t i = 0; i < tab->list()->numChildren(); ++i)
            if (auto r = rt::as<ReportItemList>(tab->list()->getChildAt(i))) out.push_back(r);
        return out;
    }
    // Gives one filter choice by its position: 0 all, 1 unread, 2 battle, 3 trade, 4 discovery, 5
    // other, 6 archive. The cast yields null if the child at that place is of another type.
    rt::Ref<game::module::information::report::ReportRaido> choice(const rt::Ref<ReportTab>& tab, int index) {
        return rt::as<game::module::information::report::ReportRaido>(tab->itemRadioList()->getChildAt(index));
    }
    // Searches the top layer from the front backwards, so with several alerts open the frontmost
    // one is returned. Null means that no question is showing, and the delete test checks for
    // exactly that.
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    // Hands the chosen button straight to the alert's close handler instead of pressing it, so the
    // test does not depend on the alert's layout. Clearing the alert and letting time run
    // afterwards keeps it from being found by the next call of alert.
    void answer(const rt::Ref<game::components::Alert>& a, const rt::String& button) {
        game::events::core::CloseEvent close(u"close", rt::Value(button));
        a->closeHandler(close);
        a->clear();
        advance(600);
    }
    // Requests in the order they went out. Tests clear it just before the action they look at, so
    // that lines from opening the tab or choosing a filter don't mix in.
    Lines sent;
    // One entry for each registration made by listen, that is, one for every pair of channel and
    // event type. TearDown walks through it.
    std::vector<std::pair<rt::Ref<rt::EventDispatcher>, const char16_t*>> listened;
};

// The page has one report without a reward, one with a waiting reward, one with a taken reward and
// one read report without any. Take all must pick out 2 alone, while the delete request names all
// four ids, waiting reward included, once the question is answered with OK.
TEST_F(ReportTabTest, TakeAllAndDeleteFollowTheWaitingRewards) {
    auto tab = reportTab();
    // Opening the tab asks for the first page of unread reports without a click.
    EXPECT_EQ(sent, (Lines{"list 1 UNREAD"}));
    using game::components::Alert;
    // A waiting reward: take all sends only that one; delete asks, cancel sends nothing, OK sends all.
    page(report(1, false) + "," + report(2, true, rewardWaiting()) + "," +
             report(3, true, R"(,"is_rewards":true,"is_taken":true)") + "," + report(4, true),
         4);
    ASSERT_TRUE(tab->oneGetBtn->visible());
    sent.clear();
    input().clickOn(*tab->oneGetBtn);
    EXPECT_EQ(sent, (Lines{"reward [2]"}));
    struct Case {
        const char* answer;
        Lines sent;
    };
    // Cancel comes before OK, and neither changes the model, so the second round asks about the
    // same four reports. If cancel sent anything, the first round would show it as an unexpected
    // line.
    for (const Case& c : {Case{"cancel", {}}, Case{"ok", {"delete [1,2,3,4] 1 UNREAD"}}}) {
        SCOPED_TRACE(c.answer);
        sent.clear();
        input().clickOn(*tab->deleteCPBtn);
        auto a = alert();
        ASSERT_TRUE(a);
        EXPECT_EQ(a->message(), u"Rewards wait");
        EXPECT_TRUE(sent.empty()) << "nothing before the answer";
        answer(a, std::string(c.answer) == "ok" ? Alert::OK() : Alert::CANCEL());
        EXPECT_EQ(sent, c.sent);
    }
    // Every reward taken: no take-all, and the page goes at once with every id.
    page(report(5, false, R"(,"is_rewards":true,"is_taken":true)") + "," + report(6, true), 2);
    // Report 5 had a reward that is already taken, and report 6 has none. With nothing left to
    // lose, the button for taking disappears and delete needs no question.
    EXPECT_FALSE(tab->oneGetBtn->visible());
    sent.clear();
    input().clickOn(*tab->deleteCPBtn);
    // This holds only because answer has cleared the two earlier alerts; a leftover one would be
    // found here.
    EXPECT_FALSE(alert());
    EXPECT_EQ(sent, (Lines{"delete [5,6] 1 UNREAD"}));
}

// Reports are marked read in two ways, by the button under the unread filter and by the ticked box
// under the battle filter, and both leave out reports that are read already. The last part covers
// the refusals once the model has no pages.
TEST_F(ReportTabTest, TheAutomaticReadTheMarkReadButtonAndTheRefusalsWithoutAPage) {
    auto tab = reportTab();
    // Under "UNREAD": the button, nothing marked without a press.
    sent.clear();
    // One unread and one read report: the empty sent list shows that arrival alone marks nothing
    // here, and the later "read [1]" shows that the button leaves out 2.
    page(report(1, false) + "," + report(2, true), 2);
    EXPECT_TRUE(tab->reportReadCPBtn->visible());
    EXPECT_FALSE(tab->checkBox()->visible());
    EXPECT_TRUE(sent.empty());
    input().clickOn(*tab->reportReadCPBtn);
    EXPECT_EQ(sent, (Lines{"read [1] 1 UNREAD"}));

    // Under "BATTLE" with the box ticked, a page with unread reports marks them by itself.
    input().clickOn(*choice(tab, 2));
    // A page with nothing unread comes first, so the box can be ticked while there is nothing to
    // mark. The request checked below then has to come from the next page's arrival.
    page(report(3, true), 1);
    ASSERT_TRUE(tab->checkBox()->visible());
    input().clickOn(*tab->checkBox());
    ASSERT_TRUE(tab->checkBox()->selected());
    sent.clear();
    // The new page is what sets off the request. Report 5 is read and stays out, so the ids are 4
    // and 6, and the page number 2 comes from the model and not from the page shown before.
    page(report(4, false) + "," + report(5, true) + "," + report(6, false), 3, 2);
    EXPECT_EQ(sent, (Lines{"read [4,6] 2 BATTLE"}));
    EXPECT_FALSE(tab->reportReadCPBtn->visible());

    // Without a loaded page: the tips and nothing sent.
    testsupport::FeedbackLog feedback;
    // The page count alone is set to 0 while the old reports stay in the model. The refusal must
    // therefore go by the page count, as the list still holds unread reports 4 and 6.
    InformationModelLocator::getInstance()->reportsVO->pageNum(0);
    sent.clear();
    input().clickOn(*tab->deleteCPBtn);
    advance(3000);
    // The box is unticked in code so that the click after it ticks it again. Ticking is the step
    // that asks for a read, and without a page it has to answer with the tip instead.
    tab->checkBox()->setSelected(false);
    input().clickOn(*tab->checkBox());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(feedback.lines, (Lines{"feedback:No page to delete|", "feedback:No page to read|"}));
    input().clickOn(*tab->checkBox());  // off again for the run
}

TEST_F(ReportTabTest, TheFiltersTheArchiveCounterAndTheShareHolder) {
    auto tab = reportTab();
    EXPECT_TRUE(choice(tab, 1)->radio()->selected()) << "unread at start";
    // Starting on page 3 makes the return to page 1 visible when the first filter is chosen.
    page(report(1, true), 9, 3);
    struct Case {
        int index;
        const char* sent;
    };
    // Choice 1 is left out, since unread is the filter the tab starts on. Archive comes last on
    // purpose: it stays chosen, and the empty page after the loop is therefore an empty archive.
    for (const Case& c : {Case{0, "list 1 ALL"}, Case{2, "list 1 BATTLE"}, Case{3, "list 1 TRADE"},
                          Case{4, "list 1 DISCOVER"}, Case{5, "list 1 OTHER"}, Case{6, "list 1 ARCHIVE"}}) {
        SCOPED_TRACE(c.sent);
        sent.clear();
        input().clickOn(*choice(tab, c.index));
        EXPECT_EQ(sent, (Lines{c.sent}));
        EXPECT_EQ(tab->page()->currentPage(), 1);
    }
    // An empty archive: the counter with 0, no delete button, and never page 0.
    page("", 0);
    EXPECT_TRUE(tab->limitText->visible());
    // The qualified call reads the text through the base class and passes by an override in the
    // field's own class. The two numbers are the total of 0 and the limit of 30 that page puts in
    // the model by default.
    EXPECT_EQ(tab->limitText->rt::TextField::text(), u"Archived: 0 / 30");
    EXPECT_FALSE(tab->deleteCPBtn->visible());
    EXPECT_TRUE(tab->noMail->visible());
    // Even with a total of 0 the pager must count one page, so that it doesn't offer a page 0 to
    // ask for.
    EXPECT_GE(tab->page()->pageNum(), 1);

    // The share holder keeps the last report offered.
    auto first = ReportSimpleVO::getInstanceByObject(testsupport::json(report(7, true)));
    auto second = ReportSimpleVO::getInstanceByObject(testsupport::json(report(8, true)));
    // Offering a second report replaces the first, with no need to close the chooser in between.
    // The comparison is between references, so the holder must give back the same object and not a
    // copy.
    Information::instance()->battleSharePanel(rt::Value(first));
    EXPECT_EQ(Information::instance()->getCurrentReport(), first);
    Information::instance()->battleSharePanel(rt::Value(second));
    EXPECT_EQ(Information::instance()->getCurrentReport(), second);
    // Hiding the tab hides the chooser but keeps the report.
    ui->closeAllWindow();
    advance(1000);
    EXPECT_EQ(Information::instance()->getCurrentReport(), second);
    input().clickOn(*choice(reportTab(), 1));
}

// The rows build on one another: a filter chosen in one row stays for the next. The second and
// third replies are the same in reports, total and page, and only the filter differs, so the
// archive counter appears only if the tab redraws even when the reply brings nothing new.
TEST_F(ReportTabTest, EveryReplyRedrawsThePagerAndTheArchiveRuleAnEmptyPageAfterAnEmptyPageToo) {
    auto tab = reportTab();
    struct Row {
        const char* what;
        int filter;  // the choice clicked first; -1: none
        std::string reports;
        int total, current;
        const char16_t* pager;
        bool counter;
    };
    for (const Row& r : std::vector<Row>{
             {"a page of two", -1, report(1, false) + "," + report(2, false), 6, 2, u"2  /  2", false},
             {"the page emptied", -1, "", 0, 1, u"1  /  1", false},
             {"an empty archive after the empty page", 6, "", 0, 1, u"1  /  1", true},
             {"an empty page past the archive's end", -1, "", 5, 2, u"2  /  2", true}}) {
        SCOPED_TRACE(r.what);
        // The click comes before the reply, as in the program, where choosing a filter sends the
        // request and the page follows later.
        if (r.filter >= 0) input().clickOn(*choice(tab, r.filter));
        reply(r.reports, r.total, r.current);
        EXPECT_EQ(tab->page()->numText()->text(), rt::String(r.pager));
        EXPECT_EQ(tab->limitText->visible(), r.counter);
        // The delete button and the archive counter take turns: the archive shows the counter and
        // hides the button, and the other filters do the reverse. An empty page does not hide the
        // button by itself, as the second row shows.
        EXPECT_EQ(tab->deleteCPBtn->visible(), !r.counter);
        EXPECT_EQ(tab->noMail->visible(), r.reports.empty());
        EXPECT_EQ(rows(tab).size(), r.reports.empty() ? 0u : 2u);
    }
}

// The four rows cover the cases that matter to the links: a read battle, an unread battle, an
// unread trade report with a waiting reward, and an archived report with an empty title. Rows
// count from 0, so r[2] is report 3.
TEST_F(ReportTabTest, TheRowsReadPlayTakeDeleteAndColour) {
    auto tab = reportTab();
    page(report(1, true, R"(,"category":"BATTLE","battle_id":"b11")") + "," +
             report(2, false, R"(,"category":"BATTLE","battle_id":"b22")") + "," +
             report(3, false, R"(,"category":"TRADE")" + rewardWaiting()) + "," +
             report(4, true, R"(,"category":"DISCOVER","archived":true,"summary":"\rOnly a line")"),
         4);
    auto r = rows(tab);
    ASSERT_EQ(r.size(), 4u);
    // A read battle report plays without a reading request; an unread one plays, turns plain and
    // sends it.
    sent.clear();
    ui->opened.clear();
    input().clickOn(*r[0]->detail);
    EXPECT_TRUE(sent.empty());
    // The second part of the recorded call is the battle id from the report, so the row has handed
    // over its own battle.
    EXPECT_EQ(ui->calls("showFight"), (std::vector<std::string>{"null|b11"}));
    // Bold marks an unread report. It is checked before the click so that the plain title
    // afterwards is known to come from the click.
    ASSERT_TRUE(r[1]->fromNameAndTitle->bold());
    input().clickOn(*r[1]->detail);
    EXPECT_FALSE(r[1]->fromNameAndTitle->bold());
    EXPECT_EQ(sent, (Lines{"info 2 on main"}));
    // The count includes the playback of the first row, since opened was cleared before that click
    // and not again. An unread battle must play as well as send its reading request.
    EXPECT_EQ(ui->count("showFight"), 2);
    // The summary line of a battle carries two links, one with the battle id as fid and one that
    // opens the share chooser through an event.
    EXPECT_NE(r[1]->summary->htmlText().indexOf(u"?fid=b22"), -1);
    EXPECT_NE(r[1]->summary->htmlText().indexOf(u"event:BATTLE_SHARE"), -1);

    // The take link: blue only while a reward waits, and only then it sends.
    struct Colour {
        int row;
        std::uint32_t colour;
    };
    // Row 0 is a battle without a reward, row 2 waits for its reward, and row 3 has none. 0x0000FF
    // is the blue of a live link and 0x606060 the grey of a dead one.
    for (const Colour& c : {Colour{0, 0x606060}, Colour{2, 0x0000FF}, Colour{3, 0x606060}})
        EXPECT_EQ(r[c.row]->receive->color(), c.colour) << c.row;
    sent.clear();
    // The grey link is clicked first. If it sent a request, its line would stand ahead of "reward
    // [3]".
    input().clickOn(*r[3]->receive);
    input().clickOn(*r[2]->receive);
    EXPECT_EQ(sent, (Lines{"reward [3]"}));
    // Deleting a report with a waiting reward is refused; archiving an archived one still sends.
    testsupport::FeedbackLog feedback;
    sent.clear();
    // Report 3 still has its reward, because taking it only sent a request and no reply has
    // changed the model. Its deletion is therefore refused with a tip and leaves no line in sent.
    input().clickOn(*r[2]->delet);
    input().clickOn(*r[3]->archive);
    input().clickOn(*r[3]->delet);
    EXPECT_EQ(feedback.lines, (Lines{"feedback:Take it first|"}));
    EXPECT_EQ(sent, (Lines{"archive [4] 1 UNREAD", "delete [4] 1 UNREAD"}));
    // An empty title stays empty; each category its icon.
    EXPECT_EQ(r[3]->fromNameAndTitle->rt::TextField::text(), u"");
    // DISCOVER has no icon tag of its own name in the layout, yet the row must still end up with
    // exactly one icon.
    EXPECT_EQ(r[3]->mailIcon->numChildren(), 1);
    EXPECT_EQ(r[3]->archive->text(), u"Unarchive");

    // "jp": no summary line for a battle report, so no share link.
    game::common::CommonNew::setLanguage(game::common::CommonNew::JP);
    // The row is made on its own after the language change, because the language decides whether
    // the summary line shows when the data is set. The rows already on the tab were filled under
    // the earlier language.
    auto jp = rt::make<ReportItemList>();
    jp->setData(rt::Value(ReportSimpleVO::getInstanceByObject(
        testsupport::json(report(9, true, R"(,"category":"BATTLE","battle_id":"9")")))));
    EXPECT_FALSE(jp->summary->visible());
}

// An open chooser listens for clicks on the stage. The test follows that listener through its
// possible ends: a click elsewhere, removal of the row by a new page, and the closing of the whole
// window.
TEST_F(ReportTabTest, TheShareChooserLeavesOneStageListenerThatGoesWithTheClosingClickOrTheRow) {
    auto tab = reportTab();
    page(report(1, true, R"(,"category":"BATTLE","battle_id":"7")") + "," + report(2, true), 2);
    auto r = rows(tab);
    ASSERT_EQ(r.size(), 2u);
    // The title's "#" link opens nothing.
    r[1]->fromNameAndTitle->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, true, false, u"#"));
    EXPECT_FALSE(r[1]->sharing());
    // An earlier test may have left a report in the shared holder, so the check is not for null.
    // It only rules out that report 2, whose title link was followed, has been offered.
    EXPECT_FALSE(Information::instance()->getCurrentReport() &&
                 Information::instance()->getCurrentReport()->mail_id == 2u);

    // Sends the link event straight to the summary field, so the test needn't know where in the
    // text the link is drawn.
    const auto share = [&] {
        r[0]->summary->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, true, false, u"BATTLE_SHARE"));
    };
    // Opening twice must not add a second listener. One click elsewhere is later expected to end
    // sharing completely.
    share();
    share();
    EXPECT_TRUE(r[0]->sharing());
    EXPECT_EQ(Information::instance()->getCurrentReport()->mail_id, 1u);
    const auto options = game::module::gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
    EXPECT_TRUE(options->visible());
    // A click on the share link's field keeps it; one elsewhere closes the chooser and the listener.
    input().clickOn(*r[0]->summary);
    // The same click that opens the chooser also reaches the stage. Without the exception for the
    // summary field, the chooser would close again as soon as it opened.
    EXPECT_TRUE(r[0]->sharing());
    // A point away from the row and the chooser, so the click counts as one elsewhere.
    input().click(900, 590);
    advance(1000);
    EXPECT_FALSE(r[0]->sharing());
    EXPECT_FALSE(options->visible());

    // The row removed with its chooser open: no listener left; the window closed, a click is harmless.
    share();
    ASSERT_TRUE(r[0]->sharing());
    // Replacing the page takes the row off the list while its chooser is open. The old row can
    // still be questioned because r holds a reference to it.
    page(report(3, true), 1);
    EXPECT_FALSE(r[0]->sharing());
    auto again = rows(tab);
    ASSERT_EQ(again.size(), 1u);
    page(report(4, true, R"(,"category":"BATTLE","battle_id":"8")"), 1);
    rows(tab)[0]->summary->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, true, false, u"BATTLE_SHARE"));
    // Here the window closes instead of the page being replaced, so the row goes off the stage
    // together with its tab. The click that follows would reach a listener that had stayed behind.
    ui->closeAllWindow();
    advance(1000);
    EXPECT_NO_THROW(input().click(900, 590));
}

// Adds the report panel to the mailbox fixture. The panel is one shared instance that is shown
// again for each report, so its tests run many reports in a row and also check that nothing from
// the report before is left over.
class ReportInfoTest : public ReportTabTest {
protected:
    void SetUp() override {
        ReportTabTest::SetUp();
        // The scroll bar's parts are found by name as children of its symbol, so Up, BG, Down and
        // Bar must all be there. Their sizes matter to the tests that click on the arrows.
        defineSymbols(R"([{"name": "test.Scroll", "kind": "MovieClip", "bounds": [0, 0, 16, 16], "children": [
            {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 16, 16]},
            {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 16, 100]},
            {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 16, 16]},
            {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 16, 30]}]}])", "scroll");
        // Supplies the look of the scroll bars. The scrollBar tag in the ReportInfo layout has
        // just a position.
        Constants::UIC_GAME_UI() =
            rt::XML::parse(uR"(<GameUI><scrollBar view="test.Scroll" bgHeight="32" barInstance="0" bgInstance="0"/></GameUI>)");
    }
    // Shows a report built from JSON and returns the shared panel once time has run for its
    // opening. It hides the open of the base fixture that SetUp uses for features. A pointer from
    // an earlier call is to the same panel, which by then shows the newer report.
    rt::Ref<ReportInfo> open(const std::string& json, bool tips = false) {
        ReportInfo::show(ReportSimpleVO::getInstanceByObject(testsupport::json(json)), tips);
        advance(1000);
        return ReportInfo::instance();
    }
    // On the stage, whole: the panel, its close buttons.
    static void expectWholeOnTheStage(ReportInfo& p) {
        // Bounds are taken in stage coordinates, so the panel's own position and scale are
        // included. The height check is needed because a panel shrunk to almost nothing would also
        // pass the first two. The casts give the three parts one common pointer type for the list.
        const auto stage = rt::Stage::getInstance();
        for (rt::DisplayObject* part : {static_cast<rt::DisplayObject*>(&p), static_cast<rt::DisplayObject*>(p.closeBtn().get()),
                                        static_cast<rt::DisplayObject*>(p.mailBack.get())}) {
            const rt::Rectangle b = part->getBounds(stage.get());
            EXPECT_GE(b.y, 0) << part->name().toUtf8();
            EXPECT_LE(b.y + b.height, stage->stageHeight()) << part->name().toUtf8();
            EXPECT_GT(b.height, 10) << part->name().toUtf8() << ": not scaled away";
        }
    }
    // Puts breaks between the lines and none after the last, so body(3) has three lines and two
    // breaks.
    static std::string body(int lines) {
        std::string b;
        for (int i = 0; i < lines; ++i) b += (i ? "<br>" : "") + std::string("line");
        return b;
    }
};

// What counts for the reward block is a list with at least one change: the is_rewards flag alone,
// or with an empty list, leaves the plain layout. With a block, is_taken decides between the take
// button and the "Taken" text.
TEST_F(ReportInfoTest, TheLayoutFollowsTheRewardBlock) {
    const std::string reward = R"("rewards":{"changes":[{"type":"GOLD","amount":100}]})";
    struct Case {
        const char* name;
        std::string json;
        bool block, save, taken;
    };
    const std::vector<Case> cases = {
        {"no reward", R"({"mail_id":1,"category":"TRADE","body":"Hello"})", false, false, false},
        {"flagged, no block", R"({"mail_id":2,"is_rewards":true,"body":"Hello"})", false, false, false},
        {"flagged, empty changes", R"({"mail_id":3,"is_rewards":true,"rewards":{"changes":[]},"body":"Hello"})", false,
         false, false},
        {"taken", R"({"mail_id":4,"is_rewards":true,"is_taken":true,"body":"Hello",)" + reward + "}", true, false, true},
        {"waiting", R"({"mail_id":5,"is_rewards":true,"body":"Hello",)" + reward + "}", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = open(c.json);
        ASSERT_TRUE(p);
        // The lower edge of the body is the base for everything beneath it. With an edge at 120
        // and no block, the panel is 120 + 90 = 210 high, mailBack stands at 210 - 45 = 165 and
        // the "Taken" text at 171. The casts cut off a fraction, as initHeight is a whole number.
        const double bottom = p->content->y() + p->content->height();
        if (c.block)
            EXPECT_EQ(p->initHeight, static_cast<std::int32_t>(bottom + 140 + p->rewardIcon->height()));
        else
            EXPECT_EQ(p->initHeight, static_cast<std::int32_t>(bottom + 90));
        EXPECT_EQ(p->save->visible(), c.save);
        EXPECT_EQ(p->receiveText->visible(), c.taken);
        EXPECT_DOUBLE_EQ(p->mailBack->y(), p->initHeight - 45);
        EXPECT_DOUBLE_EQ(p->receiveText->y(), p->initHeight - 45 + 6);
        // The title has to be empty without a block, so a "Reward" left from another report would
        // fail here.
        EXPECT_EQ(p->rewardTitleText->text(), c.block ? u"Reward" : u"");
        if (c.block) { EXPECT_DOUBLE_EQ(p->rewardIcon->y(), bottom + 30); }
        EXPECT_EQ(p->mailIcon->numChildren(), 1) << "the earlier icon goes";
        // The ruled lines are clipped to the height of the text, so the paper ends where the
        // writing does, however many lines were made.
        EXPECT_DOUBLE_EQ(p->lineSprite->scrollRect()->height, p->content->textHeight());
    }
    // The lines: 30 at most, each 20 apart.
    auto p = open(R"({"mail_id":6,"body":")" + body(40) + R"("})");
    // Forty lines of text ask for more than the limit, so the last line made is number 29 counted
    // from 0, at 29 * 20 = 580.
    EXPECT_EQ(p->lineSprite->numChildren(), 30);
    EXPECT_DOUBLE_EQ(p->lineSprite->getChildAt(29)->y(), 29 * 20);
}

// After a voyage a report opens before the mailbox library is in: it reads whole without its
// ruled lines and without a failure over the game.
TEST_F(ReportInfoTest, AReportOpenedBeforeItsLineSymbolIsLoadedReadsWithoutLines) {
    // Checks that there is exactly one lineSprite tag before changing it; otherwise the test could
    // pass without touching the layout the panel reads.
    const auto lineSprite = Constants::UIC_INFORMATION()->descendants(u"lineSprite");
    ASSERT_TRUE(lineSprite && lineSprite->length() == 1);
    // No symbol of this name is defined, which gives the state before the library has loaded.
    // SetUp parses the layout afresh, so the change doesn't reach other tests.
    lineSprite->at(0)->setAttribute(u"view", u"test.LateLine");
    // Clearing the debug text first makes sure that a message found at the end comes from opening
    // this report.
    game::utils::debug::Debug::clear();
    auto p = open(R"({"mail_id":1,"subject":"Voyage","body":"Arrived at Lisbon"})");
    ASSERT_TRUE(p && p->isShow());
    EXPECT_EQ(p->titl->text(), u"Voyage");
    EXPECT_EQ(p->content->text(), u"Arrived at Lisbon");
    EXPECT_EQ(p->lineSprite->numChildren(), 0);
    EXPECT_EQ(game::utils::debug::Debug::text(), u"") << "no failure shows over the game";
}

// However long the body, the panel stays within the game area in both builds: a body that fits
// lays out as it always has; a longer one shows whole ruled lines in the room left and scrolls
// behind the scroll bar, and the close button takes a tap. Each row reopens the one panel, so
// an ordinary report after a tall one is laid out afresh.
TEST_F(ReportInfoTest, ABodyTallerThanTheGameAreaScrollsAndThePanelStillCloses) {
    const std::string reward = R"(,"is_rewards":true,"rewards":{"changes":[{"type":"GOLD","amount":100}]})";
    // Each round adds 33 characters, so the loop ends after 31,776 lines with 1,048,608
    // characters, just past 1 MiB.
    std::string huge;
    while (huge.size() < (1u << 20)) huge += "A long voyage, day after day.<br>";
    struct Case {
        const char* name;
        bool app;
        std::string body;
        std::string extra;
        bool scrolls;
    };
    // The order is part of the test: an ordinary report follows a huge one, and so must lose the
    // scroll bar, the clipping and the moved body of the report before.
    const std::vector<Case> cases = {
        {"ordinary, web", false, body(5), "", false},
        {"ordinary with reward, web", false, body(5), reward, false},
        {"just too tall, web", false, body(24), "", true},
        {"1 MiB, web", false, huge, "", true},
        {"ordinary after the tall one, web", false, body(3), "", false},
        {"1 MiB with reward, app", true, huge, reward, true},
        {"ordinary, app", true, body(5), "", false},
        {"40 lines, app", true, body(40), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The build is chosen before the panel opens and before the height of the game area is
        // read, so layout and expectation use the same area.
        c.app ? app() : web();
        auto p = open(R"({"mail_id":9,"body":")" + c.body + "\"" + c.extra + "}");
        ASSERT_TRUE(p && p->isShow());
        const double areaHeight = game::common::CommonNew::gameStageHeight();
        const bool block = !c.extra.empty();
        // When the body scrolls, it moves out of the panel into the scroll bar's holder. These two
        // checks go together: either the body is on the panel and the bar is off it, or the other
        // way round.
        EXPECT_EQ(p->content->parent() != p, c.scrolls) << "the body is held by the scroll bar only when it scrolls";
        EXPECT_EQ(p->scrollBar->parent() == p, c.scrolls) << "the scroll bar is on the panel only while it scrolls";
        EXPECT_EQ(p->scrollBar->scrollBar->visible(), c.scrolls);
        // The space needed under the body: 90 without rewards, or 140 plus the height of the grid
        // with them. The same figure serves both the scrolling and the plain layout.
        const double below = block ? 140 + p->rewardIcon->height() : 90;
        const double clip = p->lineSprite->scrollRect()->height;
        if (c.scrolls) {
            // The ruled lines cover the part of the body shown: whole lines in the room left.
            EXPECT_EQ(p->initHeight, static_cast<std::int32_t>(100 + clip + below));
            EXPECT_LE(p->initHeight, areaHeight);
            // With an area of 600 and no rewards, 600 - 100 - 90 leaves 410 for the body. That is
            // 20 whole lines or 400, and the panel becomes 590 high. Less than one line may stay
            // unused, so the height lies above 580.
            EXPECT_GT(p->initHeight, areaHeight - 20) << "the room is used to the last whole line";
            EXPECT_EQ(std::fmod(clip, 20), 0) << clip;
            EXPECT_GT(p->content->textHeight(), clip);
        } else {
            // The down arrow had moved the body in the case before, so a return to exactly 100
            // shows that the position is set again on opening.
            EXPECT_DOUBLE_EQ(p->content->y(), 100);
            EXPECT_EQ(p->initHeight, static_cast<std::int32_t>(p->content->y() + p->content->height() + below));
            EXPECT_DOUBLE_EQ(clip, p->content->textHeight());
        }
        EXPECT_DOUBLE_EQ(p->mailBack->y(), p->initHeight - 45);
        expectWholeOnTheStage(*p);
        if (c.scrolls) {
            // The down arrow moves the body up by a line.
            const double top = p->content->y();
            input().clickOn(*p->scrollBar->down());
            EXPECT_DOUBLE_EQ(p->content->y(), top - 20);
        }
        // A real click at the button's place, so it also fails if something lies over the button
        // or the button is off the stage.
        input().clickOn(*p->closeBtn());
        advance(1000);
        EXPECT_FALSE(p->isShow()) << "the close button takes the tap";
    }
}

// However many rewards a report carries, the panel stays within the game area in both builds: a
// grid that fits beside the body lays out as it always has; a longer one shows whole rows of the
// room the body leaves it behind its own scroll bar, only the rows in view made, and the close
// button takes a tap.
TEST_F(ReportInfoTest, AReportWithManyRewardsStaysOnTheStageAndCloses) {
    // Makes n gold rewards with amounts from 1 to n. The text starts with a comma and leaves the
    // closing brace to the caller, as it is added after the body.
    const auto rewards = [](int n) {
        std::string list;
        for (int i = 0; i < n; ++i) list += std::string(i ? "," : "") + R"({"type":"GOLD","amount":)" + std::to_string(i + 1) + "}";
        return R"(,"is_rewards":true,"rewards":{"changes":[)" + list + "]}";
    };
    struct Case {
        const char* name;
        bool app;
        double stageHeight;  // 0: the fixture's
        int rewards, lines;
        bool scrolls;
    };
    // The same 13 rewards fit the usual stage and scroll in an area of 430, so the room decides
    // and not a fixed number of rewards. The last case goes back to one reward to show that the
    // panel recovers from the long grids.
    const std::vector<Case> cases = {
        {"one reward, web", false, 0, 1, 3, false},
        {"one reward, app", true, 0, 1, 3, false},
        {"13 rewards, web", false, 0, 13, 3, false},
        {"13 rewards in a 430-pixel area, app", true, 430, 13, 3, true},
        {"13 rewards in a 430-pixel area, web", false, 430, 13, 3, true},
        {"10,000 rewards, web", false, 0, 10000, 3, true},
        {"10,000 rewards, app", true, 0, 10000, 3, true},
        {"10,000 rewards and 40 lines, app", true, 0, 10000, 40, true},
        {"one reward after them, app", true, 0, 1, 3, false},
    };
    const auto stage = rt::Stage::getInstance();
    // The usual size is kept because some cases shrink the stage. It serves the cases with a
    // stageHeight of 0 and restores the stage after the loop.
    const double width = stage->stageWidth(), height = stage->stageHeight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStageSize(width, c.stageHeight > 0 ? c.stageHeight : height);
        c.app ? app() : web();
        auto p = open(R"({"mail_id":9,"body":")" + body(c.lines) + "\"" + rewards(c.rewards) + "}");
        ASSERT_TRUE(p && p->isShow());
        const double areaHeight = game::common::CommonNew::gameStageHeight();
        EXPECT_LE(p->initHeight, areaHeight);
        EXPECT_EQ(p->rewardScrollBar->parent() == p, c.scrolls) << "the grid's bar is on the panel only while it scrolls";
        EXPECT_EQ(p->rewardIcon->parent() != p, c.scrolls);
        if (c.scrolls) {
            // The bar stands where the grid does, 30 below the body; 140 more below the grid.
            const double grid = p->initHeight - 140 - (p->rewardScrollBar->y() - 30);
            EXPECT_DOUBLE_EQ(p->titleBG->y(), p->rewardScrollBar->y() - 10 - 24) << "the block's title over the grid";
            EXPECT_TRUE(p->rewardScrollBar->scrollBar->visible());
            EXPECT_EQ(std::fmod(grid, 60), 0) << "whole rows: " << grid;
            const int rows = static_cast<int>(grid / 60);
            // A row holds 6 rewards and a reward takes 2 children. One row more than is visible is
            // allowed, so for two visible rows the limit is 36 children, against 20,000 if all
            // 10,000 rewards were made.
            EXPECT_LE(p->rewardIcon->rewardIcon()->numChildren(), 2 * 6 * (rows + 1)) << "only the rows in view made";
            // The row count covers the whole list, not just the rows made, and rounds up: 13
            // rewards give 18 / 6 = 3 rows and 10,000 give 1,667.
            EXPECT_EQ(p->rewardIcon->rowCount(), (c.rewards + 5) / 6);
            // The grid's down arrow shows the next row, made as it comes into view.
            input().clickOn(*p->rewardScrollBar->down());
            EXPECT_EQ(p->rewardScrollBar->scrolled(), 60);
            const auto first = p->rewardIcon->rewardIcon()->getChildAt(0);
            // Rows keep their place in the full grid, and the scrolling moves the view. After one
            // step the first child made is at 60, which means the children of the top row have
            // been dropped.
            EXPECT_DOUBLE_EQ(first->y(), 60) << "the window from the second row";
        } else {
            const double bottom = p->content->y() + p->content->height();
            EXPECT_EQ(p->initHeight, static_cast<std::int32_t>(bottom + 140 + p->rewardIcon->height())) << "as ever";
            EXPECT_DOUBLE_EQ(p->rewardIcon->y(), bottom + 30);
            // A grid that fits is made completely, with two children for each reward.
            EXPECT_EQ(p->rewardIcon->rewardIcon()->numChildren(), 2 * c.rewards);
        }
        EXPECT_DOUBLE_EQ(p->mailBack->y(), p->initHeight - 45);
        expectWholeOnTheStage(*p);
        input().clickOn(*p->closeBtn());
        advance(1000);
        EXPECT_FALSE(p->isShow()) << "the close button takes the tap";
    }
    // Puts the stage back to its usual size after the cases that shrank it.
    setStageSize(width, height);
}

// Follows the ways out of the panel: the take button, which sends a request or is refused, the
// battle link in the body, and the back button with and without reward tips.
TEST_F(ReportInfoTest, TakeLinksAndTipsOnClose) {
    const std::string reward = R"("rewards":{"changes":[{"type":"GOLD","amount":100}]})";
    // A second take is refused on the client: the model's page says it is taken.
    page(report(5, true, R"(,"is_rewards":true,"is_taken":true)"), 1);
    auto p = open(R"({"mail_id":5,"is_rewards":true,"body":"B",)" + reward + "}");
    // The report given to the panel has no is_taken flag, so the button shows. The refusal has to
    // come from looking up report 5 in the model's page at the moment of the click.
    ASSERT_TRUE(p->save->visible());
    testsupport::FeedbackLog feedback;
    sent.clear();
    input().clickOn(*p->save);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(feedback.lines, (Lines{"feedback:Taken already|"}));
    // Only the model changes; the panel stays open with the same report. The same button now sends
    // its request, so the state isn't remembered from the first click.
    page(report(5, true, rewardWaiting()), 1);
    input().clickOn(*p->save);
    EXPECT_EQ(sent, (Lines{"reward [5]"}));

    // Body links: "showBattle@123" plays 123 and closes without tips; other links do nothing.
    p = open(R"({"mail_id":7,"body":"<a href='event:showBattle@123'>fight</a>",)" + reward + "}", true);
    // This report was opened with tips on and with a reward, so closing it could show a tip. The
    // empty feedback at the end therefore says something about the link: closing by way of a
    // battle leaves the tips out.
    feedback.lines.clear();
    ui->opened.clear();
    // An unknown link comes first, while the panel is open, and must leave it open.
    p->content->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"other"));
    EXPECT_TRUE(p->isShow());
    p->content->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"showBattle@123"));
    advance(1000);
    EXPECT_EQ(ui->calls("showFight"), (std::vector<std::string>{"null|123"}));
    EXPECT_FALSE(p->isShow());
    EXPECT_TRUE(feedback.lines.empty());
    // Opened by the harbour (tips on close) versus from the list.
    struct Case {
        bool tips;
        bool shown;
    };
    // The report and the click are the same in both rounds, so the tips flag given on opening is
    // the one thing that can make the difference.
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        feedback.lines.clear();
        p = open(R"({"mail_id":8,"body":"B","rewards":{"changes":[{"type":"CHEST","amount":1,"id":1}]}})", c.tips);
        input().clickOn(*p->mailBack);
        // Enough time for the panel to close and for tips to come up; checking at once could miss
        // one that is shown late.
        advance(3000);
        EXPECT_FALSE(p->isShow());
        EXPECT_EQ(!feedback.lines.empty(), c.shown) << c.tips;
    }
}

// Needs no window or fixture, since reportHtml turns one string into another. Markup outside the
// small set is not removed: it is escaped and stays readable as text.
TEST(ReportHtml, OnlyTheSmallSetOfTagsAndLinkKindsStaysMarkup) {
    using game::module::information::report::reportHtml;
    struct Case {
        const char16_t* in;
        const char16_t* out;
    };
    // A tag is judged as a whole, so one foreign attribute such as onclick turns the entire font
    // tag into text. A refused link has just its opening tag escaped, and the closing one stays as
    // it is. An ampersand on its own becomes an entity, while an existing entity isn't escaped
    // twice: "c &amp; d" comes back unchanged. A "<" that is not closed counts as text.
    const std::vector<Case> cases = {
        {u"<b>Won</b> <u>x</u><br>y<br/>", u"<b>Won</b> <u>x</u><br>y<br/>"},
        {u"<font color='#FF0000' size='12'>red</font>", u"<font color='#FF0000' size='12'>red</font>"},
        {u"<a href='event:showBattle@123'>see</a>", u"<a href='event:showBattle@123'>see</a>"},
        {u"<a href='event:#'>x</a>", u"<a href='event:#'>x</a>"},
        {u"<a href='event:agree'>x</a>", u"&lt;a href='event:agree'&gt;x</a>"},
        {u"<a href='http://x'>x</a>", u"&lt;a href='http://x'&gt;x</a>"},
        {u"<img src='a.png'>", u"&lt;img src='a.png'&gt;"},
        {u"<font color='red' onclick='x'>", u"&lt;font color='red' onclick='x'&gt;"},
        {u"a < b & c &amp; d > e", u"a &lt; b &amp; c &amp; d &gt; e"},
        {u"<b", u"&lt;b"},
    };
    for (const Case& c : cases) EXPECT_EQ(reportHtml(c.in), rt::String(c.out)) << rt::String(c.in).toUtf8();
    EXPECT_EQ(reportHtml(rt::String()), u"");
}

}  // namespace
