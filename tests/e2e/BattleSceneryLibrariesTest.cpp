// The battle, boss, ship, city and scenery libraries as the content holds them: their counts, the
// ship models with their exceptions, the bitmap sizes, the timelines the battle, the harbour and
// the main city rely on (on the manual clock), and the files the asset URL builders name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/Symbols.h"
#include "game/model/BattleFakes.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleRoundAttackVO.h"
#include "game/vo/battle/BattleRoundTargetVO.h"
#include "game/vo/battle/BattleRoundVO.h"
#include "game/vo/battle/BattleShipStateVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "rt/Array.h"
#include "rt/BitmapData.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using assets::Symbols;
using game::utils::ImgUrlUtil;

// Content files are named by paths relative to the content root, such as "assets/img/bg/Sea1.swf".
// load() passes the same relative path on as the library's name, which is why the registry's
// answers can be compared with these strings on a machine with another root.
fs::path content(const std::string& rel) { return testsupport::bundledContent() / rel; }

rt::String u16(const std::string& s) { return rt::String::fromUtf8(s); }

// The 54 ship models that have figures.
std::vector<std::string> shipModels() {
    // The models are 14 with M, 34 numbered in the loop and 6 more, which makes 54. M_0010 and
    // M_0011 are left out of the sequence; M_0010 serves further down as a model that has no
    // figures.
    std::vector<std::string> out = {"M_0001", "M_0002", "M_0003", "M_0004", "M_0005", "M_0006", "M_0007",
                                    "M_0008", "M_0009", "M_0012", "M_0013", "M_0014", "M_0015", "M_0016"};
    for (int i = 1; i <= 34; ++i) {
        char id[8];
        // The number is padded to four digits, so 7 becomes "S_0007"; six characters and the
        // terminator fit the eight bytes.
        std::snprintf(id, sizeof id, "S_%04d", i);
        out.push_back(id);
    }
    for (const char* m : {"S_0036", "S_0037", "S_0038", "S_0101", "S_0102", "T_0003"}) out.push_back(m);
    return out;
}

// The library files of one folder under content/, by path.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(content(folder)))
        if (e.is_regular_file() && e.path().extension() == ".swf") out.push_back(folder + "/" + e.path().filename().string());
    // Directory iteration has no specified order. Sorting fixes the order in which the libraries
    // are defined, and that matters because the first definition of a class is the one kept when
    // two files bring the same name.
    std::sort(out.begin(), out.end());
    return out;
}

// load() fills the symbol registry, clip() creates from it and pulses() moves the clock. The tests
// count on starting with a registry that has none of their libraries: several check that a class
// cannot be created until its file is loaded, or which of two files came first.
class BattleSceneryLibrariesTest : public SymbolFixture {
protected:
    // Defines a content file under its path (as the content check names it).
    const assets::SymbolRegistry::Library& load(const std::string& rel) { return defineFile(content(rel), rel); }
    // Yields null for a class that no loaded library defines, so the tests can use it both to
    // create a clip and to prove that a name is absent.
    rt::Ref<rt::MovieClip> clip(const char* name) { return Symbols::create<rt::MovieClip>(u16(name)); }
    // The frames a clip shows after each of n pulses (the first is the frame entered first).
    std::vector<int> framesOver(const rt::Ref<rt::MovieClip>& mc, int n) {
        // The pulse comes before the reading, so entry k holds the frame after k + 1 pulses. For a
        // newly created clip entry 0 is therefore frame 1, not 2.
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            pulses(1);
            out.push_back(mc->currentFrame());
        }
        return out;
    }
};

// ---- counts ------------------------------------------------------------------------------

