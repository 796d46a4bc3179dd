// The new-ship notice on the bundled card (NewShip.swf): the ship's name, stars, introduction
// and origin, cabins and attribute sheet, the deferred start and its cancelling, the card's cues
// in the web build and its end state in the application build (the shown cue once per
// showing), the enhancement button and the guide's arrow on it during the enhancement task, and a
// notice destroyed while its listeners are registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/module/SinglePanel1.h"
#include "game/module/WindowFixture.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guide/GuideFleetManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/shipyard/ShipSkillSprite.h"
#include "game/module/shipyard/ShowNewShipNotifyPanel.h"
#include "game/utils/HashMap.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/GuideWatch.h"
#include "support/SingletonChecks.h"

namespace {

using game::module::shipyard::ShipSkillSprite;
using game::module::shipyard::ShowNewShipNotifyPanel;
using game::vo::shipyard::ShipSimpleVO;
using game::vo::shipyard::ShipSpaceVO;

// The tests drive one shared notice from a ship object to what its card finally shows. A fixture
// puts the card, its layout and its texts in place, then hands over a ship, asks for the notice
// and moves the manual clock so that the deferred start runs. From there the movie's frames raise
// the cues, which set a global shown flag and ask the guide to check. Hiding the notice lowers
// that flag again. One test works on the attribute sheet alone, without the notice.
static_assert(ClosedSingleton<ShowNewShipNotifyPanel>);

// Holds the singleton in a member, so a test that wants it destroyed has to clear `notice` before
// dropping the singleton.
class ShowNewShipNotifyPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The card's library has to be defined before a ship is shown, because show() counts on
        // the card being made at once.
        defineSwf("NewShip.swf");
        game::common::Constants::UIC_SHIPYARD() = rt::XML::parse(uR"(<Shipyard><showNewShipNotifyPanel>
            <titleText property='{"x": 0}'/><introductionText property='{"width": 400}'/><numText property='{"x": 30}'/>
            <enhanceBtn property='{"x": 10}'/></showNewShipNotifyPanel>
            <shipSkillSprite><text name="magicText"/><text name="sailorText"/><text name="supplyText"/>
            <text name="speedText"/><text name="attackText"/><text name="defendText"/></shipSkillSprite></Shipyard>)");
        // Prefix for a ship's source: the source "Lisbon" comes out as "Found at: Lisbon" on the
        // card.
        setText("710123", "Found at: ");
        setText("710137", "New ship");
        // Fetched last, when the library, layout and texts above are already in place.
        notice = ShowNewShipNotifyPanel::getInstance();
    }
    void TearDown() override {
        // The reference is given up before the base fixture tears down, so the test does not keep
        // the notice alive past the environment it was made in.
        notice = nullptr;
        WindowFixture::TearDown();
    }
    // Builds a ship with three sailor cabins, one cargo cabin and none of the other kinds. The
    // cabin counts expected on the card, 3, 1 and 0, follow from this.
    static rt::Ref<ShipSimpleVO> ship(std::uint32_t rare, const char16_t* intro = u"", const char16_t* source = u"") {
        auto s = rt::make<ShipSimpleVO>();
        s->title = u"Sloop";
        s->rare = rare;
        s->introduction = intro;
        s->source = source;
        s->spaces = rt::make<game::utils::HashMap>();
        for (const char16_t* cat : {ShipSpaceVO::SAILOR, ShipSpaceVO::SAILOR, ShipSpaceVO::SAILOR, ShipSpaceVO::CARGO}) {
            auto space = rt::make<ShipSpaceVO>();
            space->category = cat;
            // Ids run from 1 to 4, as the length is read before the cabin is added. The three
            // sailor cabins share a category and differ just by this id.
            space->space_id = static_cast<std::uint32_t>(s->spaces->length() + 1);
            s->spaces->add(rt::Value(space));
        }
        return s;
    }
    // Shows the ship (the library is defined: the card is made at once) and runs the start.
    void show(const rt::Ref<ShipSimpleVO>& s) {
        // The ship goes in first, and the notice is then requested. The request starts nothing by
        // itself: the 40 ms that follow let the deferred start run.
        notice->showNewShipPanel(s);
        notice->newShipNotify();
        advance(40);
    }
    // Looks the stars up by name, rare1 to rare5, so the result is in star order however the clips
    // are stacked. Rarity 3 gives true, true, true, false, false.
    std::vector<bool> stars() const {
        std::vector<bool> out;
        auto rare = notice->layer(u"rareLayer");
        for (int n = 1; n <= 5; ++n)
            out.push_back(rt::as<rt::MovieClip>(rare->getChildByName(u"rare" + rt::numberToString(n)))->visible());
        return out;
    }
    rt::Ref<ShowNewShipNotifyPanel> notice;
};

