/*
 * Reports a player's progress through several guide funnels as page views on an analytics tracker.
 * The entry points near the end name a step and pass it through allThree to the three task
 * funnels, which share their rules in taskFunnel; the discover and ship-selling funnels report on
 * their own. Each task funnel has one flag that keeps it open and one that admits the step of
 * returning to the story scene. Nothing is reported without a tracker, which onCreated fetches, or
 * without a user id.
 */
#include "game/utils/GoogleGuideManager.h"

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/net/ResultManager.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/SharedObjectManager.h"
#include "game/utils/SystemManager.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/kit/GATracker.h"

namespace game::utils {

using common::Common;
using common::CommonNew;

// The flags are registered under these names for access by name, so renaming a member must leave
// its string unchanged.
RT_DEFINE_CLASS(GoogleGuideManager, "game.utils.GoogleGuideManager") {
    c.var(u"is_yi_gu_zuo_qi", &GoogleGuideManager::is_yi_gu_zuo_qi)
        .var(u"is_return_yi_gu_zuo_qi", &GoogleGuideManager::is_return_yi_gu_zuo_qi)
        .var(u"is_rescue4", &GoogleGuideManager::is_rescue4)
        .var(u"is_return4", &GoogleGuideManager::is_return4)
        .var(u"is_rescue", &GoogleGuideManager::is_rescue)
        .var(u"is_return", &GoogleGuideManager::is_return)
        .var(u"is_discover_task", &GoogleGuideManager::is_discover_task)
        .var(u"sellShip", &GoogleGuideManager::sellShip);
}

namespace {

constexpr const char16_t* kStoreModule = u"googleGuide";

rt::String taskKey(std::int32_t id) { return u"task_id" + rt::numberToString(id); }

// "/" + server key + "/" + funnel + "/" + step + "/" + uid.
rt::String pathOf(const rt::String& funnel, const rt::String& step) {
    return u"/" + Common::sharedObjectKey() + u"/" + funnel + u"/" + step + u"/" + Common::uid();
}

// type, "_" and the story id (when not 0) or else the target title (when not empty).
rt::String stepPart(const rt::String& type, const rt::String& targetTitle, std::uint32_t storyId) {
    // A story id wins over a title, and 0 means no story: id 5 appends "_5", while id 0 with an
    // empty title leaves the bare type.
    if (storyId != 0) return type + u"_" + rt::numberToString(storyId);
    if (!targetTitle.isEmpty()) return type + u"_" + targetTitle;
    return type;
}

}  // namespace

GoogleGuideManager::GoogleGuideManager(Token) : _main(model::MainModelLocator::getInstance()->main) {}

// The tracker is fetched here and not in the constructor; until then the reporting calls return
// early.
void GoogleGuideManager::onCreated(Token) {
    _tracker = GoogleManager::getInstance()->tracker();
    _main = model::MainModelLocator::getInstance()->main;
}

bool GoogleGuideManager::canReport(const rt::String& type) const {
    return _tracker && !Common::uid().isEmpty() && !type.isEmpty();
}

// Decides whether a step belongs to the funnel f and reports it. A step counts while the funnel's
// task is the current one, or afterwards as long as the flag from an earlier step is still up.
// That way steps still arrive when the task id has already moved on.
void GoogleGuideManager::taskFunnel(const Funnel& f, const rt::String& type, const rt::String& step) {
    if (!canReport(type)) return;
    const bool onTask = _main && _main->taskID() == std::int32_t(f.task);
    if (!onTask && !(this->*f.flag)) return;
    // Any step but the submit opens the funnel or keeps it open; the submit closes it and is
    // itself still reported. If the task is no longer current, later steps then stop at the check
    // above.
    this->*f.flag = type != f.submit;
    // The flag stays up here, so the funnel remains open although this step is not reported.
    if (_main && !onTask && type == f.accept) return;  // the accept dialogue of another task
    const bool isReturn = type == RETURN_STORY_SCENE;
    // The return step needs its own flag, which is cleared after the page view, so a second return
    // is dropped until the flag is raised again.
    if (isReturn && !(this->*f.returnFlag)) return;
    const rt::String path = pathOf(f.name, step);
    _tracker->trackPageview(path);
    if (CommonNew::debug()) {
        net::ResultManager::getInstance()->addSingleData(path, u"");
        SystemManager::getInstance()->addTextGo(path);
    }
    if (isReturn) this->*f.returnFlag = false;
}

// ---- funnels ----------------------------------------------------------------------------

void GoogleGuideManager::roleOperateInTaskYiGuZuoqi(const rt::String& type, const rt::String& targetTitle,
                                                    std::uint32_t storyId) {
    taskFunnel({&GoogleGuideManager::is_yi_gu_zuo_qi, &GoogleGuideManager::is_return_yi_gu_zuo_qi,
                YI_GU_ZUO_QI_TASK_ID, DIALOGUE_ACCEPT_TASK, SUBMIT_TASK, NEWBIE_GUIDE_YI_GU_ZUO_QI},
               type, stepPart(type, targetTitle, storyId));
}

void GoogleGuideManager::roleOperateInRescueTask4(const rt::String& type, const rt::String& targetTitle,
                                                  std::uint32_t storyId) {
    taskFunnel({&GoogleGuideManager::is_rescue4, &GoogleGuideManager::is_return4, RESCUE_TASK_ID4,
                DIALOGUE_ACCEPT_TASK, SUBMIT_RESCUE_TASK, NEWBIE_GUIDE_RESCUE4},
               type, stepPart(type, targetTitle, storyId));
}

// This funnel has its own accept step and reports the bare type, without story id or title.
void GoogleGuideManager::roleOperateInRescueTask(const rt::String& type) {
    taskFunnel({&GoogleGuideManager::is_rescue, &GoogleGuideManager::is_return, RESCUE_TASK_ID,
                DIALOGUE_TEN_ACCEPT_TASK, SUBMIT_RESCUE_TASK, NEWBIE_GUIDE_RESCUE},
               type, type);
}

void GoogleGuideManager::setDiscoverTask(bool value) {
    // Without a tracker the flag keeps its old value.
    if (_tracker) is_discover_task = value;
}

void GoogleGuideManager::roleOperateInDiscoverTask(const rt::String& type) {
    if (!canReport(type)) return;
    const auto& target = module::guide::GuideManager::getInstance()->currentGuideTarget();
    if (!target) {
        // With no guide target the funnel is over, so the flag is cleared and later steps need a
        // matching target or a new setDiscoverTask(true).
        is_discover_task = false;
        return;
    }
    // The target holds its scene as text, so the scene number is converted before comparing.
    const bool onTarget = target->id == std::int32_t(DISCOVER_TASK_ID) &&
                          target->scene == rt::numberToString(common::SceneName::DISCOVER);
    if (!onTarget && !is_discover_task) return;
    const rt::String path = pathOf(NEWBIE_GUIDE_DISCOVER, type);
    _tracker->trackPageview(path);
    if (CommonNew::debug()) SystemManager::getInstance()->addTextGo(path);
}

// No task or flag is checked here: each call that passes canReport sends a page view.
void GoogleGuideManager::roleOperateSellShipType(const rt::String& type) {
    if (!canReport(type)) return;
    const rt::String path = pathOf(NEWBIE_GUIDE_SELL_SHIP, type);
    _tracker->trackPageview(path);
    if (CommonNew::debug()) net::ResultManager::getInstance()->addSingleData(u"1@@" + path, u"");
}

// ---- step entry points ------------------------------------------------------------------

void GoogleGuideManager::acceptTask(std::int32_t value) {
    // Without a signed-in user nothing could be reported, so nothing is marked as reported.
    if (!_tracker || value == -1 || Common::uid().isEmpty()) return;
    const rt::String server = Common::sharedObjectKey(), uid = Common::uid();
    // A stored mark for this server, user and task means the accept step was already handled, so
    // accepting the same task again reports nothing.
    if (!SharedObjectManager::read(server, uid, kStoreModule, taskKey(value), 2000).isNull()) return;
    // The value serves only as the key of the mark. Which of the three funnels reports is decided
    // in taskFunnel by the current main task and the flags, so all three are asked.
    roleOperateInRescueTask(DIALOGUE_TEN_ACCEPT_TASK);
    roleOperateInRescueTask4(DIALOGUE_ACCEPT_TASK, u"", 0);
    roleOperateInTaskYiGuZuoqi(DIALOGUE_ACCEPT_TASK, u"", 0);
    // Written for any task id, even when no funnel reported it.
    SharedObjectManager::write(server, uid, kStoreModule, taskKey(value), true);
}

// Sends one step to the three task funnels. The first takes its own step name, and an empty
// rescueStep leaves it out; the other two share step, title and story id.
void GoogleGuideManager::allThree(const rt::String& rescueStep, const rt::String& step, const rt::String& targetTitle,
                                  std::uint32_t storyId) {
    if (!_tracker) return;
    if (!rescueStep.isEmpty()) roleOperateInRescueTask(rescueStep);
    roleOperateInRescueTask4(step, targetTitle, storyId);
    roleOperateInTaskYiGuZuoqi(step, targetTitle, storyId);
}

void GoogleGuideManager::clickTaskLink() { allThree(CLICK_TASK_LINK, CLICK_TASK_LINK); }
void GoogleGuideManager::openMainTaskTab() { allThree(OPEN_MAINTASK_TAB, OPEN_MAINTASK_TAB); }
void GoogleGuideManager::openStoryWindow() { allThree(OPEN_STORY_TAB, OPEN_STORY_TAB); }
void GoogleGuideManager::chooseStory(std::uint32_t story_id) { allThree(CHOOSE_STORY, CHOOSE_STORY, u"", story_id); }

void GoogleGuideManager::loadFightResource(const rt::String& target_id) { allThree(LOAD_FIGHT, LOAD_FIGHT, target_id); }

void GoogleGuideManager::storyAttackDialogue(const rt::String& target_id) {
    allThree(DIALOGUE_TWO_TO_THREE_CLICK_FIGHT, CLICK_FIGHT, target_id);
}

// The empty first name skips the rescue funnel, which has no step for a fight without dialogue.
void GoogleGuideManager::storyAttackWithNoDialogue(const rt::String& target_id) { allThree(u"", CLICK_FIGHT, target_id); }

void GoogleGuideManager::dialogueAfterFight(const rt::String& target_id) {
    allThree(DIALOGUE_ONE_TO_TWO_AFTER_FIGHT, DIALOGUE_AFTER_FIGHT, target_id);
}

// For the two funnels reached here this counts as the return step, so it uses up their return
// flags; is_return stays as it is.
void GoogleGuideManager::noDialogueAfterFight(const rt::String& target_id) { allThree(u"", RETURN_STORY_SCENE, target_id); }

void GoogleGuideManager::returnStoryScenedialogueAndFight(const rt::String& target_id) {
    allThree(RETURN_STORY_SCENE, RETURN_STORY_SCENE, target_id);
}

void GoogleGuideManager::taskComplete(std::uint32_t task_id) {
    if (!_tracker) return;
    // Checking the flag first means a submit is reported only for a funnel that an earlier step
    // opened. Reporting clears the flag, so a repeated completion is ignored unless a further step
    // has opened the funnel again.
    if (is_rescue && task_id == RESCUE_TASK_ID) roleOperateInRescueTask(SUBMIT_RESCUE_TASK);
    if (is_rescue4 && task_id == RESCUE_TASK_ID4) roleOperateInRescueTask4(SUBMIT_RESCUE_TASK, u"", 0);
    if (is_yi_gu_zuo_qi && task_id == YI_GU_ZUO_QI_TASK_ID) roleOperateInTaskYiGuZuoqi(SUBMIT_TASK, u"", 0);
}

rt::String GoogleGuideManager::serverTimeString() const { return GoogleManager::getInstance()->serverTimeString(); }
std::int32_t GoogleGuideManager::roleLevel() const { return GoogleManager::getInstance()->roleLevel(); }

}  // namespace game::utils
