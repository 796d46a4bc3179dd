#include "game/module/gameUI/BottomToolsBar.h"

#include "assets/Symbols.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(BottomToolsBar, "game.module.gameUI.BottomToolsBar") { c.constructible(); }

BottomToolsBar::BottomToolsBar() {
    setName(u"bottomToolsBar");
    if (auto bg = assets::Symbols::create<rt::MovieClip>(BACKGROUND)) {
        bg->setName(u"bg");
        addChild(bg);
    }
}

BottomToolsBar::~BottomToolsBar() = default;

}  // namespace game::module::gameUI
