#pragma once
// A story of the campaign with its forts (a map of FortsVO), keyed by its id, its two chests and
// the player's state of them.
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::story {

class StoryChestSimpleVO;
class StoryChestStateVO;

class StorySimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(StorySimpleVO, rt::Object)
public:
    std::uint32_t story_id = 0;
    std::uint32_t prev_story_id = 0;
    std::uint32_t progress = 0;
    rt::String view = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String name = rt::String::empty();
    rt::String introduction = rt::String::empty();
    rt::Ref<StoryChestSimpleVO> story_chest;
    // Set by the story list states and the story commands.
    rt::Ref<StoryChestStateVO> story_chest_state;
    rt::Ref<game::utils::HashMap> forts;
    std::uint32_t consume_rate = 0;

    rt::Value hashMapKey() const override;
    // A new StorySimpleVO from one source row (members copied by name); its forts through
    // FortsVO with this story's id, its chests through StoryChestSimpleVO.
    static rt::Ref<StorySimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::story
