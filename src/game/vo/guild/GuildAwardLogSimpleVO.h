#pragma once
// One line of the guild's award log. Kept in list order; it has no key.
#include "rt/Reflection.h"

namespace game::vo::guild {

class GuildAwardLogSimpleVO : public rt::Object {
    RT_CLASS(GuildAwardLogSimpleVO, rt::Object)
public:
    // A new GuildAwardLogSimpleVO copied by name from one reply object.
    static rt::Ref<GuildAwardLogSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
