#pragma once
// The corsair scene's side panel: so far what the scene asks of it (show, the cool-down seconds
// left, the guide's points); its parts come with their views.
#include <cstdint>

#include "rt/Sprite.h"

namespace rt {
class Point;
}

namespace game::module::corsair {

class CorsairInfoSprite : public rt::Sprite {
    RT_CLASS(CorsairInfoSprite, rt::Sprite)
public:
    CorsairInfoSprite();
    ~CorsairInfoSprite() override;

    void show();
    std::int32_t leftTime2() const { return 0; }
    rt::Ref<rt::Point> getArrestWarrantBtn() { return nullptr; }
    rt::Ref<rt::Point> getAttackPoint() { return nullptr; }
};

}  // namespace game::module::corsair
