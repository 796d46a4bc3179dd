// The dock supply panel: the supplies against their maximum (redrawn by the role too), the
// count-down's styles on the shared timer, its one timer key, the placement on resize, the
// skill lines following the coins, and the load button without a queue.
#include <gtest/gtest.h>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/model/DockModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/dock/DockSupplyPanel.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/events/dock/DockSupplyEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/fleet/DockInfoVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/Singletons.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"

namespace {

using game::module::dock::DockSupplyPanel;
using game::vo::main::CoolDownSimpleVO;

class DockSupplyPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        setText("200603", "Full");
        setText("200602", "{0} Lv.{1}");
        // The panel as the bundled layout places it: the count-down above the load button.
        game::common::Constants::UIC_MAIN_CITY() = testsupport::bundledUiConfig("MainCity.xml");
        auto res = testsupport::JsonResource::install();
        res->json[u"SkillsStaticData"] = testsupport::json(R"([{"skill_id": 21, "title": "Victualling"}])");
        role(80, 100);
    }
    static void role(std::int32_t supplies, std::uint32_t max) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->supplies = supplies;
        r->max_supplies = max;
        game::model::MainModelLocator::getInstance()->main->role(r);
    }
    static void coolDown(std::int32_t left, std::uint32_t bound) {
        auto cd = rt::make<CoolDownSimpleVO>();
        cd->left_time = left;
        cd->bound_time = bound;
        game::model::MainModelLocator::getInstance()->coolDown->supply(cd);
    }
    void tick() { advance(1000); }  // one tick of the shared one-second timer
    rt::Ref<DockSupplyPanel> open() {
        DockSupplyPanel::showPanel();
        advance(1000);
        return DockSupplyPanel::existing();
    }
};

TEST_F(DockSupplyPanelTest, TheLoadButtonIsOffWhileTheSuppliesAreFull) {
    auto p = open();
    ASSERT_TRUE(p && p->supplyBtn && p->upSuppleyText);
    game::model::DockModelLocator::getInstance()->dockInfo->supplies(7);
    EXPECT_EQ(p->upSuppleyText->text().toUtf8(), "80 / 100");
    EXPECT_TRUE(p->supplyBtn->enabled());
    role(100, 100);  // the role alone redraws: a reply applies its cool-downs before its role
    EXPECT_EQ(p->upSuppleyText->text().toUtf8(), "100 / 100");
    EXPECT_FALSE(p->supplyBtn->enabled());
    game::model::DockModelLocator::getInstance()->dockInfo->supplies(8);
    EXPECT_FALSE(p->supplyBtn->enabled());
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(p->supplyBtn)->toolTip().toUtf8(), "Full");
}

TEST_F(DockSupplyPanelTest, TheCountDownSwitchesStyleAndHidesAtZero) {
    auto p = open();
    ASSERT_TRUE(p && p->cdText);
    auto timers = game::utils::MyTimerManager::getInstance();
    coolDown(125, 100);
    coolDown(125, 100);  // a second change registers nothing more
    EXPECT_TRUE(timers->hasEventListenerByKey(p->getKey()));
    EXPECT_EQ(p->getKey().toUtf8(), "DockSupplyPanel");
    EXPECT_EQ(p->cdStyle(), 3);
    EXPECT_TRUE(p->cdText->visible());
    for (int i = 0; i < 25; ++i) tick();
    EXPECT_EQ(p->leftTime(), 100) << "one step per tick";
    EXPECT_EQ(p->cdStyle(), 3);
    tick();
    EXPECT_EQ(p->cdStyle(), 2);
    for (int i = 0; i < 99; ++i) tick();
    EXPECT_FALSE(p->cdText->visible());
    EXPECT_TRUE(timers->hasEventListenerByKey(p->getKey())) << "ticking until the cool-down is replaced";
    coolDown(0, 100);
    EXPECT_FALSE(timers->hasEventListenerByKey(p->getKey()));
}

TEST_F(DockSupplyPanelTest, TheSkillLinesFollowTheCoinsAndTheResizeReplacesThePanel) {
    auto p = open();
    ASSERT_TRUE(p && p->leverText && p->holdText);
    const auto& info = game::model::DockModelLocator::getInstance()->dockInfo;
    info->skill1_id = 21;
    info->skill1_level = 2;
    info->coins(50);
    EXPECT_EQ(p->leverText->text().toUtf8(), "Victualling Lv.2");
    info->skill1_level = 3;
    info->coins(50);  // the same coins: the lines stay
    EXPECT_EQ(p->leverText->text().toUtf8(), "Victualling Lv.2");
    info->skill2_id = 99;  // not in the static table: an empty line
    info->coins(60);
    EXPECT_EQ(p->holdText->text().toUtf8(), "");
    setStageSize(1200, 700);
    game::common::CommonNew::commonEventDispatcher()->dispatchEvent(rt::make<rt::Event>(game::common::CommonNew::GAME_STAGE_RESIZE));
    EXPECT_EQ(p->y(), 130);
    EXPECT_EQ(p->x(), (game::common::CommonNew::gameStageWidth() - p->width()) / 2);
}

