#pragma once
// One diamond gift pack of the QQ platform, keyed by pack_id (the id sent back when it is taken).
// rewards: the pack's contents; its changes are the rewards shown for the pack.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::qq {

class QQPacksVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(QQPacksVO, rt::Object)
public:
    QQPacksVO();

    rt::String pack_id = u"";
    rt::Ref<common::ResultVO> rewards;
    bool is_allow_take = false;
    std::uint32_t yellow_vip_level = 0;

    rt::Value hashMapKey() const override { return rt::Value(pack_id); }

    // Copied by name, then rewards parsed as a reward block (an empty block without one).
    static rt::Ref<QQPacksVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::qq
