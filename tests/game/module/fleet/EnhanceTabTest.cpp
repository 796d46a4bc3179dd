// The enhancement tab's ship list and selected ship: pages, the page the selected ship opens,
// the page turn and ship clicks with their requests and the hover tips' 2000 ms pause, the
// remembered option, the idle and training areas, the spark of a bought ship, the lowest-level
// ship's guide point and the experience bar's frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/enhance/GetEnhanceInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/SourceDir.h"

namespace {

using game::module::fleet::enhance::EnhanceTab;
using game::vo::fleet::EnhanceSimpleVO;
using game::vo::shipyard::ShipSimpleVO;

class EnhanceTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        game::common::Constants::UIC_FLEET() = rt::XML::parse(uR"(<Fleet><enhance>
            <list property='{"x": 10, "y": 200}'/><enhanceTime property='{"x": 300, "y": 40}'/>
            <button style="button1" name="acceptBtn" labelID="010301" property='{"x": 300, "y": 250}'/>
            <sparkBoxX>3</sparkBoxX><sparkBoxY>4</sparkBoxY></enhance></Fleet>)");
        EnhanceTab::selectEhanceRadio() = nullptr;
        EnhanceTab::isShowSparkBox() = false;
        main = game::model::MainModelLocator::getInstance()->main;
        tab = rt::make<EnhanceTab>();
        const auto& channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET);
        channel->addEventListener(game::events::fleet::enhance::GetEnhanceInfoEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event& e) {
                                      requests.push_back(
                                          static_cast<game::events::fleet::enhance::GetEnhanceInfoEvent&>(e)
                                              .role_ship_id.toUtf8());
                                  });
    }
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET)
            ->removeEventListener(game::events::fleet::enhance::GetEnhanceInfoEvent::EVENT_ID, this, u"sent");
        tab = nullptr;
        WindowFixture::TearDown();
    }
    // Ships "s1".."s<n>" of levels from levels (repeating), each with options optionIds and
    // the run's seconds left.
    static rt::Ref<game::utils::HashMap> ships(int n, std::vector<std::uint32_t> levels = {10},
                                               std::vector<std::uint32_t> optionIds = {1}, std::uint32_t timeLeft = 0) {
        auto map = rt::make<game::utils::HashMap>();
        for (int i = 0; i < n; ++i) {
            auto ship = rt::make<ShipSimpleVO>();
            ship->role_ship_id = rt::String::fromUtf8("s" + std::to_string(i + 1));
            ship->level = levels[i % levels.size()];
            ship->shipEnhance = rt::make<game::vo::fleet::EnhanceVO>();
            ship->shipEnhance->time_left = timeLeft;
            ship->shipEnhance->enhances = rt::make<game::utils::HashMap>();
            for (std::uint32_t id : optionIds) {
                auto o = rt::make<EnhanceSimpleVO>();
                o->enhance_id = id;
                ship->shipEnhance->enhances->add(rt::Value(o));
            }
            map->add(rt::Value(ship));
        }
        return map;
    }
    void open() {
        tab->show();
        advance(400);  // past the show effect: startup
    }
    void pick(const rt::Ref<ShipSimpleVO>& ship) {
        main->selectShip(ship);
        tab->selectChange(ship);
    }
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<EnhanceTab> tab;
    std::vector<std::string> requests;
};

TEST_F(EnhanceTabTest, PagesAndTheSelectedShipsPage) {
    struct Case {
        int ships;
        int selected;  // 1-based index of the model's selected ship; 0 none
        int pages, page;
    } cases[] = {{7, 0, 2, 1}, {12, 0, 2, 1}, {1, 0, 1, 1}, {12, 9, 2, 2}, {13, 13, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ships) + " ships, selected " + std::to_string(c.selected));
        auto map = ships(c.ships);
        main->selectShip(c.selected ? map->getValueByIndex(c.selected - 1).as<ShipSimpleVO>() : nullptr);
        tab->page()->setCurrentPage(1);
        tab->setList(map);
        EXPECT_EQ(tab->page()->pageNum(), c.pages);
        EXPECT_EQ(tab->page()->currentPage(), c.page);
        const int onPage = std::min(6, c.ships - (c.page - 1) * 6);
        EXPECT_EQ(tab->list()->numChildren(), onPage);
    }
}

TEST_F(EnhanceTabTest, AnEmptyListKeepsWhatIsShown) {
    tab->setList(ships(3));
    tab->setList(rt::make<game::utils::HashMap>());
    EXPECT_EQ(tab->list()->numChildren(), 3);
    tab->setList(nullptr);
    EXPECT_EQ(tab->list()->numChildren(), 3);
}

TEST_F(EnhanceTabTest, PageTurnAndClicksRequestAndPauseTheTips) {
    open();
    tab->setList(ships(8));
    // The page turn selects the first ship of page 2 and asks for its state.
    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    EXPECT_EQ(requests, (std::vector<std::string>{"s7"}));
    ASSERT_TRUE(main->selectShip());
    EXPECT_EQ(main->selectShip()->role_ship_id.toUtf8(), "s7");
    EXPECT_FALSE(tab->listTipsOn());
    // Clicking the selected ship again sends nothing.
    tab->list()->setSelectedIndex(0);
    EXPECT_EQ(requests.size(), 1u);
    // Another ship: one request, tips off until 2000 ms after the ship is shown.
    tab->list()->setSelectedIndex(1);
    EXPECT_EQ(requests, (std::vector<std::string>{"s7", "s8"}));
    EXPECT_FALSE(tab->listTipsOn());
    advance(1999);
    EXPECT_FALSE(tab->listTipsOn());
    advance(1);
    EXPECT_TRUE(tab->listTipsOn());
}

