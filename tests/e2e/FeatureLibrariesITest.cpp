// The feature libraries of the achievement, arena, assistant, church, corps and corsair windows as
// the content holds them: their counts and families, the parts their views read, the frames
// their clips rest on (on the manual clock), their resource rows, and the names shared with the
// HUD skin library.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assets/Symbols.h"
#include "rt/ApplicationDomain.h"
#include "rt/BitmapData.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using assets::Symbols;

// Used for the HUD skin library, which is defined by path; the feature libraries go through
// defineSwf by bare file name.
fs::path content(const std::string& rel) { return testsupport::bundledContent() / rel; }

// Asks the current application domain, so the answer covers each library the running test has
// defined up to this call. That makes the order of calls matter where a name is expected to be
// absent first and present later.
bool defined(const std::string& name) {
    return rt::ApplicationDomain::currentDomain()->hasDefinition(rt::String::fromUtf8(name));
}

// The qualified name puts two colons between package and class, so a symbol created as
// corps.fort.FortMc1 is reported as corps.fort::FortMc1. Expected strings compared with this
// result need that form, while the lookups by name use dots.
std::string classOf(const rt::Ref<rt::Object>& obj) { return rt::getQualifiedClassName(rt::Value(obj)).toUtf8(); }

class FeatureLibrariesITest : public SymbolFixture {};

TEST_F(FeatureLibrariesITest, EachLibraryCountsAsItsWindowNeedsIt) {
    // The numbers in a row must agree with each other: the kinds add up to the symbols (3 + 89 =
    // 92 for the achievement library) and the child types to the declared children (13 + 6 + 1 =
    // 20 for the corps library). When a symbol is added to the content, change all the fields it
    // touches.
    const std::pair<const char*, Census> cases[] = {
        {"AchievementView.swf",
         {.symbols = 92, .kinds = {{u"Sprite", 3}, {u"MovieClip", 89}}, .childrenByType = {{u"MovieClip", 3}},
          .declaredChildren = 3}},
        {"ArenaView.swf",
         {.symbols = 19, .kinds = {{u"Sprite", 1}, {u"MovieClip", 18}},
          .childrenByType = {{u"MovieClip", 4}, {u"TextField", 2}}, .declaredChildren = 6}},
        {"AssistentView.swf",
         {.symbols = 15, .kinds = {{u"MovieClip", 15}}, .childrenByType = {{u"TextField", 1}}, .declaredChildren = 1}},
        {"ChurchView.swf",
         {.symbols = 12, .kinds = {{u"Sprite", 4}, {u"MovieClip", 8}}, .childrenByType = {{u"MovieClip", 21}},
          .declaredChildren = 21, .scriptedClips = 1, .scripts = 1, .scriptsByAction = {{u"stop", 1}}}},
        {"CorpsView.swf",
         {.symbols = 23, .kinds = {{u"Sprite", 1}, {u"MovieClip", 22}},
          .childrenByType = {{u"symbol", 13}, {u"MovieClip", 6}, {u"TextField", 1}}, .declaredChildren = 20,
          .scriptedClips = 8, .scripts = 12, .scriptsByAction = {{u"stop", 12}}}},
        {"CorsairView.swf", {.symbols = 6, .kinds = {{u"Sprite", 5}, {u"MovieClip", 1}}}},
    };
    // The libraries pile up in one registry as the loop runs, which the two checks after it rely
    // on.
    for (const auto& [file, expected] : cases) {
        defineSwf(file);
        EXPECT_EQ(census(file), expected) << file;
    }
    EXPECT_TRUE(registry()->disagreements().empty()) << "the six libraries share no name";
    // The plain sum, 167, with nothing taken off for a name that two libraries define.
    EXPECT_EQ(registry()->symbolCount(), 92u + 19 + 15 + 12 + 23 + 6);
}

