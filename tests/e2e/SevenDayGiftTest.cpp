// The seven-day gift end to end: boot to the main city over the bundled login information (its
// play-time state asks for no form, so nothing modal opens), the first keep-alive's packs give
// the online gift icon its due seven-day pack; once the assistant window that the idle city opens
// is closed, a click on the icon's seven-day picture loads the "giftDay" library and opens the
// panel, whose request for the days fills the seven cells (day 1 today's); the take button sends
// "items/take_days_pack" with day 1's pack and the reply's days mark day 1 taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/events/item/gift/ItemsTakeDaysPacksEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/gameUI/FCMView.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/activity/GiftPanel.h"
#include "game/module/gameUI/worldActivity/activity/OnlineGift.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/GiftDaySimpleVO.h"
#include "game/vo/item/GiftListVO.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::gameUI::worldActivity::activity::GiftPanel;
using game::vo::item::GiftDaySimpleVO;
using testsupport::LocalServer;
using testsupport::namePath;

class SevenDayGiftTest : public BundledClientFixture {};

TEST_F(SevenDayGiftTest, TheOnlineGiftOpensTheSevenDayPanelAndTodaysPackIsTaken) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    const auto form = game::module::gameUI::FCMView::existing();
    EXPECT_FALSE(form && form->stage()) << "the login information asks for no anti-addiction form";

    std::vector<std::string> taken;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
    auto token = channel->addEventListener(game::events::item::gift::ItemsTakeDaysPacksEvent::EVENT_ID, [&](rt::Event& e) {
        if (auto t = dynamic_cast<game::events::item::gift::ItemsTakeDaysPacksEvent*>(&e)) taken.push_back(t->pack_id.toUtf8());
    }, false, 100);

    // Past the first keep-alive: its packs reach the icon made by the login information's. The
    // minute passes in the network's steps, so no request on its way meanwhile times out.
    const auto column = hud->getActivityList();
    ASSERT_TRUE(column);
    ASSERT_TRUE(settleNetwork([&] {
        const auto icon = column->onLineGift();
        return count(server, "login/keep_alive") >= 1 && icon && icon->sevenDayGift->visible() && icon->visible();
    }, 700));
    auto& input = player();
    // A minute in the city without a tap opens the assistant window over it; the player closes it
    // to reach the column behind.
    const auto assistant = game::module::assistent::Assistent::instance();
    ASSERT_TRUE(settle([&] { return assistant->stage() != nullptr; }));
    input.clickOn(namePath(*assistant->closeBtn()));
    ASSERT_TRUE(settle([&] { return !assistant->stage(); }));
    input.clickOn(namePath(*hud) + u"._activityList.onLineGift.sevenDayGift");
    ASSERT_TRUE(settle([&] { return GiftPanel::exists() && GiftPanel::existing()->stage() && count(server, "items/get_days_packs") >= 1; }));
    const auto panel = GiftPanel::existing();
    ASSERT_TRUE(settle([&] { return panel->items[0]->data && panel->items[6]->data; }));
    EXPECT_TRUE(panel->items[0]->mark(u"ship") && panel->items[0]->mark(u"ship")->visible());
    EXPECT_TRUE(panel->takeBtn->visible());
    EXPECT_FALSE(panel->takeBtn2->visible());

    input.clickOn(namePath(*panel->takeBtn));
    EXPECT_EQ(taken, std::vector<std::string>{"day1"});
    const auto& gifts = game::model::ItemModelLocator::getInstance()->giftListVO;
    ASSERT_TRUE(settle([&] {
        const auto day = gifts->giftDayHashMap() ? gifts->giftDayHashMap()->getValueByKey(rt::Value(rt::String(u"day1"))).as<GiftDaySimpleVO>() : nullptr;
        return count(server, "items/take_days_pack") == 1 && day && day->is_taken;
    }));
    EXPECT_TRUE(panel->items[0]->mark(u"flag") && panel->items[0]->mark(u"flag")->visible());
    EXPECT_TRUE(panel->takeBtn2->visible());
    EXPECT_FALSE(panel->takeBtn->visible());
    channel->removeEventListener(game::events::item::gift::ItemsTakeDaysPacksEvent::EVENT_ID, token);
}

}  // namespace
