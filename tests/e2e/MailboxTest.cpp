// The mailbox end to end on the bundled content: the HUD's information button opens the mailbox
// on its report tab, the mail tab button shows the scripted page of mails; the write button opens
// the writing panel, which lists the scripted friends; a friend's typed nickname and a typed body
// go as "mailbox/send", and the confirmation's close button closes the writing panel. The report
// tab's take-all takes the waiting trade reward ("mailbox/report_reward"), and the friend tab's
// blacklist adds a typed nickname ("mailbox/blacklist_add") and takes a player off through the
// row's own button, once confirmed ("mailbox/blacklist_delete"); a friend row's own button
// takes that friend off the list, once confirmed ("mailbox/friend_delete"). In each build and
// language a mail row's profile caption lies on its portrait button.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "game/common/Lang.h"
#include "game/common/UIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/MyComboBox.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/information/Information.h"
#include "game/module/information/mail/MailRenderer.h"
#include "game/module/information/mail/MailTab.h"
#include "game/module/information/mail/ReplyMail.h"
#include "game/module/information/friend/BlackListItem.h"
#include "game/module/information/friend/BlackView.h"
#include "game/module/information/friend/FriendListItem.h"
#include "game/module/information/friend/FriendView.h"
#include "game/module/information/friend/FriendTab.h"
#include "game/module/information/report/ReportItemList.h"
#include "game/module/information/report/ReportTab.h"
#include "game/components/TextLink.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/information/report/ReportsVO.h"
#include "game/utils/IHashMap.h"
#include "game/vo/information/mail/MailSimpleVO.h"
#include "game/vo/information/mail/MailsVO.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/KeyboardEvent.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/ButtonLabel.h"
#include "support/LocalServer.h"
#include "support/SymbolFixture.h"

