// The main UI and game skin libraries and the one-symbol libraries as the content holds them:
// their counts (the game skin library by its three groups of packages), bitmap sizes, the
// timelines their users rely on (on the manual clock), the names the game's code writes with the
// kinds and parts it reads, and exact lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/Symbols.h"
#include "game/utils/Initialization.h"
#include "rt/BitmapData.h"
#include "rt/MovieClip.h"
#include "rt/Reflection.h"
#include "rt/SimpleButton.h"
#include "rt/TextField.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/TempDir.h"

namespace {

using assets::Symbols;

std::filesystem::path content(const std::string& rel) { return testsupport::bundledContent() / rel; }

class SkinLibrariesTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        // Each by its resource key, as the boot and the feature openings find it.
        for (const char* key : {"mainUI", "ui", "appView", "autoTradeView", "featureView"}) {
            const std::string url = testsupport::bundledRow(key).url;
            ASSERT_FALSE(url.empty()) << key;
            defineFile(content(url), url);
        }
    }
};

rt::String packageOf(const rt::String& name) {
    const auto dot = name.lastIndexOf(u".");
    return dot < 0 ? rt::String() : name.substring(0, dot);
}

TEST_F(SkinLibrariesTest, EachLibraryCountsAsItsGroupsDeclare) {
    // The game skin library: the widget skins (package skin itself), the sub-packages of skin with
    // the top links and contest pictures, and the shared icons and feature symbols.
    auto widgetSkins = [](const rt::String& n) { return packageOf(n) == u"skin"; };
    auto subPackages = [](const rt::String& n) {
        const rt::String p = packageOf(n);
        return p.startsWith(u"skin.") || p == u"QQ" || p == u"UI.Btn" || p == u"GameUI_fla" || p.isEmpty();
    };
    auto shared = [&](const rt::String& n) { return !widgetSkins(n) && !subPackages(n); };
    const rt::String clip = u"MovieClip", button = u"SimpleButton", bitmap = u"BitmapData", text = u"TextField";
    // A library, or a group of its symbols (by name; none: all of them), its census and how many
    // of its symbols have parts.
    struct Case {
        const char* file;
        const char* group;
        std::function<bool(const rt::String&)> in;
        Census expected;
        std::size_t withParts;
    } cases[] = {
        {"assets/swf/MainUI.swf", "all", nullptr,
         {.symbols = 54, .kinds = {{clip, 53}, {bitmap, 1}}, .childrenByType = {{clip, 1}, {text, 6}}, .declaredChildren = 7,
          .scriptedClips = 3, .scripts = 3, .scriptsByAction = {{u"stop", 3}}},
         6},
        {"assets/swf/UI.swf", "all", nullptr,
         {.symbols = 162, .kinds = {{clip, 141}, {button, 15}, {bitmap, 6}}, .childrenByType = {{text, 23}, {clip, 5}},
          .declaredChildren = 28, .scriptedClips = 1, .scripts = 1, .scriptsByAction = {{u"stop", 1}}},
         15},
        {"assets/swf/UI.swf", "widget skins", widgetSkins, {.symbols = 74, .kinds = {{clip, 59}, {button, 12}, {bitmap, 3}}},
         0},
        {"assets/swf/UI.swf", "sub-packages", subPackages,
         {.symbols = 42, .kinds = {{clip, 37}, {button, 2}, {bitmap, 3}}, .childrenByType = {{text, 8}},
          .declaredChildren = 8, .scriptedClips = 1, .scripts = 1, .scriptsByAction = {{u"stop", 1}}},
         9},
        {"assets/swf/UI.swf", "shared", shared,
         {.symbols = 46, .kinds = {{clip, 45}, {button, 1}}, .childrenByType = {{clip, 5}, {text, 15}},
          .declaredChildren = 20},
         6},
        {"assets/swf/AppView.swf", "all", nullptr,
         {.symbols = 1, .kinds = {{clip, 1}}, .scriptedClips = 1, .scripts = 2, .scriptsByAction = {{u"stop", 2}}}, 0},
        {"assets/swf/AutoTradeView.swf", "all", nullptr, {.symbols = 6, .kinds = {{clip, 6}}}, 0},
        {"assets/swf/FeatureView.swf", "all", nullptr, {.symbols = 1, .kinds = {{bitmap, 1}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", " + c.group);
        auto in = [&](const assets::SymbolDef& s) { return !c.in || c.in(s.name); };
        EXPECT_EQ(c.in ? census(c.file, in) : census(c.file), c.expected);
        EXPECT_EQ(census(c.file, [&](const assets::SymbolDef& s) { return in(s) && !s.children.empty(); }).symbols,
                  c.withParts);
    }
    EXPECT_TRUE(registry()->disagreements().empty());
    EXPECT_EQ(logs().size(), 0u);
}

TEST_F(SkinLibrariesTest, BitmapsHaveTheirDefaultSizesAndTakeExplicitOnes) {
    struct Case {
        const char16_t* name;
        int w, h;
    } cases[] = {{u"mainUI.ResultItemBg", 329, 53}, {u"skin.alert3$bg", 376, 227}, {u"skin.alert4$bg", 1000, 600},
                 {u"skin.toolTip1$bg", 88, 24},     {u"skin.panel.BgData", 210, 192}, {u"skin.tip.BgData", 164, 188},
                 {u"ui_kuafu_vs", 43, 31},          {u"FeatureView", 42, 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.name).toUtf8());
        auto made = rt::as<rt::BitmapData>(game::utils::Initialization::getInstance(c.name));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->width(), c.w);
        EXPECT_EQ(made->height(), c.h);
        EXPECT_TRUE(made->transparent());
        auto sized = Symbols::createBitmap(c.name, 7, 5);
        ASSERT_TRUE(sized);
        EXPECT_EQ(sized->width(), 7);
        EXPECT_EQ(sized->height(), 5);
    }
}

