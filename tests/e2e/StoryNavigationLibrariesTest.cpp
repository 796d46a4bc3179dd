// The story, uncharted-waters and navigation libraries as the content holds them: their counts,
// the chapter maps' forts and paths, the timelines on the manual clock, and the names that the
// static tables build.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/Symbols.h"
#include "rt/Array.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/TextField.h"
#include "rt/TextFieldType.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/TempDir.h"

namespace {

using assets::Symbols;
using rt::String;

// Joins a relative path to the root of the bundled content, so the library files and the static
// tables are read from the same tree.
std::filesystem::path content(const std::string& rel) { return testsupport::bundledContent() / rel; }
String u16(const std::string& s) { return String::fromUtf8(s); }
// Gives the qualified name with "::" between package and class, while clip() takes the symbol's
// dotted name. A clip made from "story.FortMc1" therefore reads back here as "story::FortMc1", and
// expected values must use the second form.
std::string className(const rt::Ref<rt::Object>& o) { return rt::getQualifiedClassName(rt::Value(o)).toUtf8(); }

// Gives each test the three libraries already defined, so that a test can make symbols by name
// straight away. The tests also use the base fixture's census, registry and pulses, the last of
// which moves the timelines on by whole frames.
class StoryNavigationLibrariesTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        // The second argument is the library name under which the census and the resource rows
        // look the file up, so a change of name here has to be made in those tests too.
        defineFile(content("assets/swf/StoryView.swf"), "storyView");
        defineFile(content("assets/swf/UnchartedView.swf"), "unchartedView");
        defineFile(content("assets/swf/NavigateView.swf"), "navigateView");
    }
    // Makes a new instance from a dotted symbol name. The result is null when no movie clip has
    // that name, which the tests for missing names rely on; where a name should exist, check the
    // result before using it.
    static rt::Ref<rt::MovieClip> clip(const std::string& name) {
        return Symbols::createFromData<rt::MovieClip>(u16(name));
    }
};

TEST_F(StoryNavigationLibrariesTest, EachLibraryCountsAsDeclared) {
    const String movie = u"MovieClip", button = u"SimpleButton";
    // The story library's numbers can be checked against the tables below. The 17 rows of kMaps
    // list 89 paths and 115 forts; the four fort symbols hold a chest each and two of them a
    // counter, which makes 6; the panels add 9. 89 + 115 + 6 + 9 = 219 declared children, and 31 +
    // 10 + 68 = 109 symbols.
    const std::pair<const char*, Census> cases[] = {
        // 31 map symbols, 10 panel symbols, 68 animation clips. Children: the maps' 89 paths and
        // 115 forts, the forts' chests and counters, the panels' 9.
        {"storyView",
         {.symbols = 109, .kinds = {{movie, 109}},
          .childrenByType = {{u"symbol", 118}, {movie, 96}, {u"TextField", 4}, {button, 1}}, .declaredChildren = 219,
          .scriptedClips = 82, .scripts = 90, .scriptsByAction = {{u"stop", 89}, {u"empty", 1}}}},
        {"unchartedView",
         {.symbols = 15, .kinds = {{u"Sprite", 10}, {movie, 4}, {button, 1}},
          .childrenByType = {{movie, 3}, {u"symbol", 1}, {button, 4}}, .declaredChildren = 8}},
        // The harbour marker's view holds its icon and its name; the voyage panel's supply icon
        // and rudder.
        {"navigateView",
         {.symbols = 52, .kinds = {{movie, 51}, {button, 1}}}},
    };
    for (const auto& [library, expected] : cases) EXPECT_EQ(census(library), expected) << library;
    EXPECT_TRUE(registry()->disagreements().empty());
}

