#pragma once
// The sea battle scene: so far the scene module its opener switches to, keeping what the opener
// hands it (the end function, the update and tips flags, the report, which the battle model
// holds from then on); the playback itself comes with the sea battle feature.
//
//   auto m = Fight::instance();   // made on first access, kept for the run
#include <functional>

#include "game/module/Module.h"
#include "game/module/fight/IFight.h"
#include "rt/Singleton.h"

namespace game::module::fight {

class Fight : public Module, public IFight, public rt::Singleton<Fight> {
    RT_CLASS(Fight, Module)
public:
    explicit Fight(Token);
    ~Fight() override;
    static rt::Ref<Fight> instance() { return getInstance(); }

    void callFun(const std::function<void()>& value) override { _callFun = value; }
    void update(bool value) override { _update = value; }
    void isTipResult(bool value) override { _isTipResult = value; }
    bool isTipResult() const override { return _isTipResult; }
    // Keeps the report; a battle report also becomes the one the battle model holds.
    void setReport(const rt::Value& value, bool isRepeat = false) override;
    const std::function<void()>& callFun() const { return _callFun; }
    bool update() const { return _update; }
    const rt::Value& report() const { return _report; }

private:
    std::function<void()> _callFun;
    bool _update = true;
    bool _isTipResult = false;
    rt::Value _report = rt::null;
    bool _isRepeat = false;
};

}  // namespace game::module::fight
