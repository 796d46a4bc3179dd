// The language sets' libraries as the content holds them: each set's counts and the totals, the
// only differences between the sets, and the timelines their consumers rely on (manual clock).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "assets/Symbols.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

namespace fs = std::filesystem;
using assets::Symbols;
using Counts = std::map<rt::String, std::size_t>;

// Sets A to D and their language folders.
using testsupport::LanguageSet;
constexpr const auto& kSets = testsupport::kLanguageSets;

// The language library's nested clip: the same class under each set's own name.
const char* nestedClip(const LanguageSet& set) {
    if (set.letter == 'A') return "Language_fla.sprite52_60";
    return set.letter == 'D' ? "Language_fla.sprite52_78" : "Language_fla.sprite52_79";
}

fs::path content(const std::string& rel) { return testsupport::bundledContent() / rel; }
fs::path setFolder(const LanguageSet& set) { return content(std::string("assets/language/") + set.folder + "/swf"); }

// The path the resource table gives a key, in a set's folder ("" when the table has no row).
std::string keyPath(const char* key, const LanguageSet& set) {
    std::string url = testsupport::bundledRow(key).url;
    for (auto at = url.find("{language}"); at != std::string::npos; at = url.find("{language}"))
        url.replace(at, 10, set.folder);
    return url;
}

// The keys of the libraries this file covers, by file name.
const std::map<std::string, const char*> kKeys = {{"LanguageImage.swf", "LanguageImage"},
                                                  {"LanguageFont.swf", "LanguageFont"},
                                                  {"FightLanguage.swf", "fightLanguage"},
                                                  {"PeerageLanguage.swf", "PeerageLanguage"}};

using testsupport::classTerms;

class LanguageSetFixture : public SymbolFixture {
protected:
    // Defines every library of the set's folder under "<folder>/<file>", in file order.
    std::vector<std::string> defineSet(const LanguageSet& set) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(setFolder(set)))
            if (e.path().extension() == ".swf") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        std::vector<std::string> names;
        for (const fs::path& f : files) {
            names.push_back(std::string(set.folder) + "/" + f.filename().string());
            defineFile(f, names.back());
        }
        return names;
    }
    // Defines the four libraries of this file at their resource keys' paths.
    void defineKeyed(const LanguageSet& set) {
        for (const auto& entry : kKeys) {
            const std::string path = keyPath(entry.second, set);
            if (path.empty()) {
                ADD_FAILURE() << "the resource table has no row " << entry.second;
                continue;
            }
            defineFile(content(path), std::string(set.folder) + "/" + entry.second);
        }
    }
};

class LanguageSetLibrariesTest : public LanguageSetFixture {};

