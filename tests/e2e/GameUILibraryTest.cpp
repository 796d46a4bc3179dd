// The HUD skin library (assets/swf/GameUIView.swf) as the content holds it: its counts by group,
// the classes it declares, the names the game's code writes with the kinds and parts it reads,
// the frames its clips rest on (on the manual clock), and which copy of a name shared with other
// libraries is in use in each language set's start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/Symbols.h"
#include "game/utils/Initialization.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextFieldType.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

namespace fs = std::filesystem;
using assets::Symbols;

constexpr const char* kFile = "assets/swf/GameUIView.swf";

fs::path content(const std::string& rel) { return testsupport::bundledContent() / rel; }

std::string classOf(const rt::Ref<rt::Object>& obj) { return rt::getQualifiedClassName(rt::Value(obj)).toUtf8(); }

using testsupport::classTerms;

class GameUILibraryTest : public SymbolFixture {
protected:
    // The library at its resource row's path, under its key.
    const assets::SymbolRegistry::Library& load() {
        EXPECT_EQ(testsupport::bundledRow("gameUIView").url, kFile);
        return defineFile(content(kFile), "gameUIView");
    }
};

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The library's five groups: buttons and sprites, chat skins, boss HUD, icons and digits, and
// HUD views and effect movies (everything else).
std::string groupOf(const assets::SymbolDef& s) {
    const std::string n = s.name.toUtf8();
    if (s.kind != assets::SymbolKind::MovieClip) return "buttons";
    if (startsWith(n, "UI_Chat") || n == "SendChat" || startsWith(n, "gameUI.chat.")) return "chat";
    if (startsWith(n, "gameUI.boss.")) return "boss";
    for (const char* p : {"eip", "inlay", "gameUI.icon.", "gameUI.img.", "church.", "fight.icon.", "gameUI.button.",
                          "gameUI.skill.", "mainCrossPrompt_"})
        if (startsWith(n, p)) return "icons";
    for (const char* single : {"fight.view.linkBG", "fleet.spirit.lockIcon", "mainCity.nametitlebg", "buildlayer"})
        if (n == single) return "icons";
    return "views";
}

TEST_F(GameUILibraryTest, TheLibraryCountsAsItsGroupsDeclare) {
    const auto& lib = load();
    const rt::String clip = u"MovieClip", button = u"SimpleButton", sprite = u"Sprite", text = u"TextField";
    EXPECT_EQ(census("gameUIView"),
              (Census{.symbols = 169,
                      .kinds = {{clip, 152}, {button, 15}, {sprite, 2}},
                      .childrenByType = {{clip, 40}, {text, 10}, {button, 3}, {u"symbol", 14}},
                      .declaredChildren = 67,
                      .scriptedClips = 11,
                      .scripts = 12,
                      .scriptsByAction = {{u"stop", 10}, {u"oneShotEnd", 2}}}));
    EXPECT_EQ(lib.defined, 169u);

    // Each group's census and how many of its symbols have parts.
    struct Group {
        const char* name;
        Census expected;
        std::size_t withParts;
    } groups[] = {
        {"buttons",
         {.symbols = 17, .kinds = {{button, 15}, {sprite, 2}}, .childrenByType = {{clip, 1}}, .declaredChildren = 1},
         1},
        {"chat",
         {.symbols = 23, .kinds = {{clip, 23}}, .childrenByType = {{clip, 14}, {text, 3}, {u"symbol", 2}},
          .declaredChildren = 19, .scriptedClips = 1, .scripts = 1, .scriptsByAction = {{u"stop", 1}}},
         7},
        {"boss", {.symbols = 7, .kinds = {{clip, 7}}, .scriptedClips = 1, .scripts = 1, .scriptsByAction = {{u"stop", 1}}},
         0},
        {"icons", {.symbols = 70, .kinds = {{clip, 70}}, .childrenByType = {{clip, 9}}, .declaredChildren = 9}, 5},
        {"views",
         {.symbols = 52, .kinds = {{clip, 52}}, .childrenByType = {{clip, 16}, {button, 3}, {text, 7}, {u"symbol", 12}},
          .declaredChildren = 38, .scriptedClips = 9, .scripts = 10,
          .scriptsByAction = {{u"stop", 8}, {u"oneShotEnd", 2}}},
         8},
    };
    Census grouped;
    for (const Group& g : groups) {
        SCOPED_TRACE(g.name);
        auto in = [&](const assets::SymbolDef& s) { return groupOf(s) == g.name; };
        const Census n = census("gameUIView", in);
        EXPECT_EQ(n, g.expected);
        EXPECT_EQ(census("gameUIView", [&](const assets::SymbolDef& s) { return in(s) && !s.children.empty(); }).symbols,
                  g.withParts);
        grouped += n;
    }
    EXPECT_EQ(grouped.symbols, 169u);
    EXPECT_TRUE(logs().empty());
}

