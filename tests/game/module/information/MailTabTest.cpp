// The mailbox window and its mail views through the input driver: the window's three tabs and
// the tab written to the model, the mail tab's filters, mark-read button or check box, archive
// counter and page actions, the mail rows (title, links, read look, actions), the writing panel's
// recipients and refusals, and the mail panel's accept states and actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/commands/information/MailboxReplySteps.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/GameLoader.h"
#include "game/components/MyComboBox.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/GuildSendMailsEvent.h"
#include "game/events/information/friend/AcceptFriendEvent.h"
#include "game/events/information/friend/FriendRejectEvent.h"
#include "game/events/information/friend/GetFriendsEvent.h"
#include "game/events/information/mail/ArchiveMailEvent.h"
#include "game/events/information/mail/DeleteMailEvent.h"
#include "game/events/information/mail/GetMailInfoEvent.h"
#include "game/events/information/mail/GetMailListEvent.h"
#include "game/events/information/mail/MailReadCurrentPageEvent.h"
#include "game/events/information/mail/SendMailEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/InformationModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/information/Information.h"
#include "game/module/information/friend/FriendTab.h"
#include "game/module/information/mail/MailInfo.h"
#include "game/module/information/mail/MailRaido.h"
#include "game/module/information/mail/MailRenderer.h"
#include "game/module/information/mail/MailTab.h"
#include "game/module/information/mail/ReplyMail.h"
#include "game/module/information/report/ReportTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/information/friend/FriendSimpleVO.h"
#include "game/vo/information/friend/FriendsVO.h"
#include "game/vo/information/mail/MailSimpleVO.h"
#include "game/vo/information/mail/MailsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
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
using game::module::information::mail::MailInfo;
using game::module::information::mail::MailRenderer;
using game::module::information::mail::MailTab;
using game::module::information::mail::ReplyMail;
using game::mvc::control::MvcEventDispatcher;
using game::vo::information::mail::MailSimpleVO;
using game::vo::information::mail::MailsVO;
namespace ev = game::events::information;
using Lines = std::vector<std::string>;

// Joins the ids with commas for the expected texts: the ids 4 and 6 give "4,6", and an empty array
// gives an empty string, so a request without ids reads "[]". The array itself must not be null.
std::string idList(const rt::Ref<rt::Array>& list) {
    std::string out;
    for (const rt::Value& v : list->items()) out += (out.empty() ? "" : ",") + rt::toString(v).toUtf8();
    return out;
}