TEST_F(LanguageSetLibrariesTest, EachSetCountsAsDeclared) {
    const std::size_t libraries[] = {8, 9, 9, 9}, definitions[] = {76, 78, 78, 78};
    struct Case {
        const char* file;
        std::size_t symbols[4];
        Counts kinds[4];
        std::size_t declaredChildren;
        Counts childrenByType;
        std::size_t scriptedClips, scripts;
        Counts scriptsByAction[4];
    };
    const Counts language = {{u"stop", 3}, {u"oneShotEnd", 3}}, title = {{u"stop", 2}, {u"guardedOneShotEnd", 2}, {u"empty", 1}};
    const Case cases[] = {
        {"LanguageImage.swf", {44, 43, 44, 43},
         {{{u"SimpleButton", 25}, {u"MovieClip", 19}}, {{u"SimpleButton", 25}, {u"MovieClip", 18}},
          {{u"SimpleButton", 25}, {u"MovieClip", 19}}, {{u"SimpleButton", 25}, {u"MovieClip", 18}}},
         8, {{u"MovieClip", 4}, {u"SimpleButton", 4}}, 5, 6, {language, language, language, language}},
        {"LanguageFont.swf", {10, 10, 10, 10},
         {{{u"MovieClip", 10}}, {{u"MovieClip", 10}}, {{u"MovieClip", 10}}, {{u"MovieClip", 10}}},
         0, {}, 3, 5, {title, title, title, title}},
        {"FightLanguage.swf", {16, 17, 16, 17},
         {{{u"MovieClip", 16}}, {{u"MovieClip", 17}}, {{u"MovieClip", 16}}, {{u"MovieClip", 17}}},
         0, {}, 0, 0, {}},
        {"PeerageLanguage.swf", {2, 2, 2, 2},
         {{{u"MovieClip", 2}}, {{u"MovieClip", 2}}, {{u"MovieClip", 2}}, {{u"MovieClip", 2}}},
         1, {{u"MovieClip", 1}}, 2, 3,
         {{{u"empty", 1}, {u"stop", 2}}, {{u"stop", 3}}, {{u"stop", 3}}, {{u"stop", 3}}}},
    };
    std::size_t total = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const LanguageSet& set = kSets[i];
        SCOPED_TRACE(std::string("set ") + set.letter);
        const auto names = defineSet(set);
        EXPECT_EQ(names.size(), libraries[i]);
        std::size_t symbols = 0;
        for (const std::string& name : names) symbols += census(name).symbols;
        EXPECT_EQ(symbols, definitions[i]);
        total += symbols;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            // The resource key's path is the file in the set's folder.
            EXPECT_EQ(content(keyPath(kKeys.at(c.file), set)), setFolder(set) / c.file);
            EXPECT_EQ(census(std::string(set.folder) + "/" + c.file),
                      (Census{.symbols = c.symbols[i],
                              .kinds = c.kinds[i],
                              .childrenByType = c.childrenByType,
                              .declaredChildren = c.declaredChildren,
                              .scriptedClips = c.scriptedClips,
                              .scripts = c.scripts,
                              .scriptsByAction = c.scriptsByAction[i]}));
        }
        for (const auto& s : catalogueOf(std::string(set.folder) + "/LanguageImage.swf").symbols)
            if (s.kind == assets::SymbolKind::SimpleButton) {
                EXPECT_TRUE(s.children.empty()) << s.name.toUtf8();
            }
    }
    EXPECT_EQ(total, 310u);
    EXPECT_EQ(registry()->symbolCount(), 81u) << "distinct names over the four sets";
}

TEST_F(LanguageSetLibrariesTest, TheSetsDifferOnlyAsListed) {
    // All four sets into one registry: a name that two sets define alike is silent.
    std::map<std::string, std::string> definedIn;  // name -> the letters of the sets defining it
    for (const LanguageSet& set : kSets)
        for (const std::string& library : defineSet(set))
            for (const auto& s : catalogueOf(library).symbols) definedIn[s.name.toUtf8()] += set.letter;
    std::map<std::string, std::string> partial;
    for (const auto& [name, sets] : definedIn)
        if (sets != "ABCD") partial[name] = sets;
    EXPECT_EQ(partial, (std::map<std::string, std::string>{{"loading.LoadingMC", "BCD"},
                                                           {"Loading_fla.Timeline_4", "BCD"},
                                                           {"fight.img.Fail1", "BD"},
                                                           {"gameUI.view.FCMbtn", "AC"},
                                                           {"Language_fla.sprite52_60", "A"},
                                                           {"Language_fla.sprite52_79", "BC"},
                                                           {"Language_fla.sprite52_78", "D"}}));
    // The set-only names still agree in class terms, so the nested clips are one class.
    for (const char* name : {"Language_fla.sprite52_60", "Language_fla.sprite52_79", "Language_fla.sprite52_78"})
        EXPECT_EQ(classTerms(registry()->definitionOf(rt::String::fromUtf8(name))->def), "MovieClip | | 25 stop") << name;

    // In class terms only the peerage title's frame 1 differs: set A's does nothing.
    std::vector<std::string> seen;
    for (const auto& d : registry()->disagreements())
        seen.push_back(d.name.toUtf8() + " | " + d.first.toUtf8() + " | " + d.later.toUtf8() + " | " + d.difference.toUtf8());
    const std::string scripts = " | scripts [1 empty, 25 stop] vs [1 stop, 25 stop]";
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "peerageUpdate.TextView | en/PeerageLanguage.swf | zh_tw/PeerageLanguage.swf" + scripts,
                        "peerageUpdate.TextView | en/PeerageLanguage.swf | zh_cn/PeerageLanguage.swf" + scripts,
                        "peerageUpdate.TextView | en/PeerageLanguage.swf | jp/PeerageLanguage.swf" + scripts}));
}

