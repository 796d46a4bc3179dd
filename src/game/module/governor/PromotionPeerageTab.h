#pragma once
// The governor window's peerage promotion tab. So far an empty tab; the guide's promotion button
// point answers null until its promotion button comes.
#include <cstddef>

#include "game/display/GameSprite.h"

namespace rt {
class Point;
}

namespace game::module::governor {

class PromotionPeerageTab : public display::GameSprite {
    RT_CLASS(PromotionPeerageTab, display::GameSprite)
public:
    PromotionPeerageTab();
    ~PromotionPeerageTab() override;

    // The guide's promotion button point (the tab points the arrow itself): null.
    rt::Ref<rt::Point> getPromotionBtnPoint() { return nullptr; }
};

}  // namespace game::module::governor
