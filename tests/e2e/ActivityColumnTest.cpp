// The activity column end to end: the bundled client reaches the main city with a bare HUD (the
// login's anti-addiction state asks for no form); after the first reply since the HUD exists the
// column shows the scripted world games' icons, each on the skin's activity picture (the popular
// goods' own picture inside its own); a tap on the popular-goods icon (its harbour is
// the player's) opens the exchange, whose reply lands in the exchange model and whose trading tab
// shows the goods; the widget's time line and the icon's caption show the same count.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "e2e/WorldGames.h"
#include "game/common/UIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/Exchange.h"
#include "game/module/exchange/ExchangeTab.h"
#include "game/module/gameUI/FCMView.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/activity/WorldActivity.h"
#include "game/module/gameUI/worldActivity/popular/Popular.h"
#include "game/utils/GameFormat.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"

namespace {

using game::module::exchange::Exchange;
using game::module::gameUI::worldActivity::activity::ActivityList;
using testsupport::LocalServer;
using testsupport::namePath;

class ActivityColumnRoadTest : public BundledClientFixture {};

std::string classOf(const rt::Ref<rt::Object>& obj) { return rt::getQualifiedClassName(rt::Value(obj)).toUtf8(); }

TEST_F(ActivityColumnRoadTest, ThePopularIconLeadsIntoTheExchangeWithTheWidgetsCount) {
    // The day opens the operation, story, carrier, tryout and war games too.
    testsupport::ContentCopy content;
    testsupport::openActivityColumnDay(content);
    LocalServer server(onTestClock(content.options(testsupport::kBundledSignKey)));
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = hudView();
    ASSERT_TRUE(hud);
    const auto form = game::module::gameUI::FCMView::existing();
    EXPECT_FALSE(form && form->stage()) << "no anti-addiction form on a bare HUD";

    // After the first reply since the HUD exists (the first keep-alive) the icons show.
    const auto column = hud->getActivityList();
    ASSERT_TRUE(column);
    ASSERT_TRUE(settle([&] {
        const auto& popular = column->icon(ActivityList::Icon::activity);
        return popular && popular->visible() && column->stage();
    })) << "the popular-goods icon shows";
    for (const auto which : {ActivityList::Icon::arena, ActivityList::Icon::carrier, ActivityList::Icon::factor,
                             ActivityList::Icon::storyActivity, ActivityList::Icon::kuafuActivity,
                             ActivityList::Icon::tryoutPartner, ActivityList::Icon::warParticipateActivity}) {
        SCOPED_TRACE(ActivityList::fieldName(which).toUtf8());
        ASSERT_TRUE(column->icon(which));
        EXPECT_TRUE(column->icon(which)->visible());
    }
    EXPECT_FALSE(column->icon(ActivityList::Icon::force)->visible()) << "the arena has more time left";
    for (const auto which : {ActivityList::Icon::shopActivity, ActivityList::Icon::consumeRewardActivity}) {
        ASSERT_TRUE(column->icon(which));
        EXPECT_FALSE(column->icon(which)->visible()) << "level 35 is below the shop icons' 40";
    }

    // Each icon's picture is the skin's activity clip; a world game with its own picture
    // (the popular goods' "icon_url") shows the generic activity picture inside it.
    auto picture = [&](ActivityList::Icon which) {
        const auto icon = rt::as<game::module::gameUI::worldActivity::activity::ActivityIcon>(column->icon(which));
        return icon ? icon->activity : nullptr;
    };
    const auto popularPicture = picture(ActivityList::Icon::activity);
    ASSERT_TRUE(popularPicture);
    EXPECT_EQ(classOf(popularPicture), "skin.topLink::activity");
    ASSERT_EQ(popularPicture->numChildren(), 1);
    EXPECT_EQ(classOf(popularPicture->getChildAt(0)), "skin.topLink::activity1");
    for (const auto which : {ActivityList::Icon::arena, ActivityList::Icon::carrier, ActivityList::Icon::tryoutPartner}) {
        SCOPED_TRACE(ActivityList::fieldName(which).toUtf8());
        const auto clip = picture(which);
        ASSERT_TRUE(clip);
        EXPECT_EQ(classOf(clip), "skin.topLink::activity");
        for (std::int32_t i = 0; i < clip->numChildren(); ++i)
            EXPECT_NE(classOf(clip->getChildAt(i)), "skin.topLink::activity1") << "a game without its own picture";
    }

    // The widget's time line and the icon's caption show the same count.
    auto widget = rt::as<game::module::gameUI::worldActivity::popular::Popular>(hud->iPopular());
    auto icon = rt::as<game::module::gameUI::worldActivity::activity::WorldActivity>(column->icon(ActivityList::Icon::activity));
    ASSERT_TRUE(widget && icon);
    const auto& current = game::model::MainModelLocator::getInstance()->main->currentWorldGameSimpleVO();
    ASSERT_TRUE(settle([&] { return icon->timeLeftHeard() > 0; }))
        << widget->leftTime() << " " << (current ? current->category.toUtf8() : "none") << " "
        << (current ? current->stop_time : 0) << " " << widget->isShow();
    const auto time = game::utils::GameFormat::getTimeStringByMillisecond(widget->leftTime());
    EXPECT_GE(widget->timeText->htmlText().indexOf(time), 0) << widget->timeText->htmlText().toUtf8();
    EXPECT_GE(icon->titleText->htmlText().indexOf(time), 0) << icon->titleText->htmlText().toUtf8();

    // The player taps the icon at its point (the world boss panel lies below the column), after
    // closing the assistant if it has opened meanwhile: harbour 1 is the player's, so the exchange
    // opens.
    ASSERT_TRUE(closeAssistant());
    const std::size_t gets = count(server, "exchange/get");
    const auto iconPicture = rt::Stage::getInstance()->input().find(namePath(*hud) + u"._activityList.activity.activity");
    ASSERT_TRUE(iconPicture);
    const auto pictureAt = testsupport::centreOnStage(*iconPicture);
    player().click(pictureAt.x, pictureAt.y);
    ASSERT_TRUE(settle([&] { return count(server, "exchange/get") > gets; })) << "the exchange asks for its goods";
    ASSERT_TRUE(settle([] {
        if (!Exchange::exists()) return false;
        const auto tab = Exchange::instance()->exchangeTab();
        return tab && tab->stage() && tab->goodsBoxes().size() == 6;
    })) << "the trading tab shows the goods";
}

}  // namespace
