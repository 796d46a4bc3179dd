#pragma once
// The inn window as the UI manager and the new-player guide reach it: the stage points of the
// partner tab's refresh and recruit buttons and of the sailors tab's enlist button (null while
// the tab shows no such button).
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::inn {

class IInn {
    RT_INTERFACE(IInn)
public:
    virtual ~IInn() = default;
    virtual rt::Ref<rt::Point> getRefreshBtnPoint() = 0;
    virtual rt::Ref<rt::Point> getBuyBtnPoint() = 0;
    virtual rt::Ref<rt::Point> getSailorRaisedBtn() = 0;
};

}  // namespace game::module::inn