TEST_F(FeatureLibrariesITest, TheMiraclePictureFamiliesHaveALineAndNMasksForEachClassSize) {
    const auto& lib = defineSwf("AchievementView.swf");
    std::size_t lines = 0, masks = 0;
    for (const assets::SymbolDef& s : lib.def->symbols) {
        const std::string name = s.name.toUtf8();
        // The length test comes first because size() - 4 would wrap round for a shorter name and
        // compare would then throw out_of_range. The comparison yields 0 or 1, which is added to
        // the count.
        lines += name.size() > 4 && name.compare(name.size() - 4, 4, "Line") == 0;
        masks += name.size() > 4 && name.compare(name.size() - 4, 4, "Mask") == 0;
    }
    // One line for each class size from 3 to 12, which makes ten.
    EXPECT_EQ(lines, 10u);
    // A class of size N has masks 1 to N, so the total is 3 + 4 + ... + 12 = 75.
    EXPECT_EQ(masks, 75u);

    const std::string pkg = "achievement.finding.";
    // The samples take the corners of the family: the smallest size with its first mask, the
    // largest with its last, and one from the middle (7_4).
    for (const char* name : {"Makeup3_1Mask", "Makeup10_10Mask", "Makeup12_12Mask", "Makeup3Line", "Makeup12Line",
                             "Makeup7_4Mask", "MakeupBgImg"})
        EXPECT_TRUE(defined(pkg + name)) << name;
    // Below 3, above 12, M above N, a leading zero, no M, a zero M: no class.
    for (const char* name : {"Makeup2_1Mask", "Makeup2_2Mask", "Makeup1Line", "Makeup2Line", "Makeup13Line",
                             "Makeup13_1Mask", "Makeup3_4Mask", "Makeup12_13Mask", "Makeup03_1Mask", "Makeup3_01Mask",
                             "Makeup03Line", "Makeup3_0Mask", "Makeup3Mask", "Makeup3_Mask"})
        EXPECT_FALSE(defined(pkg + name)) << name;

    // Every mask converts on stub art: its first child is an outline of non-zero size, and a draw
    // of the mask into a bitmap of its size from its origin covers the outline and nothing else.
    for (int n = 3; n <= 12; ++n) {
        // A missing line is reported and the loop goes on, since nothing below uses it; a missing
        // mask ends the test because the next steps dereference it.
        auto line = Symbols::create<rt::MovieClip>(rt::String::fromUtf8(pkg + "Makeup" + std::to_string(n) + "Line"));
        EXPECT_TRUE(line) << n;
        for (int m = 1; m <= n; ++m) {
            const std::string name = pkg + "Makeup" + std::to_string(n) + "_" + std::to_string(m) + "Mask";
            SCOPED_TRACE(name);
            auto mask = Symbols::create<rt::MovieClip>(rt::String::fromUtf8(name));
            ASSERT_TRUE(mask);
            // Guards getChildAt(0), which needs at least one child.
            ASSERT_GE(mask->numChildren(), 1);
            const auto outline = mask->getChildAt(0);
            EXPECT_GT(outline->width(), 0);
            EXPECT_GT(outline->height(), 0);
            // Measured in the mask's own coordinates, the same space draw uses when it is given no
            // matrix, so the box can be used directly as pixel positions.
            const rt::Rectangle box = mask->getBounds(mask.get());
            EXPECT_EQ(box.x, outline->getBounds(mask.get()).x) << "the mask draws nothing of its own";
            // The bitmap runs from the origin to the far corner, so its size is right and bottom,
            // not width and height. An outline starting at x = 10 and 50 wide needs 60 columns, or
            // its last 10 would be cut off.
            const auto w = static_cast<std::int32_t>(box.right()), h = static_cast<std::int32_t>(box.bottom());
            // Transparent and filled with 0, so a non-zero alpha found later can only come from
            // the draw.
            auto pixels = rt::make<rt::BitmapData>(w, h, true, 0);
            pixels->draw(*mask);
            // The shift by 24 leaves just the alpha byte of the ARGB pixel. The last column and
            // row are the far corner of the box, so the outline has to be filled right up to it.
            EXPECT_NE(pixels->getPixel32(w - 1, h - 1) >> 24, 0u) << "inside the outline";
            // Samples the column just left of the outline in the top row: column 9 when the box
            // starts at 10.
            EXPECT_EQ(pixels->getPixel32(static_cast<std::int32_t>(box.x) - 1, 0) >> 24, 0u) << "outside it";
            // Done after the draw because it empties the mask. The clip is made anew on each pass,
            // so no later check sees it without its outline.
            mask->removeChildAt(0);
            EXPECT_EQ(mask->numChildren(), 0) << "the outline is the only child";
        }
    }
}

