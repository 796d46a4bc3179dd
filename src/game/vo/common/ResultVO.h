#pragma once
// The reward block of a reply: its resource changes (ResourceResultVO, gold first and items
// last) and its tip texts. actions stays empty.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::common {

class ResultVO : public rt::Object {
    RT_CLASS(ResultVO, rt::Object)
public:
    rt::Ref<rt::Array> tips;
    rt::Ref<rt::Array> changes;
    rt::Ref<rt::Array> actions;

    ResultVO();

    // Parses a reward block. The block's own "changes" list is consumed: it is emptied, so a
    // second parse of the same object yields no changes (no reward is shown twice). Changes
    // that are no list of change records (commands::common::REWARD_CHANGE, each named by its
    // type) are refused with one failure logged and give none. Tips are copied and stay. A
    // value that is not an object gives an empty block.
    static rt::Ref<ResultVO> getInstanceByObject(const rt::Value& object);
    // The number of changes that are items (chests, equipment, fragments, maps, designs,
    // materials, blessings).
    std::int32_t itemNum() const;
};

}  // namespace game::vo::common
