/*
 * Asks for one story by id and spreads the reply over the models: carts to the main model,
 * military multiplier and quick-attack switches to the story's list state, chest state to the
 * static story, forts last. With isLinkGuide set, the list state, currentStoryID and the model's
 * forts stay untouched, and the forts go to TaskGuideManager instead.
 */
#include "game/commands/story/GetStoryCommand.h"

#include "game/commands/story/StoryReplies.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/story/StoryListStateVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"

namespace game::commands::story {

rt::Ref<rt::DynObject> GetStoryCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"story_id", rt::Value(event().storyID));
    return p;
}

void GetStoryCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const std::uint32_t storyID = event().storyID;
    const bool isLinkGuide = event().isLinkGuide;
    auto model = model::StoryModelLocator::getInstance()->story;
    if (data->hasOwn(u"carts"))
        model::MainModelLocator::getInstance()->main->cartsVO(vo::main::CartsVO::getInstanceByObject(rt::Value(data)));
    auto story = staticStory(storyID);
    if (!isLinkGuide && data->hasOwn(u"military_multiply") && story) {
        // The lookup below dereferences the dictionary, so a missing one is first set up from an
        // empty list.
        if (!model->storyListStatesDict) model->setStoryListStates(rt::Value(rt::make<rt::Array>()));
        rt::Value key(story->story_id);
        auto state = model->storyListStatesDict->get(key).as<vo::story::StoryListStateVO>();
        if (!state) {
            state = rt::make<vo::story::StoryListStateVO>();
            state->story_id = story->story_id;
            model->storyListStatesDict->set(key, rt::Value(state));
        }
        state->military_multiply = rt::toNumber(data->get(u"military_multiply"));
    }
    // Runs after the block above because it skips a story without a list state, and that block may
    // just have created one.
    if (!isLinkGuide) storeQuickAttackSwitches(storyID, data);
    storeChestState(u"GetStoryCommand", RECORD.actionText(), storyID, data);
    // Without status there are no forts to build; what was stored above stays.
    if (!data->hasOwn(u"status")) return;
    auto forts = model->getFortsList(data->get(u"status"), rt::toUint32(data->get(u"story_id")));
    if (isLinkGuide) {
        module::task::TaskGuideManager::getInstance()->gotoStoryByData(forts);
        return;
    }
    // SubmitTaskCommand later sends this id as its story_id while the player is in the story
    // scene.
    model::MainModelLocator::getInstance()->currentStoryID = static_cast<std::int32_t>(storyID);
    model->storyFortsList(forts);
}

}  // namespace game::commands::story
