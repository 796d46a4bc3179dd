#pragma once
// The task window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::task {

class ITask {
    RT_INTERFACE(ITask)
public:
    virtual ~ITask() = default;
};

}  // namespace game::module::task
