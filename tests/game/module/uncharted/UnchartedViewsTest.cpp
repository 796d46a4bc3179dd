// The uncharted scene's strips, harvest panel and tips: the move counter and its flashes and
// purchase, the chest glow and tip, the harvest grid and its ways out, and the cell tip's size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/events/uncharted/GetUnchartedExitEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/uncharted/UnchartedBtnScene.h"
#include "game/module/uncharted/UnchartedChestToolTip.h"
#include "game/module/uncharted/UnchartedHarvestPanel.h"
#include "game/module/uncharted/UnchartedToolTip.h"
#include "game/module/uncharted/UnchartedTopBar.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/XML.h"
#include "rt/tween/TweenMax.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SingletonChecks.h"

namespace {

using game::module::uncharted::UnchartedBtnScene;
using game::module::uncharted::UnchartedChestToolTip;
using game::module::uncharted::UnchartedHarvestPanel;
using game::module::uncharted::UnchartedToolTip;
using game::module::uncharted::UnchartedTopBar;
using game::vo::common::ResultVO;
using game::vo::main::CoolDownSimpleVO;

rt::Ref<ResultVO> result(const std::string& changes) {
    return ResultVO::getInstanceByObject(testsupport::json(R"({"changes":[)" + changes + "]}"));
}

std::string change(const std::string& type, int id, int amount, const std::string& title = "") {
    return R"({"type":")" + type + R"(","id":)" + std::to_string(id) + R"(,"amount":)" + std::to_string(amount) +
           R"(,"title":")" + title + R"("})";
}

class UnchartedViewsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        game::common::Constants::UIC_UNCHARTED() = rt::XML::parse(uR"(<root>
            <Uncharted><btnScence>
              <displayObject view="uncharted.Chest" name="chestView" property='{"x":-150,"y":0}'/>
              <button style="button1" name="fleetGroupBtn" property='{"x":-90,"y":0}'/>
              <button style="button1" name="quitExploreBtn" property='{"x":0,"y":0}'/>
            </btnScence><unchartedTopBar>
              <text name="unchartedName" property='{"x":0,"y":4,"width":95,"height":20}'/>
              <text name="processText" property='{"x":100,"y":0,"width":35,"height":20}'/>
              <text name="processTextLine" property='{"x":135,"y":0,"width":10,"height":20}'/>
              <text name="processTextMax" property='{"x":145,"y":0,"width":35,"height":20}'/>
              <button style="button1" name="addStepBtn" property='{"x":185,"y":0}'/>
            </unchartedTopBar></Uncharted>
            <HarvestPanel><harvestText property='{"x":20,"y":200}'/><treasureText property='{"x":20,"y":220}'/></HarvestPanel>
            <UnchartedToolTip>
              <text name="nameText" property='{"x":10,"y":8,"autoSize":"left"}'/>
              <text name="infoText" property='{"x":10,"y":30,"autoSize":"left"}'/>
              <text name="rewardText" property='{"x":10,"y":52}'/>
            </UnchartedToolTip>
            <UnchartedChestToolTip><treasureText property='{"x":10,"y":38}'/></UnchartedChestToolTip></root>)");
        auto res = testsupport::JsonResource::install();
        res->json[u"ItemStaticData"] = testsupport::json(R"({"equipments":[{"item_id":7,"name":"cutlass","title":"Cutlass","rare":3}],
            "chests":[{"item_id":1,"name":"c1","title":"C1","rare":1},{"item_id":2,"name":"c2","title":"C2","rare":2},
                      {"item_id":3,"name":"c3","title":"C3","rare":4},{"item_id":4,"name":"c4","title":"C4","rare":5},
                      {"item_id":5,"name":"c5","title":"C5","rare":10},{"item_id":6,"name":"c6","title":"C6","rare":7}]})");
        res->json[u"MiraclesStaticData"] = testsupport::json(R"([{"id":9,"name":"bell","title":"Sunken bell","rare":2}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(100);
        setText("201409", "Treasure met");
        defineSymbols(R"([{"name": "TipSkin", "kind": "BitmapData", "size": [24, 24]},
                         {"name": "uncharted.Chest", "kind": "MovieClip", "bounds": [0, 0, 48, 40]}])",
                      "unchartedTips");
        setStyle("tipPanel", R"({"background": {"data": "TipSkin", "x": 8, "y": 8, "w": 8, "h": 8}})");
        main = game::model::MainModelLocator::getInstance()->main;
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_UNCHARTED);
        channel.addEventListener(game::events::uncharted::GetUnchartedExitEvent::EVENT_ID, [this](rt::Event&) { ++exits; });
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(game::events::role::PurchaseTokenEvent::EVENT_ID, [this](rt::Event& e) {
                bought.push_back(dynamic_cast<game::events::role::PurchaseTokenEvent&>(e).cd_name.toUtf8());
            });
    }

    void setMove(std::uint32_t tokens, std::uint32_t total) {
        auto record = rt::make<CoolDownSimpleVO>();
        record->tokens = tokens;
        record->token_total = total;
        game::model::MainModelLocator::getInstance()->coolDown->move(record);
    }

    std::string pathOf(const rt::DisplayObject& d) const {
        std::string p;
        for (const rt::DisplayObject* o = &d; o && o != stage().get(); o = o->parent().get())
            p = o->name().toUtf8() + (p.empty() ? "" : "." + p);
        return p;
    }
    rt::String path(const rt::DisplayObject& d) const { return rt::String::fromUtf8(pathOf(d)); }

    rt::Ref<game::vo::main::MainVO> main;
    int exits = 0;
    std::vector<std::string> bought;
};

