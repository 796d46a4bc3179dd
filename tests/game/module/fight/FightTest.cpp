// The battle screen's playback on the manual clock with the bundled battle report and the
// bundled battle libraries: the driver (start delays, finish, end button, replay, speeds, the
// effects switch, the opening battle), the determinism of a playback, the steps' timings and
// numbers, bad reports, and the screen dropped in the middle of a playback.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fight/BattleDialogView.h"
#include "game/module/fight/Fight.h"
#include "game/module/fight/FightBg.h"
#include "game/module/fight/FightBigNumberText.h"
#include "game/module/fight/FinishView.h"
#include "game/module/fight/ship/Ship.h"
#include "game/ui/GameButton.h"
#include "game/vo/battle/BattleMovieVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DataEvent.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/Analytics.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/TraceRecorder.h"
#include "support/UiFixture.h"

namespace {

using game::model::FightModelLocator;
using game::module::fight::Fight;
using game::module::fight::ship::Ship;
using game::vo::battle::BattleReportVO;

// Plays battle reports on the battle screen and checks what the playback shows and leaves behind.
// Reports are JSON texts; report() turns one into a value object and setReport fills a queue of
// steps from it, which the moving clock works off until the queue is empty and the finish panel
// shows. The tests look in through the trace lines tagged "Fight", the children added to the
// effects layer and the ships' figures. The screen and its model are singletons, so speed and
// effects switch carry over between the battles of a test, and most loops call clear() before the
// next report.
std::string bundledReport() {
    std::string text = testsupport::readFileBytes(testsupport::bundledContent() / "server/replies/battle/show.json");
    for (auto [from, to] : {std::pair{"${nickname}", "Captain"}, std::pair{"${header}", "head_1"}}) {
        // The search starts again from the front after a replacement. That ends only because
        // neither replacement contains its own placeholder.
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from))
            text.replace(at, std::string(from).size(), to);
    }
    return text;
}

class FightTest : public UiFixture {
protected:
    // The order matters: configs and libraries have to be in place before enter() makes the
    // screen, and the skill dictionary is read from the Fight.xml config filled a few lines above
    // it.
    void SetUp() override {
        UiFixture::SetUp();
        web();
        loadContentStyles();
        defineContentLibrary("assets/swf/UI.swf", "UI");
        defineStartUpLibraries();
        pugi::xml_document language;
        // A failed ASSERT leaves SetUp at once, so the screen is not built without its texts.
        ASSERT_TRUE(language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str()));
        for (auto item : language.document_element().children("item"))
            setText(item.attribute("id").value(), item.text().get());
        using game::common::Constants;
        // The accessors return references, so writing through the pointers replaces the shared
        // configs that other code reads.
        for (auto [slot, file] : {std::pair{&Constants::UIC_GAME_UI(), "GameUI.xml"}, {&Constants::UIC_FIGHT(), "Fight.xml"},
                                  {&Constants::UIC_MAIN_HARBOR(), "MainHarbor.xml"}})
            *slot = rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs" / file));
        for (const char* lib :
             {"assets/swf/FightView.swf", "assets/language/en/swf/FightLanguage.swf", "assets/img/fight/effect/Shipdeath.swf",
              "assets/img/fight/effect/Ball.swf", "assets/img/fight/effect/Baoji.swf", "assets/img/fight/effect/Battlebombard.swf",
              "assets/img/fight/effect/Battleisbombard.swf", "assets/img/fight/effect/Battleisspray.swf",
              "assets/img/fight/effect/Skill.swf", "assets/img/fight/effect/Supply.swf", "assets/img/fight/skill/Skill8.swf",
              "assets/img/fight/skill/Skill11.swf", "assets/img/fight/state/Full.swf", "assets/img/fight/state/Fire.swf",
              "assets/img/ships/M_0001.swf", "assets/img/bg/Sea1.swf", "assets/img/bg/Floor1.swf"})
            defineContentLibrary(lib, lib);
        auto res = testsupport::JsonResource::install();
        // The static tables are replaced by small ones: a single ship row and no partners. A test
        // that needs another rarity installs its own rows over these.
        res->json[u"ShipsStaticData"] = testsupport::json(R"([{"ship_id": 1, "name": "M_0001", "rare": 2}])");
        res->json[u"PartnersStaticData"] = testsupport::json(R"([])");
        FightModelLocator::getInstance()->setFightSkillDict(Constants::UIC_FIGHT()->child(u"skills")->at(0));
        enter();
    }
    // The screen as the UI manager shows it.
    void enter() {
        // After the singleton has been dropped this makes a new screen, which is how the test of
        // dropped screens goes on to its next round.
        fight = Fight::instance();
        ui->sceneLayer->addChild(fight);
        fight->show();
    }
    // Takes a whole server reply and parses only its "battle" property, so the report texts in
    // these tests need that outer object.
    rt::Ref<BattleReportVO> report(const std::string& text) {
        auto v = testsupport::json(text);
        return BattleReportVO::getInstanceByObject(rt::getProperty(v, u"battle"), true);
    }
    rt::Ref<BattleReportVO> bundled() { return report(bundledReport()); }
    // Advances until the finish panel shows (at most limit ms); the time it took.
    double untilFinish(double limit = 120000) {
        const double start = now();
        while (!fight->finish()->visible() && now() - start < limit) advance(10);
        // The clock moves in steps of 10 ms, so the result may be up to 10 ms late. Reaching the
        // limit is not reported as a failure here; a caller that depends on the panel has to check
        // it.
        return now() - start;
    }
    rt::Ref<Fight> fight;
};

// A report without rounds, dialogue or ships: nothing to play.
const char* kEmpty = R"({"battle": {"version": "1", "type": "", "scene": "", "original": {"left": {"nickname": "A"},
  "right": {"nickname": "B"}, "ships": []}, "dialogs": [], "battles": [],
  "result": {"winner": "LEFT", "left": {"loss_rate": 0}, "right": {"loss_rate": 0}}}})";

