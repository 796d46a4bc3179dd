// A battle ship slot: grade icon and tip, title or caption, bars (a zero full value never
// divides), boss placement and its undoing, state overlays, full morale, recoil per side, the
// captain bubble's timing, the hover that fills the ship tip, sinking, and the ship dropped in
// the middle of its tweens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fight/ForceInfo.h"
#include "game/module/fight/ship/CaptainSkillPanel.h"
#include "game/module/fight/ship/Ship.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleRoundTargetVO.h"
#include "game/vo/battle/BattleShipStateVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "rt/tween/TweenMax.h"
#include "support/UiFixture.h"

namespace {

using game::common::Constants;
using game::model::FightModelLocator;
using game::module::fight::ForceInfo;
using game::module::fight::ship::Ship;
using game::vo::battle::BattleShipStateVO;
using game::vo::battle::BattleShipVO;

// Models come with a side suffix, _L or _R, except the boss, which has one symbol for both. M_0001
// exists for the left side alone. The sizes matter to the tests: a 220 by 200 model is centred at
// (-110, -100), and the 400 by 200 Fire sheet holds two square frames.
const char* kSymbols = R"([
  {"name": "fight.effect.ShipDeath", "kind": "MovieClip", "frames": 90, "scripts": {"1": "stop", "90": "stop"}},
  {"name": "fight.view.AttFlag", "kind": "MovieClip",
   "children": [{"name": "mainBar", "type": "MovieClip", "frames": 100}, {"name": "doingBar", "type": "MovieClip", "frames": 100}]},
  {"name": "fight.view.DefFlag", "kind": "MovieClip", "scripts": {"1": "stop"},
   "children": [{"name": "mainBar", "type": "MovieClip", "frames": 100}, {"name": "doingBar", "type": "MovieClip", "frames": 100}]},
  {"name": "fight.view.TailingLeft", "kind": "MovieClip", "frames": 12},
  {"name": "fight.view.TailingRight", "kind": "MovieClip", "frames": 12},
  {"name": "battle.ships.S_0001_L", "kind": "MovieClip", "bounds": [0, 0, 220, 200],
   "children": [{"name": "tailing", "type": "MovieClip", "at": [100, 120]}]},
  {"name": "battle.ships.S_0001_R", "kind": "MovieClip", "bounds": [0, 0, 220, 200],
   "children": [{"name": "tailing", "type": "MovieClip", "at": [100, 120]}]},
  {"name": "battle.ships.M_0001_L", "kind": "MovieClip", "children": [{"name": "tailing", "type": "MovieClip"}]},
  {"name": "boss.B_0002", "kind": "MovieClip", "bounds": [0, 0, 300, 200]},
  {"name": "fight.state.Fire", "kind": "BitmapData", "size": [400, 200]},
  {"name": "fight.state.Chaos", "kind": "BitmapData", "size": [300, 150]},
  {"name": "fight.state.FullUp", "kind": "MovieClip", "frames": 24},
  {"name": "fight.state.FullFloor", "kind": "MovieClip", "frames": 24},
  {"name": "test.Bubble", "kind": "MovieClip", "bounds": [0, 0, 260, 90]},
  {"name": "test.Bar", "kind": "MovieClip", "frames": 100, "bounds": [0, 0, 100, 8]}
])";