TEST_F(SkinLibrariesTest, TimelinesRestWhereTheirUsersSendThem) {
    struct Case {
        const char16_t* name;
        enum { None, Stop, Play } move;
        int frame;     // sent to
        int expected;  // shown after many frames
    } cases[] = {
        {u"ui_kuafu_teamitem", Case::None, 0, 1},            // a new team plate rests on its first look
        {u"ui_kuafu_teamitem", Case::Stop, 4, 4},            // as the team item makes it
        {u"ui_kuafu_teamitem", Case::Stop, 2, 2},            // a loser
        {u"applisbs.ChangeBottomBarBtn", Case::None, 0, 1},  // the bottom bar on show
        {u"applisbs.ChangeBottomBarBtn", Case::Play, 2, 2},  // the right button bar
        {u"app.chat.TypeBg", Case::None, 0, 1},              // a tab at rest
        {u"app.chat.TypeBg", Case::Stop, 2, 2},              // the channel on show
        {u"mainUI.view.ChestIconMc", Case::None, 0, 1},
        {u"mainUI.view.ActiveChestIconMc", Case::None, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.name).toUtf8() + " to " + std::to_string(c.frame));
        auto clip = Symbols::create<rt::MovieClip>(c.name);
        ASSERT_TRUE(clip);
        pulses(3);
        if (c.move == Case::Stop) clip->gotoAndStop(c.frame);
        if (c.move == Case::Play) clip->gotoAndPlay(c.frame);
        pulses(10);
        EXPECT_EQ(clip->currentFrame(), c.expected);
        EXPECT_FALSE(clip->isPlaying());
    }
    // The switch moves back and forth on one instance as the bars swap (the HUD sends it to 1 only
    // from 2).
    auto toggle = Symbols::create<rt::MovieClip>(u"applisbs.ChangeBottomBarBtn");
    for (int frame : {2, 1, 2}) {
        toggle->gotoAndPlay(frame);
        pulses(5);
        EXPECT_EQ(toggle->currentFrame(), frame);
        EXPECT_FALSE(toggle->isPlaying());
    }
}