TEST_F(StoryNavigationLibrariesTest, TheResourceRowsNameTheLibraries) {
    // Each row pairs a library name with its file and must agree with the pair that SetUp defines.
    // The fields left null name nothing for these libraries.
    for (const testsupport::FeatureRows& rows :
         {testsupport::FeatureRows{"storyView", nullptr, nullptr, nullptr, "StoryView.swf", nullptr},
          testsupport::FeatureRows{"unchartedView", nullptr, nullptr, nullptr, "UnchartedView.swf", nullptr},
          testsupport::FeatureRows{"navigateView", nullptr, nullptr, nullptr, "NavigateView.swf", nullptr}})
        testsupport::expectFeatureRows(rows);
}

// One chapter map of the story library: its forts (by number) with their classes, and its paths.
struct MapCase {
    const char* map;
    std::map<int, std::string> forts;  // "plain": none of the fort symbols
    // Written "from_to" with one digit on each side, such as "3_5". The map test reads the
    // characters at 0 and 2 as fort numbers, so a fort numbered 10 or more would not fit this
    // form.
    std::vector<std::string> paths;
    // Forts that no path enters or leaves. The test works the same set out from the paths and
    // compares the two, so a row whose paths change may need this changed as well.
    std::set<int> lonely;
};

// Builds a map's fort table: the numbers mc1From to mc1To get FortMc1, mc2 gets FortMc2, and other
// kinds come in through more. For R001, forts(1, 3, 5, {{6, "plain"}}) gives 1, 2 and 3 as
// FortMc1, 5 as FortMc2 and 6 as plain, with no fort 4. A number given twice ends with the class
// assigned last, so the range and mc2 win over more.
std::map<int, std::string> forts(int mc1From, int mc1To, int mc2, std::map<int, std::string> more = {}) {
    for (int i = mc1From; i <= mc1To; ++i) more[i] = "story::FortMc1";
    more[mc2] = "story::FortMc2";
    return more;
}

// Seven forts in one unbroken line, hence six paths; kChain6 is the same for six forts and five
// paths.
const std::vector<std::string> kChain7 = {"1_2", "2_3", "3_4", "4_5", "5_6", "6_7"};
const std::vector<std::string> kChain6 = {"1_2", "2_3", "3_4", "4_5", "5_6"};

// The columns of a row depend on each other. A fort without a path must stand in the lonely set,
// and the FortMc2 number must be the highest fort that has a way in and no way out. In R006 the
// path 5_8 passes by forts 6 and 7, so those two are lonely and 8 is the end.
const MapCase kMaps[] = {
    {"story.R001", forts(1, 3, 5, {{6, "plain"}}), {"1_2", "2_3", "3_5"}, {6}},
    {"story.R002", forts(1, 5, 6), {"1_3", "3_4", "4_5", "5_6"}, {2}},
    {"story.R003", forts(1, 6, 7), {"1_3", "3_4", "4_5", "5_6", "6_7"}, {2}},
    {"story.R004", forts(1, 6, 7), {"1_2", "2_3", "3_4", "4_6", "6_7"}, {5}},
    {"story.R005", forts(1, 6, 7), {"1_2", "2_4", "4_5", "5_6", "6_7"}, {3}},
    {"story.R006", forts(1, 7, 8), {"1_2", "2_3", "3_4", "4_5", "5_8"}, {6, 7}},
    {"story.R007", forts(1, 6, 7), kChain7, {}},
    {"story.R008", forts(1, 6, 7), kChain7, {}},
    {"story.R009", forts(1, 6, 7, {{8, "story::FortMc3"}, {9, "story::FortMc3"}}), kChain7, {8, 9}},
    {"story.R010", forts(1, 6, 7), kChain7, {}},
    {"story.R011", forts(1, 6, 7), kChain7, {}},
    {"story.R101", forts(1, 7, 8), {"1_2", "2_3", "3_4", "4_5", "5_6", "6_7", "7_8"}, {}},
    {"story.R102", forts(1, 4, 5), {"1_2", "2_3", "3_4", "4_5"}, {}},
    {"story.R103", forts(1, 5, 6), kChain6, {}},
    {"story.R104", forts(1, 5, 6), kChain6, {}},
    {"story.R105", forts(1, 6, 7), {"1_2", "2_3", "2_4", "4_5", "4_6", "6_7"}, {}},
    {"story.R106", forts(1, 5, 6), kChain6, {}},
};

