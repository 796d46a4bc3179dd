/*
 * Sends one attack and handles its reply in two stages. First result hands the reply to
 * StoryMovieManager and parks it in responesData, leaving the forts untouched. Later updata, given
 * such a reply, writes forts, chest state and quick-attack switches into the story data.
 */
#include "game/commands/story/StoryAttackCommand.h"

#include "game/commands/story/StoryReplies.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/vo/story/StoryVO.h"

namespace game::commands::story {

void StoryAttackCommand::execute(mvc::control::MvcEvent& event) {
    // Noted before the request goes out, because result adds it to the reply as local_target_id.
    if (auto* e = dynamic_cast<events::story::StoryAttackEvent*>(&event)) _target_id = e->targetID;
    RequestCommand::execute(event);
    if (const auto& ui = common::Common::ui()) ui->hideGuide();
}

rt::Ref<rt::DynObject> StoryAttackCommand::params() {
    const auto& e = event();
    auto p = rt::make<rt::DynObject>();
    p->set(u"story_id", rt::Value(e.storyID));
    p->set(u"fort_id", rt::Value(e.fortID));
    p->set(u"target_id", rt::Value(e.targetID));
    p->set(u"auto_cd", rt::Value(e.auto_cd));
    p->set(u"auto_token", rt::Value(e.auto_token));
    p->set(u"is_tail", rt::Value(e.is_tail));
    return p;
}

void StoryAttackCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // Set before the reply is handed on, so that both the movie manager and the parked
    // responesData receive a reply that names the target.
    data->set(u"local_target_id", rt::Value(_target_id));
    module::story::StoryMovieManager::getInstance()->onStoryMovieResponse(rt::Value(data), true);
    model::StoryModelLocator::getInstance()->responesData = rt::Value(data);
}

void StoryAttackCommand::updata(const rt::Value& value) {
    auto data = value.as<rt::DynObject>();
    if (!data) return;
    // This method is static and has no event to ask, so the story id comes from the reply itself.
    const std::uint32_t storyID = rt::toUint32(data->get(u"story_id"));
    auto model = model::StoryModelLocator::getInstance()->story;
    if (data->hasOwn(u"status")) model->storyFortsList(model->getFortsList(data->get(u"status"), storyID));
    storeChestState(u"StoryAttackCommand", RECORD.actionText() + u" (kept)", storyID, data);
    storeQuickAttackSwitches(storyID, data);
}

}  // namespace game::commands::story