// Uses a report with nothing to play, so that only the driver's own delays pass between setReport
// and the finish.
TEST_F(FightTest, DriverStartsFinishesAndCallsItsCallbackOncePerReport) {
    int calls = 0;
    fight->callFun([&] { ++calls; });
    fight->setReport(rt::Value(report(kEmpty)));
    EXPECT_EQ(calls, 1) << "called when the report is set";
    EXPECT_EQ(fight->fightBg()->leftName(), u"Sea1") << "an empty scene plays on the default sea";
    EXPECT_EQ(fight->fightBg()->rightName(), u"Sea1");
    // 2000 ms start, the 0 ms first tick and its 10 ms tick, then 2000 ms to the finish.
    advance(4005);
    // The finish is due at 2000 + 0 + 10 + 2000 = 4010 ms: still hidden at 4005 and shown at 4015.
    EXPECT_FALSE(fight->finish()->visible());
    advance(10);
    EXPECT_TRUE(fight->finish()->visible());
    // Nothing is left to play: the finish does not come again.
    advance(1000);  // the panel's show effect
    // Hidden by hand, so that a second finish would make the panel visible again. The 5000 ms that
    // follow are longer than the whole 4010 ms run.
    fight->finish()->setVisible(false);
    advance(5000);
    EXPECT_FALSE(fight->finish()->visible());
    EXPECT_EQ(calls, 1);

    // Not a report: logged, nothing starts.
    fight->clear();
    // A value that is not a report must be turned down before the callback, the queue and the
    // start delay, so the count stays at 1 and the panel stays hidden past the usual 4010 ms.
    fight->setReport(rt::Value(u"not a report"));
    advance(5000);
    EXPECT_FALSE(fight->finish()->visible());
    EXPECT_EQ(fight->queued(), 0u);
    EXPECT_EQ(calls, 1);
}

TEST_F(FightTest, SpeedButtonsAndTheEffectsSwitch) {
    auto m = FightModelLocator::getInstance();
    // The disabled button is the one whose speed is in force. speed1Btn goes with a time505 of 0.3
    // and speed2Btn with 0.6, so the two enabled states have to swap on a click.
    EXPECT_FALSE(fight->speed1Btn->enabled()) << "a run starts at the fast speed";
    EXPECT_TRUE(fight->speed2Btn->enabled());
    EXPECT_DOUBLE_EQ(m->time505, 0.3);
    input().clickOn(u"ui.sceneLayer.fight.speed2Btn");
    EXPECT_DOUBLE_EQ(m->time505, 0.6) << "speed2Btn selects the normal speed";
    EXPECT_FALSE(fight->speed2Btn->enabled());
    EXPECT_TRUE(fight->speed1Btn->enabled());
    // Setting a report must not put the speed back to the fast one that a run starts with.
    fight->setReport(rt::Value(report(kEmpty)));
    EXPECT_DOUBLE_EQ(m->time505, 0.6) << "kept for the next battle";
    input().clickOn(u"ui.sceneLayer.fight.speed1Btn");
    EXPECT_DOUBLE_EQ(m->time505, 0.3);

    // The state is read instead of assumed, and the second click has to restore it, so the test
    // holds whichever way the switch stood.
    const bool before = m->isCloseEffect();
    input().clickOn(u"ui.sceneLayer.fight.closeEffBtn");
    EXPECT_NE(m->isCloseEffect(), before);
    EXPECT_EQ(fight->closeEffBtn->filters()->length(), m->isCloseEffect() ? 1u : 0u) << "grey while effects are off";
    input().clickOn(u"ui.sceneLayer.fight.closeEffBtn");
    EXPECT_EQ(m->isCloseEffect(), before);
}

TEST_F(FightTest, EndButtonMidPlaybackLeavesNothingPendingAndALateCompletionRestartsNothing) {
    // The end button at moments with timeouts and completions of the playback still to come.
    for (const double at : {2600.0, 3400.0, 5950.0}) {
        // The three moments fall in different parts of the bundled playback. The two ASSERTs below
        // make sure that the battle is still running and that the button can be clicked.
        SCOPED_TRACE(at);
        fight->clear();
        fight->setReport(rt::Value(bundled()));
        advance(at);
        ASSERT_FALSE(fight->finish()->visible());
        ASSERT_TRUE(fight->endBtn->visible());
        input().clickOn(u"ui.sceneLayer.fight.endBtn");
        EXPECT_TRUE(fight->finish()->visible());
        // The click has to empty the queue and the effects layer at once, without the clock
        // moving.
        EXPECT_EQ(fight->queued(), 0u);
        EXPECT_EQ(fight->effects()->numChildren(), 0);
        // Nothing of the cleared playback plays on: nothing drawn, no ship's figures changed, no
        // second finish.
        std::vector<std::int32_t> sailors;
        // The figures are taken right after the click and compared 20 s later, so a completion
        // that still came through and changed a ship would show as a difference.
        for (std::int32_t slot : Fight::slots()) sailors.push_back(fight->shipOf(slot)->nowSailors);
        int drawn = 0;
        // Counts additions instead of looking at the layer at the end, because something drawn and
        // removed again within the 20 s would otherwise go unseen.
        auto watch = fight->effects()->addEventListener(rt::Event::ADDED, [&](rt::Event&) { ++drawn; });
        advance(1000);  // the panel's show effect
        // Closed, veil and all, as its replay and back buttons close it: a second finish would
        // show it again.
        fight->finish()->closePanel();
        advance(19000);
        // The listener refers to this round's local counter, while the effects layer lives on.
        // Left in place, it would write to a variable that is gone.
        fight->effects()->removeEventListener(rt::Event::ADDED, watch);
        EXPECT_FALSE(fight->finish()->visible()) << "no second finish";
        EXPECT_EQ(drawn, 0);
        for (std::size_t i = 0; i < Fight::slots().size(); ++i)
            EXPECT_EQ(fight->shipOf(Fight::slots()[i])->nowSailors, sailors[i]) << Fight::slots()[i];
    }
}

TEST_F(FightTest, ReplayPlaysTheSameReportAgainAfter500Ms) {
    int calls = 0;
    fight->callFun([&] { ++calls; });
    auto r = bundled();
    // With skipping not allowed the end button has to vanish when the playback starts, which makes
    // the start visible from outside.
    r->is_allow_skip = false;
    fight->setReport(rt::Value(r));
    untilFinish();
    ASSERT_TRUE(fight->finish()->visible());
    advance(1000);  // shown
    // The event is sent straight from the panel, without a click, with the text "replay" as its
    // data.
    fight->finish()->dispatchEvent(rt::make<rt::DataEvent>(rt::DataEvent::DATA, false, false, u"replay"));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(fight->finish()->visible());
    EXPECT_TRUE(fight->endBtn->visible()) << "until the playback starts";
    // The replay has filled the queue again before the clock moves. The count stays the same at
    // 490 ms and has dropped by 520 ms, which brackets the 500 ms delay.
    const auto steps = fight->queued();
    ASSERT_GT(steps, 0u);
    advance(490);
    EXPECT_EQ(fight->queued(), steps) << "no step taken yet";
    advance(30);
    EXPECT_FALSE(fight->endBtn->visible()) << "then as the report allows";
    EXPECT_LT(fight->queued(), steps) << "the first step taken";
}

