#pragma once
// A guild. So far its name (title), which the harbour's holder shows; the guild adds the rest.
#include "rt/Reflection.h"

namespace game::vo::guild {

class GuildInfoVO : public rt::Object {
    RT_CLASS(GuildInfoVO, rt::Object)
public:
    rt::String title = rt::String::empty();

    // A new GuildInfoVO from one source row (members copied by name).
    static rt::Ref<GuildInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