// Turns a pair from the table into the instance name of the path on the map: "3_5" becomes
// "fort3_fort5".
std::string pathName(const std::string& pair) {
    return "fort" + pair.substr(0, pair.find('_')) + "_fort" + pair.substr(pair.find('_') + 1);
}

// The way points the fort map screen reads from a path on its last frame: its MovieClip children
// from the bottom up to, not including, the topmost child.
std::vector<std::pair<double, double>> wayPoints(const rt::Ref<rt::MovieClip>& path) {
    // The children are read as they stand on the last frame, so the path has to be moved there
    // first. This changes the clip that was passed in, which stays stopped on that frame.
    path->gotoAndStop(path->totalFrames());
    std::vector<std::pair<double, double>> out;
    // Comparing i + 1 leaves out the topmost child and also makes the loop do nothing for a path
    // without children. Children that are not movie clips are passed over.
    for (int i = 0; i + 1 < path->numChildren(); ++i)
        if (auto p = rt::as<rt::MovieClip>(path->getChildAt(i))) out.emplace_back(p->x(), p->y());
    return out;
}

TEST_F(StoryNavigationLibrariesTest, EachChapterMapHasItsFortsAndPaths) {
    // Each map is checked in two ways: its children against the row, then the row's own paths
    // against the fort classes and the positions on the map.
    for (const MapCase& m : kMaps) {
        SCOPED_TRACE(m.map);
        auto map = clip(m.map);
        ASSERT_TRUE(map);
        std::map<int, std::string> forts;
        std::set<std::string> paths;
        for (int i = 0; i < map->numChildren(); ++i) {
            auto child = map->getChildAt(i);
            const std::string name = child->name().toUtf8();
            ASSERT_TRUE(rt::is<rt::MovieClip>(child)) << name;
            // An underscore tells a path ("fort1_fort2") from a fort ("fort1"); both are movie
            // clips, so the type cannot tell them apart.
            if (name.find('_') != std::string::npos) {
                paths.insert(name);
                continue;
            }
            // Past this point the name is "fort" and one more character, which makes reading
            // name[4] as the number valid: "fort5" gives 5.
            ASSERT_TRUE(name.size() == 5 && name.rfind("fort", 0) == 0) << name;
            const std::string cls = className(child);
            // A class outside the FortMc family is recorded as "plain" to match the table. Fort 6
            // of R001 is such a one, and its real class is checked after the loop.
            forts[name[4] - '0'] = cls.rfind("story::FortMc", 0) == 0 ? cls : "plain";
        }
        EXPECT_EQ(forts, m.forts);
        std::set<std::string> expectedPaths;
        for (const std::string& p : m.paths) expectedPaths.insert(pathName(p));
        EXPECT_EQ(paths, expectedPaths);

        // Lonely forts, ways in, and the end of the chain: a fort that paths reach and leave none.
        std::map<int, int> into, outOf;
        for (const std::string& p : m.paths) {
            // For "3_5" this counts one way out of fort 3 and one way into fort 5.
            ++outOf[p[0] - '0'];
            ++into[p[2] - '0'];
        }
        std::set<int> lonely;
        int chainEnd = 0;
        for (const auto& [fort, cls] : m.forts) {
            // This has to come before the two lines that follow. count() adds nothing to the map,
            // but into[fort] creates an entry of zero for a missing fort; were that done first,
            // count() would find the entry and no fort would ever be lonely.
            if (!into.count(fort) && !outOf.count(fort)) lonely.insert(fort);
            EXPECT_LE(into[fort], 1) << "fort" << fort << " has at most one way in";
            // A map that branches has several ends, and the highest number wins. In R105 the paths
            // end at forts 3, 5 and 7, so the chain's end is 7. Lonely forts have no way in and do
            // not take part.
            if (into[fort] && !outOf[fort]) chainEnd = std::max(chainEnd, fort);
        }
        EXPECT_EQ(lonely, m.lonely);
        // The comparison works both ways: the end of the chain must be a FortMc2, and no other
        // fort of the map may be one.
        for (const auto& [fort, cls] : m.forts)
            EXPECT_EQ(cls == "story::FortMc2", fort == chainEnd) << "fort" << fort << ": the chain's last is FortMc2";

        // Each path runs from the fort it leaves to the fort it reaches, with its arrow on top.
        for (const std::string& p : m.paths) {
            auto path = Symbols::requireChild<rt::MovieClip>(map, u16(pathName(p)));
            auto from = Symbols::requireChild<rt::MovieClip>(map, u16(std::string("fort") + p[0]));
            auto to = Symbols::requireChild<rt::MovieClip>(map, u16(std::string("fort") + p[2]));
            const auto points = wayPoints(path);
            // Stops the test here if the count is wrong, because front() and back() on an empty
            // list are undefined.
            ASSERT_EQ(points.size(), 3u) << p;
            // The way points are in the path's coordinates and the forts in the map's, and they
            // are compared exactly without conversion. A path that is moved or scaled on the map
            // would fail here even if it looked joined to its forts.
            EXPECT_EQ(points.front(), std::make_pair(from->x(), from->y())) << p;
            EXPECT_EQ(points.back(), std::make_pair(to->x(), to->y())) << p;
            // wayPoints drops the topmost child, so a last way point lying on top would be lost
            // from the route.
            EXPECT_NE(path->getChildAt(path->numChildren() - 1)->name(), String(u"point3")) << "the top is no way point";
        }
    }
    // R001: no fort4, and the fort-like timeline at fort6.
    auto r001 = clip("story.R001");
    EXPECT_FALSE(r001->getChildByName(u"fort4"));
    // The table says only "plain" for this fort; here its exact class is held fast.
    EXPECT_EQ(className(Symbols::requireChild<rt::MovieClip>(r001, u"fort6")), "Story_fla::Timeline_19");
}

