#pragma once
// The divination result figures: the two-value view (SpiritResult1: a group's combination
// spirit and the card's spirit) or the one-value view (SpiritResult2: the card's spirit), at
// most one of them shown; hide hides both (the display itself stays visible).
//
// Layout: Fleet.xml "divinationPanel/spiritResult" (spiritResult1, spiritResult2: placements
// and their own children: combinationText, cardText, spiritIcon, spiritIcon2).
#include "game/Forward.h"
#include "rt/Sprite.h"

namespace game::module::fleet::spirit {

class SpiritResult1 : public rt::Sprite {
    RT_CLASS(SpiritResult1, rt::Sprite)
public:
    SpiritResult1();
    void setValue(double value, double value2);

    rt::Ref<display::GameTextField> combinationText, cardText;
    rt::Ref<components::GameLoader> spiritIcon, spiritIcon2;
};

class SpiritResult2 : public rt::Sprite {
    RT_CLASS(SpiritResult2, rt::Sprite)
public:
    SpiritResult2();
    void setValue(double value);

    rt::Ref<display::GameTextField> cardText;
    rt::Ref<components::GameLoader> spiritIcon;
};

class SpiritResult : public rt::Sprite {
    RT_CLASS(SpiritResult, rt::Sprite)
public:
    SpiritResult();

    void setDoubleResult(double value, double value2);
    void setResult(double value);
    void hide();

    rt::Ref<SpiritResult1> spiritResult1;
    rt::Ref<SpiritResult2> spiritResult2;
};

}  // namespace game::module::fleet::spirit