TEST_F(FightTest, PlaybackIsDeterministic) {
    // What one playback leaves to compare: the trace with times counted from its start, then per
    // slot the sailors, whether the ship is gone and the frame of its bar (-1 without one), and
    // the time until the finish.
    struct Run {
        std::vector<std::pair<double, std::string>> trace;
        std::vector<std::int32_t> sailors;
        std::vector<bool> sunk;
        std::vector<std::int32_t> bars;
        double finish = 0;
    };
    testsupport::TraceRecorder trace;
    auto play = [&](bool replay) {
        Run run;
        // Each run starts on a frame (tweens advance on the 20 fps frame pulse).
        if (const double phase = std::fmod(now(), 50); phase != 0) advance(50 - phase);
        // Cleared after the alignment, so that lines of the run before do not count as part of
        // this one.
        trace.clear();
        if (replay) {
            fight->finish()->dispatchEvent(rt::make<rt::DataEvent>(rt::DataEvent::DATA, false, false, u"replay"));
        } else {
            fight->clear();
            fight->setReport(rt::Value(bundled()));
        }
        const double start = now();
        std::vector<std::int32_t> lastSailors;
        while (!fight->finish()->visible() && now() - start < 120000) {
            // Taken once, at the first look that finds the queue empty while the panel is still
            // hidden. The check on run.sailors keeps later passes of the loop from adding the
            // slots again.
            if (fight->queued() == 0 && run.sailors.empty()) {
                for (std::int32_t slot : Fight::slots()) {
                    run.sailors.push_back(fight->shipOf(slot)->nowSailors);
                    // A ship without its value object counts as sunk.
                    run.sunk.push_back(!fight->shipOf(slot)->battleShipVO);
                    // A slot may have no flag or no bar. It then gets -1, which still has to be
                    // equal in the compared runs.
                    auto flag = fight->shipOf(slot)->flagView();
                    auto bar = flag ? rt::as<rt::MovieClip>(flag->getChildByName(u"doingBar")) : nullptr;
                    run.bars.push_back(bar ? bar->currentFrame() : -1);
                }
            }
            advance(10);
        }
        run.finish = now() - start;
        advance(1000);  // the panel's show effect
        // Subtracting the start makes runs comparable that began at different clock times.
        for (const auto& l : trace.tagged("Fight")) run.trace.emplace_back(l.time - start, l.text);
        return run;
    };
    // The order is fixed: the two full runs are initialised from left to right, and the replay
    // comes last because it plays the report set by the run before it.
    const Run a = play(false), b = play(false);
    const Run c = play(true);
    // Two empty traces would be equal too, so without this line a playback that logged nothing
    // would pass.
    ASSERT_FALSE(a.trace.empty());
    ASSERT_EQ(a.trace.size(), b.trace.size());
    for (std::size_t i = 0; i < a.trace.size(); ++i) {
        EXPECT_EQ(a.trace[i].second, b.trace[i].second);
        EXPECT_NEAR(a.trace[i].first, b.trace[i].first, 1e-6) << a.trace[i].second;
    }
    EXPECT_EQ(a.sailors, b.sailors);
    EXPECT_EQ(a.sunk, b.sunk);
    EXPECT_EQ(a.bars, b.bars);
    // The first playback of the screen may end one frame apart from the later ones.
    EXPECT_NEAR(a.finish, b.finish, 50);
    // The replay starts 1500 ms sooner; the rest is the same.
    ASSERT_EQ(c.trace.size(), a.trace.size());
    // A first start waits 2000 ms and a replay 500. The difference of 1500 is 30 whole frames, so
    // the replay still meets the frame pulse at the same phase and the times match this closely.
    for (std::size_t i = 0; i < a.trace.size(); ++i) {
        EXPECT_EQ(c.trace[i].second, a.trace[i].second);
        EXPECT_NEAR(c.trace[i].first + 1500, a.trace[i].first, 1e-6) << a.trace[i].second;
    }
    EXPECT_EQ(c.sailors, a.sailors);
    EXPECT_EQ(c.sunk, a.sunk);
    EXPECT_EQ(c.bars, a.bars);
    EXPECT_NEAR(c.finish + 1500, a.finish, 50);
}

// One plain attack of ship 1 on ship 101 (no balls with effects off), then a second attack whose
// fire marks when the first one ended.
const char* kTwoAttacks = R"({"battle": {"version": "1", "type": "", "scene": "Sea1|Sea1", "original": {
  "left": {"nickname": "A"}, "right": {"nickname": "B"},
  "ships": [{"slot": 1, "sailors": 1000, "full_sailors": 2000, "model": "M_0001", "rare": 3},
            {"slot": 101, "sailors": 1000, "full_sailors": 2000, "model": "M_0001"}]},
  "dialogs": [], "battles": [
  {"round": 1, "attack": {"slot": 1, "magic": "", "buff": "", "type": "NORMAL",
   "targets": [{"slot": 101, "effect_sailors": -300, "hit": "HIT"}], "ships": [], "dialogs": []}, "backs": []},
  {"round": 1, "attack": {"slot": 101, "magic": "", "buff": "", "type": "NORMAL",
   "targets": [{"slot": 1, "effect_sailors": -1000, "hit": "HIT"}], "ships": [], "dialogs": []}, "backs": []}],
  "result": {"winner": "RIGHT", "left": {"loss_rate": 0}, "right": {"loss_rate": 0}}}})";

// The time of the nth line with this text, counted from 0. The countdown runs only on a match,
// because && does not evaluate nth-- otherwise. A missing line is recorded as a failure and gives
// 0, and the test goes on.
double lineTime(const testsupport::TraceRecorder& trace, const std::string& line, std::size_t nth = 0) {
    for (const auto& l : trace.tagged("Fight"))
        if (l.text == line && nth-- == 0) return l.time;
    ADD_FAILURE() << "no line " << line;
    return 0;
}

