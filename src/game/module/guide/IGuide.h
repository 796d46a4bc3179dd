#pragma once
// The new-player guide module as the UI manager keeps it (made with the main city): a module
// on the guide layer with its pointing arrow.
#include "game/module/IModule.h"

namespace rt {
class DisplayObject;
}
namespace game::vo::guide {
class GuidePositionVO;
}

namespace game::module::guide {

class IGuide : public virtual IModule {
    RT_INTERFACE(IGuide, IModule)
public:
    // The arrow that points at the guide's target (null when its library is not loaded).
    virtual rt::Ref<rt::DisplayObject> guideArrow() const = 0;
    // The step the guide shows next (its opener hands it over before show()).
    virtual void guidePositionVO(const rt::Ref<vo::guide::GuidePositionVO>& value) = 0;
};

}  // namespace game::module::guide