TEST_F(BattleSceneryLibrariesTest, TheBattleAndSceneryGroupCountsAsDeclared) {
    const rt::String clip = u"MovieClip", bitmap = u"BitmapData";
    // A folder, its files and the census of all of them.
    struct Case {
        const char* folder;
        std::size_t files;
        // A field left out of a row keeps its default, and the whole census is compared, so the
        // row also demands that there is none of it: the skill row, for instance, allows neither
        // children nor scripts.
        Census expected;
    } cases[] = {
        // Scene backgrounds and the masked text's main timeline.
        {"assets/img/bg", 3,
         {.symbols = 3, .kinds = {{clip, 3}}, .childrenByType = {{clip, 2}}, .declaredChildren = 2, .scriptedClips = 1,
          .scripts = 1, .scriptsByAction = {{u"mask", 1}}}},
        // Two figures, two fight movies of three classes each, and the first figure's main timeline.
        {"assets/img/boss", 4,
         {.symbols = 9, .kinds = {{clip, 9}}, .childrenByType = {{clip, 4}, {u"symbol", 4}}, .declaredChildren = 8,
          .scriptedClips = 7,
          .scripts = 7, .scriptsByAction = {{u"mask", 1}, {u"stop", 6}}}},
        // Eight buildings in each style; all but City have a name field and rest on frame 1.
        {"assets/img/city", 2,
         {.symbols = 16, .kinds = {{clip, 16}}, .childrenByType = {{u"TextField", 14}}, .declaredChildren = 14,
          .scriptedClips = 14,
          .scripts = 14, .scriptsByAction = {{u"stop", 14}}}},
        {"assets/img/fight/effect", 8,
         {.symbols = 8, .kinds = {{clip, 4}, {bitmap, 4}}, .scriptedClips = 2, .scripts = 3,
          .scriptsByAction = {{u"gotoAndPlay", 1}, {u"stop", 2}}}},
        {"assets/img/fight/skill", 13, {.symbols = 13, .kinds = {{bitmap, 13}}}},
        {"assets/img/fight/state", 11, {.symbols = 12, .kinds = {{clip, 2}, {bitmap, 10}}}},
        // 108 figures (101 wakes, 103 first-frame stops) and M_0007's copy of boss.B_0001.
        {"assets/img/ships", 54,
         {.symbols = 109, .kinds = {{clip, 109}}, .childrenByType = {{clip, 103}}, .declaredChildren = 103,
          .scriptedClips = 104,
          .scripts = 104, .scriptsByAction = {{u"mask", 1}, {u"stop", 103}}}},
    };
    std::size_t total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const auto files = filesIn(c.folder);
        EXPECT_EQ(files.size(), c.files);
        Census sum;
        for (const std::string& f : files) {
            // The census is asked for by the name the file was defined under, so the file has to
            // be loaded first.
            load(f);
            sum += census(f);
        }
        EXPECT_EQ(sum, c.expected);
        total += sum.symbols;
    }
    // The rows add up as 3 + 9 + 16 + 8 + 13 + 12 + 109 = 170. The registry holds two fewer, 168,
    // because a class defined a second time counts in its file's census but adds no new name.
    EXPECT_EQ(total, 170u);
    EXPECT_EQ(registry()->symbolCount(), 168u) << "boss.B_0001 and _fla.MainTimeline are defined twice";
    // An ASSERT, because the next line indexes the first entry and would read past the end of an
    // empty list.
    ASSERT_EQ(registry()->disagreements().size(), 1u) << "the two boss.B_0001 agree";
    EXPECT_EQ(registry()->disagreements()[0].name, u"_fla.MainTimeline");
}

TEST_F(BattleSceneryLibrariesTest, TheUiDecorationAndLandLibrariesCountAsDeclared) {
    const std::pair<const char*, Census> cases[] = {
        {"assets/swf/FightView.swf",
         {.symbols = 36, .kinds = {{u"MovieClip", 32}, {u"SimpleButton", 4}},
          .childrenByType = {{u"MovieClip", 8}, {u"TextField", 1}},
          .declaredChildren = 9, .scriptedClips = 7, .scripts = 8, .scriptsByAction = {{u"stop", 8}}}},
        {"assets/swf/MainCityView.swf",
         {.symbols = 15, .kinds = {{u"MovieClip", 12}, {u"BitmapData", 2}, {u"Sprite", 1}},
          .childrenByType = {{u"TextField", 7}}, .declaredChildren = 7}},
        {"assets/swf/WorldMapView.swf", {.symbols = 2, .kinds = {{u"MovieClip", 2}}}},
    };
    for (const auto& [file, expected] : cases) {
        load(file);
        EXPECT_EQ(census(file), expected) << file;
    }
    // The counts would not notice a renamed class, so some clips are also created by name. This
    // needs the loop above to have loaded the libraries.
    for (const char* name : {"WorldMap", "land2", "mainCity.Waves", "mainCity.Bird", "mainCity.LittlePeople"})
        EXPECT_TRUE(clip(name)) << name;
}

// ---- ship figures ------------------------------------------------------------------------

TEST_F(BattleSceneryLibrariesTest, EveryModelHasBothFiguresWithTheWakeAndStopOfItsRow) {
    // For each side: whether the figure has a child named tailing, and whether its own timeline
    // rests on frame 1.
    struct Row {
        bool lTailing, lStop, rTailing, rStop;
    };
    // A model not listed here has a wake and a stop on both sides. The rows agree with the count
    // test: 7 of the 108 figures lack a wake (one of M_0007, two each of M_0012, M_0013 and
    // T_0003), leaving 101; 5 lack the stop (one of M_0007, two each of M_0008 and M_0009),
    // leaving 103.
    const std::map<std::string, Row> exceptions = {
        {"M_0007", {true, true, false, false}}, {"M_0008", {true, false, true, false}},
        {"M_0009", {true, false, true, false}}, {"M_0012", {false, true, false, true}},
        {"M_0013", {false, true, false, true}}, {"T_0003", {false, true, false, true}},
    };
    struct Figure {
        std::string name;
        rt::Ref<rt::MovieClip> mc, tailing;
        bool stops;
    };
    // The clips are kept here and looked at after the loop, so that one run of the clock serves
    // them together instead of one run for each model.
    std::vector<Figure> figures;
    std::set<std::string> expectedNames;
    for (const std::string& model : shipModels()) {
        EXPECT_FALSE(clip(("battle.ships." + model + "_L").c_str())) << model << ": not before its library";
        load("assets/img/ships/" + model + ".swf");
        auto found = exceptions.find(model);
        const Row row = found == exceptions.end() ? Row{true, true, true, true} : found->second;
        for (const auto& [side, tailing, stops] :
             {std::tuple{"_L", row.lTailing, row.lStop}, std::tuple{"_R", row.rTailing, row.rStop}}) {
            const std::string name = "battle.ships." + model + side;
            expectedNames.insert(name);
            auto mc = clip(name.c_str());
            ASSERT_TRUE(mc) << name;
            // child() rather than requireChild(), since a null result is the expected answer for
            // the figures without a wake.
            auto wake = Symbols::child<rt::MovieClip>(mc, u"tailing");
            EXPECT_EQ(bool(wake), tailing) << name;
            figures.push_back({name, mc, wake, stops});
        }
    }
    // The first pulse shows frame 1, so after six a playing timeline of at least six frames stands
    // on 6, while a figure stopped by its first frame still shows 1.
    pulses(6);
    for (const Figure& f : figures) {
        // Comparing the two booleans catches both errors: a figure that should rest but plays, and
        // one that should play but rests.
        EXPECT_EQ(f.mc->currentFrame() == 1, f.stops) << f.name << " on frame " << f.mc->currentFrame();
        if (f.tailing) {
            EXPECT_GT(f.tailing->currentFrame(), 1) << f.name << ": the wake plays on";
        }
    }
    // Collected from the definitions and not from the clips made above, so a figure that no row
    // expects would show up too. The prefix filter leaves out boss.B_0001, which the M_0007
    // library also carries.
    std::set<std::string> defined;
    for (const auto& lib : registry()->loadedLibraries())
        for (const auto& s : lib.def->symbols)
            if (s.name.startsWith(u"battle.ships.")) defined.insert(s.name.toUtf8());
    EXPECT_EQ(defined, expectedNames) << "exactly the 108 figures";
    EXPECT_FALSE(clip("battle.ships.M_0010_L"));
    EXPECT_FALSE(clip("battle.ships.M_0010_R"));
}

