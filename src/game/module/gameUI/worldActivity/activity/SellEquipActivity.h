#pragma once
// The activity column's icon of the golden equipment sale: visible from the moment the column
// makes it (once the golden ship is bought or owned and the equipment is not) until the purchase
// hides it; a click asks for the sale ("fleet/get_golden_equip"), the pointer over it glows. No
// binding, count or gate of its own.
//
// Layout: GameUI.xml "sellEquip" (sellEquip, titleText, timeText).
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::activity {

class SellEquipActivity : public rt::Sprite {
    RT_CLASS(SellEquipActivity, rt::Sprite)
public:
    SellEquipActivity();

    rt::Ref<rt::MovieClip> sellEquip;
    rt::Ref<display::GameTextField> titleText;
    rt::Ref<display::GameTextField> timeText;

    // Hidden, and the column closes the gap.
    void hide();

private:
    void onLineGiftClickHandler(rt::MouseEvent& e);
    void onLineGiftMouseOverHandler(rt::MouseEvent& e);
    void onLineGiftMouseOutHandler(rt::MouseEvent& e);

    rt::Ref<vo::main::MainVO> _main;
    rt::Connections _listeners;  // last: goes first
};

}  // namespace game::module::gameUI::worldActivity::activity
