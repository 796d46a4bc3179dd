#include "game/module/gameUI/BottomBar.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(BottomBar, "game.module.gameUI.BottomBar") {}

BottomBar::BottomBar() {
    storyBtn = rt::make<rt::Sprite>();
    storyBtn->setName(u"storyBtn");
    addChild(storyBtn);
    haituBtn = rt::make<rt::Sprite>();
    haituBtn->setName(u"haituBtn");
    addChild(haituBtn);
}

void BottomBar::setLinUpBtnPoint() { ++_linUpBtnPointCalls; }

}  // namespace game::module::gameUI
