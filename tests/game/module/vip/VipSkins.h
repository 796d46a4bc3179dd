/*
 * Builds everything the two panels look up by name when they are made, and has to run before that.
 * Symbols come first, then the pager's style, then the layout elements whose view attributes refer
 * to those symbols. The layout goes into the shared game UI document, where a test may still edit
 * it before opening a panel. Run it once per document: a further call appends a second "vip" and a
 * second "storedPanel", while the scrollBar is added only when there is none.
 */
#pragma once
// The VIP and recharge panels' stub skins, the pager's style and their GameUI.xml elements ("vip",
// "storedPanel" and the document's scrollBar), added to the fixture's game UI document (made when
// there is none), for any fixture that opens one of them:
//
//   testsupport::defineWindowSkins(*config);
//   testsupport::defineVipSkins(*config);
#include <string>

#include "game/common/Constants.h"
#include "rt/XML.h"
#include "support/SymbolFixture.h"
#include "support/UiFixture.h"

namespace testsupport {

// Amounts follow simple steps so that tests can work them out: 10 for the normal pay buttons, 100
// for the "mm" layout and 6 for the recharge panel. Being inline, it can be included by several
// test sources without a clash at link time.
inline void defineVipSkins(FixtureConfig& config) {
    // A name in braces stands for several symbols of the same shape, so "vip.{Gold,QQ}" yields
    // vip.Gold and vip.QQ. Two frame counts matter to the tests: 100 on the bar makes a frame a
    // percentage, and 8 on vip.Pay lets a button's frame be told apart.
    defineSymbols(R"([
        {"name": "vip.Bg", "kind": "MovieClip", "bounds": [0, 0, 500, 420],
         "children": [{"name": "showVip", "type": "Sprite", "bounds": [10, 10, 40, 20]}]},
        {"name": "vip.{Gold,QQ}", "kind": "Sprite", "bounds": [0, 0, 16, 16]},
        {"name": "vip.Bar", "kind": "MovieClip", "frames": 100, "bounds": [0, 0, 200, 10]},
        {"name": "vip.Box", "kind": "SimpleButton", "bounds": [0, 0, 40, 40]},
        {"name": "vip.{Recharge,Close}", "kind": "SimpleButton", "bounds": [0, 0, 60, 24]},
        {"name": "vip.Pay", "kind": "MovieClip", "frames": 8, "bounds": [0, 0, 90, 90],
         "children": [{"name": "numTxt", "type": "TextField", "bounds": [0, 60, 90, 20]}]},
        {"name": "vip.Row", "kind": "Sprite", "bounds": [0, 0, 300, 20]},
        {"name": "vip.Scroll", "kind": "MovieClip", "bounds": [0, 0, 10, 10], "children": [
            {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
            {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 10, 100]},
            {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
            {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 10, 30]}]},
        {"name": "vip.{Prev,Next}", "kind": "SimpleButton", "bounds": [0, 0, 20, 20]}])");
    // The style holds the pager's two buttons and its number field; the layout's page element
    // below merely gives the position.
    config.setStyle("page1", R"({"prevBtn": {"view": "vip.Prev", "property": {"x": 0}},
        "nextBtn": {"view": "vip.Next", "property": {"x": 80}}, "numText": {"x": 24, "width": 50}})");
    std::string cash, mm;
    for (int n = 1; n <= 8; ++n) {
        const auto i = std::to_string(n);
        // Two rows of four inside the 500-wide background.
        const auto x = std::to_string((n - 1) % 4 * 115), y = std::to_string((n - 1) / 4 * 100);
        // The division is a whole-number one, so the row changes after the fourth button: n = 6
        // gives x 115, y 100, numb 60 and rmb91 6. The rmb91 value is what channel "91new" prints
        // on the button.
        cash += ("<cash" + i + " view=\"vip.Pay\" property='{\"x\":" + x + ",\"y\":" + y + "}' numb=\"" +
                  std::to_string(n * 10) + "\" rmb91=\"" + std::to_string(n) + "\"/>");
        // These entries carry no view and lie 5 lower than their partners; n = 6 gives y 105 and
        // numb 600. The different step shows in a test which layout an amount came from.
        mm += ("<cash" + i + " property='{\"x\":" + x + ",\"y\":" + std::to_string((n - 1) / 4 * 100 + 5) +
               "}' numb=\"" + std::to_string(n * 100) + "\"/>");
    }
    // The element names are the ones the tests reach as members of the panel, such as goldIcon or
    // vipNextTxt. The two button lists are spliced in between raw string pieces, and cashlay
    // starts hidden until recharge is clicked.
    const auto vip = rt::XML::parse(rt::String::fromUtf8(R"(<vip>
        <displayObject view="vip.Bg" name="mainbg"/>
        <displayObject view="vip.Gold" name="goldIcon" property='{"x":300,"y":60}'/>
        <displayObject view="vip.QQ" name="qqIcon" property='{"x":300,"y":60,"visible":false}'/>
        <displayObject view="vip.Bar" name="vipProgressBar" property='{"x":40,"y":60}'/>
        <displayObject view="vip.Box" name="vipTreasureBox" property='{"x":420,"y":300}'/>
        <displayObject view="vip.Recharge" name="rechargeBtn" property='{"x":400,"y":380}'/>
        <displayObject view="vip.Close" name="cancelBtn" property='{"x":480,"y":5}'/>
        <text name="qqYellowTxt" property='{"x":40,"y":80,"width":300,"height":20}'/>
        <text name="vipLevTxt" property='{"x":40,"y":20,"width":80,"height":20}'/>
        <text name="vipNextTxt" property='{"x":40,"y":40,"width":300,"height":20}'/>
        <text name="goldenTxt" property='{"x":300,"y":20,"width":80,"height":20}'/>
        <text name="vipShowTxt" property='{"x":40,"y":100,"width":300,"height":20}'/>
        <page property='{"x":200,"y":390}'/>
        <scrollBar property='{"x":460,"y":120}' height="200"/>
        <vipUpLink property='{"x":340,"y":40}'/>
        <vipTipList property='{"x":40,"y":120}' lineHeight="20" width="410">
          <displayObject view="vip.Row" name="itemBg"/><displayObject view="vip.Row" name="itemBg1"/>
          <text name="vipTxt" property='{"x":5,"width":290,"height":20}'/>
        </vipTipList>
        <cashlay property='{"x":20,"y":120,"visible":false}'>)" + cash + R"(</cashlay>
        <mmcashlay>)" + mm + R"(</mmcashlay></vip>)"));
    std::string stored;
    for (int n = 1; n <= 6; ++n) {
        // One row of buttons 70 apart: n = 3 sits at x 210 and pays 18.
        const auto t = "<cash" + std::to_string(n) + " view=\"vip.Pay\" property='{\"x\":" + std::to_string(n * 70) +
                       "}' numb=\"" + std::to_string(n * 6) + "\"/>";
        stored += t;
    }
    const auto storedPanel = rt::XML::parse(rt::String::fromUtf8("<storedPanel>" + stored + "</storedPanel>"));
    // Taken by reference, so a document made on the next line becomes the shared one and not a
    // local copy.
    auto& doc = game::common::Constants::UIC_GAME_UI();
    if (!doc) doc = rt::XML::parse(u"<GameUI/>");
    // Another fixture's helper may have added a scrollBar already, and its element is then left in
    // use.
    if (doc->child(u"scrollBar")->length() == 0)
        doc->appendChild(rt::XML::parse(uR"(<scrollBar view="vip.Scroll" bgHeight="0" barInstance="0" bgInstance="0"/>)"));
    doc->appendChild(vip);
    doc->appendChild(storedPanel);
}

}  // namespace testsupport
