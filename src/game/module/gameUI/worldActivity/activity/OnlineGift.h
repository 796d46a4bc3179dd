#pragma once
// The online gift icons of the activity column. OnlineGift follows the item model's selected
// gift (the next pack that needs no time online, through a binding that reacts from the next
// assignment on): it stays out of the row until the pack can be taken, then shows its title and
// the take-now text; a click takes it ("items/takepack"), or, for a pack of the login-days
// programme (role_days not 0, shown with the seven-day picture "7D"), loads the "giftDay"
// library and opens the seven-day panel. OnlineGift2 is fed by the column with the next pack
// that needs time online: it is in the row during the whole count-down.
//
// The count runs toward a deadline on the loop's monotonic clock (set when a pack arrives), so
// ticks missed by a suspended app do not stretch it. Each icon ticks on the shared one-second
// timer under its key ("onLineGift", "onLineGift2"); the binding, the key, the listeners and
// the pending attention calls go with the icon.
//
// Layout: GameUI.xml "nowGift" / "onlineGift2" (gift, titleText, timeText, config showDelay/delay).
#include <limits>

#include "game/Forward.h"
#include "game/module/gameUI/worldActivity/activity/GiftAttention.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::activity {

// What the two icons share: the picture and captions, the count and the attention animation.
class OnlineGiftIcon : public rt::Sprite {
    RT_CLASS(OnlineGiftIcon, rt::Sprite)
public:

    rt::Ref<rt::MovieClip> gift;
    rt::Ref<display::GameTextField> titleText;
    rt::Ref<display::GameTextField> timeText;

    // Milliseconds until the pack can be taken; NaN until the first pack.
    double giftLeftTime() const { return timeLeft; }
    virtual void show() = 0;
    void hide() { setVisible(false); }
    void onTimer(rt::TimerEvent& e);

    const GiftAttention& attention() const { return _attention; }

protected:
    OnlineGiftIcon(const char16_t* node, const char16_t* key);
    // The pack the captions and clicks are about.
    virtual rt::Ref<vo::item::GiftSimpleVO> pack() const = 0;
    // Whether the animation goes on after a pass.
    virtual bool animates() const = 0;
    virtual void onLineGiftClickHandler(rt::MouseEvent& e) = 0;
    virtual void onLineGiftMouseOverHandler(rt::MouseEvent& e);
    virtual void onLineGiftMouseOutHandler(rt::MouseEvent& e);
    // The display objects the click, hover and glow are on.
    void listenOn(rt::DisplayObject& target);
    virtual void glow(double alpha);

    // The count from a pack's next_take_time: the time left, its deadline, and the captions.
    void startCount(const vo::item::GiftSimpleVO& vo);
    void writeCaptions();
    // The tick on while time is left (true), off once the pack can be taken; the captions
    // written either way.
    bool followCount();
    // Shown, the column laid out again and the attention started after its delay.
    void appear();
    void registerTimer();
    void releaseTimer();
    static bool packsOpen();
    static bool inHomeScene();
    void takeOrTell(const vo::item::GiftSimpleVO* vo);

    double timeLeft = std::numeric_limits<double>::quiet_NaN();
    rt::String _key;
    GiftAttention _attention;
    rt::Connections _listeners;

private:
    double _deadline = 0;
    utils::MyTimerManager::Keys _clockKeys;  // the count-down's tick, gone with the icon
};

class OnlineGift : public OnlineGiftIcon {
    RT_CLASS(OnlineGift, OnlineGiftIcon)
public:
    OnlineGift();

    // The seven-day picture ("7D", 50 x 50, hidden at first).
    rt::Ref<rt::Sprite> sevenDayGift;

    void show() override;
    // Loads the "giftDay" library, then opens the seven-day panel.
    void showGiftDaysPanelHandler();
    void showGiftDay();

protected:
    rt::Ref<vo::item::GiftSimpleVO> pack() const override;
    bool animates() const override;
    void onLineGiftClickHandler(rt::MouseEvent& e) override;
    void glow(double alpha) override;

private:
    void onLineGiftChange(const rt::Value& value);

    rt::Ref<vo::item::GiftListVO> _giftListVO;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

class OnlineGift2 : public OnlineGiftIcon {
    RT_CLASS(OnlineGift2, OnlineGiftIcon)
public:
    OnlineGift2();

    rt::Ref<vo::item::GiftSimpleVO> selestGiftSimpleVO;

    void show() override;
    // The next pack that needs time online (null: none), from the column.
    void onLineGiftChange(const rt::Ref<vo::item::GiftSimpleVO>& value);

protected:
    rt::Ref<vo::item::GiftSimpleVO> pack() const override { return selestGiftSimpleVO; }
    bool animates() const override;
    void onLineGiftClickHandler(rt::MouseEvent& e) override;
};

}  // namespace game::module::gameUI::worldActivity::activity