TEST_F(BattleSceneryLibrariesTest, TwoFiguresOfOneClassAreSeparateClips) {
    load("assets/img/ships/M_0001.swf");
    auto a = clip("battle.ships.M_0001_L"), b = clip("battle.ships.M_0001_L");
    ASSERT_TRUE(a && b);
    auto wakeA = Symbols::requireChild<rt::MovieClip>(a, u"tailing");
    auto wakeB = Symbols::requireChild<rt::MovieClip>(b, u"tailing");
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(wakeA.get(), wakeB.get());
    // This pulse brings the clips onto their first frame, where the figure's own stop takes hold.
    // wakeB then shows 1, and the three pulses further down take it to 4, while b stays on 1 and
    // the two clips sent by gotoAndStop() stay where they were put.
    pulses(1);
    wakeA->gotoAndStop(7);
    a->gotoAndStop(5);
    pulses(3);
    EXPECT_EQ(a->currentFrame(), 5);
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(wakeA->currentFrame(), 7);
    EXPECT_EQ(wakeB->currentFrame(), 4) << "the other wake plays on its own";
}

TEST_F(BattleSceneryLibrariesTest, TheFirstBossFigureResolvesFromTheM0007LibraryAlone) {
    load("assets/img/ships/M_0007.swf");
    auto boss = clip("boss.B_0001");
    ASSERT_TRUE(boss);
    EXPECT_EQ(registry()->libraryOf(u"boss.B_0001"), u"assets/img/ships/M_0007.swf");
    // The mask is set by a script of the timeline, so the clock has to move once before the link
    // between the two children can be checked.
    pulses(1);
    auto mask = Symbols::requireChild<rt::MovieClip>(boss, u"mask_mc");
    auto text = Symbols::requireChild<rt::MovieClip>(boss, u"text_mc");
    EXPECT_EQ(text->mask().get(), mask.get());
    // The boss library's own copy, loaded later, agrees and changes nothing.
    load("assets/img/boss/B_0001.swf");
    EXPECT_TRUE(registry()->disagreements().empty());
    EXPECT_EQ(registry()->libraryOf(u"boss.B_0001"), u"assets/img/ships/M_0007.swf");
}

// ---- bitmaps -----------------------------------------------------------------------------

