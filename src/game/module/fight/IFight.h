#pragma once
// The battle window as the UI manager hands it out (IUIManager::iFight).
#include <functional>

#include "game/module/IModule.h"
#include "rt/Value.h"

namespace game::module::fight {

class FinishView;

class IFight : public virtual IModule {
    RT_INTERFACE(IFight, IModule)
public:
    ~IFight() override = default;

    // The opener asked for the battle's result to be shown as tips.
    virtual bool isTipResult() const = 0;
    // What the opener hands over before the switch: the function called when a playback
    // starts, whether its result updates the game, the tips flag, and the report to play
    // (isRepeat: a replay).
    virtual void callFun(const std::function<void()>& value) = 0;
    virtual void update(bool value) = 0;
    virtual void isTipResult(bool value) = 0;
    virtual void setReport(const rt::Value& value, bool isRepeat = false) = 0;
    // The finish panel (the chat's battle share reads it).
    virtual const rt::Ref<FinishView>& finish() const = 0;
};

}  // namespace game::module::fight