// One set at a time, loaded at its resource keys' paths as a run does.
class OneLanguageSet : public LanguageSetFixture, public ::testing::WithParamInterface<LanguageSet> {
protected:
    void SetUp() override {
        LanguageSetFixture::SetUp();
        defineKeyed(GetParam());
        layer = rt::make<rt::Sprite>();
        parked = rt::make<rt::Sprite>();
        stage()->addChild(layer);
    }
    static const rt::Ref<rt::Stage>& stage() { return rt::Stage::getInstance(); }
    rt::Ref<rt::MovieClip> clip(const char* name) { return Symbols::create<rt::MovieClip>(rt::String::fromUtf8(name)); }
    rt::Ref<rt::Sprite> layer;   // on the stage (the UI manager's view3)
    rt::Ref<rt::Sprite> parked;  // off the stage
};

// The classes every set defines alike (the nested clip under its set's own name), as their
// consumers address them.
TEST_P(OneLanguageSet, DefinesTheClassesItsConsumersAddress) {
    const LanguageSet& set = GetParam();
    const std::vector<std::pair<const char*, const char*>> classes = {
        {"gameUI.bottombar.ChangeSceneBtn", "MovieClip | outSide:MovieClip navigateBtn:MovieClip inSide:MovieClip |"},
        {"gameUI.bottombar.rigtbottomBtn", "MovieClip | copyBtn:SimpleButton haituBtn:SimpleButton taskBtn:SimpleButton |"},
        {"gameUI.view.ChestBox", "MovieClip | btn:SimpleButton | 60 stop 80 stop"},
        {"gameUI.view.TaskOver", "MovieClip | | 34 oneShotEnd"},
        {"gameUI.view.UpgradeOk", "MovieClip | | 19 oneShotEnd"},
        {"gameUI.view.VIPUpdate", "MovieClip | | 42 oneShotEnd"},
        {"ui_fight_fla.Timeline_16", "MovieClip | flare:MovieClip |"},
        {"gameUI.boss.InspireBtn", "MovieClip | |"},
        {"gameUI.corsair.InspireBtn", "SimpleButton | |"},
        {"fight.view.linkBtn", "SimpleButton | |"},
        {"fight.effect.Supply", "MovieClip | |"},
        {"font.StoryBigName", "MovieClip | | 1 stop 85 guardedOneShotEnd"},
        {"font.harborBigName", "MovieClip | | 1 stop 86 guardedOneShotEnd"},
        {"font.TableTitle$up", "MovieClip | | 1 empty"},
        {"font.TableTitle$over", "MovieClip | |"},
        {"PeerageLanguage_fla.Timeline_2", "MovieClip | | 1 stop"},
        {"nested", "MovieClip | | 25 stop"},
    };
    // The art children the title and font consumers write into.
    const std::vector<std::pair<const char*, const char*>> art = {
        {"font.harborBigName", "namemc.harborTxt"}, {"font.StoryBigName", "namemc.storyTxt"},
        {"font.TableTitle$up", "titleTxt"},         {"font.TableTitle$over", "titleTxt"},
        {"font.panel.Title", "titletxt"},           {"font.panel.TopTitle", "titleTxt"},
        {"font.DiscoverNewHarborTitle", "title"},   {"mainHarbor.HarborPoint", "postName"},
    };
    for (const auto& [name, terms] : classes) {
        const rt::String symbol = rt::String::fromUtf8(std::string(name) == "nested" ? nestedClip(set) : name);
        auto def = registry()->definitionOf(symbol);
        ASSERT_TRUE(def) << symbol.toUtf8();
        EXPECT_EQ(classTerms(def->def), terms) << symbol.toUtf8();
    }
    for (const auto& [name, path] : art) {
        auto made = Symbols::create<rt::MovieClip>(rt::String::fromUtf8(name));
        EXPECT_TRUE(Symbols::child<rt::TextField>(made, rt::String::fromUtf8(path))) << name << " " << path;
    }
    auto point = Symbols::create<rt::MovieClip>(u"mainHarbor.HarborPoint");
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(point, u"btnIcon"));
    EXPECT_TRUE(Symbols::child<rt::MovieClip>(point, u"btn"));
    for (const char16_t* name : {u"font.harborBigName", u"font.StoryBigName"})
        EXPECT_GE(Symbols::create<rt::MovieClip>(name)->totalFrames(), 86);
    // Every button resolves as one; the boss clip of the same short name is no button.
    for (const auto& s : catalogueOf(std::string(set.folder) + "/LanguageImage").symbols) {
        if (s.kind == assets::SymbolKind::SimpleButton) {
            EXPECT_TRUE(Symbols::create<rt::SimpleButton>(s.name)) << s.name.toUtf8();
        }
    }
    EXPECT_TRUE(Symbols::create<rt::SimpleButton>(u"gameUI.corsair.InspireBtn"));
    EXPECT_TRUE(Symbols::create<rt::MovieClip>(u"gameUI.boss.InspireBtn"));
    EXPECT_FALSE(Symbols::create<rt::SimpleButton>(u"gameUI.boss.InspireBtn"));
}

