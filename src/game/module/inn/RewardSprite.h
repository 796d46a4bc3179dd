#pragma once
// The reward icons of a reward block. So far one icon cell (Pic50) per change, in a row 60
// pixels apart, so that a tip holding it has the icons' size; the cells' pictures and counts
// come with the inn.
#include "rt/Sprite.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::module::inn {

class RewardSprite : public rt::Sprite {
    RT_CLASS(RewardSprite, rt::Sprite)
public:
    // Replaces the icons (null: none).
    void setList(const rt::Ref<vo::common::ResultVO>& value);
};

}  // namespace game::module::inn