static_assert(ClosedSingleton<UnchartedToolTip>);
static_assert(ClosedSingleton<UnchartedChestToolTip>);
static_assert(ClosedSingleton<UnchartedHarvestPanel>);

// The counter: a spent last token shows the buy button and flashes the moves left; a bought one
// hides it and flashes again; a rise of the most moves flashes that number, a fall does not. The
// redraw writes the font markup, a change the paragraph markup, the moves left ending at the slash.
TEST_F(UnchartedViewsTest, TheCounterFollowsTheMoveRecord) {
    setMove(1, 5);
    auto bar = rt::make<UnchartedTopBar>();
    stage()->addChild(bar);
    bar->initUncharted(5, 5);
    EXPECT_EQ(bar->processText->text(), u"<font align='right'>1</font>");
    EXPECT_EQ(bar->processTextLine->text(), u"/");
    EXPECT_EQ(bar->processTextMax->text(), u"<font align='left'>5</font>");
    EXPECT_EQ(bar->processText->x() + bar->processText->width(), bar->processTextLine->x());
    EXPECT_FALSE(bar->addStepBtn->visible());
    EXPECT_FALSE(bar->stepTween());

    struct Case {
        std::uint32_t tokens, total;
        bool button, stepFlash, maxFlash;
    };
    const std::vector<Case> cases = {
        {0, 5, true, true, false},    // the last token spent
        {1, 5, false, true, false},   // one bought
        {1, 5, false, false, false},  // the same counts again
        {1, 6, false, false, true},   // the most moves rise
        {1, 4, false, false, false},  // and fall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tokens) + "/" + std::to_string(c.total));
        const auto step = bar->stepTween(), most = bar->maxStepTween();
        setMove(c.tokens, c.total);
        EXPECT_EQ(bar->addStepBtn->visible(), c.button);
        EXPECT_EQ(bar->processText->text(), rt::String::fromUtf8("<p align='right'>" + std::to_string(c.tokens) + "</p>"));
        EXPECT_EQ(bar->processTextMax->text(), rt::String::fromUtf8("<p align='left'>" + std::to_string(c.total) + "</p>"));
        EXPECT_EQ(bar->processText->x() + bar->processText->width(), bar->processTextLine->x());
        EXPECT_EQ(bar->stepTween() != step, c.stepFlash);
        EXPECT_EQ(bar->maxStepTween() != most, c.maxFlash);
        EXPECT_EQ(bar->coolDown(), game::model::MainModelLocator::getInstance()->coolDown->move());
    }
    // The flash runs there and back five times more (0.6 s each) and then stops.
    setMove(0, 4);
    advance(100);
    EXPECT_TRUE(rt::tween::TweenMax::isTweening(bar->processText));
    advance(600 * 6 + 100);
    EXPECT_FALSE(rt::tween::TweenMax::isTweening(bar->processText));
    // A null record changes nothing.
    game::model::MainModelLocator::getInstance()->coolDown->move(nullptr);
    EXPECT_EQ(bar->processText->text(), u"<p align='right'>0</p>");
    EXPECT_TRUE(bar->addStepBtn->visible());
}

