#pragma once
// The popular-harbour widget of the HUD. So far it is shown and hidden and holds the seconds
// its count shows (leftTime, set by the popular-harbour activity; 0 at first).
#include "game/module/gameUI/worldActivity/popular/IPopular.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::popular {

class Popular : public rt::Sprite, public IPopular {
    RT_CLASS(Popular, rt::Sprite)
public:
    void show() override { setVisible(true); }
    void hide() override { setVisible(false); }
    void addLeftText(const rt::String&) override {}
    std::int32_t leftTime() const override { return _leftTime; }
    void setLeftTime(std::int32_t value) { _leftTime = value; }

private:
    std::int32_t _leftTime = 0;
};

}  // namespace game::module::gameUI::worldActivity::popular
