// The start-up libraries and the language sets' small libraries as the content holds them: their
// counts, the set differences, and the timelines the start-up relies on (on the manual clock).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/LoadingGame.h"
#include "assets/Symbols.h"
#include "rt/ApplicationDomain.h"
#include "rt/Loader.h"
#include "rt/LoaderContext.h"
#include "rt/LoaderInfo.h"
#include "rt/URLRequest.h"
#include "support/ContentServer.h"
#include "rt/MovieClip.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/TempDir.h"

namespace {

using assets::Symbols;

// Give rel without a leading slash: joining an absolute path with the / operator would drop the
// content folder.
std::filesystem::path content(const std::string& rel) { return testsupport::bundledContent() / rel; }

// Adds nothing to SymbolFixture, whose define, census and clock helpers the tests use. It gives
// these tests a suite name of their own, apart from the language set counts in SetCensus.
class StartUpLibrariesTest : public SymbolFixture {};

TEST_F(StartUpLibrariesTest, TheCommonStartUpLibrariesCountAsDeclared) {
    const rt::String clip = u"MovieClip";
    // Fields left out of a Census keep their defaults, so a library listed without scripts is
    // expected to have none. The declared children are the sum of the children by type: 3 clips
    // and 6 text fields make 9 for Loading.swf, and 2 + 1 + 11 make 14 for LoadingGame.swf.
    const std::pair<const char*, Census> cases[] = {
        {"InitLoading.swf",
         {.symbols = 2, .kinds = {{clip, 2}}, .scriptedClips = 1, .scripts = 1, .scriptsByAction = {{u"gotoAndPlay", 1}}}},
        {"assets/swf/InitLoading.swf",
         {.symbols = 2, .kinds = {{clip, 2}}, .scriptedClips = 1, .scripts = 1, .scriptsByAction = {{u"gotoAndPlay", 1}}}},
        {"assets/swf/Loading.swf",
         {.symbols = 2, .kinds = {{clip, 2}}, .childrenByType = {{clip, 3}, {u"TextField", 6}}, .declaredChildren = 9,
          .scriptedClips = 1, .scripts = 1,
          .scriptsByAction = {{u"stop", 1}}}},
        {"assets/swf/MovieView.swf", {.symbols = 1, .kinds = {{clip, 1}}, .childrenByType = {{clip, 2}}, .declaredChildren = 2}},
        {"assets/swf/LoadingGame.swf",
         {.symbols = 3, .kinds = {{u"Sprite", 1}, {clip, 2}},
          .childrenByType = {{clip, 2}, {u"TextField", 1}, {u"symbol", 11}}, .declaredChildren = 14, .scriptedClips = 2, .scripts = 5, .scriptsByAction = {{u"stop", 5}}}},
    };
    for (const auto& [file, expected] : cases) {
        // The path doubles as the library's name, and the census is asked for by that same name.
        // This keeps the two InitLoading copies apart, each with its own 2 symbols.
        defineFile(content(file), file);
        EXPECT_EQ(census(file), expected) << file;
    }
    // Equal counts would not show a difference in drawings or timing, so the two files are
    // compared byte for byte.
    EXPECT_EQ(testsupport::readFileBytes(content("InitLoading.swf")),
              testsupport::readFileBytes(content("assets/swf/InitLoading.swf")))
        << "the two copies are identical";
}

// The same library in the four language folders (sets A to D), counted in each.
class SetCensus : public SymbolFixture {
protected:
    // The order matters: the results of each and the in flags of the cases are matched to these
    // folders by position.
    static constexpr const char* kSets[] = {"en", "zh_tw", "zh_cn", "jp"};
    // The census of the library file in each set (an empty one for a set without it).
    std::vector<Census> each(const std::string& file) {
        std::vector<Census> out;
        for (const char* set : kSets) {
            const auto path = content(std::string("assets/language/") + set + "/swf/" + file);
            // A missing file still takes its place in the result, so that entry i belongs to
            // kSets[i]. For LoadingScreen.swf, leaving en out would move the zh_tw census into its
            // place.
            if (!std::filesystem::exists(path)) {
                out.emplace_back();
                continue;
            }
            // The set is part of the name because the file name is the same in all four folders,
            // and the census must count one folder's copy alone.
            const std::string name = std::string(set) + "/" + file;
            defineFile(path, name);
            out.push_back(census(name));
        }
        return out;
    }
};

TEST_F(SetCensus, TheSmallLibrariesAreTheSameInEverySet) {
    const rt::String clip = u"MovieClip";
    // A library, its census in a set that has it, and the sets that have it.
    struct Case {
        const char* file;
        Census inSet;
        // In the order of kSets, so {false, true, true, true} means that en alone lacks the
        // library.
        bool in[4];
    } cases[] = {
        {"Logo.swf", {.symbols = 1, .kinds = {{clip, 1}}}, {true, true, true, true}},
        {"MainUI1.swf", {.symbols = 1, .kinds = {{clip, 1}}, .childrenByType = {{clip, 4}}, .declaredChildren = 4},
         {true, true, true, true}},
        {"TextMovie.swf", {.symbols = 1, .kinds = {{clip, 1}}, .childrenByType = {{clip, 2}}, .declaredChildren = 2},
         {true, true, true, true}},
        {"CreateRoleView.swf",
         {.symbols = 1,
          .kinds = {{clip, 1}},
          .childrenByType = {{clip, 1}, {u"SimpleButton", 2}, {u"TextField", 1}},
          .declaredChildren = 4},
         {true, true, true, true}},
        // The loading screen library: sets B, C and D only.
        {"LoadingScreen.swf",
         {.symbols = 2,
          .kinds = {{clip, 2}},
          .childrenByType = {{clip, 4}, {u"TextField", 6}},
          .declaredChildren = 10,
          .scriptedClips = 1,
          .scripts = 1,
          .scriptsByAction = {{u"stop", 1}}},
         {false, true, true, true}},
    };
    for (const Case& c : cases) {
        const auto counts = each(c.file);
        // A set marked as lacking the library must give an empty census, so a file that turns up
        // there fails the test just as a missing one does elsewhere.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(counts[i], c.in[i] ? c.inSet : Census{}) << c.file << " in " << kSets[i];
    }
    // Asked after the loop, when the libraries of all the sets have been defined side by side.
    EXPECT_TRUE(registry()->disagreements().empty()) << "the sets agree in class terms";
}

TEST_F(StartUpLibrariesTest, TheScreenAfterTheCommonLibraryHasNoLogo) {
    // As the boot loader does in every set: the common screen first, then the set's logo; even a
    // set's own loading screen loaded later does not take effect.
    defineFile(content("assets/swf/Loading.swf"), "loading");
    // The sets are defined one after another in the same test, so the common screen must hold its
    // place against each set's screen in turn, not just against the first.
    for (const char* set : {"en", "zh_tw", "zh_cn", "jp"}) {
        SCOPED_TRACE(set);
        const std::string folder = std::string("assets/language/") + set + "/swf/";
        defineFile(content(folder + "Logo.swf"), std::string(set) + "/logo");
        // The en folder has no loading screen of its own, so the file is looked for before it is
        // defined.
        if (std::filesystem::exists(content(folder + "LoadingScreen.swf")))
            defineFile(content(folder + "LoadingScreen.swf"), std::string(set) + "/LoadingScreen");
        auto screen = Symbols::create<rt::MovieClip>(u"loading.LoadingMC");
        ASSERT_TRUE(screen);
        // The logo must be missing as a part of the screen, while the set's logo symbol can still
        // be made by itself.
        EXPECT_FALSE(Symbols::child<rt::MovieClip>(screen, u"logo"));
        EXPECT_TRUE(Symbols::create<rt::MovieClip>(u"wyb.zanver.Logo"));
    }
}

// The reverse order of the test before: whichever library defines loading.LoadingMC first decides
// how the screen is made, so here the set's screen keeps its logo although the common one follows.
TEST_F(StartUpLibrariesTest, ASetsScreenLoadedFirstHasTheLogo) {
    defineFile(content("assets/language/zh_tw/swf/LoadingScreen.swf"), "LoadingScreen");
    defineFile(content("assets/swf/Loading.swf"), "loading");
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(Symbols::create<rt::MovieClip>(u"loading.LoadingMC"), u"logo"));
}