// The buy button: full tokens do nothing with or without the auto-buy; otherwise one token, at once
// with the auto-buy on, through the token dialog without it.
TEST_F(UnchartedViewsTest, TheBuyButtonBuysOneMoveToken) {
    using game::module::gameUI::BuyTokenPanel;
    using game::module::gameUI::setting::AutoBuySettingManager;
    const auto settings = AutoBuySettingManager::getInstance();
    setMove(5, 5);
    auto bar = rt::make<UnchartedTopBar>();
    stage()->addChild(bar);
    bar->addStepBtn->setVisible(true);
    for (bool autoBuy : {false, true}) {
        settings->setAutoSetting(CoolDownSimpleVO::MOVE_TYPE, AutoBuySettingManager::TOKEN, autoBuy);
        input().clickOn(*bar->addStepBtn);
        EXPECT_TRUE(bought.empty());
        EXPECT_FALSE(BuyTokenPanel::existing());
    }
    setMove(0, 5);
    input().clickOn(*bar->addStepBtn);
    EXPECT_EQ(bought, std::vector<std::string>{"move"});
    EXPECT_FALSE(BuyTokenPanel::existing());
    settings->setAutoSetting(CoolDownSimpleVO::MOVE_TYPE, AutoBuySettingManager::TOKEN, false);
    input().clickOn(*bar->addStepBtn);
    EXPECT_EQ(bought.size(), 1u);
    ASSERT_TRUE(BuyTokenPanel::existing());
    EXPECT_EQ(BuyTokenPanel::existing()->value->cd_name, u"move");
}

// The chest tip's lines: resources with the least amount from the run's minimum (0 when it has
// none of the kind), a miracle and items in their rarity's colours; unknown entries and kinds
// give no line. Its background is the text's width (at least 102) + 20.
TEST_F(UnchartedViewsTest, TheChestTipListsTheChest) {
    main->unchartedBonusMin = result(change("GOLD", 0, 100, "Gold"));
    const auto tip = UnchartedChestToolTip::getInstance();
    tip->setData(result(change("GOLD", 0, 500, "Gold") + "," + change("EQUIPMENT", 7, 1)));
    EXPECT_EQ(tip->treasureText()->text(), u"<font color='#FFFFFF'>Gold\uFF1A100~500</font>\n<font color='#00a2ff'>Cutlass</font>");
    EXPECT_TRUE(tip->isShow());

    struct Case {
        std::string changes;
        const char16_t* text;
    };
    const std::vector<Case> cases = {
        {change("SUPPLY", 0, 40, "Supply"), u"<font color='#FFFFFF'>Supply\uFF1A0~40</font>"},
        {change("MIRACLE", 9, 1) + "," + change("MIRACLE", 99, 1), u"<font color='#FFFFFF'>Sunken bell</font>"},
        {change("EQUIPMENT", 70, 1) + "," + change("SHIP", 7, 1) + "," + change("CHEST", 2, 1), u"<font color='#36c411'>C2</font>"},
        {change("SHIP", 7, 1), u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changes);
        tip->setData(result(c.changes));
        EXPECT_EQ(tip->treasureText()->text(), c.text);
    }
    EXPECT_EQ(tip->bg()->width(), 122) << "never narrower than 102 + 20";
    tip->removeEvent();
    tip->setData(nullptr);
    EXPECT_EQ(tip->treasureText()->text(), u"");
    EXPECT_FALSE(tip->isShow()) << "no chest result, no tip";
}

