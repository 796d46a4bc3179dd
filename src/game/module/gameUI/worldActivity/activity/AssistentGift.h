#pragma once
// The assistant gift icon of the activity column: today's activity points toward the assistant's
// next chest. A grey picture (giftBg) under the coloured one (giftIcon), which a mask fills from
// the left as far as the points have come from the previous chest's threshold to the open
// chest's; the caption and tip name that chest. While a reached chest waits, the animated picture
// (giftMovieIcon) pulses: the still picture for "showDelay" seconds, the animation for "delay2",
// the next wait "delay" seconds after the animation began. A click opens the assistant's tab.
// In the row in the main city or the home harbour, the assistant feature open, while there is
// still something to earn or to take. No timer and no world game: it follows the assistant's
// roleActivityVO (bound from its first successful show).
//
// Layout: GameUI.xml "act" (giftIcon, giftBg, giftMovieIcon, titleText, timeText, config
// showDelay/delay2/delay).
//
// Lifetime: the binding, the listeners and the pending pulse calls are the icon's.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/gameUI/worldActivity/activity/GiftAttention.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::activity {

class AssistentGift : public rt::Sprite {
    RT_CLASS(AssistentGift, rt::Sprite)
public:
    AssistentGift();

    rt::Ref<rt::MovieClip> giftIcon;
    rt::Ref<rt::MovieClip> giftBg;
    rt::Ref<rt::MovieClip> giftMovieIcon;
    rt::Ref<rt::Shape> bgShape;
    rt::Ref<display::GameTextField> titleText;
    rt::Ref<display::GameTextField> timeText;

    void show();
    void hide() { setVisible(false); }
    void createMask();

    // The fill of the last setData, in whole percent (100 or more: the whole picture).
    double percent() const { return _percent; }
    const GiftAttention& attention() const { return _attention; }

private:
    void onMouseOverHandler(rt::MouseEvent& e);
    void onMouseOutHandler(rt::MouseEvent& e);
    void giftIconClickHandler(rt::MouseEvent& e);
    void setRoleActivity(const rt::Ref<vo::assistent::AssistentRoleActivityVO>& value);
    void setData(const vo::assistent::AssistentRoleActivityVO& value);
    void clear();
    void showMovie();
    void hideMovie();
    bool checkHasGift() const;
    bool pulses() const;
    static bool worthShowing(const vo::assistent::AssistentRoleActivityVO* value);

    rt::Ref<vo::assistent::AssistentVO> _vo;
    double _percent = 0;
    double _iconWidth = 0;  // giftIcon's width when the mask was made
    GiftAttention _attention;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::activity
