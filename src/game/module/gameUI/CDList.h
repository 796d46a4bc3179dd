#pragma once
// The HUD's cool-down list. So far a plain sprite the HUD layout places and the scene changes
// show and hide; its rows come with the cool-downs.
#include "rt/Sprite.h"

namespace game::module::gameUI {

class CDList : public rt::Sprite {
    RT_CLASS(CDList, rt::Sprite)
};

}  // namespace game::module::gameUI