TEST_F(UnchartedViewsTest, TheRarityColours) {
    const std::vector<std::pair<int, const char16_t*>> cases = {{1, u"#FFFFFF"}, {2, u"#36c411"}, {3, u"#00a2ff"}, {4, u"#cd91ff"},
                                                                {5, u"#f01f73"}, {10, u"#d2ba6b"}, {7, u"#FFFFFF"}, {0, u"#FFFFFF"}};
    for (const auto& [rare, colour] : cases) EXPECT_EQ(UnchartedChestToolTip::rareColor(rare), colour) << rare;
}

// The cell tip: 20 px wider than the wider text; a description past 180 px wraps there.
TEST_F(UnchartedViewsTest, TheCellTipSizesToItsTexts) {
    const auto tip = UnchartedToolTip::getInstance();
    tip->setData(u"Spa", u"Warm water.");
    const double w = std::max(tip->nameText->textWidth(), tip->infoText->textWidth());
    ASSERT_LT(w, 180);
    EXPECT_EQ(tip->bg()->width(), w + 20);
    EXPECT_EQ(tip->bg()->height(), tip->infoText->height() + 35);
    EXPECT_EQ(tip->nameText->textColor(), 0xFFFFFFu);
    EXPECT_EQ(tip->title(), u"Spa");
    tip->setData(u"Pirates", u"Pirates hold these waters; the fleet fought them here, and lost two ships and a chest of gold.");
    EXPECT_EQ(tip->bg()->width(), 200);
    EXPECT_EQ(tip->infoText->width(), 180);
    EXPECT_TRUE(tip->infoText->wordWrap());
    EXPECT_GT(tip->infoText->numLines(), 1);
    // The same place pointed at again: its wrapped description keeps its box, the tip covers it.
    tip->setData(u"Pirates", u"Pirates hold these waters; the fleet fought them here, and lost two ships and a chest of gold.");
    EXPECT_EQ(tip->infoText->width(), 180);
    EXPECT_EQ(tip->bg()->width(), 200);
}

// The harvest grid: items four to a row (the fifth opens the next), five resources to a row,
// the next item under them; unknown items and kinds are left out.
TEST_F(UnchartedViewsTest, TheHarvestGridLaysOutTheRewards) {
    auto bar = rt::make<UnchartedBtnScene>();
    stage()->addChild(bar);
    bar->build();
    struct Case {
        std::string changes;
        std::vector<std::pair<double, double>> at;
    };
    std::string nine, five, fiveAndOne;
    for (int i = 0; i < 9; ++i) nine += (i ? "," : "") + change("CHEST", 1 + i % 6, 1);
    for (const char* kind : {"GOLD", "SUPPLY", "SAILOR", "COINS", "MIRACLE"}) five += change(kind, 0, 10, kind) + ",";
    fiveAndOne = five + change("EQUIPMENT", 7, 1);
    const std::vector<Case> cases = {
        {nine, {{0, 0}, {60, 0}, {120, 0}, {180, 0}, {0, 60}, {60, 60}, {120, 60}, {180, 60}, {0, 120}}},
        {fiveAndOne, {{0, 0}, {60, 0}, {120, 0}, {180, 0}, {240, 0}, {0, 60}}},
        {change("GOLD", 0, 1, "G") + "," + change("SHIP", 1, 1) + "," + change("CHEST", 77, 1) + "," + change("CHEST", 1, 1),
         {{0, 0}, {60, 0}}},
        {nine + "," + fiveAndOne, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changes);
        main->unchartedTotalReward(testsupport::json(R"({"changes":[)" + c.changes + "]}"));
        bar->QuitExploreHandle();
        const auto panel = UnchartedHarvestPanel::existing();
        ASSERT_TRUE(panel);
        std::vector<std::pair<double, double>> at;
        for (std::int32_t i = 0; i < panel->allView()->numChildren(); ++i) {
            const auto child = panel->allView()->getChildAt(i);
            if (child->name() != u"numtxt") at.emplace_back(child->x(), child->y());
        }
        if (!c.at.empty()) EXPECT_EQ(at, c.at);
        else EXPECT_EQ(at.size(), 15u);
        panel->closePanel();
    }
    // Five resources and more: the sixth opens the next row.
    main->unchartedTotalReward(
        testsupport::json(R"({"changes":[)" + five + change("GOLD", 0, 3, "G") + "]}"));
    bar->QuitExploreHandle();
    const auto last = UnchartedHarvestPanel::existing()->allView();
    EXPECT_EQ(last->getChildAt(last->numChildren() - 2)->x(), 0);
    EXPECT_EQ(last->getChildAt(last->numChildren() - 2)->y(), 60);
}