namespace {

using game::module::information::Information;
using game::module::information::mail::ReplyMail;
using testsupport::LocalServer;
using testsupport::namePath;

// The uppermost alert on the stage (null for none).
rt::Ref<game::components::Alert> topAlert(const rt::Ref<rt::DisplayObjectContainer>& in) {
    for (std::int32_t i = in->numChildren() - 1; i >= 0; --i) {
        const auto child = in->getChildAt(i);
        if (auto alert = rt::as<game::components::Alert>(child)) return alert;
        if (auto box = rt::as<rt::DisplayObjectContainer>(child))
            if (auto found = topAlert(box)) return found;
    }
    return nullptr;
}

// The first display object of that name under in (depth first; null for none).
rt::Ref<rt::DisplayObject> named(const rt::Ref<rt::DisplayObjectContainer>& in, const rt::String& name) {
    for (std::int32_t i = 0; i < in->numChildren(); ++i) {
        const auto child = in->getChildAt(i);
        if (child->name() == name) return child;
        if (auto box = rt::as<rt::DisplayObjectContainer>(child))
            if (auto found = named(box, name)) return found;
    }
    return nullptr;
}

class MailboxTest : public BundledClientFixture {
protected:
    // The mailbox as a player opens it: the role panel's mailbox button, which lies outside the
    // folded panel. Null when the window does not show.
    rt::Ref<Information> openMailbox(testsupport::Player& input) {
        auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
        if (!hud || !hud->getRoleInfo()) return nullptr;
        const auto roleInfo = hud->getRoleInfo();
        if (!settle([&] { return roleInfo->inforBtn && roleInfo->inforBtn->visible(); })) return nullptr;
        testsupport::unfoldRolePanel(input, *roleInfo);
        input.clickOn(namePath(*roleInfo->inforBtn));
        if (!settle([&] { return Information::exists() && Information::existing()->isShow(); })) return nullptr;
        return Information::existing();
    }
    // Taps the window's tab button of that name as a player does; false when there is none.
    bool tapTab(testsupport::Player& input, Information& window, const char16_t* name) {
        const auto button = named(window.tabBtnBar(), name);
        if (!button) return false;
        input.clickOn(namePath(*button));
        return true;
    }
};

TEST_F(MailboxTest, AMailToAFriendFromTheMailTab) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getRoleInfo());
    const auto roleInfo = hud->getRoleInfo();
    ASSERT_TRUE(roleInfo->inforBtn);
    ASSERT_TRUE(settle([&] { return roleInfo->inforBtn->visible(); })) << "the bundled player has the mailbox open";
    EXPECT_TRUE(namePath(*roleInfo->inforBtn).contains(u"gameUI.roleInfo.")) << namePath(*roleInfo->inforBtn).toUtf8();
    testsupport::unfoldRolePanel(input, *roleInfo);  // the mailbox button lies outside the folded panel
    input.clickOn(namePath(*roleInfo->inforBtn));
    ASSERT_TRUE(settle([&] { return Information::exists() && Information::existing()->isShow(); }));
    const auto window = Information::existing();
    EXPECT_EQ(game::model::InformationModelLocator::getInstance()->tabName, u"reportTab");

    ASSERT_TRUE(tapTab(input, *window, u"mailTab"));
    const auto tab = window->mailTab();
    ASSERT_TRUE(settle([&] { return tab->isShow() && tab->list()->numChildren() == 4; }));
    EXPECT_EQ(count(server, "mailbox/get_mails"), 1u);
    const auto& mails = game::model::InformationModelLocator::getInstance()->mailsVO;
    ASSERT_TRUE(mails->dataList());
    EXPECT_EQ(mails->dataList()->length(), 4);
    EXPECT_EQ(mails->pageNum(), 2) << "6 mails, 4 a page";
    const auto first = mails->dataList()->getValueByIndex(0).as<game::vo::information::mail::MailSimpleVO>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->from_nickname, u"Diego");
    EXPECT_TRUE(tab->mailtReadCPBtn->visible()) << "unread mails under the unread filter";
    // The page-wide buttons say they act on the page: none reads as a row's own link.
    const auto mailRow = rt::as<game::module::information::mail::MailRenderer>(tab->list()->getChildAt(0));
    ASSERT_TRUE(mailRow);
    EXPECT_NE(tab->deleteCPBtn->label(), mailRow->delet->text());
    EXPECT_NE(tab->mailtReadCPBtn->label(), mailRow->detail->text());
    for (const auto& button : {tab->deleteCPBtn, tab->mailtReadCPBtn})
        EXPECT_TRUE(testsupport::labelWhole(*button)) << button->label().toUtf8();

    ASSERT_TRUE(tab->writeBtn->visible());
    input.clickOn(namePath(*tab->writeBtn));
    ASSERT_TRUE(settle([&] { return ReplyMail::exists() && ReplyMail::existing()->isShow(); }));
    const auto panel = ReplyMail::existing();
    // The scripted page of twelve friends, then the guild entry (the server allows guild mail).
    ASSERT_TRUE(settle([&] { return panel->nameComBoBox()->length() == 13; }));
    EXPECT_EQ(count(server, "mailbox/friends"), 1u);
    EXPECT_EQ(panel->nameComBoBox()->getItemLabelAt(1), u"Gaspar");

    input.clickOn(namePath(*panel->nameComBoBox()->textField->textField()));
    for (int i = 0; i < 12; ++i) input.key(rt::Keyboard::BACKSPACE);
    input.type(u"Gaspar");
    EXPECT_EQ(panel->recipient(), u"Gaspar");
    input.clickOn(namePath(*panel->content));
    input.type(u"Fair winds!");
    input.clickOn(namePath(*panel->send));
    ASSERT_TRUE(settle([&] { return count(server, "mailbox/send") == 1; }));
    rt::Ref<game::components::Alert> alert;
    ASSERT_TRUE(settle([&] {
        alert = topAlert(rt::Stage::getInstance());
        return alert && alert->isShow();
    }));
    ASSERT_GE(alert->flagCont()->numChildren(), 2);
    const auto closeButton = rt::as<game::components::Button>(alert->flagCont()->getChildAt(1));
    ASSERT_TRUE(closeButton);
    // The bundled texts: a mail to one player, not the guild mail's notice to every member.
    EXPECT_TRUE(alert->text()->rt::TextField::text().contains(game::common::lang(u"190404")));
    EXPECT_FALSE(alert->text()->rt::TextField::text().contains(game::common::lang(u"190403")));
    EXPECT_EQ(closeButton->label(), game::common::lang(u"190402"));
    EXPECT_TRUE(panel->isShow()) << "the panel stays open until the player chooses";
    input.clickOn(namePath(*closeButton));
    ASSERT_TRUE(settle([&] { return !panel->isShow(); }));
    EXPECT_TRUE(window->isShow());
}

