#pragma once
// One line of the guild's worship log (rich text the server composed) with its time. Kept in
// list order; it has no key.
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::guild {

class GuildWorShipLogSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GuildWorShipLogSimpleVO, rt::Object)
public:
    rt::String message = rt::String::empty();
    rt::String time = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A new GuildWorShipLogSimpleVO copied by name from one reply object.
    static rt::Ref<GuildWorShipLogSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