TEST_F(FightTest, AHitLastsItsTimelineAtBothSpeedsAndSetsSailorsBarsAndSinking) {
    auto m = FightModelLocator::getInstance();
    // With effects off there are no balls in flight, so the time between the two trace lines is
    // the hit's timeline alone.
    m->isCloseEffect(true);
    testsupport::TraceRecorder trace;
    // The slow speed doubles time505 from 0.3 to 0.6, and with it the length from 760 to 1520 ms.
    for (auto [speedBtn, expected] : {std::pair{u"ui.sceneLayer.fight.speed1Btn", 760.0}, std::pair{u"ui.sceneLayer.fight.speed2Btn", 1520.0}}) {
        SCOPED_TRACE(rt::String(speedBtn).toUtf8());
        input().clickOn(speedBtn);
        fight->clear();
        trace.clear();
        fight->setReport(rt::Value(report(kTwoAttacks)));
        untilFinish();
        // Measured from the line of ship 101's damage to the line of its own attack, which is the
        // next step and begins once the hit is over.
        const double start = lineTime(trace, "      slot:各自损伤动画播放_attackDo1");
        const double next = lineTime(trace, "slot:101发出攻击");
        // The timeline ends on the first frame after its length (frames are 50 ms apart).
        EXPECT_GE(next - start, expected);
        EXPECT_LT(next - start, expected + 50);
        auto target = fight->shipOf(101);
        // 1000 - 300 = 700 sailors. The bar's frame is the percentage of the full 2000: 700 / 2000
        // gives frame 35.
        EXPECT_EQ(target->nowSailors, 700);
        auto bar = rt::as<rt::MovieClip>(target->flagView()->getChildByName(u"doingBar"));
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->currentFrame(), 35);
        // The second attack takes 1000 from ship 1's 1000, which leaves 0, and the ship gives up
        // its value object.
        EXPECT_FALSE(fight->shipOf(1)->battleShipVO) << "sunk when its trailing bar arrived";
        advance(1000);  // the panel's show effect
        fight->finish()->closePanel();  // as its back button does; its veil leaves with it
        advance(1000);
    }
    // The switch belongs to the shared model and not to the battle, so it is turned back on here.
    m->isCloseEffect(false);
}

TEST_F(FightTest, TheHarbourBossLifeSetsTheBars) {
    auto boss = rt::make<game::vo::boss::BossVO>();
    boss->total_life = 1400;
    auto battle = rt::make<game::vo::boss::BossBattleVO>();
    battle->bossVO(boss);
    // Set before the report, so that the playback finds the boss when it works out the bars. The
    // same report without a boss gives frame 35, measured against the ship's own full 2000.
    game::model::BossModelLocator::getInstance()->bossBattleVO = battle;
    FightModelLocator::getInstance()->isCloseEffect(true);
    fight->setReport(rt::Value(report(kTwoAttacks)));
    untilFinish();
    auto bar = rt::as<rt::MovieClip>(fight->shipOf(101)->flagView()->getChildByName(u"doingBar"));
    EXPECT_EQ(bar->currentFrame(), 50) << "700 of the boss's 1400";
    FightModelLocator::getInstance()->isCloseEffect(false);
}

TEST_F(FightTest, RareShipsFireABallPerRarityAndAPartnerTargetGetsNone) {
    // The second target carries "from": 1 and a positive effect, which makes it a heal for a
    // partner; only the first target may get balls.
    const char* text = R"({"battle": {"version": "1", "type": "", "scene": "Sea1|Sea1", "original": {
      "left": {"nickname": "A"}, "right": {"nickname": "B"},
      "ships": [{"slot": 1, "sailors": 1000, "full_sailors": 1000, "model": "M_0001"},
                {"slot": 101, "sailors": 1000, "full_sailors": 1000, "model": "M_0001"},
                {"slot": 102, "sailors": 1000, "full_sailors": 1000, "model": "M_0001"}]},
      "dialogs": [], "battles": [
      {"round": 1, "attack": {"slot": 1, "magic": "", "buff": "", "type": "NORMAL",
       "targets": [{"slot": 101, "effect_sailors": -10, "hit": "HIT"}, {"slot": 102, "effect_sailors": 10, "hit": "HIT", "from": 1}],
       "ships": [], "dialogs": []}, "backs": []}],
      "result": {"winner": "LEFT", "left": {"loss_rate": 0}, "right": {"loss_rate": 0}}}})";
    auto r = report(text);
    // The ship's rarity comes from the static ship table of its ship id.
    auto res = testsupport::JsonResource::install();
    // The ships in the report name no ship id, so the row has id 0 to match them. It is installed
    // after the report was parsed and before setReport, so the rarity of 3 must be looked up no
    // earlier than setReport.
    res->json[u"ShipsStaticData"] = testsupport::json(R"([{"ship_id": 0, "name": "M_0001", "rare": 3}])");
    res->json[u"PartnersStaticData"] = testsupport::json(R"([])");
    testsupport::TraceRecorder trace;
    fight->setReport(rt::Value(r));
    untilFinish();
    std::vector<std::string> balls;
    // Ball lines are picked by the word for a shell that they contain, wherever it stands in the
    // line.
    for (const auto& l : trace.tagged("Fight"))
        if (l.text.find("炮弹") != std::string::npos) balls.push_back(l.text);
    ASSERT_EQ(balls.size(), 3u) << "rarity 3: three balls, to the first target only";
    // Neighbouring lines have to differ, so one ball logged three times would not pass.
    EXPECT_NE(balls[0], balls[1]);
    EXPECT_NE(balls[1], balls[2]);
    // 1000 + 10 goes beyond the ship's full 1000: the heal is not cut off at full strength.
    EXPECT_EQ(fight->shipOf(102)->nowSailors, 1010) << "the partner's heal still played";
}

// A report of one attack by ship 1 on ship 101 with add targets on ship 102.
std::string skillReport(const std::string& attack) {
    // The given text is spliced between two commas inside the attack object, so it has to be one
    // or more "key": value pairs without a comma at either end.
    return R"({"battle": {"version": "1", "type": "", "scene": "Sea1|Sea1", "original": {
      "left": {"nickname": "A"}, "right": {"nickname": "B"},
      "ships": [{"slot": 1, "sailors": 1000, "full_sailors": 1000, "model": "M_0001"},
                {"slot": 101, "sailors": 1000, "full_sailors": 1000, "model": "M_0001"},
                {"slot": 102, "sailors": 1000, "full_sailors": 1000, "model": "M_0001"}]},
      "dialogs": [], "battles": [{"round": 1, "attack": {"slot": 1, "buff": "", "type": "NORMAL", )" +
           attack + R"(, "targets": [{"slot": 101, "effect_sailors": -100, "hit": "HIT"}],
       "addTargets": [{"slot": 102, "effect_sailors": -50, "hit": "HIT"}], "ships": [], "dialogs": []}, "backs": []}],
      "result": {"winner": "LEFT", "left": {"loss_rate": 0}, "right": {"loss_rate": 0}}}})";
}

