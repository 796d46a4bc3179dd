#pragma once
// The corsair scene's side panel at the right edge: the title link, the wanted-list toggle
// button, the wanted list (feature 70, with the title and the button) and the cool-down and buff
// sprite (feature 68). The button inverts both parts; outside the app the title does the same
// and asks the guide to check again. In the app the panel pops up: the title, the close button
// or the invisible touch area (309 x 357 at (-10, 20), shown while the list shows and the panel
// stands at its place) switch it between its place (scale APP_GOLBA_SCALE at x = stage width -
// 290 x scale, y = 10 x scale less a negative stage top) and the pop-up over the modal layer.
//
// Layout: Corsair.xml "awri": arrestWarrantBtn, titleText, arrestWarrantRecordInfo and
// corsairCDSprite (property and their own layouts).
#include <cstdint>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::corsair {

class ArrestWarrantRecordInfo;
class CorsairCDSprite;

class CorsairInfoSprite : public rt::Sprite {
    RT_CLASS(CorsairInfoSprite, rt::Sprite)
public:
    CorsairInfoSprite();

    void show();
    std::int32_t leftTime2() const;
    rt::Ref<rt::Point> getArrestWarrantBtn();
    rt::Ref<rt::Point> getAttackPoint();
    // In the app a popped-up panel goes back to its place first (before the buff payment).
    void clickHandler();
    // The return handler: back to the place, or popped up from it.
    void initCloseHandler();

    const rt::Ref<ArrestWarrantRecordInfo>& wanted() const { return _awri; }
    const rt::Ref<CorsairCDSprite>& coolDown() const { return _awCD; }
    const rt::Ref<rt::DisplayObject>& closeBtn() const { return _closeBtn; }
    const rt::Ref<rt::DisplayObject>& touchArea() const { return _mask; }

    rt::Ref<rt::DisplayObject> arrestWarrantBtn;
    rt::Ref<display::GameTextField> titleText;

private:
    void initMaskHandler();
    void initAppCloseHandler();
    void ArrestWarrantBtnClickHandler(rt::MouseEvent& e);
    void closeHandler(rt::Event& e);
    void popUp();

    rt::Ref<ArrestWarrantRecordInfo> _awri;
    rt::Ref<CorsairCDSprite> _awCD;
    rt::Ref<rt::DisplayObject> _closeBtn, _mask;
    rt::Connections _listeners;
};

}  // namespace game::module::corsair
