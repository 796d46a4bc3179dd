#pragma once
// A commodity category whose demand slumped at a harbour, keyed by "harbour_category".
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/String.h"

namespace game::vo::exchange {

class SlumpsItemVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(SlumpsItemVO, rt::Object)
public:
    std::uint32_t harbor_id = 0;
    std::uint32_t category_id = 0;
    std::uint32_t demands = 0;
    rt::Value hashMapKey() const override;
    // A new SlumpsItemVO from a reply object (members copied by name).
    static rt::Ref<SlumpsItemVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::exchange
