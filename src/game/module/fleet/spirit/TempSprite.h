#pragma once
// The five plain card backs of the opening movie: they gather at the layout's centre x
// (card3 stays) and spread again to x 0, 100, 200, 300, 400, each move over the layout's time;
// the callback stored for a move runs when card5 arrives.
//
// Layout: Fleet.xml "divinationPanel/openCardMovie/tempSprite" (card1..card5 display objects;
// config@time (seconds), config@centerX).
#include <functional>

#include "rt/Sprite.h"

namespace game::module::fleet::spirit {

class TempSprite : public rt::Sprite {
    RT_CLASS(TempSprite, rt::Sprite)
public:
    TempSprite();
    ~TempSprite() override;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void showCenterMovie(std::function<void()> fun);
    void showLeftAndRightMovie(std::function<void()> fun);

    rt::Ref<rt::DisplayObject> card1, card2, card3, card4, card5;
    // Called when a gathering or spreading ends; may be empty.
    std::function<void()> onCompleteFun;

private:
    void moveTo(const double (&xs)[4], void (TempSprite::*done)());
    void onCompleteHandler();
    void toComplete();

    double _time = 0, _centerX = 0;
};

}  // namespace game::module::fleet::spirit
