#pragma once
// One shareholder of the current harbour, keyed by rank: the name, the invested coins (decimal
// text), the share in tenths of a per cent and the player id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"

namespace game::vo::governor {

class ShareholderSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(ShareholderSimpleVO, rt::Object)
public:
    ShareholderSimpleVO();

    std::uint32_t rank = 0;
    rt::String nickname = rt::String::empty();
    rt::String coins = rt::String::empty();
    std::uint32_t equity = 0;
    rt::String user_id = rt::String::empty();

    rt::Value hashMapKey() const override { return rt::Value(rank); }
    static rt::Ref<ShareholderSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::governor
