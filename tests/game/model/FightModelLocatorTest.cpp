/*
 * Drives the fight model through a battle's life: the stored effect switch, the speed, slot and
 * skill tables, the action list built from a report, the assets queued for it, and the steps taken
 * on leaving. The fixtures build on one another: the base brings a manual clock and a fake
 * environment, the action fixture adds the player's role, the asset fixture reads the fake
 * loader's queue, and the exit fixture adds a window and a task banner. The model is a shared
 * instance fetched on demand, so a test prepares the store, layout or role before it asks the
 * model for a result.
 */
#include "assets/SymbolRegistry.h"
#include "game/net/ResultManager.h"
#include "game/common/UIManager.h"
#include "game/model/FightModelLocator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/commands/common/UpdateCommand.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/Module.h"
#include "game/module/fight/IFight.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/RoleVO.h"
#include "rt/tween/TweenMax.h"
#include "rt/DynObject.h"
#include "support/SymbolFixture.h"
#include "support/UiFixture.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Log.h"
#include "game/utils/MyJson.h"
#include "game/common/CommonNew.h"
#include "game/vo/battle/BattlePlayerResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/battle/BattleCaptainVO.h"
#include "game/vo/battle/BattleChangeRoundVO.h"
#include "game/vo/battle/BattleDialogVO.h"
#include "game/vo/battle/BattleMovieVO.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleResultVO.h"
#include "game/vo/battle/BattleRoundAttackVO.h"
#include "game/vo/battle/BattleRoundLineUpVO.h"
#include "game/vo/battle/BattleRoundStateVO.h"
#include "game/vo/battle/BattleRoundTargetVO.h"
#include "game/vo/battle/BattleRoundVO.h"
#include "game/vo/battle/BattleShipStateVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/fight/FightSkillVO.h"
#include "game/model/BattleFakes.h"
#include "rt/Array.h"
#include "rt/Error.h"
#include "rt/Singletons.h"
#include "support/ManualClockFixture.h"
#include "support/SingletonChecks.h"
#include "support/TraceRecorder.h"