// The two flags stand at different places, so a test can tell from x = 20 or x = 30 which side's
// settings were used. The three bubble times are shares of the captain time, 1 : 2 : 1, not
// seconds.
const char* kFight = R"(<Fight>
  <attFlag view="fight.view.AttFlag" property='{"x": 20, "y": -20}'><text property='{"x": 4}'/></attFlag>
  <defFlag view="fight.view.DefFlag" property='{"x": 30, "y": -10}'><text property='{"x": 4}'/></defFlag>
  <titleText property='{"x": 20, "y": 80}'/>
  <captionText property='{"x": 21, "y": 81}'/>
  <leftTailing view="fight.view.TailingLeft"/>
  <rightTailing view="fight.view.TailingRight"/>
  <captainSkillPanel><background view="test.Bubble"/><talktxt/><nameTxt/><skillTxt/>
    <speed showTime="1" delyTime="2" hideTime="1"/></captainSkillPanel>
  <forceInfo><sailorsBar view="test.Bar"/><supplyBar view="test.Bar"/><mpBar view="test.Bar"/>
    <text style="gameTextField" name="nameText"/><text style="gameTextField" name="skillsText"/>
    <text style="gameTextField" name="moraleText"/><text style="gameTextField" name="solText"/>
    <text style="gameTextField" name="supplyText"/><text style="gameTextField" name="debuffText"/>
    <captain/></forceInfo>
</Fight>)";

// Tests make a ship slot in a named layer, fill it with init and then change it with setState,
// setBattleRoundTargetVo or one of the effects. The helpers supply the ship data, the state record
// and, where wanted, the captain.
class ShipTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(kSymbols);
        Constants::UIC_FIGHT() = rt::XML::parseUtf8(kFight);
        // The boss numbers are all different, so a check shows which pair was taken: fightX2 and
        // fightY2 place the model in slot 3, specialX and specialY the flag.
        Constants::UIC_MAIN_HARBOR() = rt::XML::parseUtf8(
            R"(<MainHarbor><bossImg fightX="10" fightY="20" fightX2="40" fightY2="50" specialX="70" specialY="-60"/></MainHarbor>)");
        setText("050428", "Grade three");
        setText("050411", "On fire");
        setText("050408", "Skill: {0}");
        auto role = rt::make<game::vo::main::RoleVO>();
        role->nickname = u"Captain";
        game::model::MainModelLocator::getInstance()->main->role(role);
        layer = rt::make<rt::Sprite>();
        // The name is part of the path by which the hover tests find the ship:
        // ui.sceneLayer.shipLayer.ship3.hit.
        layer->setName(u"shipLayer");
        ui->sceneLayer->addChild(layer);
        // The web build is the default here; the wake and the bob depend on it.
        web();
    }
    // The flag picks the side. The slot number goes into the name alone; the slot that the ship
    // works with comes from the data given to init, so callers pass the same number to both.
    rt::Ref<Ship> make(bool def = false, int slot = 3) {
        auto s = rt::make<Ship>(def);
        s->setName(u"ship" + rt::numberToString(slot));
        layer->addChild(s);
        return s;
    }
    // By default 250 of 1000 sailors give bar frame 25. The level is not set and stays 0. The id
    // "s1" matches the ship that captain() puts into the report.
    static rt::Ref<BattleShipVO> vo(int slot, const char16_t* model = u"S_0001", int sailors = 250, unsigned full = 1000) {
        auto v = rt::make<BattleShipVO>();
        v->slot = slot;
        v->model = model;
        v->sailors = sailors;
        v->full_sailors = full;
        v->supply = 40;
        v->mp = 50;
        v->title = u"Sea Hawk";
        v->caption = u"A frigate";
        v->role_ship_id = u"s1";
        return v;
    }
    // Finds a bar by name inside the flag, as mainBar and doingBar belong to the flag symbol and
    // not to the ship.
    static int bar(const Ship& ship, const char16_t* name) {
        return rt::as<rt::MovieClip>(ship.flagView()->getChildByName(name))->currentFrame();
    }
    // Sailors and supply are fixed at 100 and 10, which differ from the 250 and 40 of vo(), so a
    // test can tell whether the state or the ship data was used.
    static rt::Ref<BattleShipStateVO> state(int mp, std::vector<const char16_t*> effects) {
        auto s = rt::make<BattleShipStateVO>();
        s->mp = mp;
        s->sailors = 100;
        s->supply = 10;
        for (auto e : effects) s->effects->push(rt::Value(rt::String(e)));
        return s;
    }
    // Puts a captain on the ship "s1" of the left player in the battle model's report.
    void captain() {
        auto partner = rt::make<game::vo::partners::PartnerSimpleVO>();
        partner->role_partner_id = u"p9";
        partner->title = u"Anna";
        partner->header = u"portraits/55/ch_anna";
        partner->magic = u"Broadside";
        auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
        ship->role_ship_id = u"s1";
        ship->partner = partner;
        auto left = rt::make<game::vo::battle::BattlePlayerVO>();
        left->formation = rt::make<game::utils::HashMap>();
        left->formation->add(rt::Value(ship));
        auto original = rt::make<game::vo::battle::BattleOriginalVO>();
        original->leftPlayer = left;
        // The report goes into the shared battle model, where the ship looks its captain up by id.
        // Without this call the ship has none.
        FightModelLocator::getInstance()->battleReportData->original(original);
    }
    rt::Ref<rt::Sprite> layer;
};

