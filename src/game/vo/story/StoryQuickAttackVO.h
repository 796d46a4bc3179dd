#pragma once
// The result of one quick attack of a story target. indexId, overClass and errorMassage belong
// to the quick attack panel; a reply sets none of them.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::story {

class StoryQuickAttackVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(StoryQuickAttackVO, rt::Object)
public:
    rt::Ref<common::ResultVO> loss;
    rt::Ref<common::ResultVO> gets;
    std::uint32_t left_tokens = 0;
    std::uint32_t attack_interval = 0;
    bool is_double_military = false;
    std::uint32_t indexId = 0;
    std::uint32_t overClass = 0;
    rt::String errorMassage = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A new result from the whole reply; each key only when the reply holds it.
    static rt::Ref<StoryQuickAttackVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::story