namespace {

using game::common::Common;
using game::model::FightModelLocator;
using game::utils::SharedObjectManager;
using namespace game::vo::battle;
using battletest::Queued;

class FightModelLocatorTest : public ManualClockFixture {
protected:
    // A member, so it exists before SetUp of the derived fixtures and before the test body first
    // asks for the model.
    battletest::BattleEnvironment env;
    rt::Ref<FightModelLocator> model() { return FightModelLocator::getInstance(); }
    // Reads the switch straight from the store, past the model, so a test can tell a saved value
    // from one the model merely remembers. An empty user id is read under 000.
    rt::Value stored() {
        return SharedObjectManager::read(Common::shareObjectKeyWithoutUID(),
                                         Common::uid().isEmpty() ? u"000" : Common::uid(), u"fight", u"isCloseEffbtn");
    }
};

// ---- construction, the effect switch, the timing table ------------------------------------

TEST_F(FightModelLocatorTest, IsOneGuardedInstance) {
    EXPECT_EQ(model().get(), model().get());
    static_assert(ClosedSingleton<FightModelLocator>);
}

TEST_F(FightModelLocatorTest, FirstRunStoresTheEffectSwitchOff) {
    // Has to be asked before the model is used, because using it writes the default. Afterwards
    // the stored value is a real false, which differs from having no entry.
    EXPECT_TRUE(stored().isNull());
    EXPECT_FALSE(model()->isCloseEffect());
    EXPECT_TRUE(stored().isBoolean());
    EXPECT_FALSE(rt::toBoolean(stored()));
    EXPECT_EQ(model()->battleReportData->battles->length(), 0u);
}

TEST_F(FightModelLocatorTest, EffectSwitchIsStoredAndReadBackByItsTruth) {
    model()->isCloseEffect(true);
    EXPECT_TRUE(model()->isCloseEffect());
    EXPECT_TRUE(rt::toBoolean(stored()));

    // Without the reset the instance from above would still hold true in memory, and the last
    // check could pass without the store being read.
    rt::Singletons::reset();  // a new run on the same store
    battletest::BattleEnvironment again;
    SharedObjectManager::write(Common::sharedObjectKey(), u"42", u"fight", u"isCloseEffbtn", 1);
    EXPECT_TRUE(model()->isCloseEffect()) << "a stored 1 counts as true";
}

// The 000 fallback belongs to the store's key alone. The entry is written under 000, the model
// finds it, and the global user id is still empty afterwards.
TEST_F(FightModelLocatorTest, EmptyUserIdIsNotOverwritten) {
    Common::uid() = u"";
    SharedObjectManager::write(Common::shareObjectKeyWithoutUID(), u"000", u"fight", u"isCloseEffbtn", true);
    EXPECT_TRUE(model()->isCloseEffect()) << "the store falls back to the user 000";
    EXPECT_EQ(Common::uid(), u"") << "the requests keep sending the real (empty) user id";
}

// Pairs a label with a pointer to member, so one loop can read a different field of the model per
// row and still name it when a check fails.
struct Timing {
    const char* field;
    double FightModelLocator::*member;
    double normal, fast;
};

// Most rows halve at the fast speed, but not by one rule: time503 goes from 0.36 to 0.2,
// storyBossTime from 2.5 to 1.5, and ballSpeed doubles from 600 to 1200 because it is a speed and
// not a duration. The values are compared exactly, without a tolerance.
TEST_F(FightModelLocatorTest, TimingTablePerSpeed) {
    const std::vector<Timing> table = {
        {"time101", &FightModelLocator::time101, 0.08, 0.04}, {"time201", &FightModelLocator::time201, 0.8, 0.4},
        {"time202", &FightModelLocator::time202, 0.8, 0.4},   {"time302", &FightModelLocator::time302, 0.08, 0.04},
        {"time303", &FightModelLocator::time303, 0.12, 0.06}, {"time401", &FightModelLocator::time401, 0.12, 0.06},
        {"time405", &FightModelLocator::time405, 0.16, 0.08}, {"time406", &FightModelLocator::time406, 0.6, 0.3},
        {"time407", &FightModelLocator::time407, 0.08, 0.04}, {"time408", &FightModelLocator::time408, 0.32, 0.16},
        {"time501", &FightModelLocator::time501, 0.8, 0.4},   {"time502", &FightModelLocator::time502, 0.36, 0.18},
        {"time503", &FightModelLocator::time503, 0.36, 0.2},  {"time504", &FightModelLocator::time504, 0.4, 0.2},
        {"time505", &FightModelLocator::time505, 0.6, 0.3},   {"time506", &FightModelLocator::time506, 0.12, 0.06},
        {"time601", &FightModelLocator::time601, 1.2, 0.6},   {"time602", &FightModelLocator::time602, 0.6, 0.3},
        {"time701", &FightModelLocator::time701, 1.2, 0.6},   {"ballSpeed", &FightModelLocator::ballSpeed, 600, 1200},
        {"captainTime", &FightModelLocator::captainTime, 3000, 1500},
        {"storyBossTime", &FightModelLocator::storyBossTime, 2.5, 1.5},
    };
    auto m = model();
    // Walks the whole table for one column; the text passed in tells which step of the test a
    // failure belongs to.
    auto expectAll = [&](bool fast, const char* when) {
        for (const Timing& t : table) EXPECT_EQ((*m).*t.member, fast ? t.fast : t.normal) << t.field << " " << when;
    };
    expectAll(false, "after construction");
    m->changeSpeed(2);
    expectAll(true, "speed 2");
    // A call with 1 stands between the two fast checks, so the check for 7 does not directly
    // follow the one for 2. Speed 7 selects the same fast column as 2.
    m->changeSpeed(1);
    m->changeSpeed(7);
    expectAll(true, "speed 7");
    // Called without an argument it goes back to the normal column, and the ship scale is still 1
    // after these changes.
    m->changeSpeed();
    expectAll(false, "default speed");
    EXPECT_EQ(m->shipScale, 1);
}

// Slots 1 to 9 form a grid of three by three, and the other side uses the same grid plus 100. The
// row answer is the first slot of the row, the line answer the matching slot in the first row. For
// 108: 8 lies in the row starting at 7 and is second in it, giving 107 and 102, with the centre at
// 105.
TEST_F(FightModelLocatorTest, SlotArithmetic) {
    struct Slot {
        std::uint32_t slot, row, line, centre;
    };
    // Numbers outside both grids give 0 for row and line, but the centre still depends on the
    // side: 99 answers 5, while 100 and 110 answer 105.
    const std::vector<Slot> table = {
        {1, 1, 1, 5},       {2, 1, 2, 5},       {3, 1, 3, 5},       {4, 4, 1, 5},       {5, 4, 2, 5},
        {6, 4, 3, 5},       {7, 7, 1, 5},       {8, 7, 2, 5},       {9, 7, 3, 5},       {101, 101, 101, 105},
        {103, 101, 103, 105}, {105, 104, 102, 105}, {108, 107, 102, 105}, {109, 107, 103, 105},
        {0, 0, 0, 5},       {10, 0, 0, 5},      {99, 0, 0, 5},      {100, 0, 0, 105},   {110, 0, 0, 105},
    };
    auto m = model();
    for (const Slot& s : table) {
        EXPECT_EQ(m->getRowSlot(s.slot), s.row) << "row of " << s.slot;
        EXPECT_EQ(m->getLineSlot(s.slot), s.line) << "line of " << s.slot;
        EXPECT_EQ(m->getCenterSlot(s.slot), s.centre) << "centre of " << s.slot;
    }
}

// A skill name leads to a source, and the source's object is what comes back. Skills naming the
// same source get one shared object, so a change made through one would show through the other. An
// unknown skill and a skill with an undefined source both give null.
TEST_F(FightModelLocatorTest, SkillsElementOfTheLayout) {
    auto m = model();
    auto fire = m->getFightSkillVO(u"S_001");
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->name, u"Fire");
    EXPECT_EQ(fire->width, 99u) << "a later source of the same name replaces the earlier";
    EXPECT_EQ(fire.get(), m->getFightSkillVO(u"S_002").get()) << "two skills of one source share its object";
    EXPECT_FALSE(m->getFightSkillVO(u"S_404")) << "a skill whose source is undefined";
    EXPECT_FALSE(m->getFightSkillVO(u"S_999")) << "a skill no element names";

