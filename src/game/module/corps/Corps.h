#pragma once
// The guild-battle scene: so far the scene module its opener switches to, with its inner or
// outer view chosen, keeping the attack notices it is given (corpsTexts()) and whether its fort
// picture shows; the battle map comes with the guild-battle feature.
//
//   auto m = Corps::instance();   // made on first access, kept for the run
#include <vector>

#include "game/module/Module.h"
#include "game/module/corps/ICorps.h"
#include "rt/Singleton.h"

namespace game::module::corps {

class Corps : public Module, public ICorps, public rt::Singleton<Corps> {
    RT_CLASS(Corps, Module)
public:
    explicit Corps(Token);
    ~Corps() override;
    static rt::Ref<Corps> instance() { return getInstance(); }

    bool getInner() const override { return _inner; }
    void setInner(bool value) override { _inner = value; }
    // Shows the outer map / the inner map (the map switch run from the other map).
    void enterOutFort() override;
    void enterInnerFort() override;
    // The map switch: drops a chosen prop; in the battle scene shows the other map.
    void changeSceneHandler();
    void addCorpsText(const rt::String& value) override { _corpsTexts.push_back(value); }
    const std::vector<rt::String>& corpsTexts() const { return _corpsTexts; }
    void setFortImgVisible(bool value) override { _fortImgVisible = value; }
    bool fortImgVisible() const { return _fortImgVisible; }

private:
    bool _inner = false;
    std::vector<rt::String> _corpsTexts;
    bool _fortImgVisible = true;
};

}  // namespace game::module::corps
