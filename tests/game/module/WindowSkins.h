#pragma once
// The window and panel bases' stub skins and the styles they read, for any fixture that opens a
// window or panel: WindowFixture, and fixtures of another base (after each registry reset);
// also the pager's style "page1" that tabs and panels place and the plain button "button1".
//
//   assets::SymbolRegistry::install();
//   testsupport::defineWindowSkins(config);   // config: the FixtureConfig of CommonNew::config()
#include <cstdio>
#include <functional>

#include "assets/SymbolRegistry.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "rt/JSON.h"
#include "rt/XML.h"
#include "support/SymbolFixture.h"
#include "support/UiFixture.h"

namespace testsupport {

inline void defineWindowSkins(FixtureConfig& config) {
    // bar.Line, the tab bar's line, is drawn from the bar's top (26 above the skin's place) to
    // below the tabs, so a window's panels start under its tabs, which lie above them.
    defineSymbols(R"([
        {"name": "win.Bg", "kind": "Sprite", "bounds": [0, 0, 754, 442]},
        {"name": "win.AppBg", "kind": "Sprite", "bounds": [0, 0, 677, 392]},
        {"name": "win.Close", "kind": "SimpleButton", "bounds": [0, 0, 24, 24]},
        {"name": "font.panel.TopTitle", "kind": "MovieClip", "bounds": [0, 0, 300, 40],
         "children": [{"name": "titleTxt", "type": "TextField", "bounds": [30, 10, 240, 24]}]},
        {"name": "font.panel.Title", "kind": "MovieClip", "bounds": [0, 0, 240, 32],
         "children": [{"name": "titletxt", "type": "TextField", "bounds": [20, 6, 200, 20]}]},
        {"name": "font.TableTitle${up,over}", "kind": "MovieClip", "bounds": [0, 0, 60, 20],
         "children": [{"name": "titleTxt", "type": "TextField", "bounds": [0, 0, 60, 20]}]},
        {"name": "tab.{Up,Over,Down,Selected}", "kind": "Sprite", "bounds": [0, 0, 80, 28]},
        {"name": "bar.Line", "kind": "Sprite", "bounds": [0, -26, 600, 30]},
        {"name": "panel.Bg", "kind": "BitmapData", "size": [60, 60]},
        {"name": "panel.Body", "kind": "MovieClip", "bounds": [0, 0, 600, 500]},
        {"name": "pager.{Prev,Next}", "kind": "SimpleButton", "bounds": [0, 0, 20, 20]},
        {"name": "btn.{Up,Over,Down}", "kind": "Sprite", "bounds": [0, 0, 64, 24]}])");
    const char* window = R"({"infoTextLine1Y": 300, "infoTextLine2Y": 290, "infoTextLine3Y": 280,
        "background": "%s", "npcContainer": {"x": 10, "y": 20},
        "closeBtn": {"view": "win.Close", "property": {"x": 720, "y": 8}},
        "infoTextField": {"x": 40, "width": 200, "multiline": true, "wordWrap": true}})";
    char buf[1024];
    std::snprintf(buf, sizeof buf, window, "win.Bg");
    config.setStyle("singleWindow", buf);
    std::snprintf(buf, sizeof buf, window, "win.AppBg");
    config.setStyle("appSingleWindow", buf);
    config.setStyle("tabWindow", R"({"tabBtnBarStyle": "tabBar", "appTabBtnBarStyle": "appTabBar",
        "tabBtnStyle": "tabBtn", "tabBtnStyle2": "tabBtn", "tabBtnStyle3": "tabBtn"})");
    config.setStyle("tabBar", R"({"x": 30, "y": 50, "skin": "bar.Line", "skinOffY": 26})");
    config.setStyle("appTabBar", R"({"x": 20, "y": 40})");
    config.setStyle("tabBtn", R"({"upSkin": "tab.Up", "overSkin": "tab.Over", "downSkin": "tab.Down",
        "selectedSkin": "tab.Selected"})");
    // The layouts' plain button, so a player can tap the buttons views and alerts make of it.
    config.setStyle("button1", R"({"upSkin": "btn.Up", "overSkin": "btn.Over", "downSkin": "btn.Down"})");
    config.setStyle("page1", R"({"prevBtn": {"view": "pager.Prev", "property": {"x": 0}},
        "nextBtn": {"view": "pager.Next", "property": {"x": 88}}, "numText": {"x": 30, "y": 2}})");
    const char* panel = R"({"background": {"data": "panel.Bg", "x": 10, "y": 10, "w": 40, "h": 40}, %s,
        "closeBtn": {"view": "win.Close", "property": {}, "paddingRight": 10, "paddingTop": 6}})";
    std::snprintf(buf, sizeof buf, panel, R"("topTitle": {"view": "font.panel.Title"})");
    config.setStyle("singlePanel2", buf);
    std::snprintf(buf, sizeof buf, panel, R"("backimg": {"view": "panel.Body"})");
    config.setStyle("singlePanel", buf);
}

// Runs make (a window or panel made) with the window skins as CommonNew::config() and the
// fixture's own config, and so its texts, back afterwards: for a fixture of another base (a
// request test on the loopback game server) whose test opens a window the client has made.
inline void makeWithWindowSkins(const std::function<void()>& make) {
    assets::SymbolRegistry::install();
    auto skins = rt::make<FixtureConfig>();
    defineWindowSkins(*skins);
    auto& config = game::common::CommonNew::config();
    const auto texts = config;
    config = skins;
    make();
    config = texts;
}

// The purchase dialogs for a fixture of another base (a request test on the loopback game server):
// the registry, a FixtureConfig as CommonNew::config() with the window skins, a button and a check
// box ("tBtn", "checkBox1") and GameUI.xml's purchase question (okBtn, cancelBtn, the remember box
// and the gold line) followed by the dialogs' own blocks, e.g. u"<supplementCD>...</supplementCD>".
inline rt::Ref<FixtureConfig> installPurchaseDialogs(const rt::String& blocks) {
    assets::SymbolRegistry::install();
    auto config = rt::make<FixtureConfig>();
    game::common::CommonNew::config() = config;
    defineWindowSkins(*config);
    defineSymbols(R"([{"name": "t.Btn${up,over,down}", "kind": "MovieClip", "bounds": [0, 0, 60, 24]},
        {"name": "t.Box${up,icon}", "kind": "MovieClip", "bounds": [0, 0, 16, 16]}])");
    config->styles[u"tBtn"] = rt::JSON::parse(u"{\"upSkin\": \"t.Btn$up\", \"overSkin\": \"t.Btn$over\"}");
    config->styles[u"checkBox1"] = rt::JSON::parse(u"{\"iconSkin\": \"t.Box$icon\", \"upSkin\": \"t.Box$up\"}");
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(rt::String(uR"(<GameUI><buyPanel>
        <line1><line11><text name="goldText1"/></line11><line12/><line13/></line1>
        <line2><isShowCheckBox><style>checkBox1</style></isShowCheckBox>
          <button style="tBtn" name="okBtn"/><button style="tBtn" name="cancelBtn"/></line2></buyPanel>)") +
                                                             blocks + u"</GameUI>");
    return config;
}

}  // namespace testsupport