    m->setFightSkillDict(nullptr);
    EXPECT_TRUE(m->getFightSkillVO(u"S_001")) << "none leaves the table as it was";

    // This second layout names just S_001, now from another source. The lookup has to follow it,
    // and S_002 from the first layout has to be gone.
    m->setFightSkillDict(rt::XML::parse(
        u"<skills><skillsSource name=\"Wave\" type=\"3\" sourceType=\"1\" w=\"10\" h=\"20\" leftX=\"-4\" leftY=\"6\" "
        u"tip=\"tip\" source=\"src\"/><skill name=\"S_001\" source=\"Wave\"/></skills>"));
    auto wave = m->getFightSkillVO(u"S_001");
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->type, 3u);
    EXPECT_EQ(wave->sourceType, 1u);
    EXPECT_EQ(wave->height, 20u);
    EXPECT_EQ(wave->leftX, -4);
    EXPECT_EQ(wave->leftY, 6);
    EXPECT_EQ(wave->tip, u"tip");
    EXPECT_EQ(wave->source, u"src");
    // The class name is built from the source's name attribute, Wave, and not from the skill name
    // S_001 or the source attribute src.
    EXPECT_EQ(wave->className(), u"fight.skill.Wave");
    EXPECT_FALSE(m->getFightSkillVO(u"S_002")) << "the table is rebuilt, not merged";
}

TEST_F(FightModelLocatorTest, WithoutTheLayoutTheSkillTableIsEmpty) {
    // Taken away before the model is first asked for. Doing it later would be a different case, as
    // handing none to a filled table leaves that table alone.
    game::common::Constants::UIC_FIGHT() = nullptr;
    EXPECT_FALSE(model()->getFightSkillVO(u"S_001"));
}

// ---- the action list and the result movie -------------------------------------------

rt::Ref<rt::Array> list(std::initializer_list<rt::Value> items) { return rt::make<rt::Array>(items); }

rt::Ref<BattleDialogVO> dialog(const char16_t* talk) {
    auto d = rt::make<BattleDialogVO>();
    d->talk = talk;
    return d;
}

// The magic_name is the key for the skill table, while magic is a separate text that the dump
// prints beside it. Left at their defaults they describe an attack without a skill.
rt::Ref<BattleRoundAttackVO> attack(std::int32_t slot, const char16_t* magic = u"", const char16_t* magicName = u"") {
    auto a = rt::make<BattleRoundAttackVO>();
    a->slot = slot;
    a->magic = magic;
    a->magic_name = magicName;
    return a;
}

rt::Ref<BattleRoundVO> round(std::int32_t n) {
    auto r = rt::make<BattleRoundVO>();
    r->round = n;
    return r;
}

rt::Ref<BattleShipStateVO> shipState(std::int32_t slot, std::initializer_list<rt::Value> effects = {}) {
    auto s = rt::make<BattleShipStateVO>();
    s->slot = slot;
    s->effects = list(effects);
    return s;
}

// The winner is LEFT, RIGHT or empty for a draw. The default names put Ann on the left, matching
// the role the action fixture sets, so LEFT means a win for the player unless a test changes one
// of them.
rt::Ref<BattleReportVO> report(const char16_t* winner, const char16_t* left = u"Ann", const char16_t* right = u"Bob") {
    auto r = rt::make<BattleReportVO>();
    auto original = rt::make<BattleOriginalVO>();
    original->leftPlayer = rt::make<BattlePlayerVO>();
    original->leftPlayer->nickname = left;
    original->rightPlayer = rt::make<BattlePlayerVO>();
    original->rightPlayer->nickname = right;
    r->original(original);
    auto result = rt::make<BattleResultVO>();
    result->winner = winner;
    r->result(result);
    return r;
}

// The records of an action list as short labels.
std::vector<std::string> labels(const rt::Ref<rt::Array>& actions) {
    std::vector<std::string> out;
    // The list mixes record types, so the type is found by trying casts in turn. A record of no
    // known type becomes "?" and makes the comparison fail instead of dropping out unseen.
    for (const rt::Value& v : actions->items()) {
        if (auto d = v.as<BattleDialogVO>()) out.push_back("dialog:" + d->talk.toUtf8());
        else if (auto c = v.as<BattleChangeRoundVO>()) out.push_back("round:" + std::to_string(c->currentRound));
        else if (auto a = v.as<BattleRoundAttackVO>()) out.push_back("attack:" + std::to_string(a->slot));
        else if (auto s = v.as<BattleShipStateVO>()) out.push_back("ship:" + std::to_string(s->slot));
        else if (v.is<BattleRoundStateVO>()) out.push_back("state");
        else if (auto m = v.as<BattleMovieVO>()) out.push_back("movie:" + m->className.toUtf8());
        else out.push_back("?");
    }
    return out;
}

class FightActionTest : public FightModelLocatorTest {
protected:
    void SetUp() override {
        FightModelLocatorTest::SetUp();
        // Gives the tests a player on the left side of the default report, without which no result
        // movie would be made.
        playAs(u"Ann");
    }
    // The player's role by its nickname; a null nickname: no role.
    static void playAs(const rt::String& nickname) {
        rt::Ref<game::vo::main::RoleVO> role;
        if (!nickname.isNull()) {
            role = rt::make<game::vo::main::RoleVO>();
            role->nickname = nickname;
        }
        // Runs for a null nickname as well, so the role set during SetUp is removed and not merely
        // left in place.
        game::model::MainModelLocator::getInstance()->main->role(role);
    }
};