// The names the game's code writes, with the kind it takes them as and the parts it reads or
// writes; the layout-named views whose parts code uses are listed with those parts too.
TEST_F(SkinLibrariesTest, TheNamesCodeWritesHaveTheKindsAndPartsItUses) {
    enum Kind { Display, Container, Clip, Button, Bitmap };
    struct Case {
        const char16_t* name;
        Kind kind;
        std::vector<std::pair<const char16_t*, bool>> parts;  // name, a text field (else a movie clip)
    } cases[] = {
        {u"GameLoadingMC", Container, {}},
        {u"app.backBtn", Clip, {}},
        {u"app.chat.ChannelBtn", Clip, {{u"channelName", true}}},
        {u"app.chat.ClearBtn", Container, {}},
        {u"app.chat.FaceIcon", Container, {}},
        {u"app.chat.Input", Clip, {}},
        {u"app.chat.SendBtn", Clip, {{u"tabname", true}}},
        {u"app.chat.ShowInfoBtn", Clip, {}},
        {u"app.chat.TypeBg", Clip, {{u"tabname", true}}},
        {u"mainUI.view.AllPanelBg", Clip, {}},
        {u"mainUI.TaskOderBg", Container, {}},
        {u"mainUI.view.autoLineView", Container, {}},
        {u"mainUI.result.HelpIcon", Container, {}},
        {u"shipYard.view.Tuozhancang", Display, {}},
        {u"mainUI.LoadBar", Clip, {{u"bar", false}, {u"progressText", true}}},
        {u"mainUI.view.StoredIcon", Clip, {{u"numTxt", true}}},
        {u"skin.bg.Bg50X50_2", Container, {}},
        {u"UI.Btn.closbtn11", Button, {}},
        {u"ui_kuafu_teamitem", Clip, {}},
        {u"ui_kuafu_vs", Bitmap, {}},
        // The world activities' generic picture.
        {u"skin.topLink.activity1", Clip, {}},
        {u"ui.view.LineImg", Clip, {}},
        {u"ui.btn.UpBtn", Clip, {}},
        {u"ui.icon.$Icon", Clip, {}},
        {u"ui.view.CopyBornEffects", Clip, {}},
        {u"ui.partner.green", Container, {}},
        {u"ui.partner.blue", Container, {}},
        {u"ui.partner.purple", Container, {}},
        {u"ui.partner.red", Container, {}},
        {u"ui.partner.white", Container, {}},
        {u"ui.icon.Shred50X50", Display, {}},
        {u"ui.kuafu.guess", Clip, {{u"g", false}}},
        {u"ui.view.ShipGoodsBox", Clip, {{u"spark", false}, {u"goldIcon", false}, {u"coinsIcon", false},
                                         {u"goodspriceout", true}, {u"image", false}, {u"goodsTitle", true},
                                         {u"numtext", true}}},
        {u"exchange.ShopButtonbg", Clip, {{u"text", true}}},
        {u"skill.TooltipMc", Clip, {{u"titleText", true}, {u"detailText", true}}},
        {u"applisbs.ChangeBottomBarBtn", Clip, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.name).toUtf8());
        auto made = game::utils::Initialization::getInstance(c.name);
        ASSERT_TRUE(made);
        switch (c.kind) {
            case Display: EXPECT_TRUE(rt::as<rt::DisplayObject>(made)); break;
            case Container: EXPECT_TRUE(rt::as<rt::Sprite>(made)); break;
            case Clip: EXPECT_TRUE(rt::as<rt::MovieClip>(made)); break;
            case Button: EXPECT_TRUE(rt::as<rt::SimpleButton>(made)); break;
            case Bitmap: EXPECT_TRUE(rt::as<rt::BitmapData>(made)); break;
        }
        // Read right after construction, as their users do.
        for (const auto& [part, text] : c.parts)
            EXPECT_TRUE(text ? rt::Ref<rt::Object>(Symbols::child<rt::TextField>(made, part))
                             : rt::Ref<rt::Object>(Symbols::child<rt::MovieClip>(made, part)))
                << rt::String(part).toUtf8();
    }
    EXPECT_EQ(logs().size(), 0u) << (logs().empty() ? "" : logs().front());
}

TEST_F(SkinLibrariesTest, LookupsAreExactWithTheDollarAnOrdinaryCharacter) {
    auto arrow = game::utils::Initialization::getInstance(u"skin.vScrollBar1$arrowUp");
    ASSERT_TRUE(rt::as<rt::SimpleButton>(arrow));
    EXPECT_EQ(rt::getQualifiedClassName(rt::Value(arrow)), rt::String(u"skin::vScrollBar1$arrowUp"));
    EXPECT_TRUE(rt::as<rt::MovieClip>(game::utils::Initialization::getInstance(u"skin.btn.closeBtn1$over")));
    EXPECT_TRUE(rt::as<rt::SimpleButton>(game::utils::Initialization::getInstance(u"skin.btn.closeBtn1")));
    for (const char16_t* missing :
         {u"skin.btn.closeBtn1$up", u"skin.btn.closeBtn$up", u"skin.vScrollBar1", u"skin.vscrollBar1$arrowUp",
          u"skin.vScrollBar1$ArrowUp", u"ui.btn.copyBtn", u"ui.btn.closbtn11", u"gameloadingmc", u"featureview",
          u"mainUI.resultItemBg", u"skin.button3", u"skin.button3$Up", u"Ui_kuafu_vs"}) {
        SCOPED_TRACE(rt::String(missing).toUtf8());
        EXPECT_FALSE(registry()->definitionOf(missing));
        EXPECT_FALSE(game::utils::Initialization::getInstance(missing));
    }
}

}  // namespace
