/*
 * Builds a story and everything below it from one source row. Plain members come first, then each
 * fort through FortsVO, which builds its own targets, and last the chests through
 * StoryChestSimpleVO. Because forts move the guide's new target while they are built, building a
 * story can do so too.
 */
#include "game/vo/story/StorySimpleVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StoryChestSimpleVO.h"
#include "game/vo/story/StoryChestStateVO.h"

namespace game::vo::story {

RT_DEFINE_CLASS(StorySimpleVO, "game.vo.story.StorySimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"story_id", &StorySimpleVO::story_id)
        .var(u"prev_story_id", &StorySimpleVO::prev_story_id)
        .var(u"progress", &StorySimpleVO::progress)
        .var(u"view", &StorySimpleVO::view)
        .var(u"title", &StorySimpleVO::title)
        .var(u"name", &StorySimpleVO::name)
        .var(u"introduction", &StorySimpleVO::introduction)
        .var(u"story_chest", &StorySimpleVO::story_chest)
        .var(u"story_chest_state", &StorySimpleVO::story_chest_state)
        .var(u"forts", &StorySimpleVO::forts)
        .var(u"consume_rate", &StorySimpleVO::consume_rate)
        .getter(u"hashMapKey", &StorySimpleVO::hashMapKey)
        .constructible();
}

rt::Value StorySimpleVO::hashMapKey() const {
    return rt::Value(story_id);
}

rt::Ref<StorySimpleVO> StorySimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<StorySimpleVO>();
    // story_chest_state is named here but not read below, so it stays null on a new story even if
    // the row has one.
    VOUtil::copyRow(*vo, object, {u"forts", u"story_chest", u"story_chest_state"});
    // A row without forts has none (an empty list), so the tables built from it stay whole.
    vo->forts = rt::make<game::utils::HashMap>();
    if (auto list = VOUtil::listMember(object, u"forts", u"StorySimpleVO")) {
        // The forts need vo->story_id, which copyRow has set above. Entries that are not objects
        // are skipped, so the map can be shorter than the list.
        for (const rt::Value& row : list->items())
            if (row.as<rt::DynObject>()) vo->forts->add(rt::Value(FortsVO::getInstanceByObject(row, vo->story_id)));
    }
    rt::Value chest = VOUtil::member(object, u"story_chest");
    if (chest.as<rt::DynObject>()) vo->story_chest = StoryChestSimpleVO::getInstanceByObject(chest);
    return vo;
}

}  // namespace game::vo::story
