#pragma once
// The exchange (market) of a harbour: its specialties, cargoes and hot goods, as sent.
#include "rt/Reflection.h"

namespace rt {
class Array;
}

namespace game::vo::exchange {

class ExchangeInfoVO : public rt::Object {
    RT_CLASS(ExchangeInfoVO, rt::Object)
public:
    rt::Ref<rt::Array> specialties;
    rt::Value cargoes = rt::null;
    rt::Value hots = rt::null;

    // Copied by name from the whole reply.
    static rt::Ref<ExchangeInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::exchange