TEST_F(StoryNavigationLibrariesTest, OnlyTheSeventeenChapterMapsExist) {
    // The missing names lie just outside the two runs, R001 to R011 and R101 to R106, which
    // together make seventeen. R1 and R01 show that a number without its full zeros finds no map.
    for (const char* missing : {"story.R000", "story.R012", "story.R100", "story.R107", "story.R1", "story.R01"})
        EXPECT_FALSE(clip(missing)) << missing;
    EXPECT_TRUE(clip("story.R011"));
    EXPECT_TRUE(clip("story.R101"));
    EXPECT_TRUE(clip("story.StoyTopBar"));
    EXPECT_FALSE(clip("story.StoryTopBar")) << "the name keeps its misspelling";
}

TEST_F(StoryNavigationLibrariesTest, AFortRestsOnEachStateAndOnlyTheFirstKindHasTheCounter) {
    struct Case {
        const char* symbol;
        bool counter;
    } cases[] = {{"story.FortMc1", true}, {"story.FortMc2", false}, {"story.FortMc3", false},
                 {"Story_fla.Timeline_19", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        auto fort = clip(c.symbol);
        ASSERT_TRUE(fort);
        // Thirty pulses are more than a fort needs between two resting frames (19 steps from 22 to
        // 41), so the frame read afterwards is where it rests and not one it is passing.
        pulses(30);
        EXPECT_EQ(fort->currentFrame(), 1) << "a new fort stands still on frame 1";
        fort->gotoAndPlay(u"killed");
        pulses(30);
        EXPECT_EQ(fort->currentFrame(), 21);
        // Frame 22 is the one after the previous rest, so playing from there runs on to the next
        // stop at 41.
        fort->gotoAndPlay(22);
        pulses(30);
        EXPECT_EQ(fort->currentFrame(), 41);
        // Frame 1 holds a fort at once, so it is still there after five pulses. The chest and the
        // counter are then looked up with the fort back in its first state.
        fort->gotoAndPlay(1);
        pulses(5);
        EXPECT_EQ(fort->currentFrame(), 1);
        EXPECT_EQ(className(Symbols::child<rt::MovieClip>(fort, u"chest")), "story::Chest");
        EXPECT_EQ(bool(Symbols::child<rt::TextField>(fort, u"game_fort")), c.counter);
    }
}

TEST_F(StoryNavigationLibrariesTest, TheTimelinesRestOnTheirStopFrames) {
    struct Case {
        int stop;
        std::vector<const char*> names;
    } cases[] = {
        {20, {"15_30", "24_41", "70_54"}},
        {30, {"14_29", "20_36", "28_43", "29_44", "30_47", "50_103", "53_107", "54_108", "74_59"}},
        {40, {"9_24", "10_25", "16_31", "17_32", "19_35", "39_90", "44_96", "48_101", "62_118", "67_123", "72_56",
              "73_57", "75_60", "79_64", "91_94", "92_124"}},
        {50, {"7_23", "18_34", "21_37", "23_38", "31_48", "33_50", "37_88", "47_99", "57_113", "65_121", "66_122",
              "68_52", "69_53", "71_55", "77_62"}},
        {60, {"38_89", "56_111", "76_61", "78_63"}},
        {70, {"26_40", "27_42", "32_49", "41_92"}},
        {80, {"40_91", "45_97", "51_104", "55_109"}},
        {90, {"13_28", "49_102", "52_105", "58_114", "64_120"}},
        {100, {"56_110", "60_116"}},
        {110, {"90_93"}},
        {120, {"61_117"}},
        {130, {"46_98", "59_115"}},
        {140, {"11_26", "36_46"}},
    };
    // The paths of R009 and the three story timelines stop likewise.
    const std::vector<std::pair<std::string, int>> more = {
        {"Story_fla.R009_1_2_66", 60}, {"Story_fla.R009_2_3_67", 60}, {"Story_fla.R009_3_4_68", 30},
        {"Story_fla.R009_4_5_69", 30}, {"Story_fla.R009_5_6_70", 40}, {"Story_fla.R009_6_7_71", 20},
        {"Story_fla.story_15", 70},    {"Story_fla.story_17", 70},    {"Story_fla.story_18", 80}};
    std::vector<std::pair<rt::Ref<rt::MovieClip>, int>> clips;
    // Counts only the names from the table by stop frame, not the nine in more, so that it can be
    // compared with the 68 animation clips behind the library's census.
    std::size_t animations = 0;
    for (const Case& c : cases)
        for (const char* n : c.names) {
            clips.emplace_back(clip(std::string("Story_fla.Symbol") + n), c.stop);
            ++animations;
        }
    for (const auto& [name, stop] : more) clips.emplace_back(clip(name), stop);
    EXPECT_EQ(animations, 68u);
    // The loops below use each clip without a check, so a name that gave none has to end the test
    // here.
    for (const auto& [c, stop] : clips) ASSERT_TRUE(c) << stop;

    // Made between frames, a clip enters frame 1 at the next pulse and frame N at the Nth; the
    // long ones still play when the short ones have stopped.
    pulses(20);
    for (const auto& [c, stop] : clips) {
        // After 20 pulses a clip that stops at 20 has just come to rest, while one that stops at
        // 30 is also on frame 20 but still playing. That is why the playing check asks for stop >
        // 20.
        EXPECT_EQ(c->currentFrame(), std::min(stop, 20)) << className(c);
        EXPECT_EQ(c->isPlaying(), stop > 20) << className(c);
    }
    // With the first 20 this makes 220 pulses, well past the longest stop at 140, so each clip has
    // had time to reach its stop and to run past it if the stop did not hold.
    pulses(200);
    for (const auto& [c, stop] : clips) {
        EXPECT_EQ(c->currentFrame(), stop) << className(c);
        EXPECT_FALSE(c->isPlaying()) << className(c);
    }
    // Sent back, each replays to its stop frame and rests there again.
    for (const auto& [c, stop] : clips) c->gotoAndPlay(1);
    // The count starts again from frame 1, and 200 pulses still cover the longest timeline of 140.
    pulses(200);
    for (const auto& [c, stop] : clips) EXPECT_EQ(c->currentFrame(), stop) << className(c);

    // The R009 paths are what its map places, each resting on its last frame.
    auto r009 = clip("story.R009");
    // Takes the first six entries of more, so the R009 paths must stay at the front of that list
    // and in this number.
    for (const auto& [name, stop] : std::vector<std::pair<std::string, int>>(more.begin(), more.begin() + 6)) {
        // The fort numbers are cut out by position: in "Story_fla.R009_1_2_66" the characters at
        // 15 and 17 are 1 and 2, giving "fort1_fort2". The part from 10 on is the class name
        // without its package.
        const std::string path = "fort" + name.substr(15, 1) + "_fort" + name.substr(17, 1);
        auto p = Symbols::requireChild<rt::MovieClip>(r009, u16(path));
        EXPECT_EQ(className(p), "Story_fla::" + name.substr(10)) << path;
        // The stop frame is also the last frame, so the frame from which wayPoints reads is the
        // one where the path comes to rest.
        EXPECT_EQ(p->totalFrames(), stop) << path;
    }
    EXPECT_FALSE(clip("Story_fla.Symbol56")) << "a name without its second number";
}

TEST_F(StoryNavigationLibrariesTest, ThePanelSymbolsHaveTheChildrenTheViewsRead) {
    auto top = clip("story.StoyTopBar");
    ASSERT_TRUE(top);
    EXPECT_TRUE(Symbols::child<rt::TextField>(top, u"nameTextField"));
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(clip("story.StoryItembox"), u"storyImg"));
    auto head = clip("story.TargetItem.BG");
    ASSERT_TRUE(head);
    EXPECT_TRUE(Symbols::child<rt::SimpleButton>(head, u"fireBtn"));
    for (const char16_t* part : {u"headimg", u"failIcon", u"bg", u"topBg", u"missIcon"})
        EXPECT_TRUE(Symbols::child<rt::MovieClip>(head, part)) << String(part).toUtf8();
    auto times = Symbols::child<rt::TextField>(clip("story.quickAttack.Inputbox"), u"times");
    ASSERT_TRUE(times);
    // The field must be an input field, or the player could not type a number into it.
    EXPECT_EQ(times->type(), rt::TextFieldType::INPUT);
    for (const char* plain : {"story.QuickAttackBtn", "story.icon.RewardChest", "story.icon.BuyChest",
                              "story.QuickAttackBg", "story.Military", "story.Coins"}) {
        auto c = clip(plain);
        ASSERT_TRUE(c) << plain;
        EXPECT_EQ(c->numChildren(), 0) << plain;
    }
}

