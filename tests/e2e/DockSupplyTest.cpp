// The dock supply panel end to end, in both builds: the role panel's supply button opens it;
// each value stands on its caption's line after the caption that says what it counts, and each
// button says what it does. The load button fills the fleet (the panel shows the new supplies
// and turns the load off) and the reply starts the supply cool-down: the count-down shows with
// the clear button after it, the panel reads as a player sees it (look::check), the button's
// tip names the clearing's price, and a tap on the clear button opens the cool-down purchase of
// the supplies at that price.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "e2e/Caption.h"
#include "e2e/Look.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/dock/DockSupplyPanel.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/kit/GBox.h"
#include "support/LocalServer.h"

namespace {

using game::module::dock::DockSupplyPanel;
using testsupport::LocalServer;
using testsupport::namePath;

class DockSupplyTest : public BundledClientFixture, public ::testing::WithParamInterface<testsupport::Build> {};

using e2e::captionOf;

TEST_P(DockSupplyTest, EachValueHasItsCaptionAndTheCoolDownOffersItsClearing) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto panel = openDockSupply(server);
    ASSERT_TRUE(panel);
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";

    struct Captioned {
        const char* caption;
        rt::Ref<game::display::GameTextField> value;
        const char* shown;
    };
    for (const Captioned& c : {Captioned{"Can load: ", panel->canSuppleyText, "100"},
                               Captioned{"Coin cost: ", panel->needMemoyText, "1200"},
                               Captioned{"On board: ", panel->upSuppleyText, "200 / 300"}}) {
        SCOPED_TRACE(c.caption);
        ASSERT_TRUE(c.value && c.value->visible());
        EXPECT_EQ(c.value->text().toUtf8(), c.shown);
        EXPECT_EQ(captionOf(*panel, *c.value), c.caption);
    }
    struct Labelled {
        rt::Ref<game::components::Button> button;
        const char* label;
    };
    for (const Labelled& b : {Labelled{panel->supplyBtn, "Load supplies"}, Labelled{panel->clearToken, "Buy a token"},
                              Labelled{panel->cancelBtn, "Cancel"}}) {
        ASSERT_TRUE(b.button && b.button->visible()) << b.label;
        EXPECT_EQ(b.button->label().toUtf8(), b.label);
    }
    ASSERT_TRUE(panel->clearCDBtn && panel->cdText);
    EXPECT_FALSE(panel->clearCDBtn->visible()) << "no cool-down: nothing to clear";

    // The load: the reply fills the fleet and starts the supply cool-down.
    ASSERT_TRUE(settle([&] { return panel->supplyBtn->enabled(); })) << "supplies below the maximum";
    player().clickOn(namePath(*panel->supplyBtn));
    ASSERT_TRUE(settle([&] { return main->role() && main->role()->supplies == 300 && panel->leftTime() > 0; }));
    EXPECT_EQ(panel->upSuppleyText->text().toUtf8(), "300 / 300") << "the role, applied after the cool-down";
    EXPECT_FALSE(panel->supplyBtn->enabled());
    ASSERT_TRUE(panel->cdText->visible() && panel->clearCDBtn->visible()) << panel->cdText->text().toUtf8();
    EXPECT_EQ(panel->cdText->text().toUtf8().rfind("Supply", 0), 0u) << panel->cdText->text().toUtf8();
    const auto stage = rt::Stage::getInstance();
    const rt::Rectangle count = panel->cdText->getBounds(stage.get()), clear = panel->clearCDBtn->getBounds(stage.get());
    EXPECT_GE(clear.x, count.x + panel->cdText->textWidth()) << "the clear button after the count-down";
    EXPECT_LT(std::abs((clear.y + clear.height / 2) - (count.y + count.height / 2)), clear.height / 2)
        << "on the count-down's line";
    EXPECT_EQ(look::check(*panel, "dock supply", "supply cool-down", look::stageFrame()), 0u);
    // The load's cool-down keeps its price: the clear button's tip names it.
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(panel->clearCDBtn)->toolTip().toUtf8(), "Supply: clear now for 1 gold");

    // The clear button opens the cool-down purchase of the supplies.
    player().clickOn(namePath(*panel->clearCDBtn));
    using game::module::gameUI::BuyCDPanel;
    ASSERT_TRUE(settle([] { return BuyCDPanel::exists() && BuyCDPanel::existing()->stage(); }));
    const auto buy = BuyCDPanel::existing();
    ASSERT_TRUE(buy->value);
    EXPECT_EQ(buy->value->cd_name, u"supply");
    EXPECT_EQ(buy->value->showTitle, u"Supply");
    EXPECT_GT(buy->value->leftTime, 0);
    ASSERT_TRUE(buy->line11HBox->visible()) << "the price line";
    EXPECT_EQ(buy->goldText1->text().toUtf8(), "1") << "the gold it costs";
    EXPECT_FALSE(buy->woringtxt->visible()) << "no free-level note: the clearing has its price";
}

INSTANTIATE_TEST_SUITE_P(Builds, DockSupplyTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

}  // namespace