// The fixture records requests as lines in sent and plays replies itself. page() sets the model's
// values one after another, while reply() sends raw data through the command step; the second is
// needed where the handling of the reply is itself under test.
class MailTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The tab and the writing panel sit under PublicMailUI, the mail panel beside it. The
        // row's texts have places and sizes of their own, because the tests click on detail,
        // reply, archive and delet through the driver and each click must land on one of them.
        Constants::UIC_INFORMATION() = rt::XML::parse(
            u"<Information><PublicMailUI><MailTab>"
            u"<text style='gameTextField' name='noMail'/><text style='gameTextField' name='limitText'/>"
            u"<button style='button1' name='writeBtn' property='{\"x\":20,\"y\":400}'/><button style='button1' name='deleteCPBtn' property='{\"x\":90,\"y\":400}'/>"
            u"<button style='button1' name='backBtn' property='{\"x\":160,\"y\":400}'/><button style='button1' name='mailtReadCPBtn' property='{\"x\":230,\"y\":400}'/>"
            u"<list property='{\"x\":10,\"y\":60}'><MailRenderer>"
            u"<text style='gameTextField' name='summary' property='{\"x\":70,\"y\":25,\"width\":300,\"height\":20}'/>"
            u"<text style='gameTextField' name='fromNameAndTitle' property='{\"x\":70,\"y\":5,\"width\":300,\"height\":20}'/>"
            u"<text style='gameTextField' name='createTime' property='{\"x\":380,\"y\":5,\"width\":100,\"height\":20}'/>"
            u"<text style='gameTextField' name='detail' property='{\"x\":380,\"y\":30,\"width\":40,\"height\":20}'/>"
            u"<text style='gameTextField' name='reply' property='{\"x\":420,\"y\":30,\"width\":40,\"height\":20}'/>"
            u"<text style='gameTextField' name='archive' property='{\"x\":460,\"y\":30,\"width\":40,\"height\":20}'/>"
            u"<text style='gameTextField' name='delet' property='{\"x\":500,\"y\":30,\"width\":40,\"height\":20}'/>"
            u"<text style='gameTextField' name='roleDetailText' property='{\"x\":5,\"y\":40,\"width\":60,\"height\":20}'/>"
            u"</MailRenderer></list>"
            u"<page property='{\"x\":200,\"y\":330}'/>"
            u"<itemRadioList itemStyle='radioButton1' property='{\"x\":10,\"y\":10}'/>"
            u"<checkBox property='{\"x\":400,\"y\":10}'/></MailTab>"
            u"<ReplyMail><text style='gameTextField' name='content' property='{\"x\":45,\"y\":98,\"width\":410,\"height\":200,\"type\":\"input\"}'/>"
            u"<button style='button1' name='send' property='{\"x\":150,\"y\":330}'/>"
            u"<button style='button1' name='close' property='{\"x\":250,\"y\":330}'/>"
            u"<button style='button1' name='accept' property='{\"x\":350,\"y\":330}'/></ReplyMail>"
            u"</PublicMailUI>"
            u"<MailInfo><text style='gameTextField' name='fromName' property='{\"x\":40,\"y\":60,\"width\":200,\"height\":20}'/>"
            u"<text style='gameTextField' name='content'/><button style='button1' name='save' property='{\"x\":300,\"y\":400}'/>"
            u"<button style='button1' name='mailBack' property='{\"x\":370,\"y\":400}'/><button style='button1' name='reply' property='{\"x\":440,\"y\":400}'/>"
            u"<button style='button1' name='accept' property='{\"x\":510,\"y\":400}'/><mailIcon property='{\"x\":400,\"y\":40}'/>"
            u"<roleHead property='{\"x\":2,\"y\":2}'/></MailInfo></Information>");
        // These are compared literally. The archive text ends in a space as the counter's numbers
        // follow it directly: "Archived: " and "0 / 30" give "Archived: 0 / 30".
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"1300005", "All"}, {"1300016", "Unread"}, {"1300010", "Archive"}, {"1300018", "Archived: "},
                 {"190525", "Mail from {0}"}, {"200034", "Accept"}, {"200035", "Refuse"}, {"200093", "Whole guild"},
                 {"190534", "Friends"}, {"190126", "Accept invitation"}, {"190529", "Unarchive"}, {"190515", "Archive"},
                 {"190406", "No recipient"}, {"190407", "No body"}, {"190524", "Not to yourself"},
                 {"200089", "No guild mail"}, {"190304", "Archived already"}, {"190408", "No page"}, {"190546", "Friends already"}})
            setText(id, text);
        // Set before a window is made, since rows and tabs look at the flag while they are being
        // set up; with false they hide their reply and write buttons.
        game::common::CommonNew::canWriteMail() = true;
        namespace FN = game::module::feature;
        open({FN::FeatureName::MAIL_REPORTS, FN::FeatureName::MAIL_FIRENDS, FN::FeatureName::MAIL_MAILS}, {});
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        // A role left in the main model by an earlier test is kept, but its nickname is replaced,
        // because the "Not to yourself" refusal is tested with the name "Me".
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        main->role()->nickname = u"Me";
        // Requests are caught on the window's channel and on "main" alike. The line for reading a
        // mail is the one that names its channel, because a test depends on that request going out
        // on "main".
        for (const char16_t* channel : {Constants::MN_INFORMATION, Constants::MAIN}) {
            auto d = MvcEventDispatcher::getInstance(channel);
            listen(d, ev::mail::GetMailListEvent::EVENT_ID, [](rt::Event& e) {
                auto& m = static_cast<ev::mail::GetMailListEvent&>(e);
                return "list " + std::to_string(m.page) + " " + m.filter.toUtf8();
            });
            // Reading, deleting and archiving share one form, ids, page and filter, for example
            // "delete [7,8] 2 UNREAD". A wrong id, page or filter thus shows up in a single
            // comparison.
            listen(d, ev::mail::MailReadCurrentPageEvent::EVENT_ID, [](rt::Event& e) {
                auto& m = static_cast<ev::mail::MailReadCurrentPageEvent&>(e);
                return "read [" + idList(m.mail_ids) + "] " + std::to_string(m.page) + " " + m.filter.toUtf8();
            });
            listen(d, ev::mail::DeleteMailEvent::EVENT_ID, [](rt::Event& e) {
                auto& m = static_cast<ev::mail::DeleteMailEvent&>(e);
                return "delete [" + idList(m.mail_ids) + "] " + std::to_string(m.page) + " " + m.filter.toUtf8();
            });
            listen(d, ev::mail::ArchiveMailEvent::EVENT_ID, [](rt::Event& e) {
                auto& m = static_cast<ev::mail::ArchiveMailEvent&>(e);
                return "archive [" + idList(m.mail_ids) + "] " + std::to_string(m.page) + " " + m.filter.toUtf8();
            });
            listen(d, ev::mail::GetMailInfoEvent::EVENT_ID, [channel](rt::Event& e) {
                return "info " + std::to_string(static_cast<ev::mail::GetMailInfoEvent&>(e).mail_id) + " on " +
                       rt::String(channel).toUtf8();
            });
            listen(d, ev::mail::SendMailEvent::EVENT_ID, [](rt::Event& e) {
                auto& m = static_cast<ev::mail::SendMailEvent&>(e);
                return "send " + m.to_nickname.toUtf8() + " '" + m.subject.toUtf8() + "' " + m.body.toUtf8();
            });
            // A guild mail is a different event from a private one and has its own wording, so a
            // mail sent the wrong way cannot pass for the right one.
            listen(d, game::events::guild::GuildSendMailsEvent::EVENT_ID, [](rt::Event& e) {
                return "guild mail " + static_cast<game::events::guild::GuildSendMailsEvent&>(e).body.toUtf8();
            });
            listen(d, ev::friends::AcceptFriendEvent::EVENT_ID, [](rt::Event& e) {
                return "accept " + static_cast<ev::friends::AcceptFriendEvent&>(e).friend_id.toUtf8();
            });
            listen(d, ev::friends::FriendRejectEvent::EVENT_ID, [](rt::Event& e) {
                return "reject " + static_cast<ev::friends::FriendRejectEvent&>(e).mail_id.toUtf8();
            });
            // Records the page size and not the page, as the writing panel wants the friends in
            // one go and asks for 10000.
            listen(d, ev::friends::GetFriendsEvent::EVENT_ID, [](rt::Event& e) {
                return "friends size " + std::to_string(static_cast<ev::friends::GetFriendsEvent&>(e).page_size);
            });
        }
    }
    // Adds the listener under this fixture and the key "sent" and notes dispatcher and type for
    // TearDown. Both the lambda and the callback in it are copies, so they stay valid after SetUp
    // returns.
    void listen(const rt::Ref<rt::EventDispatcher>& d, const char16_t* type, std::function<std::string(rt::Event&)> line) {
        d->addEventListener(type, this, u"sent", [this, line](rt::Event& e) { sent.push_back(line(e)); });
        listened.emplace_back(d, type);
    }
    // The listeners point at this fixture, which is gone after the test, while the dispatchers may
    // live on. Removal uses the same type, owner and key as the registration; with another key the
    // listener would stay.
    void TearDown() override {
        for (auto& [d, type] : listened) d->removeEventListener(type, this, u"sent");
        WindowFixture::TearDown();
    }
    // Opens the window on the mail tab and lets the clock run on. The showing sends "list 1
    // UNREAD", so tests clear sent before they count requests of their own.
    rt::Ref<MailTab> mailTab() {
        auto w = Information::instance();
        ui->openWindow(w, WindowName::INFORMATION_MAIL_TAB);
        advance(1000);
        return w->mailTab();
    }
    // A mail page in the model as a reply leaves it.
    static void page(const std::string& mails, int total, int current = 1, unsigned maxArchives = 30) {
        // The parsed numbers are raised to at least 1, so an empty reply with a total of 0 still
        // leaves page 1 of 1. The list is set last: what redraws on it, the pager and the archive
        // counter among them, then finds the page, the total and the archive limit already
        // replaced.
        auto parsed = MailsVO::getInstanceByObject(testsupport::json(
            R"({"total":)" + std::to_string(total) + R"(,"current_page":)" + std::to_string(current) + R"(,"mails":[)" + mails + "]}"));
        const auto& vo = InformationModelLocator::getInstance()->mailsVO;
        vo->currentPage(parsed->currentPage() < 1 ? 1 : parsed->currentPage());
        vo->pageNum(parsed->pageNum() < 1 ? 1 : parsed->pageNum());
        vo->total(parsed->total());
        vo->max_archives = maxArchives;
        vo->dataList(parsed->dataList());
    }
    // A reply's mail page through the reply step the mail list commands take.
    static void reply(const std::string& mails, int total, int current) {
        // Kept as raw reply data and not parsed into a MailsVO, because the step called below does
        // the reading itself.
        const auto data = testsupport::json(R"({"total":)" + std::to_string(total) + R"(,"current_page":)" +
                                            std::to_string(current) + R"(,"max_archives":30,"mails":[)" + mails + "]}")
                              .as<rt::DynObject>();
        const auto& vo = InformationModelLocator::getInstance()->mailsVO;
        // The page fix and the redraw come from the shared step, so the tests see what a real
        // reply would do. The callback fills in the archive limit, the one value that is set
        // separately here.
        game::commands::information::steps::reload(data, *vo, game::commands::information::steps::PageFix::Raise,
                                                   [&](MailsVO&) { vo->max_archives = 30; });
    }
    // The \r sits in a raw string, so it reaches the parser as a JSON escape and becomes a
    // carriage return: "Title 1" is the title and "Line" the summary line. extra must begin with a
    // comma. A key repeated in it, such as summary, replaces the one written before, which the row
    // tests rely on.
    static std::string mail(int id, bool read, const std::string& extra = "") {
        return R"({"mail_id":)" + std::to_string(id) + R"(,"is_read":)" + (read ? "true" : "false") +
               R"(,"summary":"Title )" + std::to_string(id) + R"(\rLine","from_nickname":"N)" + std::to_string(id) +
               R"(","from_id":"r)" + std::to_string(id) + "\"" + extra + "}";
    }
    // Gives the mail rows in child order, which is the order of the mails in the page; children of
    // other types are skipped.
    std::vector<rt::Ref<MailRenderer>> rows(const rt::Ref<MailTab>& tab) {
        std::vector<rt::Ref<MailRenderer>> out;
        for (std::int32_t i = 0; i < tab->list()->numChildren(); ++i)
            if (auto r = rt::as<MailRenderer>(tab->list()->getChildAt(i))) out.push_back(r);
        return out;
    }
    // The index follows the order of the filters: 0 is all, 1 unread, 2 archive. The result is
    // null if the child at that place is of another type.
    rt::Ref<game::module::information::mail::MailRaido> choice(const rt::Ref<MailTab>& tab, int index) {
        return rt::as<game::module::information::mail::MailRaido>(tab->itemRadioList()->getChildAt(index));
    }
    Lines sent;
    std::vector<std::pair<rt::Ref<rt::EventDispatcher>, const char16_t*>> listened;
};

