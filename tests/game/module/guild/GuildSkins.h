#pragma once
// The guild window builds its tabs at once, and the information tab places a scroll bar: a fixture
// that opens the guild window adds a stub scroll bar skin to its game UI document (after the fixture
// made the document).
//
//   testsupport::defineGuildScrollBar();
#include "game/common/Constants.h"
#include "rt/XML.h"
#include "support/SymbolFixture.h"

namespace testsupport {

inline void defineGuildScrollBar() {
    defineSymbols(R"([{"name": "guild.Scroll", "kind": "MovieClip", "bounds": [0, 0, 10, 10], "children": [
        {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
        {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 10, 100]},
        {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
        {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 10, 30]}]}])");
    auto& doc = game::common::Constants::UIC_GAME_UI();
    if (!doc) doc = rt::XML::parse(u"<GameUI/>");
    if (doc->child(u"scrollBar")->length() == 0)
        doc->appendChild(
            rt::XML::parse(uR"(<scrollBar view="guild.Scroll" bgHeight="0" barInstance="0" bgInstance="0"/>)"));
}

}  // namespace testsupport
