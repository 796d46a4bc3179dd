#pragma once
// The corsair scene: so far the module its opener loads and shows, keeping what it is
// handed; its views come with its feature.
//
//   auto m = Corsair::instance();   // made on first access, kept for the run

#include "game/module/Module.h"
#include "game/module/corsair/ICorsair.h"
#include "rt/Singleton.h"

namespace game::module::corsair {

class Corsair : public Module, public ICorsair, public rt::Singleton<Corsair> {
    RT_CLASS(Corsair, Module)
public:
    explicit Corsair(Token);
    ~Corsair() override;
    static rt::Ref<Corsair> instance() { return getInstance(); }
};

}  // namespace game::module::corsair