// The report opens with its own dialogs, then the rounds follow. Within a round, line-up dialogs
// come before line-up effects, an attack's dialogs before the attack, its ship states right after
// it, and the counter attacks with their ship states last. The result movie closes the list.
TEST_F(FightActionTest, BuildsTheActionListInPlayingOrder) {
    auto r = report(u"LEFT");
    r->dialogs = list({dialog(u"intro")});
    auto r0 = round(0);  // round 0 at the start: no marker
    auto lineup = rt::make<BattleRoundLineUpVO>();
    lineup->dialogs = list({dialog(u"line")});
    lineup->effects = list({rt::make<BattleRoundStateVO>()});
    r0->lineup = lineup;
    auto r1 = round(1);
    auto a = attack(3);
    a->dialogs = list({dialog(u"fire")});
    // Two states on one attack show that they keep their order and stay between this attack and
    // the counter attack from slot 101.
    a->ships = list({shipState(101), shipState(102)});
    r1->attack = a;
    auto back = attack(101);
    back->ships = list({shipState(3)});
    r1->backs = list({back});
    auto r1b = round(1);  // the same round again: one marker only
    r1b->attack = attack(4);
    auto r2 = round(2);  // nothing but its marker
    r->battles = list({r0, r1, r1b, r2});

    // The second entry for round 1 adds attack:4 without another marker, and round 2 still gets
    // its marker although it holds no attack.
    EXPECT_EQ(labels(model()->getActionData(r)),
              (std::vector<std::string>{"dialog:intro", "dialog:line", "state", "round:1", "dialog:fire", "attack:3",
                                        "ship:101", "ship:102", "attack:101", "ship:3", "attack:4", "round:2",
                                        "movie:fight.view.SuccessBattle"}));
}

// The player's nickname decides which side counts as the player's own. Eve is on neither side, so
// she sees the losing movie whichever side wins; an empty winner gives the draw movie before sides
// matter.
TEST_F(FightActionTest, ResultMovieSeenFromThePlayer) {
    struct Case {
        const char16_t* player;
        const char16_t* winner;
        std::string movie;
    };
    const std::vector<Case> table = {
        {u"Ann", u"LEFT", "fight.view.SuccessBattle"},  {u"Bob", u"RIGHT", "fight.view.SuccessBattle"},
        {u"Ann", u"RIGHT", "fight.view.LosingBattle"},  {u"Bob", u"LEFT", "fight.view.LosingBattle"},
        {u"Eve", u"LEFT", "fight.view.LosingBattle"},   {u"Eve", u"RIGHT", "fight.view.LosingBattle"},
        {u"Ann", u"", "fight.view.DrawBattle"},         {u"Eve", u"", "fight.view.DrawBattle"},
    };
    for (const Case& c : table) {
        // The role is replaced for each case while the model stays the same, so the movie has to
        // be chosen from the current role at every call.
        playAs(c.player);
        auto movie = model()->getMovie(report(c.winner));
        ASSERT_TRUE(movie);
        EXPECT_EQ(movie->className.toUtf8(), c.movie) << rt::String(c.player) << " / " << rt::String(c.winner);
    }
    // No result was set on this report, and that is treated like an empty winner.
    auto noResult = rt::make<BattleReportVO>();
    EXPECT_EQ(model()->getMovie(noResult)->className, u"fight.view.DrawBattle");
}

// The missing role removes the closing movie alone. The round marker is still produced, so the
// action list must not end up with a null entry in the movie's place.
TEST_F(FightActionTest, WithoutARoleThereIsNoMovie) {
    playAs(rt::String());
    auto r = report(u"LEFT");
    r->battles = list({round(1)});
    EXPECT_FALSE(model()->getMovie(r));
    EXPECT_EQ(labels(model()->getActionData(r)), std::vector<std::string>{"round:1"});
}

// A null report gives an empty list, not a null one, so a caller can read its length. The movie is
// null, and nothing reaches the loader's queue.
TEST_F(FightActionTest, AMissingReportPlaysAndLoadsNothing) {
    EXPECT_EQ(model()->getActionData(nullptr)->length(), 0u);
    EXPECT_FALSE(model()->getMovie(nullptr));
    model()->analysisFightResource(nullptr);
    EXPECT_TRUE(env.resource->queued.empty());
}