TEST_F(EnhanceTabTest, TheTipCallOfADestroyedTabDoesNothing) {
    tab->setList(ships(2));
    pick(ships(1)->getValueByIndex(0).as<ShipSimpleVO>());
    tab = nullptr;
    advance(2000);
    SUCCEED();
}

TEST_F(EnhanceTabTest, TheRememberedOption) {
    struct Case {
        const char* stored;  // "" nothing stored
        std::uint32_t chosen;
    } cases[] = {{"5", 9}, {"7", 7}, {"", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EnhanceTab::selectEhanceRadio() = nullptr;
        game::utils::SharedObjectManager::clearModule(game::common::Common::sharedObjectKey(),
                                                      game::common::Common::uid(), u"enhance");
        if (*c.stored)
            game::utils::SharedObjectManager::write(game::common::Common::sharedObjectKey(),
                                                    game::common::Common::uid(), u"enhance", u"enhanceRadio",
                                                    rt::Value(std::stod(c.stored)));
        auto map = ships(1, {10}, {3, 7, 9});
        tab->setList(map);
        pick(map->getValueByIndex(0).as<ShipSimpleVO>());
        ASSERT_TRUE(EnhanceTab::selectEhanceRadio());
        EXPECT_EQ(EnhanceTab::selectEhanceRadio()->enhance_id, c.chosen);
    }
}

TEST_F(EnhanceTabTest, IdleShowsTheOptionsTrainingTheAdvancedArea) {
    for (std::uint32_t timeLeft : {0u, 60u}) {
        SCOPED_TRACE(timeLeft);
        auto map = ships(1, {10}, {1, 2}, timeLeft);
        tab->setList(map);
        pick(map->getValueByIndex(0).as<ShipSimpleVO>());
        EXPECT_EQ(tab->enhancesList()->visible(), timeLeft == 0);
        ASSERT_TRUE(tab->acceptBtn);
        EXPECT_EQ(tab->acceptBtn->visible(), timeLeft == 0);
        EXPECT_EQ(tab->secondForm->visible(), timeLeft > 0);
        EXPECT_EQ(tab->getAcceptBtnPoint() != nullptr, timeLeft == 0);
    }
}

TEST_F(EnhanceTabTest, TheSparkPlaysOnceOnTheBoughtShip) {
    auto map = ships(2);
    tab->setList(map);
    EnhanceTab::isShowSparkBox() = true;
    pick(map->getValueByIndex(1).as<ShipSimpleVO>());
    EXPECT_TRUE(tab->sparkBox->visible());
    EXPECT_EQ(tab->sparkBox->x(), tab->list()->x() + tab->list()->getChildAt(1)->x() + 3);
    EXPECT_EQ(tab->getChildIndex(tab->sparkBox), tab->numChildren() - 1);
    EXPECT_FALSE(EnhanceTab::isShowSparkBox());
    pick(map->getValueByIndex(1).as<ShipSimpleVO>());
    EXPECT_FALSE(tab->sparkBox->visible());
}

TEST_F(EnhanceTabTest, TheLowestLevelShipsPoint) {
    auto map = ships(3, {20, 5, 12});
    tab->setList(map);
    pick(map->getValueByIndex(0).as<ShipSimpleVO>());
    EXPECT_NE(tab->getLastShipPoint(), nullptr);
    pick(map->getValueByIndex(1).as<ShipSimpleVO>());
    EXPECT_EQ(tab->getLastShipPoint(), nullptr);
}

TEST_F(EnhanceTabTest, TheExperienceBarsFrame) {
    struct Case {
        double prev, exp, upgrade;
        int frame;
    } cases[] = {{0, 379, 1000, 37}, {100, 100, 200, 1}, {0, 5, 1000, 1}, {50, 50, 50, 1}, {0, 300, 200, 100},
                 {0, 1000, 1000, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        auto ship = rt::make<ShipSimpleVO>();
        ship->role_ship_id = u"x";
        ship->prev_exp = c.prev;
        ship->experience = c.exp;
        ship->upgrade_exp = c.upgrade;
        tab->selectChange(ship);
        EXPECT_EQ(tab->progressbar->currentFrame(), c.frame);
    }
}

TEST_F(EnhanceTabTest, TheShippedLayoutBuildsTheTabsParts) {
    game::common::Constants::UIC_FLEET() = rt::XML::parse(rt::String::fromUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Fleet.xml")));
    defineSwf("FleetView.swf");
    auto built = rt::make<EnhanceTab>();
    for (const auto* part : {&built->enhanceBg, &built->enhanceTitleBg, &built->transformBg, &built->transformTitleBg,
                             &built->skillIcon, &built->nameTitleBg})
        EXPECT_TRUE(*part);
    for (const auto* text : {&built->nameText, &built->tejiText, &built->enhanceText, &built->teamText,
                             &built->shipInfoText, &built->shipLevelText, &built->freeText})
        EXPECT_TRUE(*text);
    EXPECT_TRUE(built->acceptBtn && built->cancelBtn && built->focusBtn);
    EXPECT_EQ(built->progressbar->totalFrames(), 100);
    // The training area's height and the accept button's place come from the layout's keys.
    auto map = ships(1, {10}, {1, 2});
    built->setList(map);
    main->selectShip(map->getValueByIndex(0).as<ShipSimpleVO>());
    built->selectChange(main->selectShip());
    EXPECT_EQ(built->acceptBtn->y(), built->enhanceBg->y() + built->enhanceBg->height() - 36);
    EXPECT_EQ(built->enhanceBg->height(), built->enhancesList()->height() + 50);
}

}  // namespace