// The order of the children is the order of drawing, from the floor effects up to the hit area.
TEST_F(ShipTest, BuildsItsPartsInOrderAndStartsHidden) {
    auto ship = make(true);
    std::vector<std::string> names;
    for (int i = 0; i < ship->numChildren(); ++i) names.push_back(ship->getChildAt(i)->name().toUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"magicLayerFloor", "shipLayer", "magicLayer", "titleText", "flagView",
                                               "gradeLoader", "hit"}));
    EXPECT_FALSE(ship->visible());
    // The ship itself takes no mouse events; hovering is done through its hit child.
    EXPECT_FALSE(ship->mouseEnabled());
    EXPECT_EQ(ship->flagView()->x(), 30) << "the defending side's flag";
    EXPECT_EQ(ship->gradeLoader()->x(), 6);
    EXPECT_EQ(ship->gradeLoader()->y(), -9);
    EXPECT_EQ(bar(*ship, u"doingBar"), 100);
    // The second bar is half transparent, so it can be told from the main one where the two
    // differ.
    EXPECT_DOUBLE_EQ(ship->flagView()->getChildByName(u"doingBar")->alpha(), 0.5);
    EXPECT_EQ(ship->_hideMC->x(), -22);
    EXPECT_FALSE(ship->_hideMC->visible());
    EXPECT_EQ(ship->captionText()->parent(), ship->magicLayer());
    EXPECT_EQ(ship->flagText()->parent(), ship->flagView());
}

// Each row gets a new ship, so nothing is carried over from the row before.
TEST_F(ShipTest, GradesTitlesAndBars) {
    struct Case {
        int grade;
        bool icon;
        const char* tip;
        const char16_t* title;
        const char* shown;  // title text, or the caption when the title is empty
        bool titleShown;
        int sailors;
        unsigned full;
        int frame;
    };
    // Grade 0 has no icon, and grade 7 has one but no tip. 0 of 0 sailors counts as a full bar; 1
    // of 1000 is 0.1 and is raised to frame 1; 999 of 1000 is 99.9 and is cut to 99, so a damaged
    // ship never looks full. The empty title brings up the caption instead.
    for (const Case& c : std::vector<Case>{{0, false, "", u"Sea Hawk", "Sea Hawk", true, 250, 1000, 25},
                                           {3, true, "Grade three", u"#self#", "Captain", true, 0, 0, 100},
                                           {7, true, "", u"", "A frigate", false, 1, 1000, 1},
                                           {2, true, "", u"Sea Hawk", "Sea Hawk", true, 999, 1000, 99}}) {
        auto ship = make();
        auto v = vo(3, u"S_0001", c.sailors, c.full);
        v->grade = c.grade;
        v->title = c.title;
        ship->init(v);
        EXPECT_TRUE(ship->visible());
        EXPECT_EQ(ship->gradeLoader()->visible(), c.icon) << c.grade;
        if (c.icon) {
            EXPECT_NE(ship->gradeLoader()->url().indexOf(u"icons/grade" + rt::numberToString(c.grade) + u".png"), -1);
        }
        // The fixture defines no tip text for grade 2, so its tip is left out of the comparison.
        if (c.grade != 2) {
            EXPECT_EQ(game::utils::ToolTipUtil::getInstance(ship->gradeLoader())->toolTip().toUtf8(), c.tip) << c.grade;
        }
        const auto& shownField = c.titleShown ? ship->titleText() : ship->captionText();
        EXPECT_EQ(shownField->text().toUtf8(), c.shown);
        EXPECT_TRUE(shownField->visible());
        // Title and caption exclude each other: the field not in use has to be hidden, not just
        // empty.
        EXPECT_FALSE((c.titleShown ? ship->captionText() : ship->titleText())->visible());
        EXPECT_EQ(bar(*ship, u"mainBar"), c.frame) << c.sailors << "/" << c.full;
        EXPECT_EQ(bar(*ship, u"doingBar"), c.frame);
        EXPECT_EQ(ship->nowSailors, c.sailors);
        // The hit area must still be on top after init, or the parts above it would take the
        // hover.
        EXPECT_EQ(ship->getChildAt(ship->numChildren() - 1), ship->hit());
    }
}

