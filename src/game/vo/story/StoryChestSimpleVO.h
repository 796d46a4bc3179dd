#pragma once
// The two chests a story offers: the reward chest and the chest bought with gold (either may
// be none).
#include "game/utils/bind/Data.h"

namespace game::vo::story {

class ChestSimpleVO;

class StoryChestSimpleVO : public game::utils::bind::Data {
    RT_CLASS(StoryChestSimpleVO, game::utils::bind::Data)
public:
    rt::Ref<ChestSimpleVO> reward_chest;
    rt::Ref<ChestSimpleVO> buy_chest;

    static rt::Ref<StoryChestSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::story