TEST_F(BattleSceneryLibrariesTest, BitmapsHaveTheirDefaultSizesAndCutToTheirFrames) {
    struct Case {
        const char* file;
        const char* name;
        int width, height;
        int frameWidth, frameHeight, frames;  // 0: the frame size comes with the skill's configuration
    } cases[] = {
        {"assets/img/fight/effect/Baoji.swf", "fight.effect.BaoJi", 2250, 300, 150, 150, 30},
        {"assets/img/fight/effect/Battleisspray.swf", "fight.effect.BattleIsSpray", 4000, 400, 250, 200, 32},
        {"assets/img/fight/effect/Skill.swf", "fight.effect.Skill", 1600, 200, 100, 100, 32},
        {"assets/img/fight/effect/Supply.swf", "fight.effect.Supply", 1800, 240, 0, 0, 0},
        {"assets/img/fight/state/Fire.swf", "fight.state.Fire", 3000, 800, 200, 200, 60},
        {"assets/img/fight/state/Chaos.swf", "fight.state.Chaos", 2250, 300, 150, 150, 30},
        {"assets/img/fight/state/High.swf", "fight.state.High", 3200, 800, 200, 200, 64},
        {"assets/img/fight/state/Back.swf", "fight.state.Back", 3200, 800, 200, 200, 64},
        {"assets/img/fight/state/Offset.swf", "fight.state.Offset", 3200, 800, 200, 200, 64},
        {"assets/img/fight/state/Leak.swf", "fight.state.Leak", 4000, 400, 250, 200, 32},
        {"assets/img/fight/state/Lacking.swf", "fight.state.Lacking", 3200, 400, 200, 200, 32},
        {"assets/img/fight/state/Dispel.swf", "fight.state.Dispel", 3200, 400, 200, 200, 32},
        {"assets/img/fight/state/Strong.swf", "fight.state.Strong", 3200, 800, 200, 200, 64},
        {"assets/img/fight/state/Power.swf", "fight.state.Power", 3200, 800, 200, 200, 64},
        {"assets/img/fight/skill/Skill1.swf", "fight.skill.Skill1", 3000, 400, 0, 0, 0},
        {"assets/img/fight/skill/Skill2.swf", "fight.skill.Skill2", 5400, 720, 0, 0, 0},
        {"assets/img/fight/skill/Skill3.swf", "fight.skill.Skill3", 3000, 800, 0, 0, 0},
        {"assets/img/fight/skill/Skill4.swf", "fight.skill.Skill4", 3000, 800, 0, 0, 0},
        {"assets/img/fight/skill/Skill5.swf", "fight.skill.Skill5", 5400, 720, 0, 0, 0},
        {"assets/img/fight/skill/Skill6.swf", "fight.skill.Skill6", 3000, 400, 0, 0, 0},
        {"assets/img/fight/skill/Skill7.swf", "fight.skill.Skill7", 6750, 1350, 0, 0, 0},
        {"assets/img/fight/skill/Skill8.swf", "fight.skill.Skill8", 3000, 400, 0, 0, 0},
        {"assets/img/fight/skill/Skill9.swf", "fight.skill.Skill9", 3000, 400, 0, 0, 0},
        {"assets/img/fight/skill/Skill10.swf", "fight.skill.Skill10", 6000, 800, 0, 0, 0},
        {"assets/img/fight/skill/Skill11.swf", "fight.skill.Skill11", 5400, 1080, 0, 0, 0},
        // The largest sheet: within the bitmap limits, its pixels made only when first used.
        {"assets/img/fight/skill/Skill12.swf", "fight.skill.Skill12", 7200, 3000, 0, 0, 0},
        {"assets/img/fight/skill/Skill13.swf", "fight.skill.Skill13", 1800, 240, 0, 0, 0},
        {"assets/swf/MainCityView.swf", "mainCity.Geyser", 3000, 400, 200, 200, 30},
        {"assets/swf/MainCityView.swf", "mainCity.view.NightBg", 5, 800, 0, 0, 0},
    };
    std::set<std::string> loaded;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // insert() reports true only for a name not yet in the set, so a file that serves several
        // rows, such as MainCityView.swf, is defined once.
        if (loaded.insert(c.file).second) load(c.file);
        auto bitmap = Symbols::createBitmap(u16(c.name));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width(), c.width);
        EXPECT_EQ(bitmap->height(), c.height);
        // Rows with a frame width of 0 are checked for their sheet size only; the test also keeps
        // the division below from dividing by zero.
        if (c.frameWidth) {
            // Whole columns times whole rows: BaoJi's sheet of 2250 x 300 with cells of 150 x 150
            // gives 15 x 2 = 30 frames, and Leak's 4000 x 400 with cells of 250 x 200 gives 16 x 2
            // = 32.
            EXPECT_EQ((bitmap->width() / c.frameWidth) * (bitmap->height() / c.frameHeight), c.frames)
                << "frames of " << c.frameWidth << " x " << c.frameHeight;
        }
    }
}

// ---- timelines on the manual clock --------------------------------------------------------

TEST_F(BattleSceneryLibrariesTest, TheCannonBallPlaysItsStartOnceThenLoops) {
    load("assets/img/fight/effect/Ball.swf");
    auto ball = clip("fight.effect.Ball");
    ASSERT_TRUE(ball);
    // Frame 35's script jumps to 14 as soon as 35 is entered, so 35 itself is never shown.
    std::vector<int> expected;
    // The first pass shows 34 frames and each later round the 21 frames from 14 to 34. A hundred
    // pulses are thus 34 + 3 x 21 + 3, and the list ends on frame 16; the size test in the inner
    // loop cuts that last round short.
    for (int f = 1; f <= 34; ++f) expected.push_back(f);
    while (expected.size() < 100)
        for (int f = 14; f <= 34 && expected.size() < 100; ++f) expected.push_back(f);
    EXPECT_EQ(framesOver(ball, 100), expected);
}

TEST_F(BattleSceneryLibrariesTest, TheSinkingRestsOnOneAndPlaysThroughWhenSent) {
    load("assets/img/fight/effect/Shipdeath.swf");
    auto death = clip("fight.effect.ShipDeath");
    ASSERT_TRUE(death);
    pulses(40);
    EXPECT_EQ(death->currentFrame(), 1) << "created and never played";
    // A jump to the frame shown does not run its script again: it plays on from 1.
    death->gotoAndPlay(1);
    // The bounds are loose because only the middle of the run matters here: 45 pulses from frame 1
    // lead to about frame 45. The hundred after that are more than the rest of the 90 frames
    // needs, so standing on 90 shows that the clip stops there; a looping one would have come
    // round again.
    pulses(45);
    EXPECT_GT(death->currentFrame(), 40);
    EXPECT_LT(death->currentFrame(), 90);
    pulses(100);
    EXPECT_EQ(death->currentFrame(), 90);
    EXPECT_FALSE(death->isPlaying());
}