TEST_P(OneLanguageSet, TheScriptedFramesHoldAndEndAsTheirConsumersNeed) {
    const bool setA = GetParam().letter == 'A';
    enum Place { OnStage, OffStage, Nowhere };
    using enum ClipStart;
    struct Case {
        const char* name;
        Place place;
        ClipStart start;
        int frame;  // for PlayFrom and StopAt
        int restsOn;
        bool playing, leaves;
    } cases[] = {
        // The chest: appears and waits on 60, opens to 80; stopped on 1 it runs neither.
        {"gameUI.view.ChestBox", OnStage, PlayFrom, 1, 60, false, false},
        {"gameUI.view.ChestBox", OnStage, PlayFrom, 61, 80, false, false},
        {"gameUI.view.ChestBox", OnStage, StopAt, 1, 1, false, false},
        // The skill mark from frame 2 leaves at 19.
        {"gameUI.view.UpgradeOk", OnStage, PlayFrom, 2, 19, false, true},
        // The VIP notice made and never shown plays off the display list to 42 and stops.
        {"gameUI.view.VIPUpdate", Nowhere, AsMade, 0, 42, false, false},
        // The name movies: played on the stage they leave; off it they only stop; never played
        // they stay on 1.
        {"font.harborBigName", OnStage, PlayFrom, 2, 86, false, true},
        {"font.harborBigName", OffStage, PlayFrom, 2, 86, false, false},
        {"font.harborBigName", OnStage, AsMade, 0, 1, false, false},
        {"font.StoryBigName", OnStage, PlayFrom, 2, 85, false, true},
        {"font.StoryBigName", OffStage, PlayFrom, 2, 85, false, false},
        {"font.StoryBigName", OnStage, AsMade, 0, 1, false, false},
        // The peerage title undriven: set A's runs to 25, the others hold on 1.
        {"peerageUpdate.TextView", OnStage, AsMade, 0, setA ? 25 : 1, false, false},
        {"PeerageLanguage_fla.Timeline_2", OnStage, AsMade, 0, 1, false, false},
        // The story-complete banner loops.
        {"gameUI.view.StoryOver", OnStage, AsMade, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(c.frame) + " at place " + std::to_string(c.place));
        auto mc = clip(c.name);
        ASSERT_TRUE(mc);
        const rt::Ref<rt::Sprite> parent = c.place == OnStage ? layer : c.place == OffStage ? parked : nullptr;
        const std::set<int> shown = runClip(mc, parent, c.start, c.frame, 120);
        if (c.restsOn) {
            EXPECT_EQ(mc->currentFrame(), c.restsOn);
        }
        EXPECT_EQ(mc->isPlaying(), c.playing);
        EXPECT_EQ(mc->parent(), c.leaves ? nullptr : parent);
        if (c.start == PlayFrom) {
            EXPECT_GE(*shown.begin(), c.frame) << "nothing before the start is shown";
        }
        if (c.playing) {
            EXPECT_EQ(shown.size(), static_cast<std::size_t>(mc->totalFrames())) << "it loops";
        }
    }

    auto nested = registry()->definitionOf(rt::String::fromUtf8(nestedClip(GetParam())));
    ASSERT_TRUE(nested);
    auto inner = rt::as<rt::MovieClip>(assets::SymbolRegistry::instantiate(nested));
    pulses(60);
    EXPECT_EQ(inner->currentFrame(), 25);
    EXPECT_FALSE(inner->isPlaying());

    auto title = clip("peerageUpdate.TextView");
    auto font = Symbols::requireChild<rt::MovieClip>(title, u"fontmc");
    EXPECT_EQ(font->totalFrames(), 10) << "one peerage title a frame";
    for (int frame : {1, 4, 10}) {
        font->gotoAndStop(frame);
        EXPECT_EQ(font->currentFrame(), frame);
    }
}

