#pragma once
// The HUD's bottom link bar, which the game entry adds to the game's main clip
// (CommonNew::mainMc). So far a sprite named "bottomToolsBar" with the bar's background
// ("gameUI.view.bottombar.BottomBarBg" of GameUIView.swf) as its placeholder; its links come
// with the HUD feature.
#include "rt/Sprite.h"

namespace game::module::gameUI {

class BottomToolsBar : public rt::Sprite {
    RT_CLASS(BottomToolsBar, rt::Sprite)
public:
    static constexpr const char16_t* BACKGROUND = u"gameUI.view.bottombar.BottomBarBg";

    BottomToolsBar();
    ~BottomToolsBar() override;
};

}  // namespace game::module::gameUI