TEST_F(GameUILibraryTest, EachClassDeclaresItsChildrenInOrderAndItsScripts) {
    const auto& lib = load();
    const std::string clip = ":MovieClip", text = ":TextField", glow = "MovieClip | mc1:MovieClip mc2:MovieClip |";
    const std::string channels = "MovieClip | C0" + clip + " C1" + clip + " C2" + clip + " C3" + clip + " C4" + clip + " |";
    std::string slots = "MovieClip |";
    for (int i = 1; i <= 9; ++i) slots += " slot" + std::to_string(i) + ":gameUI.view.positionView";
    slots += " |";
    const std::map<std::string, std::string> declared = {
        {"gameUI.view.RoleInfoView",
         "MovieClip | maskall" + clip + " vipBtn:gameUI.view.vipBtn goldText" + text + " goldIcon" +
             clip + " inforBtn:SimpleButton usernameText" + text + " supplyBar" + clip +
             " achieveBtn:gameUI.view.AchieveBtn sailorsBar" + clip + " coinsIcon" + clip +
             " pointBtn:SimpleButton masklittle" + clip + " headMsk" + clip + " lvBtn:SimpleButton level" + text +
             " militaryIcon:gameUI.button.militaryIcon coinsText" + text + " militaryText" + text + " |"},
        {"gameUI.view.ReputationBar", "MovieClip | maingoto" + clip + " headStart" + clip + " doinggoto" + clip + " | 1 stop"},
        {"gameUI.view.fleetBG", slots},
        {"gameUI.scrollBar", "MovieClip | Up" + clip + " BG" + clip + " Down" + clip + " Bar" + clip + " |"},
        {"gameUI.view.NoticeBoard", "MovieClip | xiala" + clip + " |"},
        {"gameUI.view.FCMInput", "MovieClip | inputTxet" + text + " |"},
        {"gameUI.vip.vipWinBg", "MovieClip | showVip" + clip + " |"},
        {"gameUI.SearchBg", "MovieClip | nameText" + text + " |"},
        {"gameUI.view.LvUpdate", "MovieClip | | 68 oneShotEnd"},
        {"gameUI.view.UpArrow", "MovieClip | | 27 oneShotEnd"},
        {"gameUI.view.SparkBox", "MovieClip | | 39 stop"},
        {"GameUI_fla.Timeline_225", "MovieClip | | 1 stop 100 stop"},
        {"GameUI_fla.sprite266_58", "MovieClip | | 1 stop"},
        {"GameUI_fla.sprite271_59", "MovieClip | | 1 stop"},
        {"GameUI_fla.sprite277_60", "MovieClip | | 1 stop"},
        {"GameUI_fla.sprite290_64", "MovieClip | | 1 stop"},
        {"UI_Chat", "MovieClip | ScrollBar:gameUI.scrollBar SendBtn:SendChat inputBg" + clip + " MsgContainer" + clip + " |"},
        {"UI_Chat_SendType", channels},
        {"UI_Chat_Channel", channels},
        {"UI_Chat_NameOption", "MovieClip | chatPrivate" + text + " userDetail" + text + " |"},
        {"UI_Chat_OptionsBackground", "MovieClip | ChatOptionsContainer" + clip + " |"},
        {"UI_Chat_To", "MovieClip | toUser" + text + " |"},
        {"gameUI.chat.mask", "MovieClip | Mask" + clip + " |"},
        {"gameUI.chat.channel", "MovieClip | | 1 stop"},
        {"gameUI.chat.OptionsBg", "Sprite | ChatOptionsContainer" + clip + " |"},
        {"gameUI.boss.BloodBar", "MovieClip | | 1 stop"},
        {"church.WhiteView", glow},
        {"church.BlueView", glow},
        {"church.PurpleView", glow},
        {"church.YellowView", glow},
        {"church.GreenView", "MovieClip | mc1:MovieClip |"},
    };
    std::size_t listed = 0;
    for (const assets::SymbolDef& s : lib.def->symbols) {
        SCOPED_TRACE(s.name.toUtf8());
        auto it = declared.find(s.name.toUtf8());
        if (it == declared.end()) {
            EXPECT_EQ(classTerms(s), assets::kindName(s.kind).toUtf8() + " | |") << "no children, no scripts";
            continue;
        }
        ++listed;
        EXPECT_EQ(classTerms(s), it->second);
    }
    EXPECT_EQ(listed, declared.size());
    // The names spelt as the art spells them, and not otherwise.
    for (const char* name : {"gameUI.icon.NavigeteCD", "gamUI.view.RounSpark", "gameUI.boss.NumbeBg2"})
        EXPECT_TRUE(lib.def->find(rt::String::fromUtf8(name))) << name;
    for (const char* name : {"gameUI.icon.NavigateCD", "gameUI.view.RounSpark", "gameUI.boss.NumberBg2",
                             "gameUI.chat.SendChat", "church.OrangeView"})
        EXPECT_FALSE(lib.def->find(rt::String::fromUtf8(name))) << name;
}

