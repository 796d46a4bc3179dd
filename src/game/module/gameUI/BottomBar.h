#pragma once
// The HUD's bottom button bar. So far its story and sea-chart buttons (storyBtn, haituBtn) and
// the re-placing of its line-up button (setLinUpBtnPoint, counted); the bar's buttons come with
// the HUD.
#include "rt/Sprite.h"

namespace game::module::gameUI {

class BottomBar : public rt::Sprite {
    RT_CLASS(BottomBar, rt::Sprite)
public:
    BottomBar();

    rt::Ref<rt::DisplayObject> storyBtn;
    rt::Ref<rt::DisplayObject> haituBtn;

    void setLinUpBtnPoint();
    int linUpBtnPointCalls() const { return _linUpBtnPointCalls; }

private:
    int _linUpBtnPointCalls = 0;
};

}  // namespace game::module::gameUI
