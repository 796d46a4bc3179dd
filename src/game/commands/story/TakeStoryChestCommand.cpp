/*
 * Takes a story's chest, stores the chest state from the reply and then tells the listeners on
 * MAIN.
 */
#include "game/commands/story/TakeStoryChestCommand.h"

#include "game/commands/story/StoryReplies.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::commands::story {

rt::Ref<rt::DynObject> TakeStoryChestCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"story_id", rt::Value(event().storyID));
    return p;
}

void TakeStoryChestCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    storeChestState(u"TakeStoryChestCommand", RECORD.actionText(), event().storyID, data);
    // TakeBuyChestCommand sends the same type when check_only is false, so a listener can treat
    // both alike.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<mvc::control::MvcEvent>(u"FRESH_CHEST_CHACKED"));
}

}  // namespace game::commands::story
