// The friend tab of the mailbox and its two views through the input driver: the switch and its
// texts, the add refusals, search and paging with their search text and source, the pager of an
// empty page, and the rows' confirmations with the requests they send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/information/black/AddBlackEvent.h"
#include "game/events/information/black/DeleteBlackEvent.h"
#include "game/events/information/black/GetBlackListEvent.h"
#include "game/events/information/friend/DeleteFriendEvent.h"
#include "game/events/information/friend/GetFriendsEvent.h"
#include "game/events/information/friend/InviteFriendEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/information/Information.h"
#include "game/module/information/friend/BlackListItem.h"
#include "game/module/information/friend/BlackView.h"
#include "game/module/information/friend/FriendListItem.h"
#include "game/module/information/friend/FriendTab.h"
#include "game/module/information/friend/FriendView.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/ui/Page1.h"
#include "game/vo/information/black/BlackListVO.h"
#include "game/vo/information/friend/FriendsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/SeenViews.h"
#include "support/TapPoint.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::model::InformationModelLocator;
using game::module::information::Information;
using game::module::information::friends::FriendTab;
using game::mvc::control::MvcEventDispatcher;
namespace fev = game::events::information::friends;
namespace bev = game::events::information::black;
using Lines = std::vector<std::string>;

// Each test runs against model objects reached through getInstance(), and nothing in the fixture
// answers a request. A request is turned into a line of text in sent, and a reply is played by
// writing into the model with friends() or blacklist(). Page numbers in the model therefore change
// when a test changes them, not when a request goes out.
class FriendTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // One layout serves both views, so the same child names exist in each and a test can run
        // the same steps on either. The positions keep the parts apart: the driver clicks by
        // place, and overlapping controls would take each other's clicks.
        const std::u16string view =
            u"<text style='gameTextField' name='nameTextInput' property='{\"x\":240,\"y\":10,\"width\":140,\"height\":20,\"type\":\"input\"}'/>"
            u"<button style='button1' name='searchBtn' property='{\"x\":390,\"y\":8}'/>"
            u"<button style='button1' name='addBtn' property='{\"x\":470,\"y\":8}'/>"
            u"<list property='{\"x\":10,\"y\":40}'><MailRenderer><roleImg/><levTxt property='{\"x\":4,\"y\":56}'/>"
            u"<nickname property='{\"x\":0,\"y\":76}'/>"
            u"<delFriendBtn view='test.RowButton' property='{\"x\":60,\"y\":76}'/>"
            u"<blackFriendBtn view='test.RowButton' property='{\"x\":60,\"y\":50}'/></MailRenderer></list>"
            u"<page property='{\"x\":250,\"y\":330}'/><checkBox property='{\"x\":20,\"y\":330}'/>";
        // The layout has to be in place before friendTab() first asks for Information::instance().
        // The listText and the change button sit in friendNewView, outside the two views, because
        // they stay on show whichever view is visible.
        Constants::UIC_INFORMATION() = rt::XML::parse(
            u"<Information><friendNewView><text style='gameTextField' name='listText'/>"
            u"<button style='button1' name='changeBtn' property='{\"x\":470,\"y\":330}'/>"
            u"<button style='button1' name='backBtn' property='{\"x\":560,\"y\":330}'/></friendNewView>"
            u"<friendview>" + view + u"</friendview><blackview>" + view + u"</blackview></Information>");
        // The row buttons name test.RowButton as their view and the alert style names test.AlertBg
        // as its background, so both symbols need real bounds. The 24 by 24 skin is what a tap on
        // a row button has to land on.
        defineSymbols(R"([{"name": "test.AlertBg", "kind": "MovieClip", "bounds": [0, 0, 300, 200]},
                          {"name": "test.RowButton", "kind": "SimpleButton", "bounds": [0, 0, 24, 24]}])");
        setStyle("alert3", R"({"background": "test.AlertBg", "text": {"x": 20, "y": 40, "width": 260, "height": 80},
            "title": {"x": 20, "y": 6, "width": 200, "height": 20}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 150})");
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"190513", "Friends"}, {"190514", "Blacklist"}, {"190540", "To blacklist"}, {"190541", "To friends"},
                 {"190528", "No name"}, {"190523", "Not yourself"}, {"190535", "Remove {0}?"},
                 {"190536", "Block {0}?"}, {"190537", "Unblock {0}?"}})
            setText(id, text);
        namespace FN = game::module::feature;
        open({FN::FeatureName::MAIL_REPORTS, FN::FeatureName::MAIL_FIRENDS, FN::FeatureName::MAIL_MAILS}, {});
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        // The role is made only when the main model has none, since an earlier test may have left
        // one there. The nickname is set either way, because the add refusal compares the typed
        // name with it.
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        main->role()->nickname = u"Me";
        game::common::CommonNew::isInvite() = true;
        // The views do not send everything on one dispatcher: an invitation goes out on "main" and
        // a block on the window's own channel. Listening on both catches a request wherever it
        // goes, and one sent on both would show up as two lines.
        for (const char16_t* channel : {Constants::MN_INFORMATION, Constants::MAIN}) {
            auto d = MvcEventDispatcher::getInstance(channel);
            // Copied into the lambdas by value, as they run long after this loop pass has ended.
            // Just the invite and block lines carry the channel name; for the others the tests do
            // not tell the channels apart.
            const std::string on = rt::String(channel).toUtf8();
            // The quotes make an empty field visible in the expected text: page 3, search "Ro" and
            // no source read as "friends 3 'Ro' ''".
            listen(d, fev::GetFriendsEvent::EVENT_ID, [](rt::Event& e) {
                auto& m = static_cast<fev::GetFriendsEvent&>(e);
                return "friends " + std::to_string(m.page) + " '" + m.search.toUtf8() + "' '" + m.source.toUtf8() + "'";
            });
            listen(d, bev::GetBlackListEvent::EVENT_ID, [](rt::Event& e) {
                auto& m = static_cast<bev::GetBlackListEvent&>(e);
                return "blacklist " + std::to_string(m.page) + " '" + m.search.toUtf8() + "'";
            });
            listen(d, fev::InviteFriendEvent::EVENT_ID, [on](rt::Event& e) {
                return "invite " + static_cast<fev::InviteFriendEvent&>(e).nickname.toUtf8() + " on " + on;
            });
            listen(d, bev::AddBlackEvent::EVENT_ID, [on](rt::Event& e) {
                auto& m = static_cast<bev::AddBlackEvent&>(e);
                return "block " + m.nickname.toUtf8() + " " + std::to_string(m.page) + " '" + m.search.toUtf8() + "' on " + on;
            });
            listen(d, bev::DeleteBlackEvent::EVENT_ID, [](rt::Event& e) {
                auto& m = static_cast<bev::DeleteBlackEvent&>(e);
                return "unblock " + m.friend_id.toUtf8() + " " + std::to_string(m.page);
            });
            listen(d, fev::DeleteFriendEvent::EVENT_ID, [](rt::Event& e) {
                auto& m = static_cast<fev::DeleteFriendEvent&>(e);
                return "unfriend " + m.friend_id.toUtf8() + " " + std::to_string(m.page) + " '" + m.source.toUtf8() + "'";
            });
        }
    }
    // The listener is registered under the fixture and the key "sent", and the same dispatcher and
    // type are noted in listened so that TearDown can remove exactly this registration. The type
    // pointer is stored without a copy, so it must point at a constant that lives until then.
    void listen(const rt::Ref<rt::EventDispatcher>& d, const char16_t* type, std::function<std::string(rt::Event&)> line) {
        d->addEventListener(type, this, u"sent", [this, line](rt::Event& e) { sent.push_back(line(e)); });
        listened.emplace_back(d, type);
    }
    // The listeners hold a pointer to this fixture while the dispatchers are reached through
    // getInstance() and can outlive it. A listener left behind would write into a destroyed sent
    // during a later test. The invite flag is global as well and goes back to false for the same
    // reason.
    void TearDown() override {
        for (auto& [d, type] : listened) d->removeEventListener(type, this, u"sent");
        game::common::CommonNew::isInvite() = false;
        WindowFixture::TearDown();
    }
    // Opens the window on the friend tab and lets the clock run on before handing the tab out. The
    // showing has sent its first request by then, so a test that counts later requests clears sent
    // first.
    rt::Ref<FriendTab> friendTab() {
        auto w = Information::instance();
        ui->openWindow(w, WindowName::INFORMATION_FRIEND_TAB);
        advance(1000);
        return w->friendTab();
    }
    // Gives JSON entries joined by commas but without the brackets, which friends() and
    // blacklist() add. players(1, 2) yields the players u1 "P1" level 1 and u2 "P2" level 2; a
    // count of 0 yields an empty string and so an empty list.
    static std::string players(int from, int count) {
        std::string out;
        for (int i = from; i < from + count; ++i)
            out += std::string(out.empty() ? "" : ",") + R"({"uid":"u)" + std::to_string(i) + R"(","nickname":"P)" + std::to_string(i) +
                   R"(","level":)" + std::to_string(i) + "}";
        return out;
    }
    // Parses the reply into a separate object and copies its three values into the model's own
    // one, the object the view follows. The list goes in last, so what reacts to it finds the new
    // page numbers. The source field is not touched, so a test's stored source survives a reply.
    static void friends(const std::string& list, int total, int current = 1) {
        auto parsed = game::vo::information::friends::FriendsVO::getInstanceByObject(testsupport::json(
            R"({"total":)" + std::to_string(total) + R"(,"current_page":)" + std::to_string(current) + R"(,"friends":[)" + list + "]}"));
        const auto& vo = InformationModelLocator::getInstance()->friendsVO;
        vo->currentPage(parsed->currentPage());
        vo->pageNum(parsed->pageNum());
        vo->dataList(parsed->dataList());
    }
    // The counterpart of friends() for the blacklist model: the entries sit under the key
    // "blacklist", and the list is again set after the page numbers.
    static void blacklist(const std::string& list, int total, int current = 1) {
        auto parsed = game::vo::information::black::BlackListVO::getInstanceByObject(testsupport::json(
            R"({"total":)" + std::to_string(total) + R"(,"current_page":)" + std::to_string(current) + R"(,"blacklist":[)" + list + "]}"));
        const auto& vo = InformationModelLocator::getInstance()->blackListVO;
        vo->currentPage(parsed->currentPage());
        vo->pageNum(parsed->pageNum());
        vo->dataList(parsed->dataList());
    }
    // Keeps the children of the list that are of the row type asked for and skips others, as the
    // cast gives null for them. The order is the child order, so at(0) is the row of the first
    // entry.
    template <class Row>
    std::vector<rt::Ref<Row>> rows(const rt::Ref<game::components::velmarComponents::List>& list) {
        std::vector<rt::Ref<Row>> out;
        for (std::int32_t i = 0; i < list->numChildren(); ++i)
            if (auto r = rt::as<Row>(list->getChildAt(i))) out.push_back(r);
        return out;
    }
    // Searches from the topmost child downwards, so with several alerts in the layer the one in
    // front is found. Gives null when there is none, which the caller has to check.
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    // Hands the button's value straight to the alert's close handler instead of clicking on a
    // button. The alert is then cleared and given time to go, so that the next question is asked
    // without it.
    void answer(const rt::Ref<game::components::Alert>& a, const rt::String& button) {
        game::events::core::CloseEvent close(u"close", rt::Value(button));
        a->closeHandler(close);
        a->clear();
        advance(600);
    }
    // Sends the pager's own event with the page wanted, as if the player had flipped. The page in
    // the model stays as it was until a test plays a reply.
    void flip(const rt::Ref<game::ui::Page1>& page, int to) {
        page->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, to));
    }
    // One line per caught request, in the order of sending. Tests compare the whole list, so an
    // extra request fails them as much as a missing one.
    Lines sent;
    std::vector<std::pair<rt::Ref<rt::EventDispatcher>, const char16_t*>> listened;
};