TEST_F(MailTabTest, TheWindowHoldsThreeTabsAndRecordsTheTabShown) {
    auto w = Information::instance();
    // Information is one shared instance. What a test switches on in its tabs can therefore still
    // be on in the next test.
    EXPECT_EQ(w.get(), Information::instance().get());
    ASSERT_TRUE(w->reportTab() && w->friendTab() && w->mailTab());
    EXPECT_EQ(w->reportTab()->name(), WindowName::INFORMATION_REPORT_TAB);
    EXPECT_EQ(w->friendTab()->name(), WindowName::INFORMATION_FRIEND_TAB);
    EXPECT_EQ(w->mailTab()->name(), WindowName::INFORMATION_MAIL_TAB);
    EXPECT_EQ(w->getIndexZeroTabName(), WindowName::INFORMATION_REPORT_TAB);
    ui->openWindow(w, WindowName::INFORMATION_MAIL_TAB);
    advance(1000);
    EXPECT_EQ(InformationModelLocator::getInstance()->tabName, WindowName::INFORMATION_MAIL_TAB);
    EXPECT_TRUE(w->mailTab()->isShow());
    // Opening on the mail tab asks for the first unread page and nothing else; neither the report
    // tab nor the friend tab adds a request that this fixture listens for.
    EXPECT_EQ(sent, (Lines{"list 1 UNREAD"}));

    // A name opens only the writing panel, addressed to that player.
    ui->closeAllWindow();
    advance(1000);
    // The window is closed first, so that the last check can tell that writing to a name does not
    // bring the mailbox back up.
    w->initWriteName(u"Anna");
    advance(1000);
    auto panel = ReplyMail::existing();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isShow());
    EXPECT_EQ(panel->recipient(), u"Anna");
    EXPECT_FALSE(w->isShow());
}