TEST_F(ShowNewShipNotifyPanelTest, NameStarsIntroductionAndCabins) {
    struct Case {
        const char* name;
        std::uint32_t rare;
        const char16_t *intro, *source;
        std::vector<bool> stars;
        std::uint32_t colour;
        const char* introduction;
    } cases[] = {
        {"rarity 3", 3, u"A fast hull", u"", {true, true, true, false, false}, 0x00a2ff, "A fast hull"},
        {"rarity 5", 5, u"", u"Lisbon", {true, true, true, true, true}, 0xf01f73, "Found at: Lisbon"},
        {"rarity 0 as 10", 0, u"A fast hull", u"Lisbon", {false, false, false, false, false}, 0x000000,
         "A fast hull\nFound at: Lisbon"},
        {"rarity 1 as 10", 1, u"", u"", {true, false, false, false, false}, 0x000000, ""},
    };
    // The same notice shows ship after ship without being hidden in between, so each showing must
    // replace what the last one left. After rarity 5 has lit five stars, rarity 0 has to put them
    // all out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(ship(c.rare, c.intro, c.source));
        EXPECT_EQ(stars(), c.stars);
        EXPECT_EQ(notice->titleText->text(), u"Sloop");
        EXPECT_EQ(notice->titleText->textColor(), c.colour);
        // The introduction and the origin are joined by a line break only when both are present.
        // One alone stands without a break, and with neither the text is empty.
        EXPECT_EQ(notice->_introductionText->text().toUtf8(), c.introduction);
        EXPECT_EQ(notice->cabinText(u"sailorMc"), u"x 3");
        EXPECT_EQ(notice->cabinText(u"cargoMc"), u"x 1");
        // A kind of cabin the ship does not have is written as "x 0", not left blank or at the
        // count of an earlier ship.
        EXPECT_EQ(notice->cabinText(u"paocangMc"), u"x 0");
        ASSERT_TRUE(notice->movie()->parent());
        // The card hangs directly in the top layer of the UI manager, while its frame, checked
        // next, stays inside the card.
        EXPECT_EQ(notice->movie()->parent().get(), ui->topLayer.get());
        // The frame sits in the panel layer's holder.
        ASSERT_TRUE(notice->singlePanel()->parent());
        EXPECT_EQ(notice->singlePanel()->parent()->name(), u"panelImg");
        EXPECT_TRUE(notice->movie()->visible());
    }
}

TEST_F(ShowNewShipNotifyPanelTest, ClosingBeforeTheDeferredStartCancelsIt) {
    notice->showNewShipPanel(ship(2));
    notice->newShipNotify();
    // Hidden before the clock has moved at all, so the start is still pending at this point.
    notice->hideNewShipPanel();
    // Five times the 40 ms that show() allows for the start; a start that had not been cancelled
    // would have run by now.
    advance(200);
    EXPECT_FALSE(notice->movie()->visible());
    EXPECT_FALSE(game::common::Common::IS_SHOW_NEW_SHIP_NOTIFY_PANEL());
    // Still on the first frame, which shows that the movie was not played unseen behind the hidden
    // notice.
    EXPECT_EQ(notice->movie()->currentFrame(), 1);
}