TEST_F(FriendTabTest, TheTabAlwaysReopensOnTheFriendListAndTwoPressesReturn) {
    auto tab = friendTab();
    // Checks both views, the heading and the button together. The button names the list it leads
    // to, not the one on show, hence "To blacklist" while the friends are visible.
    const auto texts = [&](bool friendsShown) {
        EXPECT_EQ(tab->friendView()->visible(), friendsShown);
        EXPECT_EQ(tab->blackView()->visible(), !friendsShown);
        EXPECT_EQ(tab->listText->text(), friendsShown ? u"Friends" : u"Blacklist");
        EXPECT_EQ(tab->changeBtn->label(), friendsShown ? u"To blacklist" : u"To friends");
    };
    texts(true);
    // Opening the tab asks for the friend page alone; the blacklist is not asked for until its
    // view is shown.
    EXPECT_EQ(sent, (Lines{"friends 1 '' ''"}));
    input().clickOn(*tab->changeBtn);
    advance(1000);
    texts(false);
    EXPECT_EQ(sent.back(), "blacklist 1 ''");
    input().clickOn(*tab->changeBtn);
    advance(1000);
    texts(true);
    // Left on the blacklist, reopened: the friend list again.
    input().clickOn(*tab->changeBtn);
    advance(1000);
    ui->closeAllWindow();
    advance(1000);
    // Closing the window hides both views, so neither is left visible for the next opening to
    // inherit.
    EXPECT_FALSE(tab->friendView()->visible() || tab->blackView()->visible());
    tab = friendTab();
    texts(true);
}