TEST_F(MailTabTest, TheMarkReadButtonUnderUnreadAndTheCheckBoxOtherwise) {
    auto tab = mailTab();
    struct Case {
        int choice;  // 0 all, 1 unread, 2 archive
        std::string mails;
        bool button, checkBox;
    };
    // The button needs two things at once, the unread filter and at least one unread mail on the
    // page. Each of the other cases takes one away: a page of read mails under unread, then an
    // unread mail under all and under the archive.
    const std::vector<Case> cases = {
        {1, mail(1, false) + "," + mail(2, true), true, false},
        {1, mail(2, true), false, true},
        {0, mail(1, false), false, true},
        {2, mail(1, false), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // The filter is chosen before the page arrives, as the choice between button and check box
        // is made for the filter in force when the page is drawn.
        input().clickOn(*choice(tab, c.choice));
        page(c.mails, 2);
        EXPECT_EQ(tab->mailtReadCPBtn->visible(), c.button);
        EXPECT_EQ(tab->checkBox()->visible(), c.checkBox);
        EXPECT_FALSE(tab->mailtReadCPBtn->visible() && tab->checkBox()->visible());
    }
}

TEST_F(MailTabTest, ChoosingAFilterAsksForItsFirstPageAndOnlyOneChoiceIsOn) {
    auto tab = mailTab();
    EXPECT_TRUE(choice(tab, 1)->radio()->selected()) << "unread at start";
    EXPECT_FALSE(choice(tab, 0)->radio()->selected());
    // The test starts from page 3, as on page 1 it could not tell a reset from a page left alone.
    page(mail(1, true), 9, 3);
    sent.clear();
    input().clickOn(*choice(tab, 0));
    EXPECT_EQ(sent, (Lines{"list 1 ALL"}));
    EXPECT_TRUE(choice(tab, 0)->radio()->selected());
    EXPECT_FALSE(choice(tab, 1)->radio()->selected());
    // No reply has been played since the click, so the pager goes back to page 1 by the choice
    // itself and does not wait for the new list.
    EXPECT_EQ(tab->page()->currentPage(), 1);
    EXPECT_EQ(InformationModelLocator::getInstance()->mailsVO->category, u"ALL");
}

TEST_F(MailTabTest, WithTheCheckBoxOnAPageUnderAllMarksExactlyItsUnreadMailsReadOnce) {
    auto tab = mailTab();
    input().clickOn(*choice(tab, 0));
    // A page of read mails is loaded before the box is ticked, so there is nothing yet to mark.
    // The marking checked below comes from the arrival of the next page alone.
    page(mail(1, true), 1);
    input().clickOn(*tab->checkBox());
    ASSERT_TRUE(tab->checkBox()->selected());
    sent.clear();
    page(mail(4, false) + "," + mail(5, true) + "," + mail(6, false), 3);
    // Mails 4 and 6 are unread and 5 is read, so the request names 4 and 6, with the page and the
    // filter in force.
    EXPECT_EQ(sent, (Lines{"read [4,6] 1 ALL"}));
    // The reply brings the page with nothing unread: nothing more is sent.
    page(mail(4, true) + "," + mail(5, true) + "," + mail(6, true), 3);
    // The same three mails return as read. If an arriving page sent a request even with nothing
    // unread, each reply would bring on another request.
    EXPECT_EQ(sent.size(), 1u);
    input().clickOn(*tab->checkBox());  // off again for the run
}

TEST_F(MailTabTest, TheArchiveCounterAndThePageActions) {
    auto tab = mailTab();
    // An empty archive: the counter, and no delete button.
    input().clickOn(*choice(tab, 2));
    // A filled page comes first so that the empty one is a change that has to be drawn.
    page(mail(1, true), 1);
    page("", 0);
    EXPECT_TRUE(tab->limitText->visible());
    // The call is qualified with the base class, so it runs TextField's own text() and not one
    // that the derived field may put in its place.
    EXPECT_EQ(tab->limitText->rt::TextField::text(), u"Archived: 0 / 30");
    EXPECT_FALSE(tab->deleteCPBtn->visible());
    EXPECT_TRUE(tab->noMail->visible());
    EXPECT_EQ(tab->page()->pageNum(), 1) << "never page 0";

    // Under unread: deleting sends every mail of the page, read ones included.
    input().clickOn(*choice(tab, 1));
    page(mail(7, false) + "," + mail(8, true), 6, 2);
    EXPECT_FALSE(tab->limitText->visible());
    ASSERT_TRUE(tab->deleteCPBtn->visible());
    sent.clear();
    input().clickOn(*tab->deleteCPBtn);
    // Deleting takes the whole page, so the read mail 8 goes with the unread 7, whereas marking as
    // read further down names 7 alone.
    EXPECT_EQ(sent, (Lines{"delete [7,8] 2 UNREAD"}));
    // The mark-read button sends the unread ones.
    sent.clear();
    input().clickOn(*tab->mailtReadCPBtn);
    EXPECT_EQ(sent, (Lines{"read [7] 2 UNREAD"}));

    // Without a loaded page: the tip and nothing sent.
    testsupport::FeedbackLog feedback;
    // A page count of 0 stands for no loaded page. The mails 7 and 8 are left in the model, so it
    // is the page count that brings the refusal, not an empty list.
    InformationModelLocator::getInstance()->mailsVO->pageNum(0);
    sent.clear();
    input().clickOn(*tab->deleteCPBtn);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(feedback.lines, (Lines{"feedback:No page|"}));
}

TEST_F(MailTabTest, EveryReplyRedrawsThePagerAndTheArchiveRuleAnEmptyPageAfterAnEmptyPageToo) {
    auto tab = mailTab();
    // The rows of the table build on each other: a filter of -1 keeps the one from the row before.
    // The first three run under the unread filter of the opening, the last two under the archive
    // chosen in the fourth, so the order cannot be changed freely.
    struct Row {
        const char* what;
        int filter;  // the choice clicked first; -1: none
        std::string mails;
        int total, current;
        const char16_t* pager;
        bool counter;
        std::size_t shown;  // rows
    };
    std::string six;
    // Six mails against a page of four: the grid must show four rows and leave out the other two.
    // The pager counts by the same size, so a total of 8 gives 2 pages and a total of 5 also gives
    // 2.
    for (int id = 1; id <= 6; ++id) six += (six.empty() ? "" : ",") + mail(id, true);
    for (const Row& r : std::vector<Row>{
             {"a page of two", -1, mail(1, false) + "," + mail(2, false), 6, 2, u"2  /  2", false, 2},
             {"a page longer than the page asked for: its first four", -1, six, 8, 1, u"1  /  2", false, 4},
             {"the page emptied", -1, "", 0, 1, u"1  /  1", false, 0},
             {"an empty archive after the empty page", 2, "", 0, 1, u"1  /  1", true, 0},
             {"an empty page past the archive's end", -1, "", 5, 2, u"2  /  2", true, 0}}) {
        SCOPED_TRACE(r.what);
        if (r.filter >= 0) input().clickOn(*choice(tab, r.filter));
        // Goes through the command step, as the third and fourth rows bring one empty page after
        // another. The pager and the counter have to follow the second one too, although the list
        // has not changed.
        reply(r.mails, r.total, r.current);
        EXPECT_EQ(tab->page()->numText()->text(), rt::String(r.pager));
        EXPECT_EQ(tab->limitText->visible(), r.counter);
        if (r.counter) {
            // The text is the same for both archive rows. The last reply gives a total of 5 with
            // no mails on the page, and the counter is still expected to read 0.
            EXPECT_EQ(tab->limitText->rt::TextField::text(), u"Archived: 0 / 30");
        }
        // The delete button follows the filter and not the content: it stays visible on the
        // emptied unread page and is hidden for the empty archive.
        EXPECT_EQ(tab->deleteCPBtn->visible(), !r.counter);
        EXPECT_EQ(tab->noMail->visible(), r.mails.empty());
        EXPECT_EQ(rows(tab).size(), r.shown);
    }
}

TEST_F(MailTabTest, TheRowsTitleLinksReadLookAndActions) {
    auto tab = mailTab();
    // Three mails for three situations: an empty title with markup in the nickname, an invitation
    // from someone who is not a friend, and an archived invitation from someone who is. The extra
    // fields come after the default ones and so replace the summary and the nickname.
    page(mail(1, false, R"(,"summary":"\rHello\nthere","from_nickname":"<b>Bo</b>")") + "," +
             mail(2, true, R"(,"category":"RELATION","is_friend":false,"summary":"Invite\n\rJoin me\nnow")") + "," +
             mail(3, true, R"(,"category":"RELATION","is_friend":true,"archived":true)"),
         3);
    auto r = rows(tab);
    ASSERT_EQ(r.size(), 3u);
    // An empty title: "190525" with the (escaped) nickname, still a link that reads the mail.
    EXPECT_EQ(r[0]->fromNameAndTitle->rt::TextField::text(), u"Mail from <b>Bo</b>");
    EXPECT_EQ(r[0]->fromNameAndTitle->htmlText().indexOf(u"<b>Bo"), -1) << "the nickname is escaped";
    EXPECT_TRUE(r[0]->fromNameAndTitle->bold()) << "unread rows are bold";
    // Only the first line feed goes; the summary line keeps its own.
    EXPECT_EQ(r[1]->mail()->summary, u"Invite\rJoin me\nnow");
    // Invitation links only when not a friend yet.
    EXPECT_NE(r[1]->summary->htmlText().indexOf(u"event:agree"), -1);
    // Both links have to be there, since the player can agree or refuse. The third mail has the
    // same category but is from a friend, so its text must hold no link at all.
    EXPECT_NE(r[1]->summary->htmlText().indexOf(u"event:deny"), -1);
    EXPECT_EQ(r[2]->summary->htmlText().indexOf(u"event:"), -1);
    EXPECT_EQ(r[2]->archive->text(), u"Unarchive");
    // A summary without a carriage return: the whole text is the title, the summary line empty.
    auto bare = rt::make<MailRenderer>();
    // The renderer is made on its own, without a tab or a list around it, and the mail has no
    // carriage return to split at. The data must be taken without an exception.
    EXPECT_NO_THROW(bare->setData(rt::Value(MailSimpleVO::getInstanceByObject(
        testsupport::json(R"({"mail_id":9,"summary":"Only a title","is_read":true})")))));
    EXPECT_EQ(bare->fromNameAndTitle->rt::TextField::text(), u"Only a title");
    EXPECT_EQ(bare->summary->rt::TextField::text(), u"");
    EXPECT_EQ(r[1]->archive->text(), u"Archive");

    sent.clear();
    // The link events are dispatched by hand with the text that a click on the link would bring.
    // Refusing names the mail's id, 2, while accepting names the sender's id, r2; the unknown text
    // "other" must send nothing.
    r[1]->summary->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"deny"));
    r[1]->summary->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"agree"));
    r[1]->summary->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"other"));
    EXPECT_EQ(sent, (Lines{"reject 2", "accept r2"}));
    testsupport::FeedbackLog feedback;
    sent.clear();
    // This row shows no link, yet the handler is called as if one had been clicked. It has to
    // check the friendship itself and answer with the tip.
    r[2]->summary->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"agree"));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(feedback.lines, (Lines{"feedback:Friends already|"}));

    // Reading turns the row plain before any reply; the reading goes on "main".
    sent.clear();
    input().clickOn(*r[0]->detail);
    // No reply is played between the click and these checks, so the row must have changed its look
    // by itself.
    EXPECT_FALSE(r[0]->readLook() == false);
    EXPECT_FALSE(r[0]->fromNameAndTitle->bold());
    EXPECT_EQ(sent, (Lines{"info 1 on main"}));
    sent.clear();
    input().clickOn(*r[2]->archive);
    input().clickOn(*r[2]->delet);
    // The third mail is archived and its link reads "Unarchive", yet it sends the same archive
    // request; there is no separate one for taking a mail out. Both requests name this one mail
    // and not the page's others.
    EXPECT_EQ(sent, (Lines{"archive [3] 1 UNREAD", "delete [3] 1 UNREAD"}));
    // Reply opens the writing panel for the mail's sender.
    input().clickOn(*r[1]->reply);
    // The second mail is the one answered, so the recipient must be its sender N2 and not the one
    // of the row used before.
    advance(1000);
    ASSERT_TRUE(ReplyMail::existing());
    EXPECT_EQ(ReplyMail::existing()->recipient(), u"N2");
}

