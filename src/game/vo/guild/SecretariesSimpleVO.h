#pragma once
// One secretary named in a guild record. Kept in a list; its key is null.
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::guild {

class SecretariesSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(SecretariesSimpleVO, rt::Object)
public:
    rt::String secretary_id;
    rt::String secretary_nickname;

    rt::Value hashMapKey() const override;
    // secretary_id and secretary_nickname read as text (null when absent).
    static rt::Ref<SecretariesSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
