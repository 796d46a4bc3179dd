#pragma once
// What the player's office may do, as the server sends it ("rights"). Every permission check
// of the guild views reads these flags, never the office's name.
#include "rt/Reflection.h"

namespace game::vo::guild {

class GuildRightVO : public rt::Object {
    RT_CLASS(GuildRightVO, rt::Object)
public:
    bool admit = false;
    bool appoint = false;
    bool declaration = false;
    bool fire_member = false;
    bool fire_officer = false;
    bool fire_secretary = false;
    bool send_mails = false;
    bool notice = false;
    bool title = false;
    bool bid = false;
    bool offline_notice = false;
    bool award = false;

    static rt::Ref<GuildRightVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