TEST_P(OneLanguageSet, OneShotNoticesLeaveWhenEnteredAndShowAgain) {
    // The task notice, stepped frame by frame as its tween does, on each showing.
    auto task = clip("gameUI.view.TaskOver");
    ASSERT_TRUE(task);
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        layer->addChild(task);
        task->gotoAndStop(1);
        int leftOn = 0;
        for (int f = 1; f <= task->totalFrames(); ++f) {
            task->gotoAndStop(f);
            if (!task->parent() && !leftOn) leftOn = f;
        }
        EXPECT_EQ(leftOn, 34);
        EXPECT_FALSE(task->parent());
    }

    // The VIP notice that reached 42 off the stage and is shown afterwards stays on 42.
    auto vip = clip("gameUI.view.VIPUpdate");
    pulses(60);
    layer->addChild(vip);
    pulses(30);
    EXPECT_EQ(vip->parent(), layer);
    EXPECT_EQ(vip->currentFrame(), 42);

    // The skill mark shown twice in the same container leaves at 19 each time.
    auto mark = clip("gameUI.view.UpgradeOk");
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        mark->setName(u"upview");
        layer->addChild(mark);
        mark->gotoAndPlay(2);
        pulses(30);
        EXPECT_FALSE(layer->getChildByName(u"upview"));
        EXPECT_EQ(mark->currentFrame(), 19);
    }
}

TEST_P(OneLanguageSet, TheSetOnlyNamesResolveInTheirSetsOnly) {
    const char letter = GetParam().letter;
    const bool bd = letter == 'B' || letter == 'D';
    EXPECT_EQ(static_cast<bool>(Symbols::create<rt::MovieClip>(u"fight.img.Fail1")), bd);
    EXPECT_EQ(static_cast<bool>(Symbols::create<rt::MovieClip>(u"gameUI.view.FCMbtn")), !bd);
    EXPECT_EQ(static_cast<bool>(registry()->definitionOf(u"Language_fla.sprite52_60")), letter == 'A');
    // The battle's supply label is this set's clip: a number goes into it.
    auto supply = Symbols::create<rt::MovieClip>(u"fight.effect.Supply");
    ASSERT_TRUE(supply);
    EXPECT_NO_THROW(supply->addChild(rt::make<rt::TextField>()));
}

INSTANTIATE_TEST_SUITE_P(Sets, OneLanguageSet, ::testing::ValuesIn(kSets),
                         [](const ::testing::TestParamInfo<LanguageSet>& info) {
                             return std::string("Set") + info.param.letter;
                         });

}  // namespace
