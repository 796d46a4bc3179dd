#pragma once
// The battle window as the UI manager hands it out (IUIManager::iFight).
#include <functional>

#include "rt/Reflection.h"
#include "rt/Value.h"

namespace game::module::fight {

class IFight {
    RT_INTERFACE(IFight)
public:
    virtual ~IFight() = default;

    // The opener asked for the battle's result to be shown as tips.
    virtual bool isTipResult() const = 0;
    // What the opener hands over before the switch: the function called when the battle ends,
    // whether its result updates the game, the tips flag, and the report to play.
    virtual void callFun(const std::function<void()>& value) = 0;
    virtual void update(bool value) = 0;
    virtual void isTipResult(bool value) = 0;
    virtual void setReport(const rt::Value& value, bool isRepeat = false) = 0;
};

}  // namespace game::module::fight
