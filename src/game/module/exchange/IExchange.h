#pragma once
// The exchange window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::exchange {

class IExchange {
    RT_INTERFACE(IExchange)
public:
    virtual ~IExchange() = default;
};

}  // namespace game::module::exchange
