#pragma once
// The daily gift icon of the activity column: it points to the assistant's online-time chests.
// In the row while a chest can be taken (the assistant games feature open) and no online gift
// icon is in the row; decided only when the column shows it. A click opens the assistant on its
// weekly tab at the online-time activity; its attention animation loops while a chest waits.
//
// Layout: GameUI.xml "dailyGift" (gift, titleText, timeText, config showDelay/delay).
#include "game/Forward.h"
#include "game/module/gameUI/worldActivity/activity/GiftAttention.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::dailyGift {

class DailyGift : public rt::Sprite {
    RT_CLASS(DailyGift, rt::Sprite)
public:
    DailyGift();

    rt::Ref<rt::MovieClip> gift;
    rt::Ref<display::GameTextField> titleText;
    rt::Ref<display::GameTextField> timeText;

    void show();
    void hide() { setVisible(false); }
    // Whether the assistant holds an online-time chest that can be taken and is not taken.
    static bool checkHasChest();

    const activity::GiftAttention& attention() const { return _attention; }

private:
    void onLineGiftClickHandler(rt::MouseEvent& e);
    void onLineGiftMouseOverHandler(rt::MouseEvent& e);
    void onLineGiftMouseOutHandler(rt::MouseEvent& e);
    static bool chestWaits();

    activity::GiftAttention _attention;
    rt::Connections _listeners;
};

}  // namespace game::module::gameUI::worldActivity::dailyGift