// A mail whose sender's portrait name the reply leaves out, or gives as null or empty (a mail of
// the game itself), is listed and read like the others without a portrait.
TEST_F(MailTabTest, AMailWithoutAPortraitNameLosesOnlyThePortrait) {
    auto tab = mailTab();
    // Gives a marker text when the head is not a loader. With an empty string instead, a missing
    // loader would pass for a loader that asks for no portrait, and the check on the second row
    // would prove nothing.
    const auto url = [](const rt::Ref<rt::DisplayObject>& head) {
        const auto loader = rt::as<game::components::GameLoader>(head);
        return loader ? loader->url().toUtf8() : std::string("<no loader>");
    };
    // The three ways in which a portrait name can be absent: the key left out, the key with null,
    // and the key with an empty text. They reach the parser differently and must end the same.
    for (const char* header : {"", R"(,"from_header":null)", R"(,"from_header":"")"}) {
        SCOPED_TRACE(header);
        // The mail without a portrait stands between two that have one. If it broke the drawing of
        // the list, the third row would be missing or would lack its portrait.
        page(mail(1, true, R"(,"from_header":"4")") + "," +
                 mail(2, false, std::string(header) + R"(,"category":"RELATION","is_friend":false)") + "," +
                 mail(3, true, R"(,"from_header":"6")"),
             3);
        const auto r = rows(tab);
        ASSERT_EQ(r.size(), 3u) << "every mail";
        EXPECT_NE(url(r[0]->head).find("portraits/55/4.png"), std::string::npos) << url(r[0]->head);
        EXPECT_EQ(url(r[1]->head), "") << "no portrait is asked for";
        EXPECT_EQ(r[1]->fromNameAndTitle->rt::TextField::text(), u"Title 2");
        EXPECT_NE(r[1]->summary->htmlText().indexOf(u"event:agree"), -1) << "its invitation links";
        EXPECT_TRUE(r[1]->fromNameAndTitle->bold());
        EXPECT_NE(url(r[2]->head).find("portraits/55/6.png"), std::string::npos);

        // The same mail is opened in the panel, which has a portrait loader of its own and must
        // cope with the absent name just as the row does.
        game::module::information::mail::MailInfo::show(r[1]->mail());
        const auto panel = game::module::information::mail::MailInfo::existing();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->headLoader()->url().isEmpty()) << panel->headLoader()->url().toUtf8();
        EXPECT_TRUE(panel->accept->visible() && panel->accept->enabled()) << "the invitation can be accepted";
        // Closed before the next kind of absent name is tried, so that the panel does not lie over
        // the tab while the next page is drawn.
        panel->closePanel();
        advance(1000);
    }
}

