#pragma once
// A guild honour level, keyed by honor.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::guild {

class GuildHonorSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GuildHonorSimpleVO, rt::Object)
public:
    std::uint32_t honor = 0;

    rt::Value hashMapKey() const override;
    // A new GuildHonorSimpleVO from one source row (members copied by name).
    static rt::Ref<GuildHonorSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