TEST_F(FeatureLibrariesITest, ThePartsTheViewsReadAreThereWithTheirKinds) {
    for (const char* file : {"AchievementView.swf", "ArenaView.swf", "AssistentView.swf", "ChurchView.swf",
                             "CorpsView.swf", "CorsairView.swf"})
        defineSwf(file);
    using enum testsupport::Part;
    // Each row gives a class, the names of its parts and the kind they must have. The Absent rows
    // fix the ends of the numbered families: blessGrid runs from 1 to 8, so 0 and 9 must be
    // missing, and the fort links join each fort to the next from 1 to 7 without closing into a
    // ring.
    testsupport::expectParts({
        {"achievement.view.rank", {"btn1", "btn2"}, Clip},
        {"achievement.finding.MakeupBgImg", {"bgImg"}, Clip},
        {"rank.RankMC", {"btn1", "btn2", "btn3", "btn4"}, Clip},
        {"rank.SearchBg", {"nameText"}, Input},
        {"arena.SearchBg", {"nameText"}, Input},
        {"assistent.InputBg", {"numbTxt"}, Input},
        {"church.EquipGrid",
         {"blessGrid_1", "blessGrid_2", "blessGrid_3", "blessGrid_4", "blessGrid_5", "blessGrid_6", "blessGrid_7",
          "blessGrid_8"},
         Clip},
        {"church.EquipGrid", {"blessGrid_0", "blessGrid_9"}, Absent},
        {"church.priest", {"Direction", "Image", "Image.P1", "Image.P2", "Image.P3", "Image.P4", "Image.P5"}, Clip},
        {"church.priest", {"Image.P6", "Image.P0"}, Absent},
        {"church.WhiteView", {"mc1", "mc2"}, Clip},
        {"church.BlueView", {"mc1", "mc2"}, Clip},
        {"church.PurpleView", {"mc1", "mc2"}, Clip},
        {"church.YellowView", {"mc1", "mc2"}, Clip},
        {"church.OrangeView", {"mc1", "mc2"}, Clip},
        {"church.GreenView", {"mc1"}, Clip},
        {"church.GreenView", {"mc2"}, Absent},
        {"corps.fort.bg",
         {"fort1", "fort2", "fort3", "fort4", "fort5", "fort6", "fort7", "fort1_fort2", "fort2_fort3", "fort3_fort4",
          "fort4_fort5", "fort5_fort6", "fort6_fort7", "fort3.chest", "fort7.chest"},
         Clip},
        {"corps.fort.bg", {"fort8", "fort7_fort1", "fort1_fort7", "fort7_fort8"}, Absent},
        {"corps.fort.bg1", {"fort1", "fort2", "fort3", "fort4", "fort4.chest"}, Clip},
        {"corps.fort.bg1", {"fort5", "fort1_fort2"}, Absent},
        {"corps.fort.StoyTopBar", {"nameTextField"}, Text},
    });
    // The forts and their chests are instances of the library's own symbols.
    auto map = Symbols::create<rt::MovieClip>(u"corps.fort.bg");
    // A part that was merely a nameless clip would report the plain MovieClip class, so the exact
    // class name shows that it is built from the exported symbol.
    EXPECT_EQ(classOf(Symbols::findChild(map, u"fort3.chest")), "corps.fort::Chest");
    EXPECT_EQ(classOf(Symbols::findChild(map, u"fort6")), "corps.fort::FortMc1");
    EXPECT_EQ(classOf(Symbols::findChild(map, u"fort7")), "corps.fort::FortMc2");
    // On both maps the highest numbered fort is a FortMc2: fort7 on the large one, fort4 on the
    // small one.
    EXPECT_EQ(classOf(Symbols::findChild(Symbols::create<rt::MovieClip>(u"corps.fort.bg1"), u"fort4")),
              "corps.fort::FortMc2");
}