TEST_F(MailTabTest, WithoutMailWritingRowsAndPanelsOfferNoReply) {
    game::common::CommonNew::canWriteMail() = false;
    // Row and tab are made directly while the flag is false. The shared window will not do here,
    // because its tab may have been built earlier with the flag on.
    auto row = rt::make<MailRenderer>();
    row->setData(rt::Value(MailSimpleVO::getInstanceByObject(testsupport::json(mail(1, true)))));
    EXPECT_FALSE(row->reply->visible());
    auto tab = rt::make<MailTab>();
    EXPECT_FALSE(tab->writeBtn->visible());
    // The flag is global, so it is put back for whatever is built after this test.
    game::common::CommonNew::canWriteMail() = true;
}

// Builds on the mail fixture for its layout, texts and recorded requests, and adds what the
// recipient list depends on: the friends, the leave to write to the guild and the office held in
// it.
class ReplyMailTest : public MailTabTest {
protected:
    // Plays the friend reply that the open panel waits for. The leave is set before the list,
    // because the list is what fills the recipients and the guild entry is decided along with
    // them. The name "Ann" gets the uid "uAnn".
    void friends(const std::vector<std::string>& names, bool allowGuild) {
        const auto& vo = InformationModelLocator::getInstance()->friendsVO;
        vo->is_allow_guild = allowGuild;
        auto map = rt::make<game::utils::HashMap>();
        for (const auto& n : names) {
            auto f = rt::make<game::vo::information::friends::FriendSimpleVO>();
            f->uid = rt::String::fromUtf8("u" + n);
            f->nickname = rt::String::fromUtf8(n);
            map->add(rt::Value(f));
        }
        vo->dataList(map);
    }
    // Puts a fresh office into the guild model, with the one right that matters here. Tests set it
    // back to null at their end, since the guild model is shared.
    static void officeRight(bool sendMails) {
        auto office = rt::make<game::vo::guild::GuildRoleInfoVO>();
        office->guildRightVO = rt::make<game::vo::guild::GuildRightVO>();
        office->guildRightVO->send_mails = sendMails;
        game::model::GuildModelLocator::getInstance()->guildVO->role_guild(office);
    }
    // Hides the window fixture's function of the same name within this class; SetUp belongs to the
    // base class and still reaches that one. Without an argument the panel opens for a new mail,
    // with a mail it opens as the answer to it.
    rt::Ref<ReplyMail> open(const rt::Value& mail = rt::null) {
        ReplyMail::show(mail);
        advance(1000);
        return ReplyMail::existing();
    }
    std::vector<std::string> entries(const rt::Ref<ReplyMail>& p) {
        std::vector<std::string> out;
        for (std::int32_t i = 0; i < p->nameComBoBox()->length(); ++i) out.push_back(p->nameComBoBox()->getItemLabelAt(i).toUtf8());
        return out;
    }
    // Selects the entry whose label matches and then sets the text, so that the field holds the
    // wanted name whatever the selection did to it. A name that is not listed leaves the index at
    // -1. With two equal labels the loop runs on and the later one stays selected.
    void write(const rt::Ref<ReplyMail>& p, const std::u16string& to, const std::u16string& body) {
        p->nameComBoBox()->setSelectedIndex(-1);
        for (std::int32_t i = 0; i < p->nameComBoBox()->length(); ++i)
            if (p->nameComBoBox()->getItemLabelAt(i) == rt::String(to)) p->nameComBoBox()->setSelectedIndex(i);
        p->nameComBoBox()->textField->setText(rt::String(to));
        p->content->setText(rt::String(body));
    }
};