TEST_F(FriendTabTest, AddingRefusesAnEmptyOrOwnNameAndSendsEveryOther) {
    auto tab = friendTab();
    // A null pointer stands for nothing expected, whether as feedback or as a request. The last
    // case differs from the own name "Me" in its first letter's case and is sent, so the
    // comparison respects case.
    struct Case {
        const char16_t* name;
        const char* feedback;
        const char* friendSent;
        const char* blackSent;
    };
    const std::vector<Case> cases = {
        {u"", "feedback:No name|", nullptr, nullptr},
        {u"Me", "feedback:Not yourself|", nullptr, nullptr},
        {u"me", nullptr, "invite me on main", "block me 1 '' on game.module.information.Information"},
    };
    testsupport::FeedbackLog feedback;
    // The order matters: the change button toggles, so the friend view has to be tested first and
    // one press then leads to the blacklist for the second pass.
    for (bool blackView : {false, true}) {
        if (blackView) {
            input().clickOn(*tab->changeBtn);
            advance(1000);
        }
        // The same box holds the search text and the name to add. A block still goes out with an
        // empty search text: for "me" the line reads "block me 1 '' on
        // game.module.information.Information".
        const auto box = blackView ? tab->blackView()->nameTextInput : tab->friendView()->nameTextInput;
        const auto add = blackView ? tab->blackView()->addBtn : tab->friendView()->addBtn;
        for (const Case& c : cases) {
            SCOPED_TRACE(rt::String(c.name).toUtf8() + (blackView ? " blacklist" : " friends"));
            feedback.lines.clear();
            sent.clear();
            box->setText(rt::String(c.name));
            input().clickOn(*add);
            // The clock runs on after each press so that the feedback of one case has its time
            // before the next case clears the log.
            advance(3000);
            const char* expected = blackView ? c.blackSent : c.friendSent;
            EXPECT_EQ(sent, expected ? Lines{expected} : Lines{});
            EXPECT_EQ(feedback.lines, c.feedback ? Lines{c.feedback} : Lines{});
        }
    }
}

