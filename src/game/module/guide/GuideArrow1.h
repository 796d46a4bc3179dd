#pragma once
#include "game/module/guide/GuideArrow.h"

namespace game::module::guide {

// The horizontal arrow (kind 1): direction 2 mirrors the skin, 4 turns it back.
class GuideArrow1 : public GuideArrow {
    RT_CLASS(GuideArrow1, GuideArrow)
public:
    GuideArrow1();

protected:
    void orient(std::uint32_t arrowType, std::uint32_t arow) override;
};

}  // namespace game::module::guide
