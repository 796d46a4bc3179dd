// The harbour investment end to end: the bundled client reaches the main city, the HUD's
// governor button opens the governor window, the player picks the investment tab from its bar,
// types an amount into the amount box and invests; the "governor/invest" reply's invested total
// is in the investment model and, after the count-up, in the tab's total, and the cool-down row
// shows the reply's time. Every shown tab opens from its button (the promotion tab with the
// bundled role's rung beside the next); the harbour arena tab's ranking
// button switches its ladder to the top ten and its cancel button closes the window.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/GovernorModelLocator.h"
#include "game/module/governor/Governor.h"
#include "game/module/governor/HarborArenaRankItem.h"
#include "game/module/governor/HarborArenaTab.h"
#include "game/module/governor/InvestTab.h"
#include "game/module/governor/PromotionPeerageTab.h"
#include "game/vo/governor/HarborArenaRankSimpleVO.h"
#include "game/vo/governor/HarborArenaVO.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/vo/governor/InvestVO.h"
#include "game/vo/governor/InvestmentVO.h"
#include "rt/InputDriver.h"
#include "rt/JSON.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"

namespace {

using game::module::governor::Governor;
using testsupport::LocalServer;
using testsupport::namePath;

class GovernorInvestTest : public BundledClientFixture {
protected:
    static rt::Value scripted(const std::string& action) {
        return rt::JSON::parse(std::string_view(
            testsupport::readFileBytes(testsupport::bundledContent() / ("server/replies/" + action + ".json"))));
    }
};

TEST_F(GovernorInvestTest, TheHudsGovernorButtonLeadsToAnInvestmentCountedUpInTheTab) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(openGovernor());
    const auto w = Governor::existing();

    rt::Ref<game::components::TabButton> investButton;
    for (const auto& b : w->tabBtnBar()->list())
        if (b->name() == u"investTab") investButton = b;
    ASSERT_TRUE(investButton && investButton->visible()) << "features 34 and 33 are open in the bundled login";
    input.clickOn(namePath(*investButton));
    const auto tab = w->investTab();
    const auto& invest = game::model::GovernorModelLocator::getInstance()->investVO;
    ASSERT_TRUE(settle([&] {
        return tab->stage() && invest->investmentVO() && invest->shareholders() && invest->shareholders()->length() == 25;
    })) << "the tab asks for the bundled investment data";
    EXPECT_EQ(tab->totalInvestedText->text(), game::utils::GameFormat::getMyriadNumber2(12000));

    const rt::String inputPath = namePath(*tab) + u".inputBox.inputTxt";
    input.clickOn(inputPath);
    input.type(u"5000");
    EXPECT_EQ(tab->_inputUint->text(), u"5000");
    input.clickOn(namePath(*tab->investedBtn));

    const auto reply = scripted("governor/invest");
    const std::uint32_t coins = rt::toUint32(rt::getProperty(rt::getProperty(reply, u"investment"), u"coins"));
    const auto left = rt::toInt32(rt::getProperty(rt::getProperty(rt::getProperty(reply, u"cd"), u"invest"), u"left_time"));
    ASSERT_TRUE(settle([&] { return invest->investmentVO()->coins == coins; }));
    EXPECT_EQ(tab->cdText->text(), game::utils::GameFormat::getTimeStringBySecond(left));
    ASSERT_TRUE(settle([&] { return !tab->counting(); }));
    EXPECT_EQ(tab->totalInvestedText->text(), game::utils::GameFormat::getMyriadNumber2(coins));
}

TEST_F(GovernorInvestTest, EachShownTabButtonShowsItsTabAndTheArenaShowsTheServersRival) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(openGovernor());
    const auto w = Governor::existing();
    std::vector<std::string> shown;
    for (const auto& b : w->tabBtnBar()->list()) {
        if (!b->visible() || !b->stage()) continue;
        input.clickOn(namePath(*b));
        ASSERT_TRUE(settle([&] { return w->panel() && w->panel()->name() == b->name() && w->panel()->stage(); }))
            << b->name().toUtf8();
        shown.push_back(b->name().toUtf8());
        if (b->name() == u"promotionPeerageTab") {
            // The bundled role's rung (peerage 0) beside the next one, each with its limits.
            const auto promotion = w->promotionPeerageTab();
            EXPECT_EQ(promotion->nowPeeragesText->text(), u"Commoner(0)");
            EXPECT_EQ(promotion->nextPeeragesText->text(), u"Squire(1)");
            EXPECT_EQ(promotion->NShipText->text(), u"3");
            EXPECT_EQ(promotion->PShipText->text(), u"4");
            EXPECT_FALSE(promotion->peerageInfoText->text().isEmpty());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"promotionPeerageTab", "peeragesTab", "investTab", "harborArenaTab"}))
        << "the bundled login opens features 10, 33, 34 and 41";
    // The arena tab (shown last) asked for the bundled ladder: the player is 12th of 30, and the
    // server's rival (the 11th) is the one shown.
    const auto& arena = game::model::GovernorModelLocator::getInstance()->harborArenaVO;
    ASSERT_TRUE(settle([&] { return arena->ranks() && arena->ranks()->length() == 30 && arena->rival(); }));
    const auto reply = scripted("governor/arena");
    EXPECT_EQ(rt::toString(game::module::governor::HarborArenaTab::arenaRoleID()),
              rt::toString(rt::getProperty(rt::getProperty(reply, u"rival"), u"user_id")));

    // The ladder's ten rows end with the player's; the ranking button under the rival panel
    // switches to the top ten, and the cancel button beside it closes the window.
    const auto tab = w->harborArenaTab();
    const auto firstRank = [&] {
        const auto row = rt::as<game::module::governor::HarborArenaRankItem>(tab->_rankList->getChildAt(0));
        const auto entry = row ? row->data().as<game::vo::governor::HarborArenaRankSimpleVO>() : nullptr;
        return entry ? static_cast<int>(entry->rank) : 0;
    };
    ASSERT_TRUE(settle([&] { return tab->_rankList->numChildren() == 10 && firstRank() == 3; }));
    input.clickOn(namePath(*tab->rankBtn));
    EXPECT_EQ(firstRank(), 1);
    EXPECT_EQ(tab->rankBtn->label(), game::common::lang(u"200216"));
    input.clickOn(namePath(*tab->cancelBtn));
    ASSERT_TRUE(settle([&] { return !w->stage(); }));
}

}  // namespace
