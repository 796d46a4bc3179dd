#pragma once
// A story of the campaign with its forts (a map of FortsVO), keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::utils {
class HashMap;
}

namespace game::vo::story {

class StorySimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(StorySimpleVO, rt::Object)
public:
    std::uint32_t story_id = 0;
    rt::String name = rt::String::empty();
    rt::Ref<game::utils::HashMap> forts;

    rt::Value hashMapKey() const override;
    // A new StorySimpleVO from one source row (members copied by name).
    static rt::Ref<StorySimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::story
