// The battle's ship tip: numbers and bar frames (a zero full value counts the start value, and
// no value at all a full bar; frames never below 1), the rounding of morale in double precision,
// the states in their fixed order, the width and height rules and the captain panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/Version.h"
#include "game/display/GameTextField.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/fight/CaptainInfo.h"
#include "game/module/fight/ForceInfo.h"
#include "game/module/fight/ship/Ship.h"
#include "game/utils/HashMap.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleShipStateVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

namespace {

using game::common::Constants;
using game::module::fight::ForceInfo;
using game::vo::battle::BattleShipVO;

// This is checked while the file compiles, so a ForceInfo that no longer satisfies ClosedSingleton
// breaks the build before a test can run.
static_assert(ClosedSingleton<ForceInfo>);

// The tests share one prepared screen: four-part setup of symbols, layout, texts and player, then
// the tip itself. They drive the tip through shipOverData, setOverBloodBar and setDebuff and read
// its public fields back.
class ForceInfoTest : public UiFixture {
protected:
    // The order matters at the end: the tip is fetched last, so that the symbols, the layout, the
    // texts and the player's role are already there for whatever it reads while it is built.
    void SetUp() override {
        UiFixture::SetUp();
        // test.Bar has 100 frames, so a frame number in the tests reads directly as a percentage.
        // test.Line starts 100 wide, which lets the captain test see that the tip has stretched
        // it.
        defineSymbols(R"([{"name": "test.Bar", "kind": "MovieClip", "frames": 100, "bounds": [0, 0, 100, 8]},
                          {"name": "test.Line", "kind": "MovieClip", "bounds": [0, 0, 100, 1]},
                          {"name": "fight.state.Fire", "kind": "BitmapData", "size": [200, 200]},
                          {"name": "fight.state.Dispel", "kind": "BitmapData", "size": [200, 200]},
                          {"name": "fight.state.Chaos", "kind": "BitmapData", "size": [150, 150]}])");
        Constants::UIC_FIGHT() = rt::XML::parseUtf8(R"(<Fight><forceInfo>
            <sailorsBar view="test.Bar"/><supplyBar view="test.Bar"/><mpBar view="test.Bar"/>
            <text style="gameTextField" name="nameText"/><text style="gameTextField" name="skillsText"/>
            <text style="gameTextField" name="moraleText"/><text style="gameTextField" name="solText"/>
            <text style="gameTextField" name="supplyText"/>
            <text style="gameTextField" name="debuffText"/>
            <captain><iconImg property='{"x": 10}'/><text style="gameTextField" name="nameText"/>
              <text style="gameTextField" name="tejiText" property='{"y": 20}'/><text style="gameTextField" name="effectText"/>
              <displayObject view="test.Line" name="tipLine"/></captain>
          </forceInfo></Fight>)");
        // The placeholder {0} takes the ship's magic, so "Broadside" gives "Skill: Broadside".
        setText("050408", "Skill: {0}");
        setText("050411", "On fire");
        setText("050443", "Frozen");
        // This text is long on purpose: the size test needs a state that is wider than the ship's
        // name.
        setText("050410", "Confused and far from any friendly harbour");
        setText("1400341", "Captain");
        setText("1400319", "Skill");
        // The nickname is what the tip shows for a ship whose title is "#self#".
        auto role = rt::make<game::vo::main::RoleVO>();
        role->nickname = u"Captain Me";
        game::model::MainModelLocator::getInstance()->main->role(role);
        // The object starts empty, so no fid is set until the captain test sets one.
        game::common::Version::initData() = rt::make<rt::DynObject>();
        tip = ForceInfo::getInstance();
    }
    // Builds a ship from its start and full values; the rest is fixed. The id "s1" is the key
    // under which TheCaptainPanel files a partner. In tests that put no report into the battle
    // model, the same id finds no captain.
    static rt::Ref<BattleShipVO> ship(int sailors, unsigned full, int supply, int fullSupply) {
        auto v = rt::make<BattleShipVO>();
        v->sailors = sailors;
        v->full_sailors = full;
        v->supply = supply;
        v->full_supply = fullSupply;
        v->title = u"Sea Hawk";
        v->level = 7;
        v->magic = u"Broadside";
        v->role_ship_id = u"s1";
        return v;
    }
    static int frame(const rt::Ref<rt::MovieClip>& bar) { return bar->currentFrame(); }
    // This is a strong reference, so the last test has to clear it before the tip can be freed.
    rt::Ref<ForceInfo> tip;
};

// Before any ship is shown, sailors and supply stand at the last frame, but morale stands at the
// first.
TEST_F(ForceInfoTest, IsOnThePanelLayerWithFullBars) {
    EXPECT_EQ(tip->parent(), ui->view3Layer);
    EXPECT_EQ(tip->getChildAt(0), tip->_bg) << "the background lies behind everything";
    EXPECT_EQ(frame(tip->_sailorsBar), 100);
    EXPECT_EQ(frame(tip->_subplyBar), 100);
    EXPECT_EQ(frame(tip->_mpBar), 1);
}

