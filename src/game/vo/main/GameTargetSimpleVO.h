#pragma once
// One game target; the table keeps them in a plain list in source order.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::main {

class GameTargetSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GameTargetSimpleVO, rt::Object)
public:
    std::uint32_t id = 0;
    // The task to close (0: none) and the role level to reach.
    std::uint32_t task_id = 0;
    std::uint32_t role_level = 0;
    rt::String title = rt::String::empty();

    // Passed: GameTargetManager has the task closed and the role is at role_level or above (a
    // role not known yet counts as level 0).
    bool isPass() const;

    rt::Value hashMapKey() const override;
    // A new GameTargetSimpleVO from one source row (members copied by name).
    static rt::Ref<GameTargetSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