TEST_F(FightActionTest, DumpsAttacksShipStatesAndMarkers) {
    auto m = model();
    EXPECT_EQ(m->getString(list({})), u"");
    // Dialogs and movies add no text to the dump, not even a blank line.
    EXPECT_EQ(m->getString(list({dialog(u"x"), rt::make<BattleMovieVO>(u"m")})), u"");

    auto a = attack(3, u"M", u"S_001");
    auto t = rt::make<BattleRoundTargetVO>();
    t->slot = 101;
    // The plain fields hold the values before the hit and the effect fields the change. The dump
    // prints the sum as what is left: 100 and -30 give 70, 50 and -5 give 45, 10 and 20 give 30.
    t->sailors = 100;
    t->effect_sailors = -30;
    t->supply = 50;
    t->effect_supply = -5;
    t->mp = 10;
    t->effect_mp = 20;
    a->targets = list({t});
    auto s = shipState(7, {u"fire", u"ice"});
    s->mp = 1;
    // The three records cover the three kinds that print. The text is compared as a whole, so its
    // tabs, padding and blank lines count, and the two effects appear joined by a comma.
    const std::string dump = m->getString(list({rt::make<BattleChangeRoundVO>(2), a, s})).toUtf8();
    EXPECT_EQ(dump,
              "===================================\nBattleChangeRoundVO:2\n\n"
              "<b>BattleRoundAttackVO</b>\n   slot:3发出攻击\n       magic:M       magicName:S_001\n"
              "             受攻击slot:101\n"
              "             \t   损失水手数sailors:-30（剩余70）\n"
              "             \t   损失补给数supply      :-5（剩余45）\n"
              "             \t   损失mp:20（剩余30）\n\n\n"
              "   <b>BattleShipStateVO</b>\n      slot:7\n"
              "   \t      怒气值mp                     :1\n"
              "   \t      水手数sailors                :0\n"
              "   \t      补给数supply                :0\n"
              "   \t      攻擊力attack                 :0\n"
              "   \t      特攻攻擊力trick_attack   :0\n"
              "   \t      防禦值defence              :0\n"
              "   \t      特攻防禦值trick_defence:0\n"
              "   \t      状态数组effects:fire,ice\n\n\n");
}

// ---- queued assets ------------------------------------------------------------------------

class FightAssetTest : public FightActionTest {
protected:
    // Picks the queued assets of one group by their version label and keeps their queue order, so
    // the results can be compared as ordered lists.
    std::vector<Queued> queuedIn(const std::string& version) {
        std::vector<Queued> out;
        for (const Queued& q : env.resource->queued)
            if (q.version == version) out.push_back(q);
        return out;
    }
};

// One report touches the asset groups together, and the whole queue is compared, so an extra,
// missing or reordered entry fails. The order is effects, skills, states, backgrounds, units.
TEST_F(FightAssetTest, QueuesEffectsSkillsStatesBackgroundsAndUnitsInOrder) {
    auto r = report(u"LEFT");
    // The bar separates two sea names, and each becomes its own file in the background group. The
    // scene_bg value goes another way: it gets a prefixed name, a path from ImgUrlUtil and the swf
    // type.
    r->scene = u"Sea2|Sea3";
    r->scene_bg = u"storm";
    auto a = attack(3, u"M", u"S_001");
    a->type = u"CRIT";
    // One target that was missed and one with default values, so the attack holds more than one
    // kind of hit.
    auto miss = rt::make<BattleRoundTargetVO>();
    miss->hit = u"MISS";
    a->targets = list({miss, rt::make<BattleRoundTargetVO>()});
    a->captain = rt::make<BattleCaptainVO>();
    // The captain's skill goes through the same table as the attack's own: S_001 brings Fire and
    // C_020 brings Ice.
    a->captain->magic_name = u"C_020";
    a->ships = list({shipState(101, {u"burn"})});
    auto r1 = round(1);
    r1->attack = a;
    r1->backs = list({attack(101)});
    r->battles = list({r1});
    auto boss = rt::make<BattleShipVO>();
    // A boss model is loaded from the boss folder as two files, XB_07 and XB_07_F, while the plain
    // ship model gives one file from the ships folder.
    boss->model = u"XB_07";
    auto ship = rt::make<BattleShipVO>();
    ship->model = u"frigate";
    r->original()->ships = list({boss, ship});

    model()->analysisFightResource(r);
    // State names are capitalised for the file, so burn becomes Burn. Full is queued although the
    // report names no such state, and Shipdeath needs no attack to be queued.
    const std::vector<Queued> expected = {
        {"Shipdeath", "assets/img/fight/effect/Shipdeath.swf", "class", "v-fightEffect"},
        {"Skill", "assets/img/fight/effect/Skill.swf", "class", "v-fightEffect"},
        {"Baoji", "assets/img/fight/effect/Baoji.swf", "class", "v-fightEffect"},
        {"Battleisspray", "assets/img/fight/effect/Battleisspray.swf", "class", "v-fightEffect"},
        {"Fire", "assets/img/fight/skill/Fire.swf", "class", "v-fightSkill"},
        {"Ice", "assets/img/fight/skill/Ice.swf", "class", "v-fightSkill"},
        {"Ball", "assets/img/fight/effect/Ball.swf", "class", "v-fightState"},
        {"Battlebombard", "assets/img/fight/effect/Battlebombard.swf", "class", "v-fightState"},
        {"Battleisbombard", "assets/img/fight/effect/Battleisbombard.swf", "class", "v-fightState"},
        {"Full", "assets/img/fight/state/Full.swf", "class", "v-fightState"},
        {"Burn", "assets/img/fight/state/Burn.swf", "class", "v-fightState"},
        {"Sea2", "assets/img/bg/Sea2.swf", "class", "v-fightBgs"},
        {"Sea3", "assets/img/bg/Sea3.swf", "class", "v-fightBgs"},
        {"fight_bgstorm", game::utils::ImgUrlUtil::getFightSceneBg(u"storm").toUtf8(), "swf", "v-fightBgs"},
        {"XB_07", "assets/img/boss/XB_07.swf", "swf", "v-fightUnits"},
        {"XB_07_F", "assets/img/boss/XB_07_F.swf", "swf", "v-fightUnits"},
        {"frigate", "assets/img/ships/frigate.swf", "class", "v-fightUnits"},
    };
    EXPECT_EQ(env.resource->queued, expected);
}

