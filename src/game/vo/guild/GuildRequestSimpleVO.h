/*
 * Declares the applicant record that GuildRequestListVO collects, one for each object in its reply
 * list.
 */
#pragma once
// One join applicant, keyed by user_id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::guild {

class GuildRequestSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GuildRequestSimpleVO, rt::Object)
public:
    rt::String user_id = rt::String::empty();
    rt::String nickname = rt::String::empty();
    std::uint32_t level = 0;
    // Held as text; nothing in this class turns it into a time.
    rt::String request_time = rt::String::empty();
    rt::String message = rt::String::empty();

    rt::Value hashMapKey() const override;
    // Makes a new record on each call and copies the members of object into it by name.
    static rt::Ref<GuildRequestSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