// One ship gets three inits in a row, normal, boss and normal, because a slot is reused and must
// not keep the boss's places.
TEST_F(ShipTest, ModelsWakesAndTheBossOffsetUndoneByTheNextInit) {
    auto ship = make(false, 3);
    ship->init(vo(3));
    ASSERT_TRUE(ship->_target);
    // Half of the 220 by 200 bounds, so the model is centred on the slot.
    EXPECT_EQ(ship->_target->x(), -110);
    EXPECT_EQ(ship->_target->y(), -100);
    EXPECT_EQ(ship->_shipLayer->getChildAt(0), ship->_target);
    ASSERT_TRUE(ship->tailing()) << "the web build makes a wake";
    EXPECT_TRUE(ship->tailing()->visible());
    EXPECT_TRUE(ship->yoyoTweenMax()) << "and bobs";

    ship->init(vo(3, u"B_0002"));
    EXPECT_EQ(ship->_target->x(), 40);
    EXPECT_EQ(ship->_target->y(), 50);
    EXPECT_EQ(ship->flagView()->x(), 70);
    EXPECT_EQ(ship->flagView()->y(), -60);
    // The flag went from (20, -20) to (70, -60), that is +50 and -40. The title makes the same
    // move from (20, 80) to (70, 40).
    EXPECT_EQ(ship->titleText()->x(), 70) << "moved as far as the flag";
    EXPECT_EQ(ship->titleText()->y(), 40);
    // The old model has to leave the layer; otherwise the boss would be drawn over the ship before
    // it.
    EXPECT_EQ(ship->_shipLayer->numChildren(), 1);

    ship->init(vo(3));
    // The places come back to the configured ones. If the offset were added again or left in, the
    // title would drift with each boss.
    EXPECT_EQ(ship->flagView()->x(), 20);
    EXPECT_EQ(ship->flagView()->y(), -20);
    EXPECT_EQ(ship->titleText()->x(), 20);
    EXPECT_EQ(ship->titleText()->y(), 80);
    EXPECT_EQ(ship->_shipLayer->numChildren(), 1);

    auto right = make(true, 105);
    right->init(vo(105));
    EXPECT_EQ(right->tailing()->name(), u"shipTailing");
    // The wake is put into the model's own tailing clip, two levels below the model, so it moves
    // along with it.
    EXPECT_EQ(right->tailing()->parent()->parent(), right->_target);

    auto kindM = make(false, 4);
    kindM->init(vo(4, u"M_0001"));
    EXPECT_FALSE(kindM->yoyoTweenMax()) << "kinds M and T do not bob";
    // The wake is made for this kind as well, but kept hidden.
    EXPECT_FALSE(kindM->tailing()->visible());

    // Two names have characters that are not allowed and the third has no symbol. In each case the
    // ship goes without a model but stays visible with its flag and texts.
    for (const char16_t* bad : {u"../S_0001", u"S 0001", u"Nowhere"}) {
        auto odd = make(false, 5);
        odd->init(vo(5, bad));
        EXPECT_FALSE(odd->_target) << rt::String(bad).toUtf8();
        EXPECT_TRUE(odd->visible());
    }

    // The build is switched before the ship is made and filled.
    app();
    auto inApp = make(false, 6);
    inApp->init(vo(6));
    EXPECT_FALSE(inApp->tailing()) << "no wake in the app build";
    EXPECT_FALSE(inApp->yoyoTweenMax()) << "nor bob";
}

