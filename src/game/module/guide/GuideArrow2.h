#pragma once
#include "game/module/guide/GuideArrow.h"

namespace game::module::guide {

// The vertical arrow (kind 2; the overlay also shows it for kind 3, which leaves it as it is):
// direction 1 mirrors the skin, 3 turns it back.
class GuideArrow2 : public GuideArrow {
    RT_CLASS(GuideArrow2, GuideArrow)
public:
    GuideArrow2();
    void setData(const rt::Ref<vo::guide::GuidePositionVO>& value, std::uint32_t arrowType = 0, std::uint32_t arow = 0,
                 const rt::String& textID = u"") override;

protected:
    void orient(std::uint32_t arrowType, std::uint32_t arow) override;
};

}  // namespace game::module::guide
