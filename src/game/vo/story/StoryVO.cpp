/*
 * Turns the rows of story replies into value objects and holds the resulting maps for the views.
 * The two getters build and return a fresh collection and leave the model untouched, so the caller
 * must store the result. The two setters build a complete dictionary first, then put it in place
 * of the old one and move its change stamp on. Filling the opened stories also reaches outside
 * this object: it sets the guide's newest story and the chest state of static stories.
 */
#include "game/vo/story/StoryVO.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/common/StaticData.h"
#include "game/module/guide/GuideStoryManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/bind/ChangeStamp.h"
#include "game/vo/VOUtil.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StoryChestStateVO.h"
#include "game/vo/story/StoryListStateVO.h"
#include "game/vo/story/StoryQuickAttackVO.h"
#include "game/vo/story/StoryRaidersVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"

namespace game::vo::story {

RT_DEFINE_CLASS(StoryVO, "game.vo.story.StoryVO") {
    c GAME_REGISTER_BINDABLE(storyFortsList)
        GAME_REGISTER_BINDABLE(StoryQuickAttack)
        GAME_REGISTER_BINDABLE(raidersHashMap)
        GAME_REGISTER_BINDABLE(storyListStatesDictUpdate)
        GAME_REGISTER_BINDABLE(unopenedStoryListStatesDictUpdate)
        .var(u"storyListStatesDict", &StoryVO::storyListStatesDict)
        .var(u"unopenedStoryListStatesDict", &StoryVO::unopenedStoryListStatesDict)
        .constructible();
}

StoryVO::StoryVO() = default;

rt::Ref<rt::Array> StoryVO::getFortsList(const rt::Value& status, std::uint32_t story_id) {
    auto out = rt::make<rt::Array>();
    auto list = status.as<rt::Array>();
    if (!list) {
        // A null status counts as no forts and stays silent; another value that is not a list is
        // logged. Both give the empty array, not null.
        if (!status.isNullish()) utils::Log::print(this, u"story status is not a list");
        return out;
    }
    for (const rt::Value& row : list->items())
        if (row.as<rt::DynObject>()) out->push(rt::Value(FortsVO::getInstanceByObject(row, story_id)));
    return out;
}

rt::Ref<game::utils::HashMap> StoryVO::getRaidersHashMap(const rt::Value& raiders) {
    auto map = rt::make<game::utils::HashMap>();
    auto list = raiders.as<rt::Array>();
    if (!list) return map;
    for (const rt::Value& row : list->items())
        if (row.as<rt::DynObject>()) map->add(rt::Value(StoryRaidersVO::getInstanceByObject(row)));
    return map;
}

void StoryVO::setStoryListStates(const rt::Value& data, const char16_t* owner, const rt::String& action) {
    auto list = data.as<rt::Array>();
    if (!list) {
        utils::Log::print(this, u"story states are not a list");
        return;
    }
    // Built aside and assigned after the loop, so stories absent from the new list drop out. If a
    // story_id repeats, the later row wins.
    auto dict = rt::make<rt::Dictionary>();
    // Ascending order is what makes newStoryId below end on the highest id. Compared as text
    // instead of with NUMERIC, 12 would come before 7.
    list->sortOn(rt::Value(u"story_id"), rt::Value(static_cast<double>(rt::Array::NUMERIC)));
    auto& guide = *module::guide::GuideStoryManager::getInstance();
    auto stories = game::common::StaticData::getInstance()->storyStaticData();
    for (const rt::Value& row : list->items()) {
        auto object = row.as<rt::DynObject>();
        if (!object) continue;
        auto state = StoryListStateVO::getInstanceByObject(row);
        dict->set(rt::Value(state->story_id), rt::Value(state));
        // Overwritten row by row: ids 7, 3, 12 are sorted to 3, 7, 12 and leave 12. An empty list
        // leaves the previous value.
        guide.newStoryId = state->story_id;
        if (!object->hasOwn(u"story_chest")) continue;
        auto story = stories ? stories->getValueByKey(rt::Value(state->story_id)).as<StorySimpleVO>() : nullptr;
        if (!story) {
            // The list state is already in dict at this point; only the chest part of the row is
            // skipped.
            utils::Log::print(this, u"chest state of a story the static table lacks:", state->story_id);
            continue;
        }
        commands::common::readReply(owner, {action, object}, u"story_chest", commands::common::ReplyShape::of(commands::common::STORY_CHESTS),
                                    [&](const rt::Value& chests) { story->story_chest_state = StoryChestStateVO::getInstanceByObject(chests); });
    }
    // The dictionary is a plain field, so its replacement is announced through the stamp. It must
    // be assigned first, or a view reacting to the stamp would read the old map.
    storyListStatesDict = dict;
    storyListStatesDictUpdate(utils::bind::nextStamp(static_cast<std::uint32_t>(storyListStatesDictUpdate())));
}

void StoryVO::setUnopeneStoryListStates(const rt::Value& data) {
    auto list = data.as<rt::Array>();
    if (!list) {
        utils::Log::print(this, u"unopened story states are not a list");
        return;
    }
    // Unlike the opened stories, these rows are not sorted and touch neither the guide nor chest
    // states.
    auto dict = rt::make<rt::Dictionary>();
    for (const rt::Value& row : list->items()) {
        if (!row.as<rt::DynObject>()) continue;
        auto state = StoryListStateVO::getInstanceByObject(row);
        dict->set(rt::Value(state->story_id), rt::Value(state));
    }
    unopenedStoryListStatesDict = dict;
    unopenedStoryListStatesDictUpdate(
        utils::bind::nextStamp(static_cast<std::uint32_t>(unopenedStoryListStatesDictUpdate())));
}

}  // namespace game::vo::story
