#pragma once
// The player's own standing in a world activity (the map serves as an ordered list: no key).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::main {

class WorldGameRoleSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(WorldGameRoleSimpleVO, rt::Object)
public:
    std::uint32_t quantity = 0;
    std::uint32_t rank = 0;

    rt::Value hashMapKey() const override { return rt::null; }
    // Null for a null object; otherwise copied by name.
    static rt::Ref<WorldGameRoleSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
