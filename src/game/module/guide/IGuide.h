#pragma once
// The new-player guide's overlay as the UI manager keeps it: a module on the guide layer that
// shows one arrow at the placement it is given.
#include "game/module/IModule.h"
#include "game/vo/Forward.h"

namespace game::module::guide {

class IGuideArrow;

class IGuide : public virtual IModule {
    RT_INTERFACE(IGuide, IModule)
public:
    // The placement the guide shows next (the UI manager hands it over before show()); the
    // arrow is placed at once.
    virtual void guidePositionVO(const rt::Ref<vo::guide::GuidePositionVO>& value) = 0;
    // The arrow of the current placement's kind, shown (the other one hidden); null without a
    // placement or for a kind that is not 1, 2 or 3.
    virtual rt::Ref<IGuideArrow> guideArrow() = 0;
};

}  // namespace game::module::guide