TEST_F(MailboxTest, TakeAllOnTheReportTabThenBlockAPlayerFromTheFriendTab) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    const auto window = openMailbox(input);
    ASSERT_TRUE(window);
    const auto tab = window->reportTab();
    ASSERT_TRUE(settle([&] { return tab->isShow() && tab->list()->numChildren() == 4; }));
    EXPECT_EQ(count(server, "mailbox/get_reports"), 1u);
    using game::vo::information::report::ReportSimpleVO;
    const auto& reports = game::model::InformationModelLocator::getInstance()->reportsVO;
    const auto trade = [&] { return reports->dataList()->getValueByKey(rt::Value(102u)).as<ReportSimpleVO>(); };
    ASSERT_TRUE(trade());
    EXPECT_FALSE(trade()->is_taken);
    ASSERT_TRUE(tab->oneGetBtn->visible()) << "the trade report's reward waits";
    // The page-wide buttons say they act on the page: none reads as a row's own link.
    const auto reportRow = rt::as<game::module::information::report::ReportItemList>(tab->list()->getChildAt(0));
    ASSERT_TRUE(reportRow);
    EXPECT_NE(tab->oneGetBtn->label(), reportRow->receive->text());
    EXPECT_NE(tab->deleteCPBtn->label(), reportRow->delet->text());
    EXPECT_NE(tab->reportReadCPBtn->label(), reportRow->detail->text());
    for (const auto& button : {tab->oneGetBtn, tab->deleteCPBtn, tab->reportReadCPBtn})
        EXPECT_TRUE(testsupport::labelWhole(*button)) << button->label().toUtf8();

    input.clickOn(namePath(*tab->oneGetBtn));
    ASSERT_TRUE(settle([&] { return count(server, "mailbox/report_reward") == 1 && trade() && trade()->is_taken; }));
    const auto tradeRow = [&]() -> rt::Ref<game::module::information::report::ReportItemList> {
        for (std::int32_t i = 0; i < tab->list()->numChildren(); ++i)
            if (auto row = rt::as<game::module::information::report::ReportItemList>(tab->list()->getChildAt(i)))
                if (row->report() && row->report()->mail_id == 102u) return row;
        return nullptr;
    };
    ASSERT_TRUE(settle([&] { return tradeRow() != nullptr; }));
    EXPECT_EQ(tradeRow()->receive->color(), game::module::information::report::ReportItemList::RECEIVE_NONE);
    EXPECT_FALSE(tab->oneGetBtn->visible());

    ASSERT_TRUE(tapTab(input, *window, u"friendTab"));
    const auto friends = window->friendTab();
    ASSERT_TRUE(settle([&] { return friends->isShow() && count(server, "mailbox/friends") >= 1; }));
    input.clickOn(namePath(*friends->changeBtn));
    const auto black = friends->blackView();
    const auto rowOf = [&](const char16_t* nickname) -> rt::Ref<game::module::information::friends::BlackListItem> {
        for (std::int32_t i = 0; i < black->list()->numChildren(); ++i)
            if (auto row = rt::as<game::module::information::friends::BlackListItem>(black->list()->getChildAt(i)))
                if (row->nickname->rt::TextField::text() == rt::String(nickname)) return row;
        return nullptr;
    };
    const auto shows = [&](const char16_t* nickname) { return rowOf(nickname) != nullptr; };
    // The list's own page first: a reply still on its way would replace the page the addition
    // brings back.
    ASSERT_TRUE(settle(
        [&] { return black->isShow() && count(server, "mailbox/blacklist") == 1 && shows(u"Corsair Jack"); }));
    input.clickOn(namePath(*black->nameTextInput));
    input.type(u"Pirate Pete");
    input.clickOn(namePath(*black->addBtn));
    ASSERT_TRUE(settle([&] { return count(server, "mailbox/blacklist_add") == 1; }));
    ASSERT_TRUE(settle([&] { return shows(u"Pirate Pete"); }));
    EXPECT_TRUE(shows(u"Corsair Jack"));
    EXPECT_EQ(black->list()->numChildren(), 12) << "a full page of the blacklist";

    // A row's own button takes a player off the blacklist, once confirmed.
    input.clickOn(namePath(*rowOf(u"Corsair Jack")->delFriendBtn));
    ASSERT_TRUE(settle([] { return testsupport::shownAlertButton(game::components::Alert::OK()) != nullptr; }));
    input.clickOn(namePath(*testsupport::shownAlertButton(game::components::Alert::OK())));
    ASSERT_TRUE(settle([&] { return count(server, "mailbox/blacklist_delete") == 1; }));
    ASSERT_TRUE(settle([&] { return !shows(u"Corsair Jack"); })) << "the reply's page replaces the rows";
}

