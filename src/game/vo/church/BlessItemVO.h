#pragma once
// A blessing drawn by a donation, waiting in the church to be picked up or sold: its kind
// (item_id, the key) and the id the pick-up and sale requests send.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::church {

class BlessBasicVO;

class BlessItemVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(BlessItemVO, rt::Object)
public:
    std::uint32_t item_id = 0;
    std::uint32_t blessing_id = 0;

    // The static kind of item_id, null when the table lacks it.
    rt::Ref<BlessBasicVO> bless() const;

    rt::Value hashMapKey() const override;
    static rt::Ref<BlessItemVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::church