TEST_F(DockSupplyPanelTest, WithoutAQueueTheLoadButtonDoesNothingAndTheKeyStaysWhileClosed) {
    auto p = open();
    ASSERT_TRUE(p && p->supplyBtn);
    auto cd = rt::make<CoolDownSimpleVO>();
    cd->left_time = 30;
    cd->bound_time = 10;
    cd->queues = rt::make<rt::Array>();
    game::model::MainModelLocator::getInstance()->coolDown->supply(cd);
    input().clickOn(*p->supplyBtn);  // the cool-down has no queue: logged, no purchase dialog, nothing sent
    advance(100);
    EXPECT_FALSE(game::module::gameUI::BuyCDPanel::existing());
    p->closePanel();
    advance(1000);
    EXPECT_TRUE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"DockSupplyPanel"));
    const double left = p->leftTime();
    tick();  // the count-down goes on while closed
    EXPECT_EQ(p->leftTime(), left - 1);
}

}  // namespace

namespace {

// Dropped with its count-down on the shared timer and its tips and bindings set, shown (the
// current-window record, which holds the panel shown by design, let go) or closed first: nothing
// holds the panel any more and nothing of it is left registered.
TEST_F(DockSupplyPanelTest, DroppedWhileRegisteredNothingHoldsIt) {
    for (const bool closedFirst : {false, true}) {
        SCOPED_TRACE(closedFirst ? "closed first" : "shown");
        auto p = open();
        ASSERT_TRUE(p);
        coolDown(125, 100);
        role(100, 100);  // the load button's tip
        game::model::DockModelLocator::getInstance()->dockInfo->supplies(closedFirst ? 9 : 10);
        const rt::String key = p->getKey();
        auto timers = game::utils::MyTimerManager::getInstance();
        ASSERT_TRUE(timers->hasEventListenerByKey(key));
        if (closedFirst) {
            p->closePanel();
            advance(1000);
        } else {
            game::model::MainModelLocator::getInstance()->main->nowWindow(rt::null);
        }
        rt::Weak<DockSupplyPanel> weak = p;
        if (p->parent()) p->parent()->removeChild(p);
        p = nullptr;
        rt::Singletons::drop<DockSupplyPanel>();
        EXPECT_FALSE(weak.lock()) << "something still holds the panel";
        EXPECT_FALSE(timers->hasEventListenerByKey(key));
        // The model, the timer and the stage go on without it.
        coolDown(60, 100);
        game::model::DockModelLocator::getInstance()->dockInfo->coins(closedFirst ? 5 : 6);
        tick();
        setStageSize(900, 600);
        game::common::CommonNew::commonEventDispatcher()->dispatchEvent(rt::make<rt::Event>(game::common::CommonNew::GAME_STAGE_RESIZE));
    }
}

}  // namespace

namespace {

// The supply cool-down as a reply gives it (its queues plain objects): the load button passes
// the cool-down check and asks for the load.
TEST_F(DockSupplyPanelTest, TheLoadButtonLoadsWithAReplysQueue) {
    auto p = open();
    ASSERT_TRUE(p && p->supplyBtn);
    role(80, 100);
    game::vo::main::CoolDownVO::upDataInstanceByObject(
        testsupport::json(R"({"supply": {"left_time": 0, "bound_time": 600, "tokens": 3, "token_total": 3,
                              "queues": [{"ordinal": 2, "left_time": 0, "bound_time": 600}]}})"),
        game::model::MainModelLocator::getInstance()->coolDown);
    game::model::DockModelLocator::getInstance()->dockInfo->supplies(11);
    ASSERT_TRUE(p->supplyBtn->enabled());
    int loads = 0;
    const auto& main = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
    main->addEventListener(game::events::dock::DockSupplyEvent::EVENT_ID, this, u"load", [&](rt::Event&) { ++loads; });
    input().clickOn(*p->supplyBtn);
    main->removeEventListener(game::events::dock::DockSupplyEvent::EVENT_ID, this, u"load");
    EXPECT_EQ(loads, 1);
}

}  // namespace

