#pragma once
// An arrow of the new-player guide as the overlay moves, shows and hides it: the display
// object's own position and visibility (forwarded by the arrows, which are sprites), its
// caption and direction for a placement, and the snapshot of its caption.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Reflection.h"

namespace game::module::guide {

class IGuideArrow {
    RT_INTERFACE(IGuideArrow)
public:
    virtual ~IGuideArrow() = default;

    virtual double x() const = 0;
    virtual void setX(double value) = 0;
    virtual double y() const = 0;
    virtual void setY(double value) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool value) = 0;

    // The caption (the language text of textID, else of the placement's arrowTextID) and the
    // direction (arow, else the placement's arrow) for the kind (arrowType, else the
    // placement's); 0 and "" take the placement's.
    virtual void setData(const rt::Ref<vo::guide::GuidePositionVO>& value, std::uint32_t arrowType = 0,
                         std::uint32_t arow = 0, const rt::String& textID = u"") = 0;
    // The live caption replaced by a bitmap snapshot of it (the builds that are not the
    // application's).
    virtual void drawTempSprite() = 0;
};

}  // namespace game::module::guide