// Overlays are made on first use and then shown or hidden by each new state, so the checks go
// through several states on one ship.
TEST_F(ShipTest, StateOverlaysAndFullMorale) {
    auto ship = make();
    ship->init(vo(3));
    // FIRE comes twice and one name is unknown: the repeat must not hide or double the overlay,
    // and the unknown name is passed over.
    ship->setState(state(99, {u"FIRE", u"UNKNOWN", u"FIRE"}));
    ASSERT_TRUE(ship->_fireMc);
    EXPECT_TRUE(ship->_fireMc->visible());
    EXPECT_FALSE(ship->_fireMc->paused());
    // The 400 by 200 sheet is cut into two frames of 200 by 200, hence two frames in all.
    EXPECT_EQ(ship->_fireMc->x(), -50);
    EXPECT_EQ(ship->_fireMc->totalFrames(), 2);
    EXPECT_EQ(ship->_fireMc->parent(), ship->magicLayer());
    EXPECT_FALSE(ship->_chaosMc);
    EXPECT_FALSE(ship->fullMcUp()) << "99 is not full";
    EXPECT_EQ(ship->nowMp, 99);
    EXPECT_EQ(ship->nowSailors, 100);

    ship->setState(state(100, {u"CHAOS"}));
    EXPECT_FALSE(ship->_fireMc->visible()) << "a record without FIRE hides it";
    // A hidden overlay is also paused, so it does not go on running unseen.
    EXPECT_TRUE(ship->_fireMc->paused());
    EXPECT_TRUE(ship->_chaosMc->visible());
    EXPECT_EQ(ship->_chaosMc->x(), -35);
    ASSERT_TRUE(ship->fullMcUp());
    EXPECT_TRUE(ship->fullMcUp()->visible());
    // Full morale has two parts: one on the floor layer under the model and one above it.
    EXPECT_EQ(ship->fullMcFloor()->parent(), ship->magicLayerFloor());
    EXPECT_EQ(ship->fullMcUp()->x(), -30);

    auto other = make(false, 4);
    other->init(vo(4));
    other->setState(state(0, {u"FIRE"}));
    // The first frames are the same object, not equal copies, so a second burning ship does not
    // cut the sheet again.
    EXPECT_EQ(other->_fireMc->bitmaps().front(), ship->_fireMc->bitmaps().front()) << "one frame array per sheet";

    // This switch is in the shared model and applies to all ships, so it is put back right after
    // the checks.
    FightModelLocator::getInstance()->isCloseEffect(true);
    ship->setState(state(100, {u"FIRE"}));
    EXPECT_FALSE(ship->_fireMc->visible()) << "effects off: numbers only";
    EXPECT_FALSE(ship->fullMcUp()->visible());
    EXPECT_EQ(ship->nowMp, 100);
    FightModelLocator::getInstance()->isCloseEffect(false);

    auto target = rt::make<game::vo::battle::BattleRoundTargetVO>();
    target->effect_mp = 1;
    target->effect_supply = -3;
    target->effect_sailors = -50;
    // Sets a known start: morale 99, supply 10 and sailors 100.
    ship->setState(state(99, {}));
    // The effects are added to the current numbers: 99 + 1 = 100 and 10 - 3 = 7. Morale that
    // reaches 100 this way also has to light the full-morale effect, with no new state record.
    ship->setBattleRoundTargetVo(target);
    EXPECT_EQ(ship->nowMp, 100);
    EXPECT_EQ(ship->nowSupply, 7);
    EXPECT_EQ(ship->nowSailors, 100) << "sailors are not changed here";
    EXPECT_TRUE(ship->fullMcUp()->visible());
}