// Both an empty scene and a single name without a bar count as unusable, so Sea7 is dropped and
// not loaded. The default is written back into the report, where later readers of the scene will
// find it.
TEST_F(FightAssetTest, SceneWithoutSeparatorFallsBackToTheDefaultSea) {
    for (const char16_t* scene : {u"", u"Sea7"}) {
        // The loader is shared by both cases, so the first one's entries must go before the second
        // is counted.
        env.resource->queued.clear();
        auto r = report(u"");
        r->scene = scene;
        model()->analysisFightResource(r);
        EXPECT_EQ(r->scene, u"Sea1|Sea1");
        // The default names one sea twice, and both halves are queued: equal names are not merged.
        EXPECT_EQ(queuedIn("v-fightBgs"),
                  (std::vector<Queued>{{"Sea1", "assets/img/bg/Sea1.swf", "class", "v-fightBgs"},
                                       {"Sea1", "assets/img/bg/Sea1.swf", "class", "v-fightBgs"}}));
        EXPECT_EQ(queuedIn("v-fightEffect").size(), 1u) << "only ShipDeath without attacks";
    }
}

// Refusal works on single names. A bad one is logged and left out, while usable names beside it in
// the same report are still queued.
TEST_F(FightAssetTest, RefusesReportNamesThatWouldChangeTheAssetPath) {
    std::vector<std::string> log;
    game::utils::Log::setTraceSink([&](const rt::String& l) { log.push_back(l.toUtf8()); });
    auto r = report(u"LEFT");
    // The first half is refused and the second is kept, which leaves Sea2 as the sole background,
    // since scene_bg holds a slash and is refused too.
    r->scene = u"../x|Sea2";
    r->scene_bg = u"a/b";
    auto a = attack(3);
    // One usable state stands before two refused ones; it must still arrive as Ok_1.
    a->ships = list({shipState(1, {u"ok_1", u"bad%2f", u"q?x"})});
    auto r1 = round(1);
    r1->attack = a;
    r->battles = list({r1});
    auto bad = rt::make<BattleShipVO>();
    bad->model = u"B_../../etc";
    auto none = rt::make<BattleShipVO>();
    // A ship with a null model must not be queued either, so the units group stays empty.
    none->model = rt::String();
    r->original()->ships = list({bad, none});

    model()->analysisFightResource(r);
    // Looks through the whole queue and not just one group, so a name that slipped in by any route
    // would be found.
    for (const Queued& q : env.resource->queued) {
        EXPECT_EQ(q.url.find(".."), std::string::npos) << q.url;
        EXPECT_EQ(q.url.find('%'), std::string::npos) << q.url;
        EXPECT_EQ(q.url.find('?'), std::string::npos) << q.url;
    }
    EXPECT_EQ(queuedIn("v-fightBgs"), (std::vector<Queued>{{"Sea2", "assets/img/bg/Sea2.swf", "class", "v-fightBgs"}}));
    EXPECT_TRUE(queuedIn("v-fightUnits").empty());
    bool stateOk = false;
    for (const Queued& q : queuedIn("v-fightState")) stateOk |= q.name == "Ok_1";
    EXPECT_TRUE(stateOk);
    int refused = 0;
    for (const std::string& l : log) refused += l.find("refused asset name") != std::string::npos;
    EXPECT_EQ(refused, 6);
}

// A key may have several parts split by slashes, unlike the single names in a report. An empty
// part refuses it, which covers a leading, trailing or doubled slash, and so do dot parts, blanks
// and backslashes.
TEST_F(FightAssetTest, PictureKeysArePlainSegments) {
    for (auto [key, safe] : std::vector<std::pair<const char16_t*, bool>>{
             {u"portraits/55/ch_anna", true}, {u"P_01", true}, {u"", false}, {u"portraits//a", false},
             {u"/a", false}, {u"a/", false}, {u"../a", false}, {u"a/./b", false}, {u"a b", false}, {u"a\\b", false}}) {
        EXPECT_EQ(FightModelLocator::isSafePictureKey(key), safe) << rt::String(key).toUtf8();
    }
}

// Needs no report: these three effects are fixed. They carry the state label although their files
// lie in the effect folder, the same way they appear ahead of the states for a reported battle.
TEST_F(FightAssetTest, NormalFightEffects) {
    model()->analysisNormalFight();
    EXPECT_EQ(env.resource->queued,
              (std::vector<Queued>{{"Ball", "assets/img/fight/effect/Ball.swf", "class", "v-fightState"},
                                   {"Battlebombard", "assets/img/fight/effect/Battlebombard.swf", "class", "v-fightState"},
                                   {"Battleisbombard", "assets/img/fight/effect/Battleisbombard.swf", "class",
                                    "v-fightState"}}));
}