TEST_F(FightTest, SkillsAndCaptainsOnTheAddTargets) {
    // A skill of placement 4 on a right-side target is drawn at the centre slot 105.
    fight->setReport(rt::Value(report(skillReport(R"("magic": "Storm", "magic_name": "A_011")"))));
    // The point of slot 105 is asked of the screen, so the expected place is not tied to the
    // layout's numbers.
    const rt::Point centre = fight->pointOf(105);
    bool drawnAtCentre = false;
    while (!fight->finish()->visible() && now() < 60000) {
        for (std::int32_t i = 0; i < fight->effects()->numChildren(); ++i) {
            auto c = fight->effects()->getChildAt(i);
            // A clip is on the layer only for a while, so the test looks at all children at 10 ms
            // steps and remembers a match. The clip lies 270 px up and left of the centre and is
            // not mirrored.
            drawnAtCentre = drawnAtCentre || (c->x() == centre.x - 270 && c->y() == centre.y - 270 && c->scaleX() == 1);
        }
        advance(10);
    }
    EXPECT_TRUE(drawnAtCentre);
    EXPECT_EQ(fight->shipOf(101)->nowSailors, 900);
    // 900 on ship 101 shows that the skill did hit, while the -50 meant for ship 102 is not
    // applied.
    EXPECT_EQ(fight->shipOf(102)->nowSailors, 1000) << "a skill attack's add targets fly no ball";
    advance(1000);

    // A plain attack with a captain, by captain name. An add target that is hit ends at 1000 - 50
    // = 950; with C_026 it keeps its 1000. The empty name stands for a captain without an
    // animation name.
    struct Case {
        const char* captain;
        std::int32_t addTarget;  // ship 102's sailors at the end
        const char* line;        // a trace line of the add-target phase, or ""
        bool shownFirst;         // the captain shows before the plain attack
    };
    for (const Case& c : {Case{"C_026", 1000, "", true}, Case{"C_030", 950, "onBattleTargetDo C_030", false},
                          Case{"C_032", 950, "onBattleTargetDo C_032 播放自己打自己的动画", false}, Case{"", 950, "", true}}) {
        SCOPED_TRACE(c.captain);
        fight->clear();
        // Made anew for each case, so that lines of the captain before cannot satisfy the search.
        testsupport::TraceRecorder trace;
        // The empty "magic" makes this a plain attack, so what differs between the cases comes
        // from the captain object.
        fight->setReport(rt::Value(report(skillReport(std::string(R"("magic": "", "captain": {"magic": "Volley", "magic_name": ")") +
                                                      c.captain + R"(", "talk": "Fire!"})"))));
        untilFinish();
        EXPECT_TRUE(fight->finish()->visible());
        EXPECT_EQ(fight->shipOf(102)->nowSailors, c.addTarget);
        // A case without a line to look for counts as found from the start.
        bool found = std::string(c.line).empty();
        for (const auto& l : trace.tagged("Fight")) found = found || l.text == c.line;
        EXPECT_TRUE(found) << c.line;
        // The line that announces the captain before a plain attack. It joins the animation name
        // and the skill name, so the case with an empty name looks for "_Volley" right after the
        // prefix.
        const std::string shown = std::string("  船长show") + c.captain + "_Volley";
        bool before = false;
        for (const auto& l : trace.tagged("Fight")) before = before || l.text == shown;
        EXPECT_EQ(before, c.shownFirst);
        advance(1000);
    }
}

// Where each placement draws a skill's animation, for a target on either side: at each target
// (1), at the first target's column (2) or row (3), at the centre of its side (4) or at the
// first target (5); mirrored for a target on the left.
TEST_F(FightTest, SkillPlacementsOnBothSides) {
    // The numbers are written as point, minus the clip's offset, plus a shift where it is flipped.
    // For A_008 on ship 1, x is 260 - 100 + 300 = 460. A scaleX of -1 draws to the left of x, so
    // the shift brings the picture back over its place; A_002 on ship 5 is flipped in both
    // directions and shifted in both.
    struct Case {
        const char* skill;
        std::int32_t target;
        double x, y, scaleX, scaleY;
    } cases[] = {
        {"A_008", 101, 440 - 100, 130 - 200, 1, 1},      {"A_008", 1, 260 - 100 + 300, 240 - 200, -1, 1},
        {"A_002", 105, 540 - 270 + 180, 190 - 180 - 105, 1, 1}, {"A_002", 5, 360 - 270 + 540, 300 - 180 + 360, -1, -1},
        {"A_003", 105, 540 - 150, 70 - 200, 1, 1},       {"A_011", 1, 260 - 270 + 540, 360 - 270, -1, 1},
        {"A_014", 1, 260 - 60 + 180, 240 - 120, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skill) + " on " + std::to_string(c.target));
        // The attacker is taken from the other side: a target in slot 1 is fired on by ship 101, a
        // target in slot 105 by ship 1.
        const std::int32_t attacker = Fight::isLeft(c.target) ? 101 : 1;
        fight->clear();
        fight->setReport(rt::Value(report(R"({"battle": {"version": "1", "type": "", "scene": "Sea1|Sea1", "original": {
          "left": {"nickname": "A"}, "right": {"nickname": "B"},
          "ships": [{"slot": 1, "sailors": 1000, "full_sailors": 1000, "model": "M_0001"},
                    {"slot": 5, "sailors": 1000, "full_sailors": 1000, "model": "M_0001"},
                    {"slot": 101, "sailors": 1000, "full_sailors": 1000, "model": "M_0001"},
                    {"slot": 105, "sailors": 1000, "full_sailors": 1000, "model": "M_0001"}]},
          "dialogs": [], "battles": [{"round": 1, "attack": {"slot": )" + std::to_string(attacker) +
                                          R"(, "magic": "Storm", "magic_name": ")" + c.skill + R"(", "buff": "", "type": "1",
           "targets": [{"slot": )" + std::to_string(c.target) + R"(, "effect_sailors": -100, "hit": "HIT"}],
           "ships": [], "dialogs": []}, "backs": []}],
          "result": {"winner": "LEFT", "left": {"loss_rate": 0}, "right": {"loss_rate": 0}}}})")));
        bool drawn = false;
        const double start = now();
        while (!fight->finish()->visible() && now() - start < 60000) {
            for (std::int32_t i = 0; i < fight->effects()->numChildren(); ++i) {
                auto d = fight->effects()->getChildAt(i);
                // Place and both scales have to fit one and the same child at one moment; matches
                // spread over several clips do not count.
                drawn = drawn || (d->x() == c.x && d->y() == c.y && d->scaleX() == c.scaleX && d->scaleY() == c.scaleY);
            }
            advance(10);
        }
        EXPECT_TRUE(drawn);
        // The hit itself must land as well: 1000 - 100 = 900, wherever the skill was drawn.
        EXPECT_EQ(fight->shipOf(c.target)->nowSailors, 900);
        advance(1000);
    }
}

