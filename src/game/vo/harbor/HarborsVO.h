#pragma once
// The harbour list of the automatic-trade and corsair replies, in reply order.
#include "game/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::harbor {

class HarborsVO : public rt::Object {
    RT_CLASS(HarborsVO, rt::Object)
public:
    HarborsVO();

    rt::Ref<utils::HashMap> harborHashMap;

    // One HarborSimpleVO per element of the list (an empty map for no list).
    static rt::Ref<HarborsVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::harbor
