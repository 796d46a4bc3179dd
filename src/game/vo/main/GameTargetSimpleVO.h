#pragma once
// One game target; the table keeps them in a plain list in source order.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::main {

class GameTargetSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GameTargetSimpleVO, rt::Object)
public:
    std::uint32_t id = 0;

    rt::Value hashMapKey() const override;
    // A new GameTargetSimpleVO from one source row (members copied by name).
    static rt::Ref<GameTargetSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
