/*
 * Helpers that write parts of a reply into shared story state. The chest state goes onto the
 * static story from StaticData, the quick-attack switches onto the list state in the story model's
 * dictionary; both are found by story id, and nothing is written when the lookup fails.
 * isErrorType only reads the reply.
 */
#include "game/commands/story/StoryReplies.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/common/StaticData.h"
#include "game/model/StoryModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/story/StoryChestStateVO.h"
#include "game/vo/story/StoryListStateVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "rt/Dictionary.h"

namespace game::commands::story {

rt::Ref<vo::story::StorySimpleVO> staticStory(std::uint32_t id) {
    auto table = game::common::StaticData::getInstance()->storyStaticData();
    return table ? table->getValueByKey(rt::Value(id)).as<vo::story::StorySimpleVO>() : nullptr;
}

void storeChestState(const char16_t* owner, const rt::String& action, std::uint32_t storyID,
                     const rt::Ref<rt::DynObject>& reply) {
    if (!reply || !reply->hasOwn(u"story_chest")) return;
    const auto story = staticStory(storyID);
    if (!story) return;
    commands::common::readReply(owner, {action, reply}, u"story_chest", commands::common::ReplyShape::of(commands::common::STORY_CHESTS),
                                [&](const rt::Value& chests) {
                                    // The state object is replaced as a whole, not merged with the
                                    // earlier one.
                                    story->story_chest_state = vo::story::StoryChestStateVO::getInstanceByObject(chests);
                                });
}

void storeQuickAttackSwitches(std::uint32_t storyID, const rt::Ref<rt::DynObject>& reply) {
    if (!reply) return;
    auto dict = model::StoryModelLocator::getInstance()->story->storyListStatesDict;
    // A state is not created here, unlike in GetStoryCommand::result, which therefore calls this
    // after its own block.
    auto state = dict ? dict->get(rt::Value(storyID)).as<vo::story::StoryListStateVO>() : nullptr;
    if (!state) return;
    // Each switch is tested by itself, so a reply with only one of them leaves the other as it
    // was.
    if (reply->hasOwn(u"is_enable_auto_quickattack"))
        state->is_enable_auto_quickattack = rt::toBoolean(reply->get(u"is_enable_auto_quickattack"));
    if (reply->hasOwn(u"is_enable_quickattack_double_military"))
        state->is_enable_quickattack_double_military = rt::toBoolean(reply->get(u"is_enable_quickattack_double_military"));
}

// A null reply, an error that is no object and a type that is no string all give false; the
// isString test keeps toString from turning another kind of value into a match.
bool isErrorType(const rt::Ref<rt::DynObject>& reply, const char16_t* type) {
    auto error = reply ? reply->get(u"error").as<rt::DynObject>() : nullptr;
    if (!error) return false;
    rt::Value t = error->get(u"type");
    return t.isString() && rt::toString(t) == type;
}

}  // namespace game::commands::story
