#pragma once
// One line of the guild's award log (rich text the server composed). Kept in list order; it has
// no key.
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::guild {

class GuildAwardLogSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GuildAwardLogSimpleVO, rt::Object)
public:
    rt::String log = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A new GuildAwardLogSimpleVO holding the text form of one entry of "award_logs".
    static rt::Ref<GuildAwardLogSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