TEST_F(BattleSceneryLibrariesTest, FightMoviesRestUntilPlayMcReplaysBothChildren) {
    struct Case {
        const char* file;
        int pengshe, shouji;  // the frames each child rests on
    } cases[] = {{"assets/img/boss/B_0001_F.swf", 25, 55}, {"assets/img/boss/B_0002_F.swf", 58, 92}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // These files are used through their main timeline, not through a class created by name:
        // load() returns the library and rootOf() gives its root, which has to be a MovieClip for
        // playMc and the frame checks.
        auto root = rt::as<rt::MovieClip>(registry()->rootOf(load(c.file)));
        ASSERT_TRUE(root);
        auto pengshe = Symbols::requireChild<rt::MovieClip>(root, u"pengshe");
        auto shouji = Symbols::requireChild<rt::MovieClip>(root, u"shouji");
        // More pulses than the longest child needs (92 frames), so both children have reached
        // their resting frames even though nobody has called playMc.
        pulses(120);
        EXPECT_EQ(root->currentFrame(), 1);
        EXPECT_EQ(pengshe->currentFrame(), c.pengshe) << "nothing stops a child earlier";
        EXPECT_EQ(shouji->currentFrame(), c.shouji);

        Symbols::call(root, u"playMc");
        // Both children stood on their resting frames, 25 or later, before the call. Ten pulses
        // from frame 1 cannot lead beyond 11, so the two checks fail for a child that was not sent
        // back.
        pulses(10);
        EXPECT_LE(pengshe->currentFrame(), 11);
        EXPECT_LE(shouji->currentFrame(), 11);
        // Again mid-play: both start over.
        Symbols::call(root, u"playMc");
        // Read without a pulse in between: playMc has to put the children on frame 1 at once, not
        // on the next frame of the clock.
        EXPECT_EQ(pengshe->currentFrame(), 1);
        EXPECT_EQ(shouji->currentFrame(), 1);
        // Runs long enough for a full replay, which shows that a restart in the middle still ends
        // on the same resting frames.
        pulses(120);
        EXPECT_EQ(root->currentFrame(), 1) << "the root stays on its first frame";
        EXPECT_EQ(pengshe->currentFrame(), c.pengshe);
        EXPECT_EQ(shouji->currentFrame(), c.shouji);
    }
}

TEST_F(BattleSceneryLibrariesTest, ClipsStandOrLoopAsTheirScriptsSay) {
    struct Case {
        const char* file;
        const char* name;
        bool stands;  // stays on frame 1; otherwise plays and comes round again
    } cases[] = {
        {"assets/img/bg/Floor1.swf", "game.Floor1", false},
        {"assets/img/bg/Sea1.swf", "game.Sea1", false},
        {"assets/img/boss/B_0002.swf", "boss.B_0002", false},
        {"assets/img/fight/state/Full.swf", "fight.state.FullUp", false},
        {"assets/img/fight/state/Full.swf", "fight.state.FullFloor", false},
        {"assets/img/fight/effect/Battlebombard.swf", "fight.effect.BattleBombard", false},
        {"assets/img/fight/effect/Battleisbombard.swf", "fight.effect.BattleIsBombard", false},
        {"assets/img/city/city1.swf", "mainCity.c1.City", false},
        {"assets/img/city/city2.swf", "mainCity.c2.City", false},
        {"assets/swf/MainCityView.swf", "mainCity.FireFlower", false},
        {"assets/swf/MainCityView.swf", "mainCity.view.Baozhu", false},
    };
    std::set<std::string> loaded;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (loaded.insert(c.file).second) load(c.file);
        auto mc = clip(c.name);
        ASSERT_TRUE(mc);
        // Three pulses more than the clip has frames. For a clip of 40 frames the list has 43
        // entries: entry 39 is frame 40, then come 1, 2 and 3. The last entry being 3 shows that
        // it wrapped and went on playing; this holds only for clips of at least three frames.
        const std::vector<int> frames = framesOver(mc, mc->totalFrames() + 3);
        EXPECT_EQ(frames[mc->totalFrames() - 1], mc->totalFrames());
        EXPECT_EQ(frames.back(), 3) << "round again";
    }
    // The two city styles, loaded above: every building but City stands with its name field.
    for (const char* style : {"c1", "c2"}) {
        // Seven buildings in two styles make up the 14 name fields and the 14 stops that the count
        // test expects of the city folder.
        for (const char* building : {"Church", "Exchange", "Palace", "Shipyard", "Shop", "Square", "Tavern"}) {
            const std::string name = std::string("mainCity.") + style + "." + building;
            SCOPED_TRACE(name);
            auto mc = clip(name.c_str());
            ASSERT_TRUE(mc);
            EXPECT_TRUE(Symbols::child<rt::TextField>(mc, u"nameTextField"));
            pulses(12);
            EXPECT_EQ(mc->currentFrame(), 1);
        }
        // City is the eighth building of each style and the one without a name field, so the
        // lookup has to come back empty.
        EXPECT_FALSE(Symbols::child<rt::TextField>(clip((std::string("mainCity.") + style + ".City").c_str()),
                                                   u"nameTextField"));
    }
}

