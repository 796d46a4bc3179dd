#pragma once
// The quick-attack panel's scroll-bar skin (GameUI.xml "scrollBar"), for any fixture that opens
// the panel; after the window skins (WindowSkins.h) and each registry reset.
#include "game/common/Constants.h"
#include "rt/XML.h"
#include "support/SymbolFixture.h"

namespace testsupport {

inline void defineQuickAttackSkins() {
    defineSymbols(R"([{"name": "qa.Scroll", "kind": "MovieClip", "bounds": [0, 0, 10, 10], "children": [
                        {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
                        {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 10, 100]},
                        {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
                        {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 10, 30]}]}])",
                  "quickAttack");
    auto& doc = game::common::Constants::UIC_GAME_UI();
    if (!doc) doc = rt::XML::parse(u"<GameUI/>");
    if (doc->child(u"scrollBar")->length() == 0)
        doc->appendChild(rt::XML::parse(uR"(<scrollBar view="qa.Scroll" bgHeight="0" barInstance="0" bgInstance="0"/>)"));
}

}  // namespace testsupport