// Each row goes through setOverBloodBar on the same tip, so a bar also has to move back down after
// a full one.
TEST_F(ForceInfoTest, NumbersAndBarFrames) {
    struct Case {
        int sailors;
        unsigned full;
        int nowSailors;
        const char* solText;
        int solFrame;
        int supply, fullSupply, nowSupply;
        const char* supplyText;
        int supplyFrame;
        int mp;
        int mpFrame;
    };
    // Row one has a full value of 0, so the start value 300 counts: 150/300 is frame 50. In row
    // two the supply falls back the same way, and 2/3 is 66.67, cut to 66. Row three has no value
    // at all and gives a full bar. Morale 29 lands on 28 because 0.29 * 100 is 28.999... in
    // doubles; 57 becomes 56 likewise. 0/10 would be frame 0 and is raised to 1, while 20/10 ends
    // at 100.
    for (const Case& c : std::vector<Case>{
             {300, 0, 150, "150/300", 50, 3, 3, 1, "1/3", 33, 100, 100},
             {300, 1000, 250, "250/1000", 25, 3, 0, 2, "2/3", 66, 37, 37},
             {0, 0, 0, "0/0", 100, 0, 0, 0, "0/0", 100, 29, 28},
             {10, 10, 0, "0/10", 1, 10, 10, 0, "0/10", 1, 57, 56},
             {10, 10, 20, "20/10", 100, 5, 5, 5, "5/5", 100, 0, 1},
         }) {
        auto v = ship(c.sailors, c.full, c.supply, c.fullSupply);
        // Mind the argument order: sailors, then morale, then supply. All are plain numbers, so
        // swapping two would still compile.
        tip->setOverBloodBar(c.nowSailors, c.mp, c.nowSupply, v);
        EXPECT_EQ(tip->solText->text().toUtf8(), c.solText);
        EXPECT_EQ(frame(tip->_sailorsBar), c.solFrame) << c.solText;
        EXPECT_EQ(tip->supplyText->text().toUtf8(), c.supplyText);
        EXPECT_EQ(frame(tip->_subplyBar), c.supplyFrame) << c.supplyText;
        // The text shows the morale as given, even where the bar lands a frame lower, as with 29
        // and 28.
        EXPECT_EQ(tip->moraleText->text(), rt::numberToString(c.mp));
        EXPECT_EQ(frame(tip->_mpBar), c.mpFrame) << c.mp;
    }
}

TEST_F(ForceInfoTest, NameSkillAndTheSizeRules) {
    tip->shipOverData(ship(1, 1, 1, 1));
    EXPECT_EQ(tip->nameText->text(), u"Sea Hawk  Lv. 7");
    EXPECT_EQ(tip->skillsText->text(), u"Skill: Broadside");
    auto self = ship(1, 1, 1, 1);
    // "#self#" is a marker, not a name: the tip replaces it with the nickname of the logged-in
    // player and still adds the level.
    self->title = u"#self#";
    tip->shipOverData(self);
    EXPECT_EQ(tip->nameText->text(), u"Captain Me  Lv. 7");

    // No state: at least 130 wide, 110 high.
    auto shipView = rt::make<game::module::fight::ship::Ship>(false);
    // The data is set directly instead of through init, since setDebuff needs the ship's data and
    // state here but no model.
    shipView->battleShipVO = self;
    tip->setDebuff(*shipView);
    EXPECT_EQ(tip->debuffText->htmlText(), u"");
    // The name gets 20 px of margin, with 130 as the floor: a name 100 wide gives 130, one 140
    // wide gives 160.
    EXPECT_EQ(tip->tipWidth(), std::max(130.0, std::floor(tip->nameText->width() + 20)));
    EXPECT_EQ(tip->tipHeight(), 110);

    auto state = rt::make<game::vo::battle::BattleShipStateVO>();
    // DISPEL is pushed before FIRE, yet the text below has FIRE's line first, so the order comes
    // from the tip and not from the record.
    for (const char16_t* e : {u"DISPEL", u"FIRE"}) state->effects->push(rt::Value(rt::String(e)));
    shipView->setState(state);
    tip->setDebuff(*shipView);
    EXPECT_EQ(tip->debuffText->htmlText(), u"On fire\nFrozen\n") << "in the fixed order";
    EXPECT_EQ(tip->tipHeight(), std::floor(tip->debuffText->height() + 110));
    const double nameWidth = tip->nameText->width(), debuffWidth = tip->debuffText->width();
    // The wider text decides, and the margins differ: 20 for the name, 40 for the states. A name
    // of 150 beside states of 140 gives 170, not 180. On a tie the states' rule applies.
    EXPECT_EQ(tip->tipWidth(), nameWidth > debuffWidth ? std::floor(nameWidth + 20) : std::floor(debuffWidth + 40));

    state->effects->push(rt::Value(rt::String(u"CHAOS")));
    shipView->setState(state);
    tip->setDebuff(*shipView);
    // Without this guard the next check could pass or fail for the wrong reason, because its
    // formula holds just when the states are the wider text.
    ASSERT_GT(tip->debuffText->width(), tip->nameText->width()) << "a state wider than the name";
    EXPECT_EQ(tip->tipWidth(), std::floor(tip->debuffText->width() + 40));

    // The battle model holds no report with a partner for "s1", so the panel stays hidden and at
    // the top instead of at 115.
    EXPECT_FALSE(tip->_captainInfo->visible()) << "no captain";
    EXPECT_EQ(tip->_captainInfo->y(), 0);
}