TEST_F(FriendTabTest, SearchPagingAndTheSourceOfTheFriendRequests) {
    auto tab = friendTab();
    auto view = tab->friendView();
    // Page 3 is put in the model so that a search falling back to page 1 would be noticed.
    friends(players(1, 12), 40, 3);
    view->nameTextInput->setText(u"Ro");
    sent.clear();
    input().clickOn(*view->searchBtn);
    flip(view->page(), 2);
    // The flip to page 2 sends a request but gets no reply here, so the page on show is still 3
    // afterwards. That is why the next search below asks for page 3 again.
    EXPECT_EQ(sent, (Lines{"friends 3 'Ro' ''", "friends 2 'Ro' ''"})) << "search asks for the page on show";
    // The box: the stored source goes only with itself, the first request of a showing and deletions.
    sent.clear();
    input().clickOn(*view->checkBox());
    ASSERT_TRUE(view->checkBox()->selected());
    // Ticking the box stores the source in the model as well as sending it, and that stored value
    // is what later showings read.
    EXPECT_EQ(InformationModelLocator::getInstance()->friendsVO->source, u"py");
    input().clickOn(*view->searchBtn);
    flip(view->page(), 2);
    // Three requests with the box ticked: the tick itself goes to page 1 with the source, while
    // the search (page 3) and the flip (page 2) carry the name but leave the source empty.
    EXPECT_EQ(sent, (Lines{"friends 1 'Ro' 'py'", "friends 3 'Ro' ''", "friends 2 'Ro' ''"}));
    // Hidden and shown again: page 1, empty name box, the stored source.
    ui->closeAllWindow();
    advance(1000);
    EXPECT_EQ(view->nameTextInput->text(), u"");
    sent.clear();
    tab = friendTab();
    EXPECT_EQ(sent, (Lines{"friends 1 '' 'py'"}));
    // Unticking takes the source back to empty. The rest of the test and later ones would
    // otherwise start from a ticked box and a stored source.
    input().clickOn(*view->checkBox());
    EXPECT_EQ(view->source, u"");

    // The blacklist: paging sends an empty search text; its page and box stay between showings.
    input().clickOn(*tab->changeBtn);
    advance(1000);
    auto black = tab->blackView();
    // Page 2 in the model shows that the blacklist search also asks for the page on show, not for
    // the first one.
    blacklist(players(20, 12), 30, 2);
    black->nameTextInput->setText(u"Bo");
    sent.clear();
    input().clickOn(*black->searchBtn);
    flip(black->page(), 3);
    EXPECT_EQ(sent, (Lines{"blacklist 2 'Bo'", "blacklist 3 ''"}));
    input().clickOn(*tab->changeBtn);
    advance(1000);
    // Cleared between the two presses, so the friend request of going back is dropped and just the
    // blacklist's second showing is compared. It asks for page 2, since the flip to 3 had no
    // reply, and still sends "Bo", whereas the friend view emptied its box on hiding.
    sent.clear();
    input().clickOn(*tab->changeBtn);
    advance(1000);
    EXPECT_EQ(sent, (Lines{"blacklist 2 'Bo'"}));
}

