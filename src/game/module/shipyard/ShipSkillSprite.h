#pragma once
// A ship's attribute sheet (the new-ship notice shows it): the special ability with its
// introduction as tip, and attack, defence, speed, supplies and sailors as text and bar. Attack,
// defence and speed are the base value and the refit stuffs' bonus (in green); the bars stand at
// the rounded percentage of the maximum (speed between MIN_SPEED and MAX_SPEED), bonus
// included. Without isBase, supplies and sailors are the current values (less their stuffs'
// bonus, then the bonus) and their bars the current values'.
//
// Layout: Shipyard.xml "shipSkillSprite": the texts and the five bar clips by name (a missing
// bar is a plain clip of 100 frames).
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::shipyard {

class ShipSkillSprite : public rt::Sprite {
    RT_CLASS(ShipSkillSprite, rt::Sprite)
public:
    ShipSkillSprite();

    void setValue(const rt::Ref<vo::shipyard::ShipSimpleVO>& value, bool isBase = false);

    rt::Ref<display::GameTextField> magicText, sailorText, supplyText, speedText, attackText, defendText;
    rt::Ref<rt::MovieClip> sailorBar, supplyBar, speedBar, attackBar, defenceBar;
};

}  // namespace game::module::shipyard