TEST_F(BattleSceneryLibrariesTest, TheFirstBossFigureMasksItsTextAndPlaysOn) {
    load("assets/img/boss/B_0001.swf");
    auto boss = clip("boss.B_0001");
    ASSERT_TRUE(boss);
    pulses(5);
    EXPECT_EQ(boss->currentFrame(), 5);
    auto mask = Symbols::requireChild<rt::MovieClip>(boss, u"mask_mc");
    auto text = Symbols::requireChild<rt::MovieClip>(boss, u"text_mc");
    // In Flash a mask's partial transparency takes effect only when both the mask and the masked
    // object are cached as bitmaps, so the two flags are checked along with the link itself.
    EXPECT_TRUE(mask->cacheAsBitmap());
    EXPECT_TRUE(text->cacheAsBitmap());
    EXPECT_EQ(text->mask().get(), mask.get());
    // Tried before its library is loaded, to show that the first boss file does not bring the
    // second figure along; the same variable is filled again after the load.
    auto other = clip("boss.B_0002");
    EXPECT_FALSE(other) << "B_0002 comes with its own library";
    load("assets/img/boss/B_0002.swf");
    other = clip("boss.B_0002");
    ASSERT_TRUE(other);
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(other, u"foglayer"));
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(other, u"shiplayer"));
}

TEST_F(BattleSceneryLibrariesTest, TheSecondMainTimelineIsLoggedAndIgnored) {
    load("assets/img/boss/B_0001.swf");
    // The order of the two loads is the point of the test. Both files define _fla.MainTimeline and
    // the first one is kept, so here MaskText's root gets the boss file's class; the next test
    // loads MaskText alone and gets its own children.
    const auto& masked = load("assets/img/bg/MaskText.swf");
    ASSERT_EQ(registry()->disagreements().size(), 1u);
    const auto& d = registry()->disagreements()[0];
    EXPECT_EQ(d.name, u"_fla.MainTimeline");
    EXPECT_EQ(d.first, u"assets/img/boss/B_0001.swf");
    EXPECT_EQ(d.later, u"assets/img/bg/MaskText.swf");
    // Counted as exactly one, so a clash that goes unreported and one that is logged repeatedly
    // both fail.
    EXPECT_EQ(logsContaining("_fla.MainTimeline is defined by"), 1u);
    // The masked text's root is the class defined first, which has no children.
    auto root = registry()->rootOf(masked);
    ASSERT_TRUE(root);
    // child() is used because the absence is what is tested.
    EXPECT_FALSE(Symbols::child<rt::MovieClip>(root, u"mask_mc"));
}

TEST_F(BattleSceneryLibrariesTest, TheMaskedTextMasksWhenItsLibraryComesFirst) {
    auto root = rt::as<rt::MovieClip>(registry()->rootOf(load("assets/img/bg/MaskText.swf")));
    ASSERT_TRUE(root);
    pulses(3);
    auto mask = Symbols::requireChild<rt::MovieClip>(root, u"mask_mc");
    auto text = Symbols::requireChild<rt::MovieClip>(root, u"text_mc");
    EXPECT_EQ(text->mask().get(), mask.get());
    EXPECT_EQ(root->currentFrame(), 3) << "the timeline is not stopped";
}

// ---- the battle UI library ----------------------------------------------------------------