// Twenty thousand ship states after one attack: instant steps, handed over in the same turn one
// after the other by the loop that plays (no nesting), all in order: each ship ends with the
// figures of its last state.
TEST_F(FightTest, LongRunsOfInstantStepsDoNotNest) {
    std::string states;
    // Odd i goes to slot 1 and even i to slot 101. The last state of slot 1 is i = 19999 with 99 +
    // 1 = 100 sailors, that of slot 101 is i = 19998 with 98 + 1 = 99.
    for (int i = 0; i < 20000; ++i)
        states += std::string(i ? "," : "") + R"({"slot": )" + (i % 2 ? "1" : "101") + R"(, "mp": )" + std::to_string(i % 100) +
                  R"(, "sailors": )" + std::to_string(i % 100 + 1) + R"(, "supply": 10, "effects": []})";
    FightModelLocator::getInstance()->isCloseEffect(true);
    fight->setReport(rt::Value(report(R"({"battle": {"version": "1", "type": "", "scene": "Sea1|Sea1", "original": {
      "left": {"nickname": "A"}, "right": {"nickname": "B"},
      "ships": [{"slot": 1, "sailors": 10, "model": "M_0001"}, {"slot": 101, "sailors": 10, "model": "M_0001"}]},
      "dialogs": [], "battles": [{"round": 1, "attack": {"slot": 1, "magic": "", "buff": "", "type": "NORMAL",
       "targets": [], "ships": [)" + states + R"(], "dialogs": []}, "backs": []}],
      "result": {"winner": "LEFT", "left": {"loss_rate": 0}, "right": {"loss_rate": 0}}}})")));
    // 20000 states, one banner and one attack are queued before the clock moves. If a step called
    // the next one from inside itself, the calls would be some twenty thousand deep and could
    // exhaust the stack.
    ASSERT_EQ(fight->queued(), 20002u) << "the banner, the attack and every state";
    for (const double start = now(); fight->queued() > 0 && now() - start < 120000;) advance(10);
    EXPECT_EQ(fight->queued(), 0u);
    // Only the last states give these figures. Steps that were skipped at the end or played out of
    // order would leave other numbers.
    EXPECT_EQ(fight->shipOf(1)->nowSailors, 100);
    EXPECT_EQ(fight->shipOf(101)->nowSailors, 99);
    untilFinish();
    FightModelLocator::getInstance()->isCloseEffect(false);
    EXPECT_TRUE(fight->finish()->visible());
}

// The report points at slots that hold no ship: the attacker 77 and the targets 101 and 66. It
// also has a ship in slot 55, an attack without targets and a ship that heals itself. The playback
// must get past all of it and still reach the finish.
TEST_F(FightTest, BadReportsPlayToTheFinish) {
    const char* text = R"({"battle": {"version": "1", "type": "", "scene": "Sea1", "original": {
      "left": {"nickname": "A"}, "right": {"nickname": "B"},
      "ships": [{"slot": 1, "sailors": 10, "full_sailors": 10, "model": "M_0001"}, {"slot": 55, "sailors": 1, "model": "M_0001"}]},
      "dialogs": [], "battles": [
      {"round": 1, "attack": {"slot": 77, "magic": "", "buff": "", "type": "NORMAL",
       "targets": [{"slot": 101, "effect_sailors": -1, "hit": "HIT"}], "ships": [], "dialogs": []}, "backs": []},
      {"round": 2, "attack": {"slot": 1, "magic": "", "buff": "", "type": "CRIT", "targets": [], "ships": [], "dialogs": []}, "backs": []},
      {"round": 3, "attack": {"slot": 1, "magic": "Nothing", "magic_name": "A_999", "buff": "", "type": "NORMAL",
       "targets": [{"slot": 66, "effect_sailors": -1, "hit": "HIT"}], "ships": [], "dialogs": []}, "backs": []},
      {"round": 4, "attack": {"slot": 1, "magic": "", "buff": "CURE", "type": "NORMAL",
       "targets": [{"slot": 1, "effect_sailors": 1, "hit": "HIT"}], "ships": [], "dialogs": []}, "backs": []}],
      "result": {"winner": "LEFT", "left": {"loss_rate": 0}, "right": {"loss_rate": 0}}}})";
    // Both settings are played, because with effects off a step may take another way to its end.
    for (bool off : {false, true}) {
        SCOPED_TRACE(off ? "effects off" : "effects on");
        FightModelLocator::getInstance()->isCloseEffect(off);
        fight->clear();
        int banners = 0;
        auto watch = fight->effects()->addEventListener(rt::Event::ADDED, [&](rt::Event& e) {
            // Adds 1 for a round number and 0 for anything else, since the comparison with nullptr
            // gives a bool.
            banners += dynamic_cast<game::module::fight::FightBigNumberText*>(e.target()) != nullptr;
        });
        fight->setReport(rt::Value(report(text)));
        // Attacks that cannot be carried out are queued too; they are passed over when their turn
        // comes and not when the report is read.
        EXPECT_EQ(fight->queued(), 8u) << "four round banners and four attacks";
        untilFinish(60000);
        // The listener writes to the local counter of this round and has to go before the round
        // ends.
        fight->effects()->removeEventListener(rt::Event::ADDED, watch);
        EXPECT_TRUE(fight->finish()->visible());
        EXPECT_EQ(banners, 4) << "every round's banner shown";
        advance(1000);  // the panel's show effect
    }
    FightModelLocator::getInstance()->isCloseEffect(false);
    // The message looks at the first error only if there is one; an index into an empty list would
    // be undefined.
    EXPECT_TRUE(loopErrors().empty()) << (loopErrors().empty() ? "" : loopErrors()[0]);
}

