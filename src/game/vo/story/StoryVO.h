#pragma once
// The live story model (StoryModelLocator::story): the forts of the open story, the last quick
// attack, the raiders of the last asked target and the player's list states. Views bind the
// properties; each fill of a state map moves its change stamp on.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"
#include "rt/Forward.h"
#include "rt/String.h"

namespace game::vo::story {

class StoryQuickAttackVO;

class StoryVO : public game::utils::bind::Data {
    RT_CLASS(StoryVO, game::utils::bind::Data)
public:
    StoryVO();

    // FortsVO each.
    GAME_BINDABLE(rt::Ref<rt::Array>, storyFortsList);
    GAME_BINDABLE(rt::Ref<StoryQuickAttackVO>, StoryQuickAttack);
    // StoryRaidersVO by battle id.
    GAME_BINDABLE(rt::Ref<game::utils::HashMap>, raidersHashMap);
    // Change stamps (utils::bind::nextStamp), so every fill is announced.
    GAME_BINDABLE(double, storyListStatesDictUpdate);
    GAME_BINDABLE(double, unopenedStoryListStatesDictUpdate);

    // StoryListStateVO by story id (an integer); none before the first fill.
    rt::Ref<rt::Dictionary> storyListStatesDict;
    rt::Ref<rt::Dictionary> unopenedStoryListStatesDict;

    // The forts of story_id built from a reply's "status" list (rows that are not objects are
    // left out; a value that is not a list gives an empty list).
    rt::Ref<rt::Array> getFortsList(const rt::Value& status, std::uint32_t story_id);
    // The raiders of a reply's "raiders" list by battle id.
    rt::Ref<game::utils::HashMap> getRaidersHashMap(const rt::Value& raiders);
    // Replaces the opened stories' states. data (a list) is sorted in place by story_id; the
    // guide's new story becomes the highest id; a row's "story_chest" becomes its static
    // story's chest state, read as its record (common::STORY_CHESTS): one that is none is
    // refused with one failure logged under owner with action, and the story keeps its state.
    // A value that is not a list is logged and changes nothing.
    void setStoryListStates(const rt::Value& data, const char16_t* owner = u"StoryVO", const rt::String& action = u"stories");
    // Replaces the states of the stories not opened yet, in the given order.
    void setUnopeneStoryListStates(const rt::Value& data);
};

}  // namespace game::vo::story
