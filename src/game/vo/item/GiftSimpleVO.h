#pragma once
// One timed gift pack, keyed by pack_id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::item {

class GiftSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GiftSimpleVO, rt::Object)
public:
    rt::String pack_id = rt::String(u"");
    rt::String title = rt::String(u"");
    rt::String introduction = rt::String(u"");
    rt::String finish_time = rt::String(u"");
    // Seconds still to be online before the pack may be taken (a fraction below 1 counts as
    // none left).
    double online_seconds = 0;
    double next_take_time = 0;
    double role_days = 0;

    rt::Value hashMapKey() const override { return rt::Value(pack_id); }
    // A new GiftSimpleVO copied by name from one reply object.
    static rt::Ref<GiftSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
