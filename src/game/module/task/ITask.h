#pragma once
// The task window as the UI manager keeps it (its opener fills the field on first opening): what
// the new-player guide asks of it.
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::task {

class ITask {
    RT_INTERFACE(ITask)
public:
    virtual ~ITask() = default;
    // The stage point of the main tab's hand-in button, null while it is hidden or disabled.
    virtual rt::Ref<rt::Point> getSubmitBtnPoint() = 0;
    // The stage point the guide points at in the profession tab, or null.
    virtual rt::Ref<rt::Point> getAcceptBtnPoint() = 0;
    // The profession tab's task the guide is about, or null.
    virtual rt::Ref<vo::task::TaskSimpleVO> getSelectTask() = 0;
};

}  // namespace game::module::task
