#pragma once
// The uncharted-waters exploration scene: so far the module its opener loads and shows, keeping what it is
// handed; its views come with its feature.
//
//   auto m = Uncharted::instance();   // made on first access, kept for the run

#include "game/module/Module.h"
#include "game/module/uncharted/IUncharted.h"
#include "rt/Singleton.h"

namespace game::module::uncharted {

class Uncharted : public Module, public IUncharted, public rt::Singleton<Uncharted> {
    RT_CLASS(Uncharted, Module)
public:
    explicit Uncharted(Token);
    ~Uncharted() override;
    static rt::Ref<Uncharted> instance() { return getInstance(); }
};

}  // namespace game::module::uncharted
