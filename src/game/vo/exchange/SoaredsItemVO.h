#pragma once
// Goods whose demand soared at a harbour, keyed by "harbour_goods".
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/String.h"

namespace game::vo::exchange {

class SoaredsItemVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(SoaredsItemVO, rt::Object)
public:
    std::uint32_t harbor_id = 0;
    std::uint32_t id = 0;
    std::uint32_t demands = 0;
    rt::Value hashMapKey() const override;
    // A new SoaredsItemVO from a reply object (members copied by name).
    static rt::Ref<SoaredsItemVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::exchange