TEST_F(FriendTabTest, AnEmptyPageShowsOneOfOneAndAMissingMapRedrawsThePager) {
    auto tab = friendTab();
    auto view = tab->friendView();
    // The pager and the grid start with real content, 3 pages and 12 rows, so the emptying below
    // is a visible change and not the initial state.
    friends(players(1, 12), 30, 2);
    EXPECT_EQ(view->page()->pageNum(), 3);
    EXPECT_EQ(rows<game::module::information::friends::FriendListItem>(view->list()).size(), 12u);
    // A reply with a page but no entries leaves no map: the grid empties and the pager shows the
    // reply's numbers, no page as page 1 of 1.
    friends("", 0, 0);
    EXPECT_TRUE(rows<game::module::information::friends::FriendListItem>(view->list()).empty());
    EXPECT_EQ(view->page()->numText()->text(), u"1  /  1");
    // A map with a page count of 0 shows page 1 of 1.
    auto map = game::vo::information::friends::FriendsVO::getInstanceByObject(
                   testsupport::json(R"({"total":0,"friends":[)" + players(1, 1) + "]}"))
                   ->dataList();
    // The zeros are written before the map, because setting the map is what makes the view draw.
    // The pager must then read 1 of 1, and the last check shows that the raised page count is also
    // written back to the model.
    const auto& vo = InformationModelLocator::getInstance()->friendsVO;
    vo->pageNum(0);
    vo->currentPage(0);
    vo->dataList(map);
    EXPECT_EQ(view->page()->pageNum(), 1);
    EXPECT_EQ(view->page()->currentPage(), 1);
    EXPECT_EQ(vo->pageNum(), 1);
}