TEST_F(FightTest, TheOpeningBattleSailsInAndHidesTheEndButton) {
    testsupport::startAnalytics();
    game::common::Common::uid() = u"u7";
    auto role = rt::make<game::vo::main::RoleVO>();
    role->nickname = u"Captain";
    game::model::MainModelLocator::getInstance()->main->role(role);
    auto r = bundled();
    // The type alone turns the bundled report into the opening battle.
    r->type = BattleReportVO::CG_TYPE;
    fight->setReport(rt::Value(r));
    // The ships stay hidden until their entrance, and the end button is hidden from the start, not
    // only once the playback runs.
    EXPECT_FALSE(fight->ships()->visible());
    EXPECT_FALSE(fight->endBtn->visible());
    const auto steps = fight->queued();
    ASSERT_GT(steps, 0u);
    advance(990);
    // The queue is filled at once but must not move yet: the entrance has to call the playback on,
    // where other battles wait for a fixed delay.
    EXPECT_EQ(fight->queued(), steps) << "no step before the ships have sailed in";
    untilFinish();
    EXPECT_TRUE(fight->finish()->visible()) << "the entrance called the playback on";
    advance(1000);
    // Replayed and played again: the analytics step of joining it goes once in the client's run.
    fight->finish()->dispatchEvent(rt::make<rt::DataEvent>(rt::DataEvent::DATA, false, false, u"replay"));
    untilFinish();
    advance(1000);
    // After the replay the same report is set afresh, so joining is tested on both ways into
    // another playback.
    fight->clear();
    fight->setReport(rt::Value(r));
    untilFinish();
    advance(1000);
    fight->finish()->dispatchEvent(rt::make<rt::DataEvent>(rt::DataEvent::DATA, false, false, u"back"));
    // Three playbacks were joined, yet the joining step appears once. The closing step follows
    // from the "back" sent by the panel.
    EXPECT_EQ(testsupport::newbieSteps(), (std::vector<std::string>{"040_JoinBattle", "050_CloseBattle"}));
}

TEST_F(FightTest, TheScreenDroppedMidPlaybackLeavesNothingBehind) {
    // Each time into another kind of step of the bundled report (the dialogue, a banner, balls in
    // flight, a hit's timeline, a skill's name and its time-out, a captain's replay, the boss's
    // wait, a captain before a plain attack, a partner's heal, a captain's own-ship replay);
    // cleared first, or dropped as it stands.
    for (int n = 0; n < 24; ++n) {
        // The 24 rounds go through the twelve moments twice. n = 3 stops at 6200 ms with clear(),
        // n = 15 at the same 6200 ms without it.
        static constexpr int kAt[] = {2020, 3500, 6000, 6200, 8500, 9800, 10900, 15500, 17300, 25200, 28400, 32000};
        const int at = kAt[n % 12];
        const bool cleared = n < 12;
        SCOPED_TRACE(std::to_string(at) + (cleared ? " cleared" : " dropped"));
        fight->setReport(rt::Value(bundled()));
        advance(at);
        if (cleared) fight->clear();
        // The layer, the fixture's member and the singleton registry each hold the screen. All
        // three have to let go, or it would live on and late calls would still find it.
        ui->sceneLayer->removeChild(fight);
        fight = nullptr;
        rt::Singletons::drop<Fight>();
        // Gives time-outs and tweens of the dropped playback 20 s to come due while there is no
        // screen, before the next one is made.
        advance(20000);
        enter();
    }
    EXPECT_TRUE(loopErrors().empty());
}

// A report of two rounds: the first with a line-up of round states and the report's dialogue,
// the second only a banner (round `second`).
std::string roundsReport(const std::string& states, const std::string& rightHeader, int second = 2) {
    // The states become the effects of the first round's line-up. The second round holds nothing
    // but its number, so its banner line marks the moment at which the states are done.
    return R"({"battle": {"version": "1", "type": "", "scene": "Sea1|Sea1", "original": {
      "left": {"nickname": "A", "header": "h1", "portrait": "ch_left"},
      "right": {"nickname": "B", "header": ")" + rightHeader + R"(", "portrait": "ch_right"},
      "ships": [{"slot": 1, "sailors": 100, "full_sailors": 100, "model": "M_0001"},
                {"slot": 101, "sailors": 100, "full_sailors": 100, "model": "M_0001"}]},
      "dialogs": [{"slot": 1, "actor": "A", "head": "h1", "talk": "Hoist the colours."}], "battles": [
      {"round": 1, "lineup": {"slot": 1, "sailors": 0, "supply": 0, "mp": 0, "effects": [)" + states +
           R"(], "dialogs": []}, "backs": []},
      {"round": )" + std::to_string(second) + R"(, "backs": []}],
      "result": {"winner": "LEFT", "left": {"loss_rate": 0}, "right": {"loss_rate": 0}}}})";
}

