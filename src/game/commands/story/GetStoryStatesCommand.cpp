/*
 * Passes the "stories" and "unopened" parts of a successful reply to the story model, each only
 * when present.
 */
#include "game/commands/story/GetStoryStatesCommand.h"

#include "game/model/StoryModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/vo/story/StoryVO.h"
#include "rt/DynObject.h"

namespace game::commands::story {

void GetStoryStatesCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    auto model = model::StoryModelLocator::getInstance()->story;
    if (data->hasOwn(u"stories")) model->setStoryListStates(data->get(u"stories"), u"GetStoryStatesCommand", RECORD.actionText());
    if (data->hasOwn(u"unopened")) model->setUnopeneStoryListStates(data->get(u"unopened"));
    // Comes last so that the guide checks against the states just stored; it also runs when the
    // reply held neither part.
    module::guide::GuideManager::getInstance()->checkData();
}

}  // namespace game::commands::story