// A row's delete button takes a friend off the list, once confirmed: the page that comes back
// holds the eleven others.
TEST_F(MailboxTest, DeletingAFriendLeavesTheOthersOnThePage) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    const auto window = openMailbox(input);
    ASSERT_TRUE(window);
    ASSERT_TRUE(tapTab(input, *window, u"friendTab"));
    const auto list = window->friendTab()->friendView()->list();
    using game::module::information::friends::FriendListItem;
    const auto rows = [&] {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < list->numChildren(); ++i)
            if (auto row = rt::as<FriendListItem>(list->getChildAt(i))) names.push_back(row->nickname->rt::TextField::text().toUtf8());
        return names;
    };
    const auto rowOf = [&](const std::string& nickname) -> rt::Ref<FriendListItem> {
        for (std::int32_t i = 0; i < list->numChildren(); ++i)
            if (auto row = rt::as<FriendListItem>(list->getChildAt(i)); row && row->nickname->rt::TextField::text().toUtf8() == nickname)
                return row;
        return nullptr;
    };
    ASSERT_TRUE(settle([&] { return rows().size() == 12 && rowOf("Gaspar"); })) << rows().size();
    input.clickOn(namePath(*rowOf("Gaspar")->delFriendBtn));
    ASSERT_TRUE(settle([] { return testsupport::shownAlertButton(game::components::Alert::OK()) != nullptr; }));
    input.clickOn(namePath(*testsupport::shownAlertButton(game::components::Alert::OK())));
    ASSERT_TRUE(settle([&] { return count(server, "mailbox/friend_delete") == 1 && !rowOf("Gaspar"); })) << rows().size();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Rosa", "Catarina", "Henrique", "Mariana", "Pedro", "Amalia", "Rodrigo",
                                                "Sofia", "Teodoro", "Filipa", "Bruno"}));
}

// Each mail row's caption over the sender's portrait ("Player info") lies on its portrait button,
// in both builds and both languages: its drawn line stands within the button's box.
class MailRowCaptionTest : public MailboxTest, public ::testing::WithParamInterface<testsupport::BuildLanguage> {};

TEST_P(MailRowCaptionTest, EachRowsPlayerInfoLiesOnItsPortraitButton) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    const auto window = openMailbox(input);
    ASSERT_TRUE(window);
    ASSERT_TRUE(tapTab(input, *window, u"mailTab"));
    const auto tab = window->mailTab();
    ASSERT_TRUE(settle([&] { return tab->isShow() && tab->list()->numChildren() == 4 && rt::Http::activeTransfers() == 0; }));
    advance(1000);
    const auto& stage = *rt::Stage::getInstance();
    for (std::int32_t i = 0; i < tab->list()->numChildren(); ++i) {
        const auto row = rt::as<game::module::information::mail::MailRenderer>(tab->list()->getChildAt(i));
        ASSERT_TRUE(row && row->roleHead && row->roleDetailText);
        SCOPED_TRACE(namePath(*row->roleDetailText).toUtf8());
        EXPECT_EQ(row->roleDetailText->text().toUtf8(), testsupport::bundledText(GetParam().language, "200809"));
        const look::Box button = look::shownBox(*row->roleHead);
        const auto lines = look::drawnLines(*row->roleDetailText, look::shownArea(*row->roleDetailText, stage));
        ASSERT_EQ(lines.size(), 1u) << "the caption shows on one line";
        const look::Box& ink = lines.front().ink;
        EXPECT_TRUE(ink.x0 >= button.x0 && ink.x1 <= button.x1 && ink.y0 >= button.y0 && ink.y1 <= button.y1)
            << "the caption " << look::describe(ink) << " on its button " << look::describe(button);
    }
}

INSTANTIATE_TEST_SUITE_P(BuildsAndLanguages, MailRowCaptionTest, ::testing::ValuesIn(testsupport::everyBuildAndLanguage()),
                         testsupport::buildLanguageName);

}  // namespace