TEST_F(BattleSceneryLibrariesTest, TheBattleUiClipsHaveTheFramesAndStopsTheirUsersNeed) {
    load("assets/swf/FightView.swf");
    struct Case {
        const char* name;
        int frames;
        int restsOn;  // left alone after creation; 0: plays on (no stop)
    } cases[] = {
        {"fight.img.Numbe", 10, 10},
        {"fight.view.BossMc", 60, 60},
        {"fight.report.PingfenBar", 100, 1},
        {"fight.view.DefFlag", 1, 1},
        {"fight.view.BloodRight", 10, 1},
        {"Fight_fla.Symbol8_16", 1, 1},
        {"Fight_fla.Symbol9_12", 1, 1},
        {"fight.img.RedDigit", 11, 0},
        {"fight.img.GreenDigit", 11, 0},
        {"fight.view.SailorsBar", 100, 0},
        {"fight.view.SupplyBar", 100, 0},
        {"fight.view.MpBar", 100, 0},
    };
    // Kept in the order of the table, so that clips[i] belongs to cases[i] in the loop below. The
    // ASSERT leaves the test at the first clip that cannot be created, before a null one is used.
    std::vector<rt::Ref<rt::MovieClip>> clips;
    for (const Case& c : cases) {
        clips.push_back(clip(c.name));
        ASSERT_TRUE(clips.back()) << c.name;
        EXPECT_EQ(clips.back()->totalFrames(), c.frames) << c.name;
    }
    // The longest timelines here have 100 frames, so after 120 pulses a clip that rests somewhere
    // has reached its place.
    pulses(120);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (cases[i].restsOn) {
            EXPECT_EQ(clips[i]->currentFrame(), cases[i].restsOn) << cases[i].name;
        } else {
            // For the clips without a stop only the playing state is checked, as the frame they
            // show depends on how often they have come round.
            EXPECT_TRUE(clips[i]->isPlaying()) << cases[i].name;
        }
    }

    // The rating bar played from a later frame runs on to 100 and rests.
    auto bar = clips[2];
    // Starting at 50 passes over the stop on frame 1 that held the bar until now. The 80 pulses
    // exceed the 50 frames left, so standing on 100 means that the bar stopped at its end and did
    // not loop.
    bar->gotoAndPlay(50);
    pulses(80);
    EXPECT_EQ(bar->currentFrame(), 100);
    for (const char* flag : {"fight.view.AttFlag", "fight.view.DefFlag"})
        for (const char* part : {"mainBar", "doingBar"})
            EXPECT_EQ(Symbols::requireChild<rt::MovieClip>(clip(flag), u16(part))->totalFrames(), 100) << flag << part;
    for (const char* art : {"Fight_fla.Symbol8_16", "Fight_fla.Symbol9_12"})
        EXPECT_EQ(Symbols::requireChild<rt::MovieClip>(clip(art), u"mainBar")->totalFrames(), 100) << art;
    // The dotted name reaches through headMask to its child headLayer. It is asked for as a plain
    // rt::Object, so the check is for its presence and not for a certain display type.
    EXPECT_TRUE(Symbols::child<rt::Object>(clip("fight.view.HeadIcon"), u"headMask.headLayer"));
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(clip("fight.view.Vs"), u"fire"));
    EXPECT_TRUE(Symbols::child<rt::TextField>(clip("fight.view.TextValue"), u"value"));
    for (const char* button : {"fight.btn.EndBtn", "fight.btn.OpenEffBtn", "fight.btn.Speed1Btn", "fight.btn.Speed2Btn"})
        EXPECT_TRUE(Symbols::create<rt::SimpleButton>(u16(button))) << button;
    // createObject() is expected to give null here, so code that wants this button has to do
    // without a library class.
    EXPECT_FALSE(Symbols::createObject(u"fight.btn.CloseEffBtn")) << "no skin for closeEffBtn";
}

// ---- the files the builders name ------------------------------------------------------------

using namespace game::vo::battle;

// Builds an rt::Array with the values in the order written, so that the report's nested lists can
// be set up in one expression.
rt::Ref<rt::Array> list(std::initializer_list<rt::Value> values) {
    auto a = rt::make<rt::Array>();
    for (const rt::Value& v : values) a->push(v);
    return a;
}

class BuiltUrlsTest : public BattleSceneryLibrariesTest {
protected:
    void SetUp() override {
        BattleSceneryLibrariesTest::SetUp();
        // No role: the report gets no result movie, which queues nothing either way.
        game::model::MainModelLocator::getInstance()->main->role(nullptr);
    }
    // A member, so it is constructed before SetUp() runs and lives until the fixture is destroyed.
    // Its resource object keeps the list of what was queued, which the first test below reads
    // after the analysis.
    battletest::BattleEnvironment env;
};

