#pragma once
// One login-day gift pack, keyed by pack_id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::item {

class GiftDaySimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GiftDaySimpleVO, rt::Object)
public:
    GiftDaySimpleVO();

    rt::String pack_id = rt::String(u"");
    rt::String title = rt::String(u"");
    rt::String introduction = rt::String(u"");
    std::uint32_t role_days = 0;
    // The pack's rewards: none unless the reply gives "rewards" itself.
    rt::Ref<common::ResultVO> rewards;
    bool is_allow_take = false;
    bool is_taken = false;

    rt::Value hashMapKey() const override { return rt::Value(pack_id); }
    // A new GiftDaySimpleVO copied by name from one reply object.
    static rt::Ref<GiftDaySimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
