#pragma once
// The story model: the story reply parked during a battle, the story state, the forts last
// chosen, and the static stories split into the tabs "main" and "sub" (a name holding "R1").
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class StoryModelLocator : public rt::Object, public rt::Singleton<StoryModelLocator> {
    RT_CLASS(StoryModelLocator, rt::Object)
public:
    explicit StoryModelLocator(Token);

    rt::Value responesData = rt::null;
    rt::Ref<vo::story::StoryVO> story;
    rt::Ref<rt::Dictionary> lastSelectFrotsInStory;
    rt::Ref<rt::Dictionary> raiderIdDict;
    rt::Ref<utils::HashMap> mainStaticData;
    rt::Ref<utils::HashMap> subStaticData;

    // Rebuilds mainStaticData and subStaticData from the static story table, in its order.
    void creatData();
    // "main" or "sub" for a story of the static story table ("main" for an unknown id).
    rt::String getTabByStoryID(std::uint32_t storyID) const;

private:
    static rt::String getTabByTitle(const rt::String& name);
};

}  // namespace game::model
