#pragma once
// The gambling hall's throw panel, on the top layer over a dimmed stage: the run as a stack of
// coins (one per stage won, translucent ones for the stages still open), the rewards of the
// current and the next stage, the coin button and throw link, the spinning coin (GoldMovie),
// the reversal button for a failed throw, and the close button.
//
// A throw goes through the "gamble" cool-down check and sends "inn/gamble_flip"; the reply
// spins the coin until the player taps it. A win shows the open face, and 2 s later the coin
// flies onto the stack in 1 s; a failed throw shows the closed face and 2 s later offers the
// reversal for gold ("inn/gamble_reverse"). The waits and the flight run to their end after the
// panel has closed, but hold the panel weakly: a destroyed panel is never touched.
//
// Layout: Inn.xml "gambleTab/gambleSprite/changeGambleSprite" (bgAlpha, moveX, moveY; okBtn,
// goldBtn, reThrowText, titleText, rewardText, quantityText, goldMc, arrow; currentReward,
// reward and goldMovieItem places; list with property, height, view, view1 and alpha).
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::inn {

class GoldMovie;
class RewardSprite;

class ChangeGambleSprite : public rt::Sprite {
    RT_CLASS(ChangeGambleSprite, rt::Sprite)
public:
    ChangeGambleSprite();
    ~ChangeGambleSprite() override;  // takes the backdrop off the top layer

    void acceptHandler();
    void flipHandler(const rt::Ref<vo::inn::InnGambleVO>& flip);
    void changeHandler();
    void show();
    // The tap on the spinning coin.
    void showMovieComplete(rt::MouseEvent* e = nullptr);
    void startup();
    void hide();

    rt::Ref<components::Button> okBtn, goldBtn;
    rt::Ref<display::GameTextField> reThrowText, titleText, rewardText, quantityText;
    rt::Ref<rt::MovieClip> goldMc;
    rt::Ref<rt::DisplayObject> arrow;
    rt::Ref<GoldMovie> goldMovieItem;

    const rt::Ref<rt::Sprite>& list() const { return _list; }
    const rt::Ref<rt::Sprite>& middleLine() const { return _middleLine; }
    const rt::Ref<RewardSprite>& reward() const { return _reward; }
    const rt::Ref<RewardSprite>& currentReward() const { return _currentReward; }
    const rt::Ref<rt::DisplayObject>& tempSprite() const { return _tempSprite; }

private:
    void initPositionResize();
    void callHandler2();
    void clear();
    void initGold();
    void initQuantity();
    void reThrowTextClickHandler(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void showMovie(const rt::Ref<vo::inn::InnGambleVO>& flip);
    void callFun();
    void callHandler1();
    void callHandler();
    void okBtnClickHandler(rt::MouseEvent& e);
    void confirmFun();
    void goldBtnClickHandler(rt::MouseEvent& e);
    void okBtnOver(rt::MouseEvent& e);
    void okBtnOut(rt::MouseEvent& e);
    void read();
    void onResize(rt::Event& e);
    void coinTap(rt::MouseEvent& e);
    void goldMcOver(rt::MouseEvent& e);
    void goldMcOut(rt::MouseEvent& e);

    rt::Ref<rt::Sprite> _middleLine, _list;
    rt::Ref<RewardSprite> _currentReward, _reward;
    rt::Ref<vo::inn::InnGambleRewardVO> _innGambleRewardVO;
    rt::Ref<vo::inn::InnGambleVO> _innGambleVO;
    rt::Ref<rt::DisplayObject> _tempSprite;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::inn