TEST_F(FriendTabTest, EachRowAsksWithTheNicknameAndOnlyOkSends) {
    using game::components::Alert;
    using game::module::information::friends::BlackListItem;
    using game::module::information::friends::FriendListItem;
    auto tab = friendTab();
    auto view = tab->friendView();
    // The nickname holds markup on purpose: unescaped it would turn bold in the row, while the
    // question and the block request must carry it exactly as it is.
    friends(R"({"uid":"u7","nickname":"<b>Ann</b>","level":9,"header":"3"})", 1, 1);
    // Set after the rows are drawn, so the "unfriend" line below proves that the row reads the
    // source when it sends and not when it is built.
    InformationModelLocator::getInstance()->friendsVO->source = u"py";
    auto friendRow = rows<FriendListItem>(view->list()).at(0);
    EXPECT_EQ(friendRow->nickname->htmlText().indexOf(u"<b>Ann"), -1) << "the nickname is escaped";
    EXPECT_EQ(friendRow->levTxt->text(), u"9");
    // A horizontal scale of -1 means that the portrait is drawn mirrored.
    EXPECT_DOUBLE_EQ(friendRow->_headImgLoad->scaleX(), -1);
    // The portrait and the name open the profile; a press moves the frame, the opening puts it back.
    testsupport::ProfileWatch profiles;
    // The resting place is taken before the press, as the checks are relative to it. The mouse
    // events are dispatched one by one so that the frame can be looked at between press and click.
    const double restX = friendRow->_headImg->x();
    friendRow->_headImg->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN));
    EXPECT_DOUBLE_EQ(friendRow->_headImg->x(), restX + 1);
    friendRow->_headImg->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    friendRow->nickname->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_DOUBLE_EQ(friendRow->_headImg->x(), restX);
    // Two entries, one for the click on the portrait and one for the click on the name, both
    // asking for the row's own uid.
    EXPECT_EQ(profiles.asked(), (std::vector<std::string>{"u7", "u7"}));
    // The profile window is closed before the driver is used again, since it could lie over the
    // rows and take the taps. existing() is checked because there may be no window to close.
    if (const auto profile = game::module::rank::RankUserInfoWindow::existing()) profile->closePanel();
    advance(1000);
    // Each button, tapped where a player's finger lands on its skin, asks first.
    const auto asks = [&](rt::DisplayObject& button, const char16_t* question, const std::string& expected) {
        for (bool ok : {false, true}) {
            sent.clear();
            input().clickOn(button);
            auto a = alert();
            ASSERT_TRUE(a);
            EXPECT_EQ(a->message(), rt::String(question));
            answer(a, ok ? Alert::OK() : Alert::CANCEL());
            EXPECT_EQ(sent, ok ? Lines{expected} : Lines{});
        }
    };
    {
        SCOPED_TRACE("remove friend");
        // Removing goes by uid and takes along the page and the stored source, while blocking
        // below goes by nickname with the page and an empty search text.
        asks(*friendRow->delFriendBtn, u"Remove <b>Ann</b>?", "unfriend u7 1 'py'");
    }
    {
        SCOPED_TRACE("block friend");
        asks(*friendRow->blackFriendBtn, u"Block <b>Ann</b>?", "block <b>Ann</b> 1 '' on game.module.information.Information");
    }
    // A tap in the cell between its parts selects the row.
    EXPECT_EQ(view->list()->selectedIndex(), -1);
    testsupport::tapAt(input(), *friendRow);
    EXPECT_EQ(view->list()->selectedIndex(), 0);
    input().clickOn(*tab->changeBtn);
    advance(1000);
    blacklist(R"({"uid":"u8","nickname":"Bo","level":4})", 1, 1);
    auto blackRow = rows<BlackListItem>(tab->blackView()->list()).at(0);
    {
        SCOPED_TRACE("unblock");
        // A blacklist row uses its delFriendBtn for unblocking. The request names the uid and the
        // page, with no search text in the line.
        asks(*blackRow->delFriendBtn, u"Unblock Bo?", "unblock u8 1");
    }
    // The source was written straight into the shared model without the check box, so it is
    // emptied here by hand for the tests that follow.
    InformationModelLocator::getInstance()->friendsVO->source = u"";
}

}  // namespace