TEST_F(FeatureLibrariesITest, EveryNameIsItsOwnClassOfItsKind) {
    // The achievement library is left out because no name below comes from it.
    for (const char* file : {"ArenaView.swf", "AssistentView.swf", "ChurchView.swf", "CorpsView.swf", "CorsairView.swf"})
        defineSwf(file);
    // The sprites the views coerce to Sprite, and names that share a short name in two packages.
    for (const char* sprite : {"rank.RankMC", "church.EquipGrid", "church.priest", "church.itemBackView",
                               "corps.inner.BG", "corsair.BG", "corsair.info.BigItemBg", "corsair.info.InquirePanelBG",
                               "corsair.info.expandBtn", "corsair.info.inspirePanelBG"}) {
        auto made = Symbols::createObject(rt::String::fromUtf8(sprite));
        // MovieClip derives from Sprite, so the first cast alone would accept a clip too; the
        // second must fail to show a plain Sprite.
        EXPECT_TRUE(rt::as<rt::Sprite>(made) && !rt::as<rt::MovieClip>(made)) << sprite;
    }
    // A null object would pass this check as well, but the loop above has already shown that this
    // name creates a Sprite.
    EXPECT_FALSE(rt::as<rt::SimpleButton>(Symbols::createObject(u"corsair.info.expandBtn"))) << "a sprite, no button";
    for (const auto& [a, b] : std::vector<std::pair<const char*, const char*>>{
             {"assistent.activity.activityBG1", "assistent.assistent.activityBG1"},
             {"arena.MainBg", "rank.MainBg"},
             {"arena.SearchBg", "rank.SearchBg"}}) {
        const std::string ca = classOf(Symbols::createObject(rt::String::fromUtf8(a)));
        const std::string cb = classOf(Symbols::createObject(rt::String::fromUtf8(b)));
        EXPECT_NE(ca, cb) << a << " and " << b;
        // Comparing addresses shows two separate definitions, not one class registered under both
        // names.
        EXPECT_NE(&rt::ApplicationDomain::currentDomain()->getDefinition(rt::String::fromUtf8(a)),
                  &rt::ApplicationDomain::currentDomain()->getDefinition(rt::String::fromUtf8(b)));
    }
    // The chests the ladder rows name, one per reward kind.
    for (const char* chest : {"arena.CoinsChest", "arena.GoldChest", "arena.ReputationChest", "arena.MilitaryChest"})
        EXPECT_TRUE(Symbols::create<rt::MovieClip>(rt::String::fromUtf8(chest))) << chest;
    // The same name with a capital G exists, as the loop above shows, so the lookup depends on
    // case.
    EXPECT_FALSE(defined("arena.goldChest")) << "names are exact";
}

TEST_F(FeatureLibrariesITest, TheScriptedClipsRestWhereTheirViewsExpect) {
    // The table accounts for all twelve stops in the census of this library: FortMc1 and FortMc2
    // rest at frames 1, 21 and 41, which is six, and the other six clips stop once each, on eight
    // clips in total.
    defineSwf("CorpsView.swf");
    // Has to stay the second library defined, because the end of the test reads it as
    // loadedLibraries()[1].
    defineSwf("ChurchView.swf");
    defineSwf("CorsairView.swf");
    // A clip as made, then: a jump (0: none; negative: gotoAndStop), pulses, the frame it shows.
    struct Case {
        const char* symbol;
        // Frames count from 1, so 0 is free to mean no jump and the sign can choose between
        // playing on and stopping.
        int jump, pulses, frame;
        bool playing;
    } cases[] = {
        {"corps.fort.FortMc1", 0, 60, 1, false},
        {"corps.fort.FortMc1", 2, 60, 21, false},
        {"corps.fort.FortMc1", 22, 60, 41, false},
        {"corps.fort.FortMc1", -30, 60, 30, false},
        {"corps.fort.FortMc2", 0, 60, 1, false},
        {"corps.fort.FortMc2", 2, 60, 21, false},
        {"corps.fort.FortMc2", 22, 60, 41, false},
        {"corps.fort.FortMc2", -30, 60, 30, false},
        {"Corps_fla.Symbol68_20", 0, 120, 50, false},
        {"Corps_fla.Symbol69_22", 0, 120, 50, false},
        {"Corps_fla.Symbol70_23", 0, 120, 20, false},
        {"Corps_fla.Symbol71_24", 0, 120, 50, false},
        {"Corps_fla.Symbol72_25", 0, 120, 40, false},
        {"Corps_fla.Symbol73_26", 0, 120, 40, false},
        {"Church_fla.MainTimeline", 0, 336, 336, false},
        {"Church_fla.MainTimeline", 0, 700, 336, false},
        // No script: the wake loops over its twelve frames.
        {"corsair.view.TailingRight", 0, 12, 12, true},
        {"corsair.view.TailingRight", 0, 13, 1, true},
        {"corsair.view.TailingRight", 0, 17, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " jump " + std::to_string(c.jump) + ", " + std::to_string(c.pulses) +
                     " pulses");
        // A new clip for each case, so no frame or stopped state carries over. It is not added to
        // a display list; holding the reference is enough for the pulses to move it.
        auto clip = Symbols::create<rt::MovieClip>(rt::String::fromUtf8(c.symbol));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->currentFrame(), 1);
        // The jump comes before the pulses. Playing on from frame 2 passes the stop on frame 1 and
        // runs to the one on 21, whereas the stopped jump to 30 must still show 30 after 60
        // pulses.
        if (c.jump > 0) clip->gotoAndPlay(c.jump);
        if (c.jump < 0) clip->gotoAndStop(-c.jump);
        pulses(c.pulses);
        // The first pulse enters frame 1, so pulse n shows frame n until a stop or the end. The
        // twelve-frame wake shows 12 after 12 pulses, wraps to 1 after 13 and shows 5 after 17.
        EXPECT_EQ(clip->currentFrame(), c.frame);
        EXPECT_EQ(clip->isPlaying(), c.playing);
    }
    // The main timeline runs 1 to 336 once (the first pulse enters frame 1).
    auto main = Symbols::create<rt::MovieClip>(u"Church_fla.MainTimeline");
    std::vector<int> frames;
    for (int i = 0; i < 400; ++i) {
        pulses(1);
        frames.push_back(main->currentFrame());
    }
    // The index starts at 0, so i = 0 expects frame 1 and i = 335 expects 336. The remaining 64
    // pulses must leave it there, which shows a stop and not a loop.
    for (int i = 0; i < 400; ++i) EXPECT_EQ(frames[i], std::min(i + 1, 336)) << "after pulse " << i + 1;
    EXPECT_EQ(registry()->loadedLibraries()[1].def->root, rt::String(u"Church_fla.MainTimeline"));
}