TEST_F(FightTest, RoundStatesDialogueBannersAndTheClosingMovie) {
    auto m = FightModelLocator::getInstance();
    std::vector<rt::String> markers;
    // The listener hears of children added deeper down too, so a text field inside a marker is
    // caught. The cast gives null for other objects and skips them.
    auto watch = fight->effects()->addEventListener(rt::Event::ADDED, [&](rt::Event& e) {
        if (auto* text = dynamic_cast<game::display::GameTextField*>(e.target())) markers.push_back(text->text());
    });
    // Round states: the markers and how long the step lasts (from the first banner's end to the
    // second banner); the dialogue's portrait (the right player's wins when both headers match).
    const rt::String morale = game::common::lang(u"050422");
    // At the fast speed a unit is 300 ms, so 2 units last 600 ms, 4 last 1200 ms, and a state of
    // zeros takes no time. Only the mp change is expected as text; the 10 sailors and -3 supply of
    // the last case add to the length but not to the list of text fields.
    struct Case {
        const char* name;
        std::string states;
        const char* rightHeader;
        std::vector<rt::String> markers;
        double steps;  // the round state's length in time505 units
        const char* head;
    } cases[] = {
        {"only mp, negative", R"({"slot": 1, "sailors": 0, "supply": 0, "mp": -5})", "h1", {morale + u"-5"}, 2, "ch_right"},
        {"all zero", R"({"slot": 1, "sailors": 0, "supply": 0, "mp": 0})", "h2", {}, 0, "ch_left"},
        {"mp up, after sailors and supply", R"({"slot": 1, "sailors": 10, "supply": -3, "mp": 7})", "", {morale + u"+7"}, 4, "ch_left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        markers.clear();
        fight->clear();
        testsupport::TraceRecorder trace;
        fight->setReport(rt::Value(report(roundsReport(c.states, c.rightHeader))));
        untilFinish();
        ASSERT_TRUE(fight->finish()->visible());
        EXPECT_EQ(markers, c.markers);
        // The span between the two banner lines also contains the first banner, so its time601 is
        // taken off, turned from seconds into milliseconds.
        const double length = lineTime(trace, "第2回合") - lineTime(trace, "第1回合") - m->time601 * 1000;
        // The margin of 60 ms is a little more than one 50 ms frame, as a step ends on a frame and
        // not exactly at its length.
        EXPECT_NEAR(length, c.steps * m->time505 * 1000, 60);
        // The speaker's head is "h1", the left player's header. If the right header is "h1" as
        // well, the right portrait is expected; with "h2" or an empty one it is the left.
        EXPECT_EQ(fight->battleDialog()->headString(), rt::String::fromUtf8(c.head));
        advance(1000);
    }

    // Round 10: the second image follows the wider number.
    std::vector<rt::Ref<rt::Sprite>> boxes;
    // Keeps only sprites put directly on the effects layer, not those nested in them. The stored
    // references keep the boxes alive after the banner has left the layer, so they can be examined
    // once the playback is over.
    auto banner = fight->effects()->addEventListener(rt::Event::ADDED, [&](rt::Event& e) {
        if (auto* box = dynamic_cast<rt::Sprite*>(e.target()); box && box->parent().get() == fight->effects().get())
            boxes.push_back(box->self<rt::Sprite>());
    });
    fight->clear();
    fight->setReport(rt::Value(report(roundsReport("", "h2", 10))));
    untilFinish();
    // Found by its shape: among the children of the boxes, the round number with two digit clips,
    // 1 and 0.
    rt::Ref<game::module::fight::FightBigNumberText> ten;
    for (const auto& b : boxes)
        for (std::int32_t i = 0; i < b->numChildren(); ++i)
            if (auto n = rt::as<game::module::fight::FightBigNumberText>(b->getChildAt(i)); n && n->numChildren() == 2) ten = n;
    ASSERT_TRUE(ten) << "the two-digit banner";
    // Some child of the same box has to start 15 px after the right edge of the number. A place
    // fixed for one-digit rounds would not match.
    bool placed = false;
    auto box = ten->parent();
    for (std::int32_t i = 0; i < box->numChildren(); ++i)
        placed = placed || std::abs(box->getChildAt(i)->x() - (ten->x() + ten->width() + 15)) < 1e-9;
    EXPECT_TRUE(placed);
    // With a width of 0 the check above would pass for a fixed distance too, so it counts only
    // together with this one.
    EXPECT_GT(ten->width(), 0);
    // Only the banner listener goes here; the marker listener stays until the end of the test.
    fight->effects()->removeEventListener(rt::Event::ADDED, banner);
    advance(1000);

    // With effects off the dialogue is skipped.
    m->isCloseEffect(true);
    fight->clear();
    // Empties the dialogue view, which still holds the portrait of an earlier battle.
    fight->battleDialog()->clear();
    auto r = report(roundsReport("", "h2"));
    fight->setReport(rt::Value(r));
    // Read after setReport and before the clock moves, so a dialogue step that did run would
    // change it and show in the comparison below.
    const rt::String before = fight->battleDialog()->headString();
    untilFinish();
    ASSERT_TRUE(fight->finish()->visible()) << "past the dialogue";
    EXPECT_EQ(fight->battleDialog()->headString(), before);
    m->isCloseEffect(false);
    fight->effects()->removeEventListener(rt::Event::ADDED, watch);
}

TEST_F(FightTest, TheClosingMovieOfTheOpeningBattleAndOfARaiderBattle) {
    auto m = FightModelLocator::getInstance();
    using game::vo::battle::BattleMovieVO;
    std::vector<rt::Ref<rt::MovieClip>> movies;
    auto watch = fight->effects()->addEventListener(rt::Event::ADDED, [&](rt::Event& e) {
        // Only clips placed directly on the effects layer count as the movie; clips nested inside
        // it are added as well and would spoil the count.
        if (auto* clip = dynamic_cast<rt::MovieClip*>(e.target()); clip && clip->parent().get() == fight->effects().get())
            movies.push_back(clip->self<rt::MovieClip>());
    });
    // The last two rows name the same movie and differ only in the raider flag, so the flag alone
    // decides whether the clip is visible.
    struct Case {
        const char* type;
        bool raider;
        const char16_t* movie;  // the step's class
        bool shown;             // a clip plays
        bool visible;
    } cases[] = {
        {"CG", false, u"fight.view.NoSuchMovie", true, true},  // the opening battle's own movie, whatever is named
        {"", false, u"fight.view.NoSuchMovie", false, false},  // a movie the libraries lack: straight on
        {"", true, BattleMovieVO::LOST, true, false},          // a raider battle's movie plays unseen
        {"", false, BattleMovieVO::LOST, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.raider ? " raider " : " ") + rt::String(c.movie).toUtf8());
        movies.clear();
        fight->clear();
        auto r = report(kEmpty);
        // The type and the raider flag are set on the parsed report, before the screen gets it.
        r->type = rt::String::fromUtf8(c.type);
        r->isRaiderBattle = c.raider;
        fight->setReport(rt::Value(r));
        untilFinish();
        ASSERT_TRUE(fight->finish()->visible());
        advance(1000);  // the panel's show effect
        // The report is first played to its finish and then cleared, so the movie step below runs
        // alone. The cases rely on the screen keeping the battle's type and raider flag through
        // clear().
        fight->clear();
        const double start = now();
        // The step is called directly, without a queue behind it, so the end of the movie leads
        // straight to the finish.
        fight->BattleMovieDo(rt::make<BattleMovieVO>(c.movie));
        ASSERT_EQ(movies.size(), c.shown ? 1u : 0u);
        // The clip may have left the layer by now; the stored reference keeps it readable.
        if (c.shown) { EXPECT_EQ(movies[0]->visible(), c.visible); }
        // The movie lasts time701, then the empty queue brings the finish 2000 ms later.
        while (!fight->finish()->visible() && now() - start < 20000) advance(10);
        // 2010 is the 10 ms tick plus the 2000 ms before the finish. A movie that is not found
        // adds nothing, while one that plays unseen still takes its full time701.
        const double expected = (c.shown ? m->time701 * 1000 : 0) + 2010;
        EXPECT_NEAR(now() - start, expected, 60);
        advance(1000);
    }
    fight->effects()->removeEventListener(rt::Event::ADDED, watch);
}

}  // namespace