// ---- leaving a battle -------------------------------------------------------------------

// A battle window that says whether its opener asked for the result as tips.
class TipWindow : public game::module::Module, public game::module::fight::IFight {
    RT_CLASS(TipWindow, game::module::Module)
public:
    bool tips = false;
    bool broken = false;  // asking for the tips fails
    const rt::Ref<game::module::fight::FinishView>& finish() const override { return _finish; }
    // Stays null. It exists because finish returns a reference, which needs an object that
    // outlives the call.
    rt::Ref<game::module::fight::FinishView> _finish;
    bool isTipResult() const override {
        if (broken) throw rt::Error(u"no window state");
        return tips;
    }
    void callFun(const std::function<void()>&) override {}
    void update(bool) override {}
    // Ignores what it is told, so the answer depends solely on the tips and broken fields a test
    // sets.
    void isTipResult(bool) override {}
    void setReport(const rt::Value&, bool) override {}
};

}  // namespace

// Names the interface in the rt class description as well, besides the C++ inheritance above.
RT_DEFINE_CLASS(TipWindow, "fightexittest.TipWindow") {
    c.implements<game::module::fight::IFight>();
}

namespace {

class FightExitTest : public FightModelLocatorTest {
protected:
    void SetUp() override {
        FightModelLocatorTest::SetUp();
        ui = testsupport::TestUI::install();
        window = rt::make<TipWindow>();
        // Makes this window the current fight window, so leaving a battle asks it whether the
        // result was wanted as tips.
        ui->fight = window;
        // The task banner plays; everything else that leaving reaches is the model itself.
        assets::SymbolRegistry::install();
        testsupport::defineSymbols(R"([{"name": "gameUI.view.TaskOver", "kind": "MovieClip", "frames": 30}])");
    }
    // The task banner is playing (its play lasts 3 s).
    static bool bannerPlays() {
        // Having no manager or no banner counts as not playing. Otherwise the banner plays for as
        // long as a tween is running on it.
        auto manager = game::net::ResultManager::existing();
        auto banner = manager ? manager->taskCompleteView() : nullptr;
        return banner && !rt::tween::TweenMax::getTweensOf(banner).empty();
    }
    static rt::Value parse(const char* text) { return game::utils::MyJson::parse(rt::String::fromUtf8(text)); }
    rt::Ref<game::vo::boss::BossBattleVO> boss() { return game::model::BossModelLocator::getInstance()->bossBattleVO; }
    // Returned by reference, so a test can park a reply by assigning to it and later see whether
    // leaving the battle cleared it.
    rt::Value& story() { return game::model::StoryModelLocator::getInstance()->responesData; }
    rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }

    rt::Ref<testsupport::TestUI> ui;
    rt::Ref<TipWindow> window;
};

TEST_F(FightExitTest, WithNothingParkedOnlySchedulesTheTaskPopUps) {
    // The banner a battle reply armed is shown 500 ms after the battle is left.
    game::commands::common::UpdateCommand::isShowTaskComplete() = true;
    model()->exitfight();
    EXPECT_FALSE(bannerPlays());
    // The two steps of 499 and 1 pin the delay to exactly 500 ms: nothing one millisecond before,
    // the banner at the mark.
    advance(499);
    EXPECT_FALSE(bannerPlays());
    advance(1);
    EXPECT_TRUE(bannerPlays());
    EXPECT_FALSE(game::commands::common::UpdateCommand::isShowTaskComplete());

    advance(3000);  // its play is over
    ASSERT_FALSE(bannerPlays());
    // Showing the banner cleared the flag, so leaving again and waiting out the full delay must
    // stay silent.
    model()->exitfight();  // nothing armed: nothing shown
    advance(500);
    EXPECT_FALSE(bannerPlays());
}

TEST_F(FightExitTest, AppliesParkedRepliesOnceAndRunsTheCallbackOnce) {
    int runs = 0;
    model()->exitFightFun = [&] { ++runs; };
    // One ranking row and two ships, so the two lists cannot be mistaken for each other when their
    // lengths are checked.
    boss()->responseTempData = parse(R"({"ranks":[{"user_id":"a"}],"roles":[{"uid":"r1"},{"uid":"r2"}]})");
    boss()->bossDataTempData = parse(R"({"life":5})");
    // The completed tasks mix a number and a string, and the notice carries its keyword in the
    // middle of a longer text.
    story() = parse(R"({"task_completes":[7,"8"],"notifies":["x NOTIFY_EQUIP_INTEGRATABLE y","other"]})");
    window->tips = true;
    Common::IS_FIGHT_STORY_UPDATE() = true;
    model()->exitfight();
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(boss()->bossRankHashMap());
    EXPECT_EQ(boss()->bossRankHashMap()->length(), 1);
    ASSERT_TRUE(main()->nearbyHashMap());
    EXPECT_EQ(main()->nearbyHashMap()->length(), 2);
    EXPECT_FALSE(Common::IS_FIGHT_STORY_UPDATE());
    EXPECT_TRUE(story().isNull()) << "the parked story reply is used once";
    EXPECT_TRUE(boss()->responseTempData.isNull()) << "the held attack reply is let go once applied";
    EXPECT_TRUE(boss()->bossDataTempData.isNull());

    // Emptied by hand so that a second use of the old reply would show: if it were still kept, the
    // next exit would fill these lists again.
    boss()->bossRankHashMap(nullptr);
    main()->nearbyHashMap(nullptr);
    model()->exitfight();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(boss()->bossRankHashMap()) << "parked boss data is applied once";
    EXPECT_FALSE(main()->nearbyHashMap());

    // This reply has ranks but no roles. The ranking is filled with two rows, and the nearby ships
    // stay null because a key that is absent changes nothing.
    boss()->responseTempData = parse(R"({"ranks":[{"user_id":"a"},{"user_id":"b"}]})");  // a new boss reply is parked
    model()->exitfight();
    ASSERT_TRUE(boss()->bossRankHashMap());
    EXPECT_EQ(boss()->bossRankHashMap()->length(), 2);
    EXPECT_FALSE(main()->nearbyHashMap());
}