TEST_F(ReplyMailTest, RefusalsComeInTheirOrderAndSendNothing) {
    auto p = open();
    // Opening the panel fetches the friends as possible recipients, with a page size large enough
    // to need no paging.
    EXPECT_EQ(sent, (Lines{"friends size 10000"}));
    EXPECT_FALSE(p->accept->visible()) << "a new mail offers no acceptance";
    struct Case {
        std::u16string to, body;
        const char* tip;
    };
    // The pairs fix the order of the checks. With both fields empty the recipient is complained
    // about first; with "Me" and no body the missing body comes before the rule against writing to
    // oneself, which shows once both are filled in.
    const std::vector<Case> cases = {
        {u"", u"", "No recipient"}, {u"", u"Hi", "No recipient"}, {u"Me", u"", "No body"}, {u"Me", u"Hi", "Not to yourself"}};
    testsupport::FeedbackLog feedback;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        feedback.lines.clear();
        sent.clear();
        write(p, c.to, c.body);
        input().clickOn(*p->send);
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(feedback.lines, (Lines{std::string("feedback:") + c.tip + "|"}));
        // Gives each tip time to pass before the next press, so that each case finds its own tip
        // alone in the log.
        advance(2000);
    }
    sent.clear();
    // "Cy" is not in the list of friends, so a name that was merely typed is a valid recipient.
    // The subject goes out empty.
    write(p, u"Cy", u"Hello");
    input().clickOn(*p->send);
    EXPECT_EQ(sent, (Lines{"send Cy '' Hello"}));
}

TEST_F(ReplyMailTest, TheGuildEntryByLeaveAndOfficeAndAFriendNamedLikeIt) {
    struct Case {
        const char* name;
        bool allow, right;
        bool entry;
    };
    // Either permission is enough for the guild entry, the server's leave or the right of the
    // office. Without both, the list holds Ann alone.
    for (const Case& c : std::vector<Case>{{"server leave", true, false, true},
                                           {"office right", false, true, true},
                                           {"neither", false, false, false}}) {
        SCOPED_TRACE(c.name);
        officeRight(c.right);
        auto p = open();
        // The friends arrive after the panel has opened, as a reply would, so the guild entry has
        // to appear when the list is filled and not when the panel is shown.
        friends({"Ann"}, c.allow);
        const auto listed = entries(p);
        EXPECT_EQ(listed.size(), c.entry ? 2u : 1u);
        EXPECT_EQ(listed.back() == "Whole guild", c.entry);
        if (c.entry) {
            sent.clear();
            write(p, u"Whole guild", u"Muster");
            input().clickOn(*p->send);
            // Choosing the entry sends a guild mail and no private mail to a player called "Whole
            // guild".
            EXPECT_EQ(sent, (Lines{"guild mail Muster"}));
        }
        p->cancelHandler(nullptr);
        advance(1000);
        // Leave, office and list are cleared after each case; a permission left over from the one
        // before would let the entry appear in the "neither" case.
        InformationModelLocator::getInstance()->friendsVO->is_allow_guild = false;
        game::model::GuildModelLocator::getInstance()->guildVO->role_guild(nullptr);
        InformationModelLocator::getInstance()->friendsVO->dataList(nullptr);
    }
    // The entry chosen while allowed, the leave gone since: "200089".
    officeRight(true);
    auto p = open();
    friends({"Ann"}, false);
    write(p, u"Whole guild", u"Muster");
    // The right is withdrawn after the entry was chosen but before sending. The panel must check
    // it again at that moment, as the entry is still selected.
    officeRight(false);
    testsupport::FeedbackLog feedback;
    sent.clear();
    input().clickOn(*p->send);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(feedback.lines, (Lines{"feedback:No guild mail|"}));
    // A friend whose nickname reads like the entry gets a private mail.
    officeRight(true);
    friends({"Whole guild"}, false);
    write(p, u"Whole guild", u"Hi");
    // The friend and the guild entry now carry the same label, so the label cannot tell them
    // apart. The selection is made once more by the item's data, which for the friend is the
    // nickname, and the mail must then go to that player.
    p->nameComBoBox()->setSelectedIndex(-1);
    for (std::int32_t i = 0; i < p->nameComBoBox()->length(); ++i)
        if (rt::toString(p->nameComBoBox()->getItemDataAt(i)) == u"Whole guild") p->nameComBoBox()->setSelectedIndex(i);
    sent.clear();
    input().clickOn(*p->send);
    EXPECT_EQ(sent, (Lines{"send Whole guild '' Hi"}));
    p->cancelHandler(nullptr);
    advance(1000);
    game::model::GuildModelLocator::getInstance()->guildVO->role_guild(nullptr);
}