TEST_F(StoryNavigationLibrariesTest, TheUnchartedSymbolsHaveTheirKindsAndChildren) {
    auto item = Symbols::createFromData<rt::Sprite>(u"uncharted.List.Item");
    ASSERT_TRUE(item);
    EXPECT_EQ(className(Symbols::child<rt::Sprite>(item, u"maskk")), "uncharted.List::Click");
    auto events = Symbols::requireChild<rt::MovieClip>(item, u"event");
    for (const char16_t* e : {u"EVENT_BATTLE", u"EVENT_SPA", u"EVENT_TRAP", u"EVENT_DISASTER", u"EVENT_BONUS",
                              u"EVENT_TREASURE", u"EVENT_GAME_BONUS", u"EVENT_MIRACLE", u"EVENT_CHEST"})
        EXPECT_TRUE(Symbols::child<rt::MovieClip>(events, e)) << String(e).toUtf8();
    // The nine names above are all there is; an extra event picture would fail here although each
    // lookup passed.
    EXPECT_EQ(events->numChildren(), 9);
    // A higher child index is drawn later and so lies on top; with the order reversed the events
    // would show through.
    EXPECT_GT(item->getChildIndex(Symbols::child<rt::Sprite>(item, u"maskk")), item->getChildIndex(events))
        << "the fog lies over the events";

    auto vertical = Symbols::createFromData<rt::Sprite>(u"uncharted.Vertical");
    ASSERT_TRUE(vertical);
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(vertical, u"maskk"));
    // The bounds are asked for in the backdrop's own coordinates, so the point is measured from
    // its origin and not from the stage.
    EXPECT_TRUE(vertical->getBounds(vertical).contains(499, 550)) << "the grid's corner lies on the backdrop";

    auto flag = clip("uncharted.directionFlag");
    ASSERT_TRUE(flag);
    for (const char16_t* arrow : {u"LeftBtn", u"RightBtn", u"UpBtn", u"DownBtn"})
        EXPECT_TRUE(Symbols::child<rt::SimpleButton>(flag, arrow)) << String(arrow).toUtf8();
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(flag, u"Photo"));

    EXPECT_TRUE(Symbols::createFromData<rt::SimpleButton>(u"uncharted.addBtn"));
    EXPECT_TRUE(clip("uncharted.List.overBorder"));
    for (const char16_t* sprite : {u"uncharted.block", u"uncharted.List.Border", u"uncharted.Bg", u"Uncharted.StartPoint",
                                   u"Uncharted.HoleBg", u"Uncharted.ChestView", u"Uncharted.ChestResult"}) {
        auto s = Symbols::createFromData<rt::Sprite>(sprite);
        ASSERT_TRUE(s) << String(sprite).toUtf8();
        // A movie clip is a sprite too, so making the symbol as a Sprite would succeed for both.
        // This second check is what proves the symbol is a plain sprite.
        EXPECT_FALSE(rt::is<rt::MovieClip>(s)) << String(sprite).toUtf8();
    }
    auto a = Symbols::createFromData<rt::Sprite>(u"uncharted.block"), b = Symbols::createFromData<rt::Sprite>(u"uncharted.block");
    EXPECT_NE(a, b) << "each placement is a new instance";
    EXPECT_FALSE(clip("uncharted.chest")) << "Uncharted and uncharted are packages of their own";
}

