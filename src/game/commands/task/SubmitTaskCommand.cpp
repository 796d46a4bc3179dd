/*
 * Hands in a task and spreads the reply over the task, story and guide state. The story and task
 * ids are noted in execute before sending, and result uses both once the reply is in. Each part of
 * the reply is optional and updates only its own data, while the funnel, target and guide checks
 * follow every success.
 */
#include "game/commands/task/SubmitTaskCommand.h"

#include "game/commands/task/TaskReplySteps.h"
#include "game/common/Common.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/notify/ISystemNotify.h"
#include "game/module/guide/GuideManager.h"
#include "game/utils/GameTargetManager.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/NpcMsgVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/task/DailyTaskVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "game/vo/task/ProfessionTaskVO.h"

namespace game::commands::task {

void SubmitTaskCommand::execute(mvc::control::MvcEvent& event) {
    auto main = model::MainModelLocator::getInstance();
    // Fixed at send time, so a scene change before the reply cannot alter whose forts are updated.
    // In the story scene with currentStoryID 7 this is 7; in another scene, or without main data,
    // it is 0.
    _story_id = main->main && main->main->nowScene() == static_cast<std::int32_t>(common::SceneName::STORY)
                    ? static_cast<std::uint32_t>(main->currentStoryID)
                    : 0u;
    // The cast is unchecked, so this command must only be run with a SubmitTaskEvent.
    task_id = static_cast<events::task::SubmitTaskEvent&>(event).task_id;
    RequestCommand::execute(event);
}

rt::Ref<rt::DynObject> SubmitTaskCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"role_task_id", rt::Value(event().role_task_id));
    p->set(u"is_use_gold", rt::Value(event().is_use_gold));
    p->set(u"story_id", rt::Value(_story_id));
    return p;
}

void SubmitTaskCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    // The steps helpers take a Value and treat one that is no object as having no members, so a
    // success without data skips the optional parts.
    rt::Value reply(data);
    auto tasks = model::TaskModelLocator::getInstance();
    if (steps::has(reply, u"dialogs"))
        tasks->npcMsg->dialogs(vo::main::NpcMsgVO::getInstanceByObject(steps::get(reply, u"dialogs"))->dialogs());
    if (steps::has(reply, u"main"))
        steps::showList(*tasks->main, u"SubmitTaskCommand", RECORD.actionText() + u" main", steps::get(reply, u"main"));
    if (steps::has(reply, u"daily")) {
        rt::Value daily = steps::get(reply, u"daily");
        steps::showList(*tasks->daily, u"SubmitTaskCommand", RECORD.actionText() + u" daily", daily);
        // uintOf gives 0 for a missing number, so a counter the reply leaves out is reset, not
        // kept. The counters are taken even when the list above was refused.
        tasks->daily->refreshPrice = steps::uintOf(daily, u"refresh_price");
        tasks->daily->total = steps::uintOf(daily, u"total");
        tasks->daily->completed(steps::uintOf(daily, u"completed"));
    }
    if (steps::has(reply, u"profs"))
        steps::showList(*tasks->profession, u"SubmitTaskCommand", RECORD.actionText() + u" profs", steps::get(reply, u"profs"));

    const auto& ui = common::Common::ui();
    // UI, HUD and notices may each be absent; then only the notice is skipped and the steps below
    // still run.
    if (auto hud = ui ? ui->iGameUI() : nullptr)
        if (auto notices = hud->notify()) notices->taskComplete();

    auto funnel = utils::GoogleGuideManager::getInstance();
    if (task_id == utils::GoogleGuideManager::DISCOVER_TASK_ID) funnel->setDiscoverTask(false);
    funnel->taskComplete(task_id);

    // A task sent from outside the story scene has _story_id 0, and its status is ignored because
    // there is no story to build forts for.
    if (_story_id != 0 && steps::has(reply, u"status")) {
        auto& story = *model::StoryModelLocator::getInstance()->story;
        story.storyFortsList(story.getFortsList(steps::get(reply, u"status"), _story_id));
    }

    auto targets = utils::GameTargetManager::getInstance();
    // checkUpdataValue takes no argument, so the task id must be set first.
    targets->setValue(static_cast<std::int32_t>(task_id));
    targets->checkUpdataValue();

    // Last, so that the guide checks against the lists, forts and targets already updated.
    module::guide::GuideManager::getInstance()->checkData();
}

}  // namespace game::commands::task