TEST_F(ReplyMailTest, AnsweringAFriendListsThemOnceAndHidingEmptiesThePanel) {
    auto answered = MailSimpleVO::getInstanceByObject(testsupport::json(R"({"mail_id":5,"from_nickname":"Ann","from_id":"r5"})"));
    auto p = open(rt::Value(answered));
    EXPECT_EQ(p->recipient(), u"Ann");
    // Ann is already the recipient because she is being answered, and she is also in the friend
    // list. The expected list has her first and once, followed by Bo, although the reply names Bo
    // first.
    friends({"Bo", "Ann"}, false);
    EXPECT_EQ(entries(p), (std::vector<std::string>{"Ann", "Bo"}));
    EXPECT_EQ(p->recipient(), u"Ann");
    sent.clear();
    input().clickOn(*p->accept);
    // Accepting uses the sender's id from the mail, r5, and not the uid "uAnn" that the friend
    // list gives for the same name.
    EXPECT_EQ(sent, (Lines{"accept r5"}));
    input().clickOn(*p->close);
    advance(1000);
    EXPECT_FALSE(p->isShow());
    // The panel is used again for the next mail, so hiding it has to drop the entries, the
    // recipient and the mail; anything kept would turn up in a later, unrelated mail.
    EXPECT_EQ(p->nameComBoBox()->length(), 0);
    EXPECT_EQ(p->recipient(), u"");
    EXPECT_FALSE(p->mailVo());
    InformationModelLocator::getInstance()->friendsVO->dataList(nullptr);
}

TEST_F(MailTabTest, TheMailPanelsAcceptStatesArchiveAndReply) {
    struct Case {
        const char* mail;
        bool visible, enabled;
        const char* label;
    };
    // Acceptance has three states: shown but disabled for someone who is a friend already, shown
    // and enabled for an open invitation, and hidden for an ordinary mail. The enabled value and
    // the label of the last case are not compared, because the button is not on show.
    const std::vector<Case> cases = {
        {R"({"mail_id":1,"category":"RELATION","is_friend":true})", true, false, "Friends"},
        {R"({"mail_id":2,"category":"RELATION","is_friend":false})", true, true, "Accept invitation"},
        {R"({"mail_id":3,"category":"USER"})", false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mail);
        // Shown again without closing, so each case also checks that the panel drops the state of
        // the mail before it. The hidden button of the third case follows a visible one.
        MailInfo::show(MailSimpleVO::getInstanceByObject(testsupport::json(c.mail)));
        auto panel = MailInfo::existing();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->accept->visible(), c.visible);
        if (c.visible) {
            EXPECT_EQ(panel->accept->enabled(), c.enabled);
            EXPECT_EQ(panel->accept->label(), rt::String::fromUtf8(c.label));
        }
    }
    // A second mail replaces the portrait loader.
    auto panel = MailInfo::existing();
    advance(1000);
    // Three mails have been shown by now. One child means that each portrait took the place of the
    // one before instead of lying on top of it.
    EXPECT_EQ(panel->roleHead->numChildren(), 1);
    MailInfo::show(MailSimpleVO::getInstanceByObject(testsupport::json(R"({"mail_id":4,"from_header":"9"})")));
    EXPECT_EQ(panel->roleHead->numChildren(), 1);

    // Archiving an archived mail: the tip only; otherwise the archive request with the page in force.
    InformationModelLocator::getInstance()->mailsVO->currentPage(2);
    // Page and filter are written to the model directly, as the archive request takes them from
    // there. The values 2 and "ALL" differ from the opening ones, so a fixed page 1 or "UNREAD"
    // would be noticed.
    InformationModelLocator::getInstance()->mailsVO->category = u"ALL";
    MailInfo::show(MailSimpleVO::getInstanceByObject(testsupport::json(R"({"mail_id":6,"archived":true})")));
    testsupport::FeedbackLog feedback;
    sent.clear();
    input().clickOn(*panel->save);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(feedback.lines, (Lines{"feedback:Archived already|"}));
    MailInfo::show(MailSimpleVO::getInstanceByObject(
        testsupport::json(R"({"mail_id":7,"from_nickname":"Cy","category":"RELATION","from_id":"r7"})")));
    input().clickOn(*panel->save);
    input().clickOn(*panel->accept);
    // The mail shown second is the one acted on: archive names its id 7 with the page and filter
    // set above, accept names the sender r7, and nothing of mail 6 is left.
    EXPECT_EQ(sent, (Lines{"archive [7] 2 ALL", "accept r7"}));
    // Reply closes the panel and answers the sender.
    input().clickOn(*panel->reply);
    // The clock runs on so that the panel can finish closing and the writing panel can open before
    // both are checked.
    advance(1000);
    EXPECT_FALSE(panel->isShow());
    ASSERT_TRUE(ReplyMail::existing());
    EXPECT_EQ(ReplyMail::existing()->recipient(), u"Cy");
}

}  // namespace