TEST_F(StartUpLibrariesTest, TheStartUpTimelinesRunAsTheStartUpNeedsThem) {
    defineFile(content("assets/swf/InitLoading.swf"), "InitLoading");
    defineFile(content("assets/swf/Loading.swf"), "loading");
    auto busy = Symbols::create<rt::MovieClip>(u"MCLoading");
    auto inner = Symbols::create<rt::MovieClip>(u"Loading_fla.Timeline_3");
    auto screen = Symbols::create<rt::MovieClip>(u"loading.LoadingMC");
    ASSERT_TRUE(busy && inner && screen);
    std::vector<int> frames;
    for (int i = 0; i < 60; ++i) {
        // The frame is noted before the pulse, so the first entry is the clip as made and entry i
        // is what shows after i pulses.
        frames.push_back(busy->currentFrame());
        pulses(1);
    }
    // As made, then the first frame entered; frame 26's script goes to "loop" at once.
    std::vector<int> expected = {1};
    // Frame 1 therefore stands twice at the start, giving 26 entries up to frame 25. Frame 26 is
    // not seen at all, as its script has moved the clip on before the frame is read.
    for (int f = 1; f <= 25; ++f) expected.push_back(f);
    // The loop runs over 16 frames, 10 to 25. The 34 entries still to fill take two full rounds
    // and then frames 10 and 11.
    while (expected.size() < 60)
        for (int f = 10; f <= 25 && expected.size() < 60; ++f) expected.push_back(f);
    EXPECT_EQ(frames, expected) << "1 to 26, then \"loop\" to 26 for ever";
    // Sixty pulses have gone by, so frame 1 means that this clip rests there and not that it has
    // yet to start.
    EXPECT_EQ(inner->currentFrame(), 1);
    EXPECT_TRUE(screen->isPlaying()) << "the screen plays until the bar drives it";

    // Zero comes last on purpose of the check: the screen then stands at frame 100, so reaching
    // frame 1 needs a real move back.
    for (const auto& [progress, frame] : std::vector<std::pair<double, int>>{{0.5, 50}, {1.0, 100}, {0.0, 1}}) {
        screen->gotoAndStop(static_cast<int>(progress * 100));  // 0 asks for frame 0: the runtime clamps
        // The pulses show that the screen stays where it was sent and does not play on.
        pulses(5);
        EXPECT_EQ(screen->currentFrame(), frame) << progress;
    }
    auto bigship = Symbols::requireChild<rt::MovieClip>(screen, u"bigship");
    EXPECT_EQ(bigship->totalFrames(), 3);
    // These names are looked up from the screen itself, not from bigship.
    for (const char* art : {"ship.spark1", "ship.spark2", "ship.shipimg"})
        EXPECT_TRUE(Symbols::child<rt::MovieClip>(screen, rt::String::fromUtf8(art))) << art;
}

