/*
 * Turns the "raiders" of a successful reply into a map through the story model and stores it
 * there; a failure or a reply without them leaves the earlier map in place.
 */
#include "game/commands/story/GetStoryRaiderinfoCommand.h"

#include "game/model/StoryModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/story/StoryVO.h"

namespace game::commands::story {

void GetStoryRaiderinfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"raiders")) return;
    auto model = model::StoryModelLocator::getInstance()->story;
    model->raidersHashMap(model->getRaidersHashMap(data->get(u"raiders")));
}

}  // namespace game::commands::story
