// The main UI and game skin libraries and the one-symbol libraries as the content holds them:
// their counts (the game skin library by its three groups of packages), bitmap sizes, the
// timelines their users rely on (on the manual clock), the names the game's code writes with the
// kinds and parts it reads, and exact lookups.
#include <gtest/gtest.h>
#include <pugixml.hpp>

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
using Kinds = std::map<rt::String, std::size_t>;

std::filesystem::path content(const std::string& rel) { return testsupport::bundledContent() / rel; }

class SkinLibrariesTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        // Each by its resource key, as the boot and the feature openings find it.
        pugi::xml_document res;
        ASSERT_TRUE(res.load_file(content("assets/xml/ResConfig.xml").c_str()));
        for (const char* key : {"mainUI", "ui", "appView", "autoTradeView", "featureView"}) {
            const std::string url = res.document_element().child(key).attribute("url").value();
            ASSERT_FALSE(url.empty()) << key;
            defineFile(content(url), url);
        }
    }
};

// What a group of a catalogue's symbols holds.
struct Count {
    std::size_t symbols = 0;
    Kinds kinds;
    std::size_t withParts = 0, parts = 0, scriptedClips = 0, scripts = 0;
    bool operator==(const Count&) const = default;
};

void PrintTo(const Count& c, std::ostream* os) {
    *os << c.symbols << " symbols (";
    for (const auto& [kind, n] : c.kinds) *os << n << " " << kind.toUtf8() << " ";
    *os << "), " << c.withParts << " with " << c.parts << " parts, " << c.scriptedClips << " scripted with "
        << c.scripts << " scripts";
}

Count countOf(const assets::LibraryDef& lib, const std::function<bool(const rt::String&)>& in) {
    Count c;
    for (const auto& s : lib.symbols) {
        if (!in(s.name)) continue;
        ++c.symbols;
        ++c.kinds[assets::kindName(s.kind)];
        c.withParts += !s.children.empty();
        c.parts += s.children.size();
        c.scriptedClips += !s.scripts.empty();
        c.scripts += s.scripts.size();
    }
    return c;
}

rt::String packageOf(const rt::String& name) {
    const auto dot = name.lastIndexOf(u".");
    return dot < 0 ? rt::String() : name.substring(0, dot);
}

TEST_F(SkinLibrariesTest, EachLibraryCountsAsItsGroupsDeclare) {
    auto all = [](const rt::String&) { return true; };
    // The game skin library: the widget skins (package skin itself), the sub-packages of skin with
    // the top links and contest pictures, and the shared icons and feature symbols.
    auto widgetSkins = [](const rt::String& n) { return packageOf(n) == u"skin"; };
    auto subPackages = [](const rt::String& n) {
        const rt::String p = packageOf(n);
        return p.startsWith(u"skin.") || p == u"QQ" || p == u"UI.Btn" || p == u"GameUI_fla" || p.isEmpty();
    };
    auto shared = [&](const rt::String& n) { return !widgetSkins(n) && !subPackages(n); };
    const rt::String clip = u"MovieClip", button = u"SimpleButton", bitmap = u"BitmapData";
    struct Case {
        const char* file;
        const char* group;
        std::function<bool(const rt::String&)> in;
        Count expected;
    } cases[] = {
        {"assets/swf/MainUI.swf", "all", all, {54, {{clip, 53}, {bitmap, 1}}, 6, 7, 3, 3}},
        {"assets/swf/UI.swf", "all", all, {162, {{clip, 141}, {button, 15}, {bitmap, 6}}, 14, 28, 1, 1}},
        {"assets/swf/UI.swf", "widget skins", widgetSkins, {74, {{clip, 59}, {button, 12}, {bitmap, 3}}, 0, 0, 0, 0}},
        {"assets/swf/UI.swf", "sub-packages", subPackages, {42, {{clip, 37}, {button, 2}, {bitmap, 3}}, 8, 8, 1, 1}},
        {"assets/swf/UI.swf", "shared", shared, {46, {{clip, 45}, {button, 1}}, 6, 20, 0, 0}},
        {"assets/swf/AppView.swf", "all", all, {1, {{clip, 1}}, 0, 0, 1, 2}},
        {"assets/swf/AutoTradeView.swf", "all", all, {1, {{clip, 1}}, 0, 0, 0, 0}},
        {"assets/swf/FeatureView.swf", "all", all, {1, {{bitmap, 1}}, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", " + c.group);
        const auto& libs = registry()->loadedLibraries();
        auto lib = std::find_if(libs.begin(), libs.end(), [&](const auto& l) { return l.name.toUtf8() == c.file; });
        ASSERT_NE(lib, libs.end());
        EXPECT_EQ(countOf(*lib->def, c.in), c.expected);
    }
    EXPECT_EQ(census("assets/swf/MainUI.swf").scriptsByAction, (Kinds{{u"stop", 3}}));
    EXPECT_EQ(census("assets/swf/AppView.swf").scriptsByAction, (Kinds{{u"stop", 2}}));
    EXPECT_EQ(census("assets/swf/UI.swf").childrenByType, (Kinds{{u"TextField", 23}, {u"MovieClip", 5}}));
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