// Slot 100 is on the attacking side and 101 on the defending side, and they recoil in opposite
// directions.
TEST_F(ShipTest, RecoilPerSideAndTheBobAfterIt) {
    for (int slot : {100, 101}) {
        auto ship = make(slot > 100, slot);
        ship->isbombardShip();
        EXPECT_FALSE(ship->yoyoTweenMaxBom()) << "nothing before init";
        ship->init(vo(slot));
        // The resting place is read after init, because the bob and the recoil are both measured
        // from it.
        const double x = ship->_target->x(), y = ship->_target->y();
        ship->isbombardShip();
        // At 200 ms the model is at the far end of its first leg, about 5 px from rest on each
        // axis.
        advance(200);
        EXPECT_NEAR(ship->_target->x(), x + (slot == 100 ? -5 : 5), 0.5) << slot;
        EXPECT_NEAR(ship->_target->y(), y + (slot == 100 ? 5 : -5), 0.5) << slot;
        // Keeping a reference to the old bob means that the new one cannot turn up at the same
        // address, so comparing the two is reliable.
        auto bob = ship->yoyoTweenMax();
        // 900 ms after the shot the recoil is over. The model must be exactly back, or each shot
        // would shift it a little further.
        advance(700);
        EXPECT_DOUBLE_EQ(ship->_target->x(), x) << "four legs of the yoyo";
        EXPECT_NE(ship->yoyoTweenMax(), bob) << "a new bob";
    }
}

// The bubble's life is cut into growing, staying and fading, and the clock is stopped at the
// borders between them.
TEST_F(ShipTest, TheCaptainBubbleGrowsStaysAndFades) {
    auto ship = make();
    ship->init(vo(3));
    // No report has been set yet, so the lookup fails and no panel is made.
    ship->showCaptainSkill(u"Broadside", u"Fire!", u"");
    EXPECT_FALSE(ship->captainSkillPanel()) << "no captain, no bubble";

    captain();
    // 3000 ms shared 1 : 2 : 1 gives 750 ms to grow, 1500 ms to stay and 750 ms to fade.
    FightModelLocator::getInstance()->captainTime = 3000;
    ship->setX(200);
    ship->setY(100);
    ship->showCaptainSkill(u"Broadside", u"Fire!", u"");
    auto bubble = ship->captainSkillPanel();
    ASSERT_TRUE(bubble);
    // The bubble belongs to the ship's layer and not to the ship, and lies on top there, so
    // neighbouring ships cannot cover it.
    EXPECT_EQ(bubble->parent(), layer);
    EXPECT_EQ(layer->getChildAt(layer->numChildren() - 1), bubble);
    EXPECT_EQ(bubble->nameText->text(), u"Anna");
    EXPECT_EQ(bubble->skillTxt->text(), u"Broadside");
    advance(750);
    // With the ship at (200, 100) the bubble ends at (150, 20), 50 to the left and 80 above.
    EXPECT_DOUBLE_EQ(bubble->x(), 230 - 80);
    EXPECT_DOUBLE_EQ(bubble->y(), 250 - 230);
    EXPECT_DOUBLE_EQ(bubble->alpha(), 1);
    EXPECT_DOUBLE_EQ(bubble->scaleX(), 1);
    advance(1500);
    EXPECT_DOUBLE_EQ(bubble->alpha(), 1) << "stays 1.5 s";
    EXPECT_TRUE(bubble->visible());
    // This is 2625 ms, the middle of the fade, so the alpha is well away from both ends.
    advance(375);
    EXPECT_LT(bubble->alpha(), 0.9);
    EXPECT_GT(bubble->alpha(), 0.1);
    // 3025 ms is just past the whole time, and the bubble is hidden, not merely transparent.
    advance(400);
    EXPECT_FALSE(bubble->visible());
}

