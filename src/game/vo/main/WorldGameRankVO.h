#pragma once
// One ranking row of a world activity (the map serves as an ordered list: no key).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::main {

class RoleVO;

class WorldGameRankVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(WorldGameRankVO, rt::Object)
public:
    rt::Ref<RoleVO> role;
    std::uint32_t quantity = 0;

    rt::Value hashMapKey() const override { return rt::null; }
    // Copied by name; role built from the row's "role" when present.
    static rt::Ref<WorldGameRankVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