TEST_F(FeatureLibrariesITest, TheChurchNamesOfTheHudSkinLibraryStayInUse) {
    // The HUD skin library loads at start-up with the same back view and five glows (kind and
    // parts as the church library has them) and no orange glow; the church library comes later.
    defineFile(content("assets/swf/GameUIView.swf"), "gameUIView");
    // Must run before the church library is defined, since that library brings the name in.
    EXPECT_FALSE(defined("church.OrangeView")) << "rarity 6 has no glow before the church library";
    defineSwf("ChurchView.swf");
    EXPECT_TRUE(registry()->disagreements().empty()) << "silent redefinitions";
    EXPECT_EQ(logsContaining("church."), 0u);
    // The first library to define a name keeps it, so these six still belong to the HUD skin
    // library after the second load.
    for (const char* name : {"church.itemBackView", "church.WhiteView", "church.GreenView", "church.BlueView",
                             "church.PurpleView", "church.YellowView"})
        EXPECT_EQ(registry()->libraryOf(rt::String::fromUtf8(name)), rt::String(u"gameUIView")) << name;
    EXPECT_EQ(registry()->libraryOf(u"church.OrangeView"), rt::String(u"ChurchView.swf"));
    EXPECT_EQ(registry()->libraryOf(u"church.EquipGrid"), rt::String(u"ChurchView.swf"));
    // Counts just the names this load added: twelve symbols less the six already taken leaves six.
    // Index 1 is the church library because the HUD skin library was loaded first.
    EXPECT_EQ(registry()->loadedLibraries()[1].defined, 12u - 6u);
}

TEST_F(FeatureLibrariesITest, TheOpenerQueuesEachLibraryByItsRow) {
    // Each entry pairs the rows of one feature with a symbol from its view library, used to tell
    // that the right file was loaded.
    const std::pair<testsupport::FeatureRows, const char*> cases[] = {
        {{"achievementView", "0020157", "achievement", "0020158", "AchievementView.swf", "Achievement.swf"},
         "achievement.finding.Makeup5_5Mask"},
        {{"arenaView", "0020146", "arena", "0020145", "ArenaView.swf", "Arena.swf"}, "rank.RankMC"},
        {{"assistentView", "0020162", "assistent", "0020163", "AssistentView.swf", "Assistent.swf"},
         "assistent.InputBg"},
        {{"churchView", "0020148", "church", "0020147", "ChurchView.swf", "Church.swf"}, "church.OrangeView"},
        {{"corpsView", "0020168", "corps", "0020169", "CorpsView.swf", "Corps.swf"}, "corps.fort.FortMc1"},
        {{"corsairView", "0020165", "corsair", "0020164", "CorsairView.swf", "Corsair.swf"}, "corsair.BG"},
    };
    // As the window's opener queues it: under its caption, as a class library.
    for (const auto& [rows, symbol] : cases) expectQueuedByRows(rows, symbol);
    // The rows name two swf files per feature, yet the registry holds six libraries in the end,
    // one per feature.
    EXPECT_EQ(registry()->loadedLibraries().size(), 6u);
}

}  // namespace