// The first half follows the data from the ship into the shared tip; the second half sinks the
// ship and brings it back.
TEST_F(ShipTest, HoverFillsTheShipTipAndSinkingHidesTheShip) {
    web();
    auto ship = make();
    auto v = vo(3, u"S_0001", 250, 1000);
    ship->init(v);
    ship->setState(state(37, {u"FIRE"}));
    input().moveOn(u"ui.sceneLayer.shipLayer.ship3.hit");
    // Asking for the existing tip shows that the hover itself brought it up, as the test has not
    // created one.
    auto tip = ForceInfo::existing();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->currentShip, v);
    EXPECT_EQ(tip->nameText->text(), u"Sea Hawk  Lv. 0");
    // The current number comes from the state, 100, and the full one from the ship data, 1000.
    EXPECT_EQ(tip->solText->text(), u"100/1000");
    EXPECT_EQ(tip->moraleText->text(), u"37");
    EXPECT_EQ(tip->debuffText->htmlText(), u"On fire\n");
    input().move(1, 1);
    // The tip needs a moment to close after the pointer has left.
    advance(500);
    EXPECT_FALSE(tip->isShow());

    // Sinking swaps the model for the death clip, which has to be started because its first frame
    // stops. The hit area goes as well, so a sunken ship opens no tip, and the bob and the
    // overlays end with it.
    ship->setHide();
    EXPECT_FALSE(ship->flagView()->visible());
    EXPECT_FALSE(ship->_target->visible());
    EXPECT_TRUE(ship->_hideMC->visible());
    EXPECT_TRUE(ship->_hideMC->isPlaying());
    EXPECT_FALSE(ship->hit()->visible());
    EXPECT_FALSE(ship->yoyoTweenMax());
    EXPECT_FALSE(ship->_fireMc->visible());

    // The slot is used again in the next battle, so init has to undo everything that setHide hid.
    ship->init(v);
    EXPECT_FALSE(ship->_hideMC->visible()) << "the next init shows the model again";
    EXPECT_TRUE(ship->_target->visible());
}

// The ship goes away while its recoil, its bob, its captain bubble and the hover tip are all under
// way. None of them may keep it alive for good or touch it afterwards.
TEST_F(ShipTest, DroppedDuringItsTweens) {
    captain();
    FightModelLocator::getInstance()->captainTime = 3000;
    std::weak_ptr<rt::Object> gone;
    {
        // The inner block ends the test's own reference; the weak pointer outside it can then show
        // whether something else still holds the ship.
        auto ship = make();
        gone = ship.shared();
        ship->init(vo(3));
        ship->isbombardShip();
        ship->showCaptainSkill(u"Broadside", u"Fire!", u"");
        advance(100);
        input().moveOn(u"ui.sceneLayer.shipLayer.ship3.hit");
        layer->removeChild(ship);
    }
    advance(100);
    // Five seconds are longer than the bubble's 3000 ms, so tweens still running have had time to
    // end.
    advance(5000);
    EXPECT_TRUE(gone.expired());
    // The bubble is a child of the layer, so removing the ship does not remove it by itself; it
    // has to be taken out separately.
    EXPECT_EQ(layer->numChildren(), 0) << "the bubble went with its ship";
    EXPECT_TRUE(loopErrors().empty());
}

}  // namespace
