#pragma once
// The corsair's cool-down and inspire-buff display in the side panel.
//
// The cool-down (MainModelLocator coolDown "corsair"): the tokens left of the maximum, the time
// left with a clear button whose tip is the clearing price of the seconds left (redrawn every
// second), drawn in the third style of cdList.normal, in the second once below bound_time; with
// every token used (and a token maximum and price) the count turns to the third style and the
// token button takes the clear button's place. The buff (CorsairVO corsairUpGradeBuff): its level
// of the maximum, the bonus of its level's entry, the time it still runs, and the upgrade button
// whose tip is the gold of the level's entry ("2300037" at the top level, where a click does
// nothing); a click confirms the gold (auto-buy key "corsair_add_magic") and asks for the upgrade.
//
// Both count down on the shared one-second timer, the cool-down under "CorsairCDSprite", the buff
// under "CorsairCDSpriteupGrade"; a count-down that reaches 0 removes its own key. Nothing is
// drawn before the first change of each value.
//
// Layout: Corsair.xml "awri/corsairCDSprite": frushCDText, frushCDValue, frushCDValue2,
// operateTimes, inspireValue, inspireCD, clearCDBtn2, clearToken, inspireBtn.
#include <cstdint>

#include "game/Forward.h"
#include "game/ui/Layout.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::corsair {

class CorsairCDSprite : public rt::Sprite {
    RT_CLASS(CorsairCDSprite, rt::Sprite)
public:
    CorsairCDSprite();

    std::int32_t leftTime2() const { return _leftTime2; }
    std::int32_t leftTime() const { return _leftTime; }
    bool inspireFlag() const { return _inspireFlag; }
    static rt::String getKey() { return u"CorsairCDSprite"; }
    // The entry of buff_effects for a level: the first present one of that buff_level; null
    // when there is none or buff_effects is no list.
    rt::Value returnTipObject(std::uint32_t level) const;
    void corsairCDChange(const rt::Value& value);
    // 0 (the text style in use) 2 or 3, for the token count and the time left.
    int tokenStyle() const { return _tokenStyle; }
    int timeStyle() const { return _timeStyle; }

    rt::Ref<display::GameTextField> frushCDText, frushCDValue, frushCDValue2, operateTimes, inspireValue, inspireCD;
    rt::Ref<rt::DisplayObject> clearCDBtn2, inspireBtn;
    rt::Ref<components::Button> clearToken;

private:
    void click_clearTokenBtn(rt::MouseEvent& e);
    void upGradeBuffHandle();
    void click_clearCDBtn2(rt::MouseEvent& e);
    void inspireTextClickHandle(rt::MouseEvent& e);
    void onUpGradeBuffUpdate(const rt::Value& value);
    void bindToolTipToInspireBtn(std::uint32_t level);
    void onTimer2(rt::Event& e);
    void review2();
    void onTimer(rt::Event& e);
    void review();
    void stopTimer(const rt::String& key, void (CorsairCDSprite::*fn)(rt::Event&));
    void setStyle(const rt::Ref<display::GameTextField>& text, int which);

    std::int32_t _leftTime = 0, _leftTime2 = 0;
    bool _inspireFlag = false;
    int _tokenStyle = 0, _timeStyle = 0;
    rt::Value _style2, _style3, _inspireBuff;
    utils::bind::Bindings _bindings;
    rt::Connections _listeners;
    utils::MyTimerManager::Keys _clockKeys;  // the two count-downs, gone with the sprite
};

}  // namespace game::module::corsair