TEST_F(ShowNewShipNotifyPanelTest, TheWebCardPlaysItsCuesAndStopsAtItsEnd) {
    // Armed before the showing, so that guideAsked() below answers for this card's cue.
    testsupport::armGuideCheck();
    show(ship(2));
    const auto& movie = notice->movie();
    auto space = notice->layer(u"spaceLayer");
    // At 40 ms a frame this is 90 frames, on top of the one in show(). The movie is then past the
    // cabin layer's cue at 62 and still short of the shown cue at 100.
    advance(40 * 90);
    EXPECT_FALSE(game::common::Common::IS_SHOW_NEW_SHIP_NOTIFY_PANEL()) << "before frame 100";
    EXPECT_GT(space->currentFrame(), 1) << "the cabin layer started at 62";
    // Another 300 frames, far more than the card has left, so resting at 181 means it stopped and
    // did not loop.
    advance(40 * 300);
    EXPECT_EQ(movie->currentFrame(), 181);
    EXPECT_FALSE(movie->isPlaying());
    EXPECT_TRUE(game::common::Common::IS_SHOW_NEW_SHIP_NOTIFY_PANEL());
    EXPECT_TRUE(testsupport::guideAsked());
    ASSERT_TRUE(notice->getEnahceBtnPoint());
    // The button's point depends on its visibility even while the card is shown: hidden, it gives
    // the guide nothing to point at. It is made visible again for the click below.
    notice->enhanceBtn->setVisible(false);
    EXPECT_FALSE(notice->getEnahceBtnPoint());
    notice->enhanceBtn->setVisible(true);
    // The enhancement button closes the notice and opens the fleet's enhancement tab.
    notice->enhanceBtnClickHandler();
    EXPECT_FALSE(movie->visible());
    EXPECT_FALSE(game::common::Common::IS_SHOW_NEW_SHIP_NOTIFY_PANEL());
    // The recorded call carries the tab name and a flag, joined by a bar.
    EXPECT_EQ(ui->calls("showFleet"), (std::vector<std::string>{"enhanceTab|true"}));
}

// During the enhancement task, after the purchase, the guide's fleet step points at the
// notice's enhancement button while the notice is shown.
TEST_F(ShowNewShipNotifyPanelTest, TheEnhancementTaskPointsAtTheEnhancementButton) {
    testsupport::GuideWatch watch(*ui);
    show(ship(2));
    // Runs beyond the card's last frame at 181, so that the shown flag is up before the guide is
    // set up.
    advance(40 * 400);
    ASSERT_TRUE(game::common::Common::IS_SHOW_NEW_SHIP_NOTIFY_PANEL());
    // Kept for the comparison below, since the notice gives no point once it is hidden.
    const auto button = notice->getEnahceBtnPoint();
    ASSERT_TRUE(button);
    testsupport::installGuideDocument(R"(<Guide><guide id="265" scene="3" tab="enhanceTab"/>
        <fleet taskID="265" targetID="1"/></Guide>)");
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // The task id 265 has to agree in three places: the main model, the guide document and the
    // current target. Scene and tab are repeated in the same way between the document and the
    // target.
    main->taskID(265);
    auto target = rt::make<game::vo::guide::GuideTragetVO>();
    target->id = 265;
    target->scene = u"3";
    target->tab = u"enhanceTab";
    game::module::guide::GuideManager::getInstance()->currentGuideTarget(target);
    auto record = rt::make<rt::DynObject>();
    record->set(u"panelName", rt::Value(u"shipBuildingTab"));
    // The panel on show is set both by name and as the window record, and both say
    // shipBuildingTab. The fleet step must therefore come from the notice lying over the shipyard,
    // not from a fleet window.
    main->nowPanelName(u"shipBuildingTab");
    main->nowWindow(rt::Value(rt::Ref<rt::Object>(record)));
    // Takes out what the watch has gathered during the setup, so the step below is judged on its
    // own.
    watch.take();
    const auto& fleet = game::module::guide::GuideFleetManager::getInstance();
    EXPECT_TRUE(fleet->isGotoGuideFleetManager());
    // The guide acts only after its own delay, so the clock has to pass it before the operation
    // can be read.
    advance(game::module::guide::GuideManager::OPERATE_DELAY_MS);
    // Coordinates are cut to whole numbers before they are compared: a button at x 310.6 would be
    // expected as 310.
    EXPECT_EQ(watch.operated(), "guideOperate:" + rt::numberToString(static_cast<std::int32_t>(button->x)).toUtf8() +
                                    "," + rt::numberToString(static_cast<std::int32_t>(button->y)).toUtf8() +
                                    "|040219|3|2");
    // Hidden, the notice gives no point: the step is not the fleet's (the shipyard is shown).
    notice->hideNewShipPanel();
    EXPECT_FALSE(fleet->isGotoGuideFleetManager());
}

