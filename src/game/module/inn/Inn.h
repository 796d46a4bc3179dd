#pragma once
// The inn window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Inn::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/inn/IInn.h"
#include "rt/Singleton.h"

namespace game::module::inn {

class Inn : public SingleWindow, public IInn, public rt::Singleton<Inn> {
    RT_CLASS(Inn, SingleWindow)
public:
    explicit Inn(Token);
    ~Inn() override;
    static rt::Ref<Inn> instance() { return getInstance(); }
};

}  // namespace game::module::inn
