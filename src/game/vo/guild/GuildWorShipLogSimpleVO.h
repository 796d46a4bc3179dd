#pragma once
// One line of the guild's worship log. Kept in list order; it has no key.
#include "rt/Reflection.h"

namespace game::vo::guild {

class GuildWorShipLogSimpleVO : public rt::Object {
    RT_CLASS(GuildWorShipLogSimpleVO, rt::Object)
public:
    // A new GuildWorShipLogSimpleVO copied by name from one reply object.
    static rt::Ref<GuildWorShipLogSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