// After the start-up libraries (language set A), the names the game's code writes, with the kind
// it takes them as and the parts it reads.
TEST_F(GameUILibraryTest, TheNamesCodeWritesHaveTheKindsAndPartsItUses) {
    defineStartUpLibraries();
    enum Kind { Clip, Container, SpriteOnly, Button, Text, Input, Absent };
    struct Part {
        const char* path;
        Kind kind;
        const char* className = "";  // a symbol's reported class ("" : not checked)
    };
    struct Case {
        const char* name;
        Kind kind;
        std::vector<Part> parts;
    } cases[] = {
        {"gameUI.chat.AppChatBg", Clip, {}},
        {"church.itemBackView", SpriteOnly, {}},
        {"gameUI.view.LvUpdate", Clip, {}},
        {"gameUI.view.ChestBox", Clip, {{"btn", Button}}},  // the language set's
        {"gameUI.button.increaseBtn", Clip, {}},
        {"church.WhiteView", Clip, {{"mc1", Clip}, {"mc2", Clip}}},
        {"church.BlueView", Clip, {{"mc1", Clip}, {"mc2", Clip}}},
        {"church.PurpleView", Clip, {{"mc1", Clip}, {"mc2", Clip}}},
        {"church.YellowView", Clip, {{"mc1", Clip}, {"mc2", Clip}}},
        {"church.GreenView", Clip, {{"mc1", Clip}, {"mc2", Absent}}},
        // The HUD's buttons from its layout entries.
        {"gameUI.btn.APPGmBtn", Button, {}},
        {"gameUI.roleInfo.ChangeID", Button, {}},
        {"gameUI.roleInfo.MusicBtnOn", Button, {}},
        {"gameUI.roleInfo.MusicBtnOff", Button, {}},
        {"gameUI.roleInfo.Setting", Button, {}},
        // The role panel reads these, and fails to build without one.
        {"gameUI.view.RoleInfoView",
         Clip,
         {{"usernameText", Text},
          {"headMsk", Clip},
          {"headMsk.roleHead", Clip},
          {"masklittle", Clip},
          {"maskall", Clip},
          {"level", Text},
          {"goldText", Text},
          {"coinsText", Text},
          {"militaryText", Text},
          {"lvBtn", Button},
          {"inforBtn", Button},
          {"pointBtn", Button},
          {"achieveBtn", Button, "gameUI.view::AchieveBtn"},
          {"vipBtn", Container, "gameUI.view::vipBtn"},
          {"goldIcon", Clip},
          {"coinsIcon", Clip},
          {"militaryIcon", Container, "gameUI.button::militaryIcon"},
          {"supplyBar.suppliesText", Text},
          {"supplyBar.Supplies", Clip},
          {"supplyBar.suppliesIcon", Clip},
          {"sailorsBar.sailorsText", Text},
          {"sailorsBar.Sailors", Clip},
          {"sailorsBar.sailorsIcon", Clip}}},
        {"gameUI.view.ReputationBar", Clip, {{"doinggoto", Clip}, {"maingoto", Clip}, {"headStart", Clip}}},
        {"gameUI.view.fleetBG",
         Clip,
         {{"slot1", Clip, "gameUI.view::positionView"},
          {"slot5", Clip, "gameUI.view::positionView"},
          {"slot9", Clip, "gameUI.view::positionView"},
          {"slot0", Absent},
          {"slot10", Absent}}},
        {"gameUI.scrollBar", Clip, {{"Up", Clip}, {"Down", Clip}, {"Bar", Clip}, {"BG", Clip}}},
        {"gameUI.vip.vipWinBg", Clip, {{"showVip", Container}}},
        {"gameUI.view.FCMInput", Clip, {{"inputTxet", Input}, {"inputText", Absent}}},
        {"gameUI.SearchBg", Clip, {{"nameText", Input}}},
        // The chat skin: its scroll bar and send control are the library's own symbols.
        {"UI_Chat",
         Clip,
         {{"ScrollBar", Clip, "gameUI::scrollBar"},
          {"ScrollBar.Up", Clip},
          {"ScrollBar.Bar", Clip},
          {"SendBtn", Clip, "SendChat"},
          {"MsgContainer", Container},
          {"inputBg", Clip}}},
        {"UI_Chat_SendType", Clip, {{"C0", Clip}, {"C4", Clip}, {"C5", Absent}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = game::utils::Initialization::getInstance(rt::String::fromUtf8(c.name));
        ASSERT_TRUE(made);
        auto is = [](const rt::Ref<rt::Object>& obj, Kind kind) {
            switch (kind) {
                case Clip: return static_cast<bool>(rt::as<rt::MovieClip>(obj));
                case Container: return static_cast<bool>(rt::as<rt::Sprite>(obj));
                case SpriteOnly: return rt::as<rt::Sprite>(obj) && !rt::as<rt::MovieClip>(obj);
                case Button: return static_cast<bool>(rt::as<rt::SimpleButton>(obj));
                case Text:
                case Input: {
                    auto t = rt::as<rt::TextField>(obj);
                    return t && (t->type() == rt::TextFieldType::INPUT) == (kind == Input);
                }
                case Absent: return !obj;
            }
            return false;
        };
        EXPECT_TRUE(is(made, c.kind));
        // Read right after construction, as their users do.
        for (const Part& p : c.parts) {
            auto part = Symbols::findChild(made, rt::String::fromUtf8(p.path));
            EXPECT_TRUE(is(part, p.kind)) << p.path;
            if (*p.className) {
                EXPECT_EQ(classOf(part), p.className) << p.path;
            }
        }
    }
    EXPECT_EQ(logs().size(), 0u) << (logs().empty() ? "" : logs().front());
}

TEST_F(GameUILibraryTest, EmoticonCodesOfOtherPlayersFindASymbolOrNothing) {
    load();
    // A received code "/:nn" names "eip" and the numeric value of nn; the chat builds the name with
    // the guarded factory, so an id without a symbol gives nothing, never an exception.
    auto emoticon = [](const rt::Value& id) {
        return Symbols::createFromData<rt::MovieClip>(Symbols::idName(u"eip", id));
    };
    std::set<int> found;
    for (int id = 0; id <= 100; ++id) {
        rt::Ref<rt::MovieClip> made;
        EXPECT_NO_THROW(made = emoticon(rt::Value(id))) << id;
        if (made) found.insert(id);
    }
    std::set<int> expected = {98, 99};
    for (int id = 1; id <= 25; ++id) expected.insert(id);
    EXPECT_EQ(found, expected);
    auto seven = emoticon(rt::Value(std::stoi("07")));
    ASSERT_TRUE(seven);
    EXPECT_EQ(classOf(seven), "eip7");
    // The code's text as it came, and texts that are no id, name nothing either.
    for (const char16_t* id : {u"07", u"0", u"26", u"97", u"-1", u"7.0", u"../7", u"7 ", u""})
        EXPECT_FALSE(emoticon(rt::Value(rt::String(id)))) << rt::String(id).toUtf8();
}

TEST_F(GameUILibraryTest, TheTimelinesRestWhereTheirUsersSendThem) {
    load();
    auto layer = rt::make<rt::Sprite>(), parked = rt::make<rt::Sprite>();
    rt::Stage::getInstance()->addChild(layer);
    enum Place { OnStage, OffStage, Nowhere };
    using enum ClipStart;
    struct Case {
        const char* name;
        Place place;
        ClipStart start;
        int frame;  // for PlayFrom and StopAt
        int restsOn;
        bool leaves;
    } cases[] = {
        // The boss life bar holds on the frame it is sent to (a boss at 37.46 per cent: 37).
        {"gameUI.boss.BloodBar", OnStage, AsMade, 0, 1, false},
        {"gameUI.boss.BloodBar", OnStage, StopAt, 37, 37, false},
        {"gameUI.boss.BloodBar", OnStage, StopAt, 100, 100, false},
        // The level-up effect played from 2 leaves at 68 on the stage; off it, it stops there and
        // keeps its parent; in the app build it stays on 1.
        {"gameUI.view.LvUpdate", OnStage, PlayFrom, 2, 68, true},
        {"gameUI.view.LvUpdate", OffStage, PlayFrom, 2, 68, false},
        {"gameUI.view.LvUpdate", OnStage, StopAt, 1, 1, false},
        // The arrow likewise at 27; placed by a layout it stays on 1.
        {"gameUI.view.UpArrow", OnStage, AsMade, 0, 27, true},
        {"gameUI.view.UpArrow", OffStage, AsMade, 0, 27, false},
        {"gameUI.view.UpArrow", OnStage, StopAt, 1, 1, false},
        // The spark plays 1 to 39 and holds it.
        {"gameUI.view.SparkBox", OnStage, AsMade, 0, 39, false},
        {"gameUI.view.SparkBox", OnStage, PlayFrom, 1, 39, false},
        // The nested timelines: 225 rests on 1 and, played, stops on 100; the sprites rest on 1.
        {"GameUI_fla.Timeline_225", OnStage, AsMade, 0, 1, false},
        {"GameUI_fla.Timeline_225", OnStage, PlayFrom, 2, 100, false},
        {"GameUI_fla.sprite266_58", OnStage, AsMade, 0, 1, false},
        {"GameUI_fla.sprite271_59", OnStage, AsMade, 0, 1, false},
        {"GameUI_fla.sprite277_60", OnStage, AsMade, 0, 1, false},
        {"GameUI_fla.sprite290_64", OnStage, AsMade, 0, 1, false},
        // The reputation bar made from its layout entry stands on 1 until driven.
        {"gameUI.view.ReputationBar", OnStage, AsMade, 0, 1, false},
        // A channel item's background: the normal face, or the selected one.
        {"gameUI.chat.channel", OnStage, AsMade, 0, 1, false},
        {"gameUI.chat.channel", OnStage, StopAt, 2, 2, false},
        // A formation slot outside the formation, or a position of it.
        {"gameUI.view.positionView", OnStage, StopAt, 1, 1, false},
        {"gameUI.view.positionView", OnStage, StopAt, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(c.frame) + " at place " + std::to_string(c.place));
        auto mc = Symbols::create<rt::MovieClip>(rt::String::fromUtf8(c.name));
        ASSERT_TRUE(mc);
        const rt::Ref<rt::Sprite> parent = c.place == OnStage ? layer : c.place == OffStage ? parked : nullptr;
        const std::set<int> shown = runClip(mc, parent, c.start, c.frame, 150);
        EXPECT_EQ(mc->currentFrame(), c.restsOn);
        EXPECT_FALSE(mc->isPlaying());
        EXPECT_EQ(mc->parent(), c.leaves ? nullptr : parent);
        if (c.start == PlayFrom) {
            EXPECT_EQ(*shown.begin(), c.frame) << "nothing before the start is shown";
            EXPECT_EQ(shown.size(), static_cast<std::size_t>(c.restsOn - c.frame + 1)) << "each frame of the run";
        }
    }

    // The frames the users drive.
    const std::vector<std::pair<const char*, int>> frames = {
        {"gameUI.img.GreenDigit", 11},      {"gameUI.img.RedDigit", 11},       {"gameUI.icon.StartNumber", 11},
        {"gameUI.view.positionView", 2},    {"gameUI.chat.channel", 2},        {"gameUI.boss.BloodBar", 100},
        {"gameUI.vip.vipProgressBar", 100}, {"gameUI.view.LvUpdate", 68},      {"gameUI.view.UpArrow", 27},
        {"gameUI.view.SparkBox", 39},       {"GameUI_fla.Timeline_225", 100},
    };
    for (const auto& [name, total] : frames)
        EXPECT_EQ(Symbols::create<rt::MovieClip>(rt::String::fromUtf8(name))->totalFrames(), total) << name;
    auto role = Symbols::create<rt::MovieClip>(u"gameUI.view.RoleInfoView");
    auto bar = Symbols::create<rt::MovieClip>(u"gameUI.view.ReputationBar");
    auto scroll = Symbols::create<rt::MovieClip>(u"gameUI.scrollBar");
    const std::vector<std::pair<rt::Ref<rt::MovieClip>, int>> gauges = {
        {Symbols::child<rt::MovieClip>(role, u"supplyBar.Supplies"), 100},
        {Symbols::child<rt::MovieClip>(role, u"sailorsBar.Sailors"), 100},
        {Symbols::child<rt::MovieClip>(bar, u"doinggoto"), 100},
        {Symbols::child<rt::MovieClip>(bar, u"maingoto"), 100},
        {Symbols::child<rt::MovieClip>(bar, u"headStart"), 100},
        {Symbols::child<rt::MovieClip>(scroll, u"Up"), 2},
        {Symbols::child<rt::MovieClip>(scroll, u"Down"), 2},
    };
    for (const auto& [gauge, total] : gauges) {
        ASSERT_TRUE(gauge);
        SCOPED_TRACE(gauge->name().toUtf8());
        EXPECT_EQ(gauge->totalFrames(), total);
        gauge->gotoAndStop(total);
        pulses(5);
        EXPECT_EQ(gauge->currentFrame(), total) << "a full gauge shows its last frame";
    }
}

TEST_F(GameUILibraryTest, OneLevelUpEffectServesEveryLevelUp) {
    load();
    auto layer = rt::make<rt::Sprite>();
    rt::Stage::getInstance()->addChild(layer);
    auto effect = Symbols::create<rt::MovieClip>(u"gameUI.view.LvUpdate");
    ASSERT_TRUE(effect);
    auto levelUp = [&] {
        layer->addChild(effect);
        effect->gotoAndStop(1);
        pulses(3);
        effect->gotoAndPlay(2);
    };
    // A second level-up while it still plays sends it back and it plays from 2 again.
    levelUp();
    pulses(30);
    EXPECT_EQ(effect->parent(), layer);
    levelUp();
    std::vector<int> seen;
    for (int i = 0; i < 100; ++i) {
        pulses(1);
        seen.push_back(effect->currentFrame());
    }
    EXPECT_EQ(seen.front(), 3) << "on from 2 after the second start";
    EXPECT_EQ(seen.back(), 68);
    EXPECT_FALSE(effect->parent());
    // After it left, the next level-up adds it again.
    levelUp();
    EXPECT_EQ(effect->parent(), layer);
    pulses(100);
    EXPECT_FALSE(effect->parent());
    EXPECT_EQ(effect->currentFrame(), 68);
}

// The copy in use of each name this library shares with another, in each language set's start-up
// (LanguageImage before gameUIView), and after the church, battle and fleet view libraries have
// loaded later.
using testsupport::LanguageSet;

class GameUISharedNames : public SymbolFixture, public ::testing::WithParamInterface<LanguageSet> {};

TEST_P(GameUISharedNames, TheCopyLoadedFirstStaysInUse) {
    const LanguageSet& set = GetParam();
    const bool setAC = set.letter == 'A' || set.letter == 'C';
    defineStartUpLibraries(set.folder);
    const std::string languageImage = std::string("assets/language/") + set.folder + "/swf/LanguageImage.swf";
    const auto& libs = registry()->loadedLibraries();
    const auto& own = libs.back();
    ASSERT_EQ(own.name.toUtf8(), kFile) << "the last of the start-up libraries";
    EXPECT_EQ(own.symbols, 169u);
    EXPECT_EQ(own.defined, 169u - (setAC ? 4 : 3)) << "linkBtn, the two prompts, and FCMbtn in sets A and C";

    // The feature libraries that define the same names load when their windows first open; the
    // fleet library's catalogue comes with its window, so its name stands here.
    defineFile(content("assets/swf/ChurchView.swf"), "assets/swf/ChurchView.swf");
    defineFile(content("assets/swf/FightView.swf"), "assets/swf/FightView.swf");
    defineSymbols(R"([{"name": "fleet.spirit.lockIcon", "kind": "MovieClip"}])", "fleetView");

    const std::vector<std::pair<const char*, std::string>> inUse = {
        {"church.itemBackView", kFile},
        {"church.BlueView", kFile},
        {"church.GreenView", kFile},
        {"church.PurpleView", kFile},
        {"church.WhiteView", kFile},
        {"church.YellowView", kFile},
        {"fight.icon.CopyIcon", kFile},
        {"fight.icon.ReplayIcon", kFile},
        {"fight.icon.ShareIcon", kFile},
        {"fleet.spirit.lockIcon", kFile},
        {"fight.view.linkBtn", languageImage},
        {"gameUI.view.FCMbtn", setAC ? languageImage : kFile},
        {"mainCrossPrompt_1", "assets/swf/UI.swf"},
        {"mainCrossPrompt_2", "assets/swf/UI.swf"},
        {"church.OrangeView", "assets/swf/ChurchView.swf"},
    };
    for (const auto& [name, library] : inUse) EXPECT_EQ(registry()->libraryOf(rt::String::fromUtf8(name)).toUtf8(), library) << name;
    // Each copy agrees with the others in class terms: nothing is reported.
    EXPECT_TRUE(registry()->disagreements().empty());
    EXPECT_EQ(logs().size(), 0u) << (logs().empty() ? "" : logs().front());
    EXPECT_TRUE(Symbols::create<rt::SimpleButton>(u"fight.view.linkBtn"));
    EXPECT_TRUE(Symbols::create<rt::MovieClip>(u"gameUI.view.FCMbtn"));
}

INSTANTIATE_TEST_SUITE_P(Sets, GameUISharedNames, ::testing::ValuesIn(testsupport::kLanguageSets),
                         [](const ::testing::TestParamInfo<LanguageSet>& info) {
                             return std::string("Set") + info.param.letter;
                         });

}  // namespace
