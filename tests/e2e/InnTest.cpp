// The inn end to end: the bundled client reaches the main city against the bundled servers, the
// main city's tavern button opens the inn window on its partner tab, the tab bar switches to the
// sailors tab and back; the partner tab's refresh, confirmed over its star candidates, brings new
// candidates and its cancel button closes the window. The recruiting road: the partner tab shows the
// bundled candidates, each saying which posts suit it, the first row's recruit button recruits it
// and the reply takes it off the list; then the sailors tab names its two skills and enlists
// volunteers for free and shows the reply's sailors.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/common/Lang.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/TabButton.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/inn/Inn.h"
#include "game/components/Button.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/InnModelLocator.h"
#include "game/module/inn/PartnerTab.h"
#include "game/module/inn/RecruitPartnerItem.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/module/inn/SailorsTab.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using client::Launch;
using client::Settings;
using game::module::inn::Inn;
using testsupport::LocalServer;
using testsupport::namePath;

class InnTest : public BundledClientFixture {};

TEST_F(InnTest, TheTavernButtonOpensTheInnOnItsPartnerTab) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->tavernBtn);
    input.clickOn(namePath(*hud->getBottomBar()->tavernBtn));
    ASSERT_TRUE(settle([&] { return Inn::exists() && Inn::existing()->panel(); }));
    const auto inn = Inn::existing();
    EXPECT_EQ(inn->panel().get(), static_cast<game::display::GameSprite*>(inn->partnerTab().get()));
    EXPECT_TRUE(inn->tabButton(u"BargirlTab")->visible()) << "the bundled harbour is in the home sea";

    input.clickOn(namePath(*inn->tabButton(u"sailorsTab")));
    ASSERT_TRUE(
        settle([&] { return inn->panel().get() == static_cast<game::display::GameSprite*>(inn->sailorsTab().get()); }));

    // Back on the partner tab, the buttons under its candidates: a free refresh brings the reply's
    // candidates, and the cancel button closes the window.
    input.clickOn(namePath(*inn->tabButton(u"partnerTab")));
    const auto partners = inn->partnerTab();
    ASSERT_TRUE(settle([&] { return inn->panel().get() == static_cast<game::display::GameSprite*>(partners.get()) &&
                                    partners->partnerlist()->numChildren() > 0; }));
    ASSERT_TRUE(partners->refreshBtn->visible()) << "the bundled refresh is not cooling down";
    input.clickOn(namePath(*partners->refreshBtn));
    // The bundled candidates hold star partners: the refresh asks first.
    const rt::String refresh = game::common::lang(u"110425");
    ASSERT_TRUE(settle([&] { return testsupport::shownAlertButton(refresh) != nullptr; }));
    input.clickOn(namePath(*testsupport::shownAlertButton(refresh)));
    ASSERT_TRUE(settle([&] { return count(server, "inn/partner_refresh") == 1; }));
    ASSERT_TRUE(settle([] {
        return game::model::InnModelLocator::getInstance()->innInfo->recruitPartnerHashMap()->getValueByKey(
            rt::Value(u"cand-5")).isObject();
    })) << "the reply's candidates";
    input.clickOn(namePath(*partners->cancelBtn));
    ASSERT_TRUE(settle([&] { return !inn->stage(); }));
}

TEST_F(InnTest, ACandidateIsRecruitedAndVolunteersEnlistForFree) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->tavernBtn);
    input.clickOn(namePath(*hud->getBottomBar()->tavernBtn));
    ASSERT_TRUE(settle([&] { return Inn::exists() && Inn::existing()->partnerTab()->partnerlist()->numChildren() > 0; }));
    const auto inn = Inn::existing();
    const auto tab = inn->partnerTab();
    const auto candidates = [] { return game::model::InnModelLocator::getInstance()->innInfo->recruitPartnerHashMap(); };
    ASSERT_EQ(tab->partnerlist()->numChildren(), 6) << "the bundled candidates, a full page";
    ASSERT_TRUE(candidates()->getValueByKey(rt::Value(u"cand-1")).isObject());
    auto first = rt::as<game::module::inn::RecruitPartnerItem>(tab->partnerlist()->getChildAt(0));
    ASSERT_TRUE(first && first->buyBtn);
    EXPECT_EQ(first->candidateId(), u"cand-1");
    // Each candidate says which posts suit it: more than the caption.
    const rt::String caption = game::utils::StringUtil::substitute(game::common::lang(u"810309"), u"");
    for (int i = 0; i < tab->partnerlist()->numChildren(); ++i) {
        const auto row = rt::as<game::module::inn::RecruitPartnerItem>(tab->partnerlist()->getChildAt(i));
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->fitText->text().startsWith(caption) && row->fitText->text().length() > caption.length())
            << row->candidateId().toUtf8() << ": " << row->fitText->text().toUtf8();
    }

    input.clickOn(namePath(*first->buyBtn));
    ASSERT_TRUE(settle([&] { return tab->partnerlist()->numChildren() == 5; }));
    EXPECT_EQ(count(server, "inn/partner_recruit"), 1u);
    EXPECT_FALSE(candidates()->getValueByKey(rt::Value(u"cand-1")).isObject()) << "the recruited candidate is gone";
    auto now = rt::as<game::module::inn::RecruitPartnerItem>(tab->partnerlist()->getChildAt(0));
    ASSERT_TRUE(now);
    EXPECT_EQ(now->candidateId(), u"cand-2");

    input.clickOn(namePath(*inn->tabButton(u"sailorsTab")));
    const auto sailors = inn->sailorsTab();
    ASSERT_TRUE(settle([&] { return sailors->silorsNumText && sailors->silorsNumText->text() == u"120"; }));
    // Both skill links name their skill and its level: the navigation skill and the commander's.
    EXPECT_EQ(sailors->leverText->text(), u"Sailing Lv.3");
    EXPECT_EQ(sailors->upText->text(), u"Recruiting Lv.1");
    ASSERT_TRUE(sailors->sailorRaisedBtn->enabled()) << "the bundled fleet has room";
    ASSERT_EQ(rt::toString(sailors->group()->selectedValue()), u"FREE") << "the volunteers are ready";
    input.clickOn(namePath(*sailors->sailorRaisedBtn));
    ASSERT_TRUE(settle([&] { return sailors->silorsNumText->text() == u"220"; }));
    EXPECT_EQ(count(server, "inn/sailors"), 1u);
}

}  // namespace