TEST_F(ShowNewShipNotifyPanelTest, TheAppCardRestsAtItsEndStateAndCuesOncePerShowing) {
    // Has to come before the showing, because the build decides whether the card plays or goes
    // straight to its end state.
    app();
    // The second round finds the notice already used and hidden, and must raise the flag and ask
    // the guide afresh.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        testsupport::armGuideCheck();
        show(ship(3));
        const auto& movie = notice->movie();
        // Right after the start the card already stands at 100, the frame at which the web card
        // raises its shown cue. It does not go on to 181.
        EXPECT_EQ(movie->currentFrame(), 100);
        EXPECT_TRUE(game::common::Common::IS_SHOW_NEW_SHIP_NOTIFY_PANEL());
        EXPECT_EQ(notice->layer(u"rareLayer")->currentFrame(), 23);
        EXPECT_EQ(notice->layer(u"btnLayer")->currentFrame(), notice->layer(u"btnLayer")->totalFrames());
        EXPECT_EQ(stars(), (std::vector<bool>{true, true, true, false, false}));
        // Fifty more frames must not move the card, and they give the guide check time to be
        // asked.
        advance(40 * 50);
        EXPECT_EQ(movie->currentFrame(), 100);
        EXPECT_TRUE(testsupport::guideAsked());
        // The stars rest at their last frame, not replayed by the rarity layer's cue.
        auto rare5 = rt::as<rt::MovieClip>(notice->layer(u"rareLayer")->getChildByName(u"rare5"));
        EXPECT_EQ(rare5->currentFrame(), rare5->totalFrames());
        // Ends this showing, so that the next round starts from a hidden notice.
        notice->hideNewShipPanel();
    }
}

TEST_F(ShowNewShipNotifyPanelTest, TheAttributeSheet) {
    using game::vo::item::ItemStuffVO;
    // The ship's speed comes from its base values plus the sails. 15 with 2 from the sails makes
    // 17 and lands on the same bar frame, 50, as a plain 17.
    struct Case {
        const char* name;
        std::uint32_t speed, sailsBonus;
        bool isBase;
        int speedBar;
        const char* sailorText;
    } cases[] = {
        {"speed 17", 17, 0, false, 50, "250 <font color='#0b7200'>+ 50</font>"},
        {"speed 25", 25, 0, false, 100, "250 <font color='#0b7200'>+ 50</font>"},
        {"speed 15 with 2 from the sails", 15, 2, false, 50, "250 <font color='#0b7200'>+ 50</font>"},
        {"the base only", 17, 0, true, 50, "600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = ship(2);
        s->shipBase = rt::make<game::vo::shipyard::ShipBaseVO>();
        s->shipBase->speed = c.speed;
        s->shipBase->sailors = 600;
        s->shipAttribute = rt::make<game::vo::shipyard::ShipBaseVO>();
        // The total of 300 already contains the 50 from the sailor item. The sheet takes them out
        // again and writes 250 + 50; with the base only it writes the 600 of the ship's base
        // values.
        s->shipAttribute->sailors = 300;
        s->stuffs = rt::make<rt::Array>();
        auto sails = rt::make<ItemStuffVO>();
        sails->design_set = ItemStuffVO::SAILS;
        sails->speed = c.sailsBonus;
        auto sailors = rt::make<ItemStuffVO>();
        sailors->design_set = ItemStuffVO::SAILORS;
        sailors->sailors = 50;
        s->stuffs->push(rt::Value(sails));
        s->stuffs->push(rt::Value(sailors));
        auto sheet = rt::make<ShipSkillSprite>();
        sheet->setValue(s, c.isBase);
        EXPECT_EQ(sheet->speedBar->currentFrame(), c.speedBar);
        EXPECT_EQ(sheet->sailorText->htmlText().toUtf8(), c.sailorText);
        // The bar follows the number being shown: 300 sailors stand at frame 20, the base's 600 at
        // frame 40.
        EXPECT_EQ(sheet->sailorBar->currentFrame(), c.isBase ? 40 : 20);
    }
}

TEST_F(ShowNewShipNotifyPanelTest, ADestroyedNoticeLeavesNothingBehind) {
    show(ship(2));
    // A copy of the reference, so the movie outlives the notice and can still send its frame
    // events.
    auto movie = notice->movie();
    // The fixture's own reference must go first, otherwise dropping the singleton would not
    // destroy the notice.
    notice = nullptr;
    rt::Singletons::drop<ShowNewShipNotifyPanel>();
    // A stage resize and ten frames give listeners the notice may have left behind a chance to
    // fire. Reaching the end without a crash is the result.
    setStageSize(900, 700);
    advance(40 * 10);
    SUCCEED();
}

}  // namespace