TEST_F(StartUpLibrariesTest, TheLoaderTakesTheBusyMovieAndTheMiniGame) {
    // The application folder's copy, as the document class loads it.
    testsupport::writeFileBytes(appRoot() / "InitLoading.swf", testsupport::readFileBytes(content("InitLoading.swf")));
    auto busy = rt::make<rt::Loader>();
    bool busyDone = false;
    // The listener is added before load is called, so that the completion cannot be missed.
    busy->contentLoaderInfo()->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { busyDone = true; });
    busy->load(rt::make<rt::URLRequest>(u"InitLoading.swf?version=1"));
    // The local copy finishes without any time passing on the clock, unlike the server's file
    // below, which has to be waited for.
    advance(0);
    ASSERT_TRUE(busyDone);
    EXPECT_EQ(rt::getQualifiedClassName(rt::Value(busy->content())), rt::String(u"init_effect_fla::MainTimeline"));
    // The load gave no context, yet the movie's symbols can be made by name afterwards.
    EXPECT_TRUE(Symbols::create<rt::MovieClip>(u"MCLoading"));

    // The content server's mini-game, with the shared context, as the boot loader loads it.
    testsupport::ContentServer server(testsupport::bundledContent());
    auto game = rt::make<rt::Loader>();
    bool gameDone = false;
    game->contentLoaderInfo()->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { gameDone = true; });
    game->load(rt::make<rt::URLRequest>(rt::String::fromUtf8(server.url("assets/swf/LoadingGame.swf?version=1"))),
               rt::make<rt::LoaderContext>(false, rt::ApplicationDomain::currentDomain()));
    // The file comes over a real connection, so the test runs until the completion arrives instead
    // of moving the clock by a fixed amount.
    ASSERT_TRUE(runUntil([&] { return gameDone; }));
    // The cast gives null unless the loader built the root as the C++ class, so a plain clip with
    // the right name would not pass.
    auto root = rt::as<assets::LoadingGame>(game->content());
    ASSERT_TRUE(root) << "the root is the compiled mini-game";
    EXPECT_EQ(root->score(), 0);
    EXPECT_EQ(rt::getQualifiedClassName(rt::Value(game->content())), rt::String(u"LoadingGame"));
}

}  // namespace