TEST_F(BuiltUrlsTest, EveryLibraryABattleQueuesIsInTheContentAndUnknownModelsBuildNoPath) {
    // A fight layout whose skills use all thirteen skill images.
    rt::String layout = u"<skills>";
    // Each pass adds an image source and a skill that refers to it: for 3, the source "Skill3" and
    // the skill "S_3". The attacks below name the skills, and the layout leads from there to the
    // image files.
    for (int i = 1; i <= 13; ++i) {
        const rt::String n = rt::numberToString(i);
        layout = layout + u"<skillsSource name=\"Skill" + n + u"\" w=\"100\" h=\"100\"/><skill name=\"S_" + n +
                 u"\" source=\"Skill" + n + u"\"/>";
    }
    layout = layout + u"</skills>";
    auto model = game::model::FightModelLocator::getInstance();
    // Has to be set before the report is analysed, since the report names only the skills and not
    // their images.
    model->setFightSkillDict(rt::XML::parse(layout));

    auto report = rt::make<BattleReportVO>();
    report->original(rt::make<BattleOriginalVO>());
    auto round = rt::make<BattleRoundVO>();
    round->round = 1;
    auto attacks = rt::make<rt::Array>();
    // One attack for each skill of the layout, so that one report asks for all thirteen images.
    // The type and the missed target are there to draw in the effects that belong to a critical
    // hit and to a miss.
    for (int i = 1; i <= 13; ++i) {
        auto a = rt::make<BattleRoundAttackVO>();
        a->slot = 1;
        a->magic = u"M";
        a->magic_name = u"S_" + rt::numberToString(i);
        a->type = u"CRIT";
        auto miss = rt::make<BattleRoundTargetVO>();
        miss->hit = u"MISS";
        a->targets = list({miss});
        attacks->push(rt::Value(a));
    }
    // The first attack is shared: it is the round's main attack and also the first entry of backs.
    // The ship states set on round->attack further down therefore show in both places.
    round->attack = attacks->get(0).as<BattleRoundAttackVO>();
    round->backs = attacks;
    auto states = rt::make<BattleShipStateVO>();
    states->slot = 101;
    // Ten effects, one for each of the ten bitmaps of the state folder. Its eleventh file, Full,
    // is expected in the queue below although no effect here names it.
    states->effects = list({u"FIRE", u"CHAOS", u"HIGH", u"BACK", u"OFFSET", u"LEAK", u"LACKING", u"DISPEL",
                            u"STRONG", u"POWER"});
    round->attack->ships = list({states});
    report->battles = list({round});
    auto ships = rt::make<rt::Array>();
    // Five models with files, of which the two bosses also bring a fight movie each; then M_0010,
    // which builds a path to a file that does not exist; then a name with a path in it and an
    // empty one, for which no path may be built.
    for (const char16_t* m : {u"M_0007", u"S_0101", u"T_0003", u"B_0001", u"B_0002", u"M_0010", u"../x", u""}) {
        auto ship = rt::make<BattleShipVO>();
        ship->model = m;
        ships->push(rt::Value(ship));
    }
    report->original()->ships = ships;
    // Runs last, once the layout, the rounds and the ships are in place, as it reads them to fill
    // the queue that the loop below goes through.
    model->analysisFightResource(report);

    // Both are sets, so a library queued twice appears once. The counts of 1 further down mean
    // that a name was queued, not that it was queued a single time.
    std::set<std::string> names, missing;
    for (const battletest::Queued& q : env.resource->queued) {
        names.insert(q.name);
        EXPECT_EQ(q.url.find(".."), std::string::npos) << q.url;
        // A missing file is noted and skipped, since there is nothing to define; the comparison
        // after the loop then shows the whole list of them at once.
        if (!fs::is_regular_file(content(q.url))) {
            missing.insert(q.url);
            continue;
        }
        defineFile(content(q.url), q.name);  // as the resource queue defines a loaded library
    }
    EXPECT_EQ(missing, std::set<std::string>{"assets/img/ships/M_0010.swf"}) << "a model without figures has no file";
    for (const char* refused : {"../x", ""}) EXPECT_EQ(names.count(refused), 0u) << "'" << refused << "' builds no path";
    EXPECT_EQ(names.count("Supply"), 0u) << "nothing loads the supply bitmap";
    for (const char* name : {"Ball", "Battlebombard", "Battleisbombard", "Shipdeath", "Skill", "Baoji", "Battleisspray",
                             "Full", "Fire", "Power", "Skill1", "Skill13", "Sea1", "B_0001", "B_0001_F", "B_0002_F"})
        EXPECT_EQ(names.count(name), 1u) << name;
    // These names close the chain from the report to the classes: the model queued the file, the
    // file is in the content, and the library defined from it holds the class under the name
    // looked up.
    for (const char* symbol : {"battle.ships.M_0007_L", "battle.ships.S_0101_R", "battle.ships.T_0003_L", "boss.B_0002",
                               "fight.effect.Ball", "fight.effect.BattleIsSpray", "fight.state.FullUp",
                               "fight.state.Lacking", "fight.skill.Skill12", "game.Sea1"})
        EXPECT_TRUE(registry()->definitionOf(u16(symbol))) << symbol;
    EXPECT_FALSE(clip("battle.ships.M_0010_L"));
    EXPECT_FALSE(clip("battle.ships.M_0010_R"));
}

TEST_F(BuiltUrlsTest, TheStaticRowsNameLibrariesOfTheContent) {
    auto rows = [](const char* table) {
        const std::string text = testsupport::readFileBytes(content(std::string("static/") + table + ".json"));
        // The cast gives no array when the table's JSON is something else; the ASSERT on the three
        // tables below relies on that before their items are read.
        return rt::JSON::parse(std::string_view(text)).as<rt::Array>();
    };
    auto field = [](const rt::Value& row, const char16_t* key) { return rt::toString(row.as<rt::DynObject>()->get(key)); };
    std::vector<rt::String> urls;
    const auto ships = rows("ships"), bosses = rows("boss"), harbours = rows("harbors");
    ASSERT_TRUE(ships && bosses && harbours);
    std::set<std::string> named;
    for (const rt::Value& ship : ships->items()) {
        urls.push_back(ImgUrlUtil::getFightShip(field(ship, u"name")));
        named.insert(field(ship, u"name").toUtf8());
    }
    // The check in the other direction: each model with figures has to be named by a ship row. As
    // the names are collected in a set, several rows may share a model.
    for (const std::string& model : shipModels()) EXPECT_EQ(named.count(model), 1u) << "no ship row names " << model;
    // Each boss row stands for two files, the figure and its fight movie, so both paths are built
    // from the same name.
    for (const rt::Value& boss : bosses->items()) {
        urls.push_back(ImgUrlUtil::getBoss(field(boss, u"name")));
        urls.push_back(ImgUrlUtil::getBossFight(field(boss, u"name")));
    }
    for (const rt::Value& harbour : harbours->items())
        urls.push_back(ImgUrlUtil::getCity(field(harbour, u"template")));
    for (const char16_t* bg : {u"Sea1", u"Floor1"}) urls.push_back(ImgUrlUtil::getBg(bg));
    // The two backgrounds alone would satisfy the loop below, so this keeps nearly empty tables
    // from passing with hardly a path checked.
    EXPECT_GE(urls.size(), 9u);
    for (const rt::String& url : urls) EXPECT_TRUE(fs::is_regular_file(content(url.toUtf8()))) << "missing: " << url.toUtf8();
}

}  // namespace