// The captain is found through the battle report: the ship's role_ship_id is matched with an entry
// of a player's formation, and that entry carries the partner.
TEST_F(ForceInfoTest, TheCaptainPanel) {
    auto partner = rt::make<game::vo::partners::PartnerSimpleVO>();
    partner->role_partner_id = u"p1";
    partner->title = u"Anna";
    partner->header = u"portraits/55/ch_anna";
    partner->magic = u"Volley";
    auto owned = rt::make<game::vo::shipyard::ShipSimpleVO>();
    owned->role_ship_id = u"s1";
    owned->partner = partner;
    // The left player is left out, so the search also has to get past a missing side.
    auto right = rt::make<game::vo::battle::BattlePlayerVO>();
    right->formation = rt::make<game::utils::HashMap>();
    right->formation->add(rt::Value(owned));
    auto original = rt::make<game::vo::battle::BattleOriginalVO>();
    original->rightPlayer = right;
    game::model::FightModelLocator::getInstance()->battleReportData->original(original);
    // A non-empty fid is enough to switch the skill line on; it is emptied again further down.
    game::common::Version::initData()->set(u"fid", u"7");

    tip->shipOverData(ship(1, 1, 1, 1));
    auto panel = tip->_captainInfo;
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->y(), 115);
    EXPECT_EQ(panel->nameText->htmlText(), u"Captain: Anna");
    // The expected markup comes from getColor itself, so this test fixes the text and the colour
    // value but not the way the tag is written.
    EXPECT_EQ(panel->tejiText->htmlText().toUtf8(), "Skill: " + game::vo::item::ItemBasicVO::getColor(u"Volley", u"708499").toUtf8());
    EXPECT_EQ(panel->iconImg->numChildren(), 1);
    // The panel adds its own height and 10 px below it to the base of 110: a panel 60 high would
    // give 180.
    EXPECT_EQ(tip->tipHeight(), std::floor(110 + panel->height() + 10));
    EXPECT_DOUBLE_EQ(panel->tipLine->width(), tip->tipWidth() - 15);

    // The partner object is shared with the report, so changing it in place is enough, but the
    // panel picks it up at the next shipOverData. With this flag the skill loses its colour
    // markup.
    partner->is_superman = true;
    tip->shipOverData(ship(1, 1, 1, 1));
    EXPECT_EQ(panel->tejiText->htmlText(), u"Skill: Volley");
    partner->magic = u"";
    tip->shipOverData(ship(1, 1, 1, 1));
    EXPECT_EQ(panel->tejiText->htmlText(), u"") << "an empty skill leaves the line empty";

    game::common::Version::initData()->set(u"fid", u"");
    // The skill is put back and is_superman is still true, so the empty line below can come from
    // nothing but the empty fid.
    partner->magic = u"Volley";
    tip->shipOverData(ship(1, 1, 1, 1));
    EXPECT_EQ(panel->tejiText->htmlText(), u"") << "neither the captain feature nor a channel";

    // The panel's data takes other kinds of object too. One that is not a partner hides the panel
    // and also removes the old portrait, so no picture stays behind for the next ship.
    panel->data(rt::make<game::vo::battle::BattleShipVO>());
    EXPECT_FALSE(panel->visible()) << "not a partner";
    EXPECT_EQ(panel->iconImg->numChildren(), 0);
}

// The tip is let go in the middle of its fade, and it must neither leak nor leave a callback that
// fails later.
TEST_F(ForceInfoTest, DroppedWhileItFadesIn) {
    // The weak pointer watches the object without keeping it alive.
    std::weak_ptr<rt::Object> gone = tip.shared();
    tip->shipOverData(ship(1, 1, 1, 1));
    advance(350);  // past the delay, into the fade
    // Three owners are released one after another: the display list, the fixture's own reference
    // and the singleton registry. If one of them were skipped, the tip would still be alive at the
    // end.
    if (auto layer = tip->parent()) layer->removeChild(tip);
    tip = nullptr;
    rt::Singletons::drop<ForceInfo>();
    // The tip base's own closing (its display time and fade) is the last to let it go.
    advance((ForceInfo::DISPLAY_TIME + 2) * 1000);
    EXPECT_TRUE(gone.expired());
    // An error thrown in a timer or tween would not reach the test by itself, so the loop's own
    // list is checked.
    EXPECT_TRUE(loopErrors().empty());
}

}  // namespace
