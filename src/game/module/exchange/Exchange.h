#pragma once
// The exchange window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Exchange::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/exchange/IExchange.h"
#include "rt/Singleton.h"

namespace game::module::exchange {

class Exchange : public SingleWindow, public IExchange, public rt::Singleton<Exchange> {
    RT_CLASS(Exchange, SingleWindow)
public:
    explicit Exchange(Token);
    ~Exchange() override;
    static rt::Ref<Exchange> instance() { return getInstance(); }
};

}  // namespace game::module::exchange
