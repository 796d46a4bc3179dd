#pragma once
// The champion window's layout document for its tests: the shop tab and its cells, the history
// tabs and their rows (Kuafu.xml's shape with only the parts the views read), with the church
// glows the blessing goods draw.
#include "game/common/Constants.h"
#include "rt/XML.h"

namespace testsupport {

inline void installKuafuLayout() {
    game::common::Constants::UIC_KUAFU() = rt::XML::parse(
        u"<Kuafu><npc name='npc_arena'/><championShopTab>"
        u"<text style='gameTextField' name='curPointsText'/>"
        u"<button style='button1' name='backBtn'/>"
        u"<itemList property='{\"x\":20,\"y\":40}'><iconImg property='{\"x\":27,\"y\":5}'/>"
        u"<scoreIcon property='{\"x\":20,\"y\":80}'/>"
        u"<text style='gameTextField' name='nameText' property='{\"y\":60,\"width\":100}'/>"
        u"<text style='gameTextField' name='needFragmentText' property='{\"x\":40,\"y\":80,\"width\":60}'/>"
        u"<button style='button1' name='exChangeBtn' property='{\"x\":25,\"y\":100}'/></itemList>"
        u"<listPage property='{\"x\":250,\"y\":310}'/><scoreIcon property='{\"x\":90,\"y\":10}'/>"
        u"</championShopTab>"
        u"<championList><displayObject view='kuafushop.Guanjuncup' name='guanjuncup'/>"
        u"<text style='gameTextField' name='pname'/><text style='gameTextField' name='servername'/>"
        u"<text style='gameTextField' name='forcetitle'/><roleHead property='{\"x\":20}'/>"
        u"<historyBox property='{\"x\":300,\"y\":12,\"width\":180,\"height\":22}'/>"
        u"<matchlink property='{\"x\":520,\"y\":14,\"width\":160,\"height\":20}'/>"
        u"<list property='{\"x\":210,\"y\":44}' lineHeight='20'/></championList>"
        u"<kuafuRankItem><displayObject view='kuafushop.RankBg1' name='bg1'/>"
        u"<displayObject view='kuafushop.RankBg2' name='bg2'/>"
        u"<text style='gameTextField' name='rankNumText'/><text style='gameTextField' name='servername'/>"
        u"<userName property='{\"x\":100}'/></kuafuRankItem></Kuafu>");
}

// The symbols the window's views create: the church's back and glows (white 50, green 40,
// orange 30 wide, so a test tells them apart), the history rows' backgrounds and the trophy.
inline const char* kuafuSymbols() {
    return R"([
      {"name": "church.itemBackView", "kind": "MovieClip", "bounds": [0, 0, 50, 50]},
      {"name": "church.WhiteView", "kind": "MovieClip", "bounds": [0, 0, 50, 50],
       "children": [{"name": "mc1", "type": "MovieClip", "bounds": [0, 0, 50, 50]}]},
      {"name": "church.GreenView", "kind": "MovieClip", "bounds": [0, 0, 40, 40],
       "children": [{"name": "mc1", "type": "MovieClip", "bounds": [0, 0, 40, 40]}]},
      {"name": "church.OrangeView", "kind": "MovieClip", "bounds": [0, 0, 30, 30],
       "children": [{"name": "mc1", "type": "MovieClip", "bounds": [0, 0, 30, 30]},
                    {"name": "mc2", "type": "MovieClip", "bounds": [0, 0, 30, 30]}]},
      {"name": "kuafushop.RankBg1", "kind": "MovieClip", "bounds": [0, 0, 500, 20]},
      {"name": "kuafushop.RankBg2", "kind": "MovieClip", "bounds": [0, 0, 500, 20]},
      {"name": "kuafushop.Guanjuncup", "kind": "MovieClip", "bounds": [0, 0, 120, 140]}])";
}

}  // namespace testsupport
