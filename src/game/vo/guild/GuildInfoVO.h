#pragma once
// A guild. So far its id, its name (title) and its leader's nickname; the guild adds the rest.
#include "rt/Reflection.h"

namespace game::vo::guild {

class GuildInfoVO : public rt::Object {
    RT_CLASS(GuildInfoVO, rt::Object)
public:
    rt::String guild_id = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String owner_nickname = rt::String::empty();

    // A new GuildInfoVO from one source row (members copied by name).
    static rt::Ref<GuildInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
