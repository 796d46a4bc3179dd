/*
 * Sends the story id with check_only, stores the chest state of a successful reply and then
 * dispatches an event whose type depends on check_only.
 */
#include "game/commands/story/TakeBuyChestCommand.h"

#include "game/commands/story/StoryReplies.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::commands::story {

rt::Ref<rt::DynObject> TakeBuyChestCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"story_id", rt::Value(event().storyID));
    p->set(u"check_only", rt::Value(event().check_only));
    return p;
}

void TakeBuyChestCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    storeChestState(u"TakeBuyChestCommand", RECORD.actionText(), event().storyID, data);
    const char16_t* type = event().check_only ? u"STORY_CHEST_CHACKED" : u"FRESH_CHEST_CHACKED";
    // Dispatched after the store, so listeners find the new chest state; it goes out even if the
    // reply held no story_chest.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<mvc::control::MvcEvent>(type));
}

}  // namespace game::commands::story
