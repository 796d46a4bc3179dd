// The peerage promotion panel in each build, on a day on which the bundled server allows the
// player's promotion: the HUD's governor button opens the governor window on its promotion tab,
// whose promote button is answered with the next peerage; the promotion panel plays in, and once
// its back button has shown, each of its four rows reads its caption and the old and the new cap
// of the role's two peerages, drawn (shown, not transparent, inside its clips) after the row's
// colour flash. Its one button reads "Back" and closes it.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/PeeragesUpdatePanel.h"
#include "game/module/governor/Governor.h"
#include "game/module/governor/PromotionPeerageTab.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Http.h"
#include "rt/TextField.h"
#include "support/LocalServer.h"

namespace {

using game::module::gameUI::PeeragesUpdatePanel;
using game::module::governor::Governor;
using game::vo::main::PeerageSimpleVO;
using testsupport::Build;
using testsupport::LocalServer;

class PeeragePromotionTest : public BundledClientFixture, public ::testing::WithParamInterface<Build> {};

TEST_P(PeeragePromotionTest, ThePromotionPanelDrawsEachRowsOldAndNewCapOnceItHasPlayedIn) {
    LocalServer server(promotionServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(openGovernor());
    const auto w = Governor::existing();
    const auto button = testsupport::findIn<game::components::TabButton>(w->tabBtnBar(), u"promotionPeerageTab");
    ASSERT_TRUE(button && button->visible());
    player().clickOn(testsupport::namePath(*button));
    rt::Ref<game::module::governor::PromotionPeerageTab> tab;
    ASSERT_TRUE(settle([&] {
        tab = w->promotionPeerageTab();
        return tab && tab->stage() && count(server, "governor/peerages") > 0 && rt::Http::activeTransfers() == 0 &&
               tab->promotionBtn->enabled();
    })) << "the promotion tab, with the server's answer, offers the promotion";
    const auto role = game::model::MainModelLocator::getInstance()->main->role();
    const auto before = role->peerage_level;
    player().clickOn(testsupport::namePath(*tab->promotionBtn));
    // The panel plays in: its back button shows last.
    ASSERT_TRUE(settle([] {
        const auto p = PeeragesUpdatePanel::instance();
        return p && p->stage() && p->backUpBtn->visible() && p->backUpBtn->alpha() == 1;
    }));
    const auto now = game::model::MainModelLocator::getInstance()->main->role();
    ASSERT_EQ(now->peerage_level, before + 1);
    const auto panel = PeeragesUpdatePanel::instance();
    const auto cur = now->peerage(), old = now->prePeerage();
    ASSERT_TRUE(cur && old);
    const auto pair = [](std::uint32_t a, std::uint32_t b) { return std::to_string(a) + " → " + std::to_string(b); };
    const struct Row {
        const char* caption;
        std::uint32_t PeerageSimpleVO::*cap;
    } rows[] = {{"Level cap", &PeerageSimpleVO::max_level},
                {"Ships", &PeerageSimpleVO::max_ships},
                {"Partners", &PeerageSimpleVO::max_partners},
                {"Trade routes", &PeerageSimpleVO::max_traderoute}};
    const auto values = panel->values();
    ASSERT_EQ(values.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].caption);
        EXPECT_EQ(values[i]->text().toUtf8(), pair(old.get()->*rows[i].cap, cur.get()->*rows[i].cap));
        EXPECT_EQ(look::notDrawn(*values[i]), "");
    }
    EXPECT_EQ(panel->backUpBtn->label().toUtf8(), "Back");
    player().clickOn(testsupport::namePath(*panel->backUpBtn));
    EXPECT_FALSE(panel->stage());
}

INSTANTIATE_TEST_SUITE_P(Builds, PeeragePromotionTest, ::testing::Values(Build::App, Build::Web), testsupport::buildName);

}  // namespace