// The kept boss attack reply's ranking and nearby ships are read as their shapes when the battle
// is left: every form of a list of rows (an empty list, an empty map) is taken, anything else is
// refused with one failure logged and the two rows held stay.
TEST_F(FightExitTest, TheKeptBossRankingAndShipsAreReadAsTheirShapes) {
    struct Case {
        const char* key;
        const char* value;
        int rows;  // of the list the key fills
        int failures;
    };
    // The lists start with two rows and an accepted value gives 0 or 1, so a length of 2 means it
    // was refused. The exception is the roles list with a row lacking uid: it has two rows itself,
    // and there the failure count tells. One bad row refuses the whole list.
    const std::vector<Case> cases = {
        {"ranks", R"([{"user_id":"c"}])", 1, 0}, {"ranks", "[]", 0, 0},        {"ranks", "{}", 0, 0},
        {"ranks", R"("x")", 2, 1},          {"ranks", "12", 2, 1},        {"ranks", "[1]", 2, 1},
        {"ranks", "null", 2, 1},            {"roles", R"([{"uid":"c"}])", 1, 0}, {"roles", "[]", 0, 0},
        {"roles", R"("x")", 2, 1},          {"roles", "12", 2, 1},        {"roles", "[{}]", 2, 1},
        {"roles", R"([{"uid":"c"},{"nickname":"d"}])", 2, 1},             {"roles", "null", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        // Both lists are filled again for every case, because the case before may have replaced
        // one of them.
        boss()->bossRankHashMap(game::model::BossModelLocator::getInstance()->getBossRankList(parse(R"([{"user_id":"a"},{"user_id":"b"}])")));
        main()->setNearbyHashMap(parse(R"([{"uid":"a"},{"uid":"b"}])"));
        // Created after the lists are filled and anew for each case, so the failures counted
        // belong to this case's exit.
        testsupport::TraceRecorder trace;
        boss()->responseTempData = parse((std::string("{\"") + c.key + "\":" + c.value + "}").c_str());
        model()->exitfight();
        const bool ranks = std::string(c.key) == "ranks";
        const auto list = ranks ? boss()->bossRankHashMap() : main()->nearbyHashMap();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->length(), c.rows);
        // A refused ranking must not touch the ships, nor the other way round.
        EXPECT_EQ((ranks ? main()->nearbyHashMap() : boss()->bossRankHashMap())->length(), 2) << "the other list stays";
        int failures = 0;
        // Matches the key as part of the message, so a failure of some other step does not raise
        // the count.
        for (const auto& line : trace.tagged("FightModelLocator")) failures += line.text.find("step failed: " + std::string(c.key)) != std::string::npos;
        EXPECT_EQ(failures, c.failures);
    }
}

// Covers a throwing window with debug off and on, and leaving without a UI manager. In these cases
// the story reply is still cleared and the banner still comes, so a failure in that step must not
// end the exit early.
TEST_F(FightExitTest, AStoryReplyThatFailsIsContained) {
    struct Case { bool debug; bool withUi; };
    for (const Case& c : {Case{false, true}, Case{true, true}, Case{false, false}}) {
        // The banner plays for 3 s and the cases share one clock, so a banner left from the last
        // case would make the final check pass for the wrong reason.
        advance(3000);  // the previous case's banner is over
        ASSERT_FALSE(bannerPlays());
        game::common::CommonNew::debug() = c.debug;
        game::common::Common::ui(c.withUi ? rt::Ref<game::common::interfaces::IUIManager>(ui->manager) : nullptr);
        window->broken = true;
        // Lists of another shape are not applied (the common update logged them when the reply came).
        story() = parse(R"({"task_completes":[1,"x"],"notifies":[{"text":"NOTIFY_EQUIP_INTEGRATABLE"}]})");
        // Armed again for each case, since showing the banner uses the flag up.
        game::commands::common::UpdateCommand::isShowTaskComplete() = true;
        model()->exitfight();
        EXPECT_TRUE(story().isNull()) << c.debug;
        // The pop-up delay has to pass first; the banner appearing then proves that the exit
        // reached its scheduling step.
        advance(500);
        EXPECT_TRUE(bannerPlays()) << "leaving goes on after the failure";
    }
}

}  // namespace