TEST_F(StoryNavigationLibrariesTest, HarbourPicturesExistForTheirIdsOnly) {
    std::vector<int> found;
    // Trying all the ids from 0 to 40 finds unexpected pictures as well as missing ones. The
    // expected list has two runs, 1 to 20 and 33 to 38, with a gap between them.
    for (int id = 0; id <= 40; ++id)
        if (clip(Symbols::idName(u"navigate.Harbor_", rt::Value(id)).toUtf8())) found.push_back(id);
    std::vector<int> expected;
    for (int id = 1; id <= 20; ++id) expected.push_back(id);
    for (int id = 33; id <= 38; ++id) expected.push_back(id);
    EXPECT_EQ(found, expected);
    EXPECT_FALSE(clip("navigate.Harbor_05")) << "plain decimal only";

    std::vector<int> builds;
    // Goes one number beyond each end of the expected 1 to 12, so a picture 0 or 13 would show up.
    for (int n = 0; n <= 13; ++n)
        if (clip("navigate.Build_" + std::to_string(n))) builds.push_back(n);
    EXPECT_EQ(builds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    EXPECT_TRUE(clip("navigate.info.expandBtn")) << "a clip, though named a button";
    EXPECT_TRUE(Symbols::createFromData<rt::SimpleButton>(u"navigate.deleteRecordBtn"));
    for (const char* plain : {"navigate.Cloud", "navigate.arrowUp", "navigate.arrowDown", "navigate.info.BigItemBg",
                              "navigate.info.BigListTopLine", "navigate.info.LittleItemBg", "navigate.info.LittleTopLine"})
        EXPECT_TRUE(clip(plain)) << plain;
    std::set<std::string> backgrounds;
    // Collects the classes in a set, where two names leading to the same symbol would leave fewer
    // than three entries.
    for (const char* bg : {"navigate.exchange.bg", "navigate.invest.bg", "navigate.title.bg"}) backgrounds.insert(className(clip(bg)));
    EXPECT_EQ(backgrounds.size(), 3u) << "three symbols of their own";
}

// The static tables' rows name symbols of these libraries: every harbour its picture (but 28
// and 31, which look none up), every chapter its map, and every fort of a chapter a fort of it.
TEST_F(StoryNavigationLibrariesTest, TheStaticTablesNameExistingSymbols) {
    // Reads a table as an array, or gives null if the file holds something else. A lambda that
    // returns a value cannot use ASSERT, so a failure is only recorded here and the loops that
    // follow test the pointer before using it.
    auto rows = [](const char* file) {
        auto list = rt::as<rt::Array>(testsupport::json(testsupport::readFileBytes(content(file))).asObject());
        EXPECT_TRUE(list && list->length() > 0) << file;
        return list;
    };
    auto harbours = rows("static/harbors.json");
    for (std::size_t i = 0; harbours && i < harbours->length(); ++i) {
        const rt::Value id = rt::getProperty(harbours->get(i), u"harbor_id");
        // Only a numeric id of 28 or 31 is left out. An id of another type goes on to the lookup
        // and has to find a picture.
        if (id.isNumber() && (id.asNumber() == 28 || id.asNumber() == 31)) continue;
        EXPECT_TRUE(Symbols::createFromData<rt::MovieClip>(Symbols::idName(u"navigate.Harbor_", id)))
            << "harbour " << rt::toString(id).toUtf8();
    }
    auto stories = rows("static/story.json");
    for (std::size_t i = 0; stories && i < stories->length(); ++i) {
        const rt::Value story = stories->get(i);
        const String view = rt::toString(rt::getProperty(story, u"view"));
        auto map = Symbols::createFromData<rt::MovieClip>(view);
        ASSERT_TRUE(map) << "story " << rt::toString(rt::getProperty(story, u"story_id")).toUtf8() << ": " << view.toUtf8();
        // Seven characters are compared, the length of "story.R", so a row naming another clip of
        // the library, such as a panel, is caught even though that clip exists.
        EXPECT_EQ(view.substring(0, 7), String(u"story.R"));
        // A story row without forts is a story with none (the bundled table keeps one).
        auto fortRows = rt::getProperty(story, u"forts").as<rt::Array>();
        // Separates a row that has no forts, which is passed over, from one whose forts are an
        // object but not an array, which leaves fortRows null and fails at the next line.
        if (!rt::getProperty(story, u"forts").isObject()) continue;
        ASSERT_TRUE(fortRows);
        for (std::size_t f = 0; f < fortRows->length(); ++f) {
            const String name = rt::toString(rt::getProperty(fortRows->get(f), u"name"));
            // The lookup alone would not be enough: a map's paths are movie clip children as well,
            // so "fort1_fort2" would be found. Refusing an underscore makes sure that the row
            // names a fort.
            EXPECT_TRUE(name.indexOf(u"_") < 0 && Symbols::child<rt::MovieClip>(map, name))
                << view.toUtf8() << " has no fort " << name.toUtf8();
        }
    }
}

}  // namespace
