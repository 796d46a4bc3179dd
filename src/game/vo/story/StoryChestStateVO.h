#pragma once
// The player's state of a story's two chests: taken or bought, and the price of the one to buy.
#include <cstdint>

#include "game/utils/bind/Data.h"

namespace game::vo::story {

class StoryChestStateVO : public game::utils::bind::Data {
    RT_CLASS(StoryChestStateVO, game::utils::bind::Data)
public:
    bool reward_chest_taked = false;
    bool buy_chest_taked = false;
    std::int32_t buy_chest_gold = 0;

    static rt::Ref<StoryChestStateVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::story