// The ways out: continue gives the bar its pointer back and sends nothing; quit after a treasure
// sends the exit at once, without one 3 s later; the scene leaving drops a pending exit.
TEST_F(UnchartedViewsTest, TheHarvestPanelsWaysOut) {
    auto bar = rt::make<UnchartedBtnScene>();
    stage()->addChild(bar);
    bar->build();
    bar->QuitExploreHandle();
    auto panel = UnchartedHarvestPanel::existing();
    ASSERT_TRUE(panel && panel->stage());
    EXPECT_FALSE(bar->mouseChildren());
    EXPECT_FALSE(panel->treasureText->visible());
    input().clickOn(*panel->continueBtn);
    EXPECT_TRUE(bar->mouseChildren());
    advance(5000);
    EXPECT_FALSE(panel->stage());
    EXPECT_EQ(exits, 0);

    for (bool treasure : {true, false}) {
        SCOPED_TRACE(treasure);
        exits = 0;
        main->isRewardTreasure = treasure;
        bar->QuitExploreHandle();
        EXPECT_EQ(panel->treasureText->visible(), treasure);
        EXPECT_EQ(panel->treasureText->text(), u"Treasure met");
        input().clickOn(*panel->quitBtn);
        EXPECT_TRUE(bar->mouseChildren());
        EXPECT_EQ(exits, treasure ? 1 : 0);
        advance(2900);
        EXPECT_FALSE(panel->stage());
        EXPECT_EQ(exits, treasure ? 1 : 0);
        advance(200);
        EXPECT_EQ(exits, 1);
        EXPECT_FALSE(panel->exitPending());
    }
    // Leaving the scene with the exit pending drops it; so does the bar's going away.
    bar->QuitExploreHandle();
    input().clickOn(*panel->quitBtn);
    ASSERT_TRUE(panel->exitPending());
    stage()->removeChild(bar);
    EXPECT_FALSE(panel->exitPending());
    stage()->addChild(bar);
    bar->QuitExploreHandle();
    input().clickOn(*panel->quitBtn);
    stage()->removeChild(bar);
    bar = nullptr;
    advance(5000);
    EXPECT_EQ(exits, 1);
}

// The chest picture: hovering glows it and shows the chest tip with the handed maximum; leaving
// hides both.
TEST_F(UnchartedViewsTest, TheChestGlowsAndTipsOnHover) {
    auto bar = rt::make<UnchartedBtnScene>();
    bar->setX(400);  // the chest stands left of the bar's origin
    stage()->addChild(bar);
    bar->build();
    EXPECT_EQ(bar->getChildIndex(bar->chestView), bar->numChildren() - 1);
    bar->setChestResult(result(change("EQUIPMENT", 7, 1)));
    input().moveOn(path(*bar->chestView));
    const auto tip = UnchartedChestToolTip::getInstance();
    EXPECT_TRUE(tip->isShow());
    EXPECT_EQ(tip->treasureText()->text(), u"<font color='#00a2ff'>Cutlass</font>");
    ASSERT_EQ(bar->chestView->filterList().size(), 1u);
    const auto glow = rt::as<rt::GlowFilter>(bar->chestView->filterList()[0]);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->color, 0xFFCC00u);
    EXPECT_EQ(glow->strength, 4);
    input().move(0, 500);
    EXPECT_FALSE(tip->isShow());
    EXPECT_TRUE(bar->chestView->filterList().empty());
}

}  // namespace
