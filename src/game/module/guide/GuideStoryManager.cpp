/*
 * Decides whether the story step owns the guide now and, if so, places its arrow.
 * isGotoGuideStoryManager refreshes the task's story target, then takes one of two paths: a task
 * with a target leads to that target's story, one without it falls back on newStoryId and
 * newTargetId. Either path points at a row while the story window shows the right list, and on the
 * story map once no window is open. goGuide handles the map for a task target, choosing between
 * fort and cell by the fort last selected in that story.
 */
#include "game/module/guide/GuideStoryManager.h"

#include <algorithm>

#include "game/common/Common.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/story/IStory.h"
#include "game/module/storyWindow/IStoryWindow.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/Dictionary.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideStoryManager, "game.module.guide.GuideStoryManager") {
    c.var(u"newStoryId", &GuideStoryManager::newStoryId)
        .var(u"newTargetId", &GuideStoryManager::newTargetId)
        .var(u"storyTargetVO", &GuideStoryManager::storyTargetVO);
}

using common::Common;
using common::SceneName;
using common::StaticData;
using common::WindowName;
using utils::Log;

namespace {

rt::Ref<story::IStory> storyMap() {
    const auto ui = Common::ui();
    return ui->iStory();
}

// An empty dictionary counts as not loaded, so the step lets the chain go on until story states
// have arrived.
bool storyStatesLoaded() {
    const auto& story = model::StoryModelLocator::getInstance()->story;
    return story && story->storyListStatesDict && story->storyListStatesDict->size() > 0;
}

}  // namespace

// Gives 0 when no story is selected. Callers that compare for a difference test selectStory()
// first, since 0 would otherwise count as another story.
std::uint32_t GuideStoryManager::selectedStory() const {
    const auto s = _main->selectStory();
    return s ? s->story_id : 0;
}

// Main-line stories are listed under STORY_TAB and all others under STORY_SUB_TAB, so a side story
// while the main list is open gives false.
bool GuideStoryManager::listShows(std::uint32_t storyID) const {
    if (!hasWindow()) return false;
    const bool mainLine = model::StoryModelLocator::getInstance()->getTabByStoryID(storyID) == u"main";
    const rt::String panel = _main->nowPanelName();
    return (panel == WindowName::STORY_TAB && mainLine) || (panel == WindowName::STORY_SUB_TAB && !mainLine);
}

bool GuideStoryManager::isGotoGuideStoryManager() {
    if (!ready()) return false;
    _storyTargetID = GuideManager::getInstance()->getStroyTargetIDByTaskID(_main->taskID());
    // Cleared before the lookup so that a task without a story target, or with an unknown one,
    // doesn't keep the previous task's record. This happens ahead of the early returns below, so
    // the field is current even when the answer is false.
    storyTargetVO = nullptr;
    if (_storyTargetID != 0) {
        const auto targets = StaticData::getInstance()->storyTargetStaticData();
        if (targets) storyTargetVO = targets->getValueByKey(_storyTargetID).as<vo::story::TargetVO>();
    }
    const auto t = target();
    if (!t || t->tab.isEmpty()) return false;
    if (!storyStatesLoaded()) return false;
    const bool inStory = static_cast<std::uint32_t>(_main->nowScene()) == SceneName::STORY;
    if (_storyTargetID != 0) {
        const auto target = storyTargetVO;
        if (!target) return false;  // a target the static table does not know is not guided
        if (listShows(target->story_id)) {
            guideStoryScene(target->story_id);
            return true;
        }
        // On the map with a different story selected the step gives way. With no story selected it
        // goes on to the next test.
        if (inStory && _main->selectStory() && selectedStory() != target->story_id) return false;
        if (inStory && !hasWindow()) {
            goGuide();
            return true;
        }
        return false;
    }
    // Without a story target, only a guide target naming the main story tab counts, and only after
    // a newest story has been set; 0 means none.
    if (t->tab != WindowName::STORY_TAB || newStoryId == 0) return false;
    if (listShows(newStoryId)) {
        guideStoryScene(newStoryId);
        return true;
    }
    // A window is open over the map but listShows failed, and the selected story isn't the newest:
    // the row of the newest story is still asked for. If the window gives no point, the step
    // answers true all the same.
    if (inStory && hasWindow() && _main->selectStory() && selectedStory() != newStoryId) {
        guideStoryScene(newStoryId);
        return true;
    }
    if (inStory && !hasWindow() && newTargetId != 0) {
        guideStoryTarget(newTargetId);
        return true;
    }
    return false;
}

void GuideStoryManager::goGuide() {
    Log::print(this, u"进入副本引导");
    const auto target = storyTargetVO;
    if (!target) return;
    if (_main->selectStory() && selectedStory() != target->story_id) {
        guideStoryScene(target->story_id);
        return;
    }
    if (hasWindow() && windowPanelName() != WindowName::STORY_TAB) {
        GuideManager::getInstance()->guideCloseBtn();
        return;
    }
    const auto& last = model::StoryModelLocator::getInstance()->lastSelectFrotsInStory;
    // 0 stands for no fort remembered in this story, which sends the guide to the fort before the
    // cell.
    const std::uint32_t lastFort = last ? rt::toUint32(last->get(rt::Value(target->story_id))) : 0;
    const auto fort = getGuideForts(lastFort, target->fort_id, target->story_id);
    if (!fort) return;
    // The target's fort is already the selected one, so its cells are what is left to point at.
    // Example: last fort 5 and target fort 5 point at the cell; last fort 4 and target fort 5
    // point at fort 5.
    if (lastFort == target->fort_id) {
        guideStoryTarget(target->target_id);
        return;
    }
    guideStoryForts(fort->fort_id);
    // The target's fort still shut on the map with the fort before it selected: the arrow goes
    // on to that fort's first target.
    const auto map = storyMap();
    const auto forts = StaticData::getInstance()->storyFortStaticData();
    const auto own = forts ? forts->getValueByKey(target->fort_id).as<vo::story::FortsVO>() : nullptr;
    if (!map || !own) return;
    const auto clip = map->getFortsById(target->fort_id);
    // All three must hold to go on: the target's fort has a clip, that clip is hidden, and the
    // map's selected fort is its direct predecessor. Otherwise the arrow asked for by
    // guideStoryForts stands.
    if (!clip || clip->visible() || map->getSelectFortId() != own->pre_fort_id) return;
    const auto previousClip = map->getFortsById(own->pre_fort_id);
    const auto previous = forts->getValueByKey(own->pre_fort_id).as<vo::story::FortsVO>();
    if (!previousClip || !previousClip->visible() || !previous || !previous->targets ||
        previous->targets->length() == 0)
        return;
    const auto first = previous->targets->getValueByIndex(0).as<vo::story::TargetVO>();
    if (first) guideStoryTarget(first->target_id);
}

// Needs an open window that implements IStoryWindow. Without one the point is null and arrowAt is
// still called with it.
void GuideStoryManager::guideStoryScene(std::uint32_t storyID) {
    const auto w = window<storyWindow::IStoryWindow>();
    arrowAt(w ? w->getItemPointById(storyID) : nullptr, u"040231");
}

void GuideStoryManager::guideStoryForts(std::uint32_t fortsID) {
    const auto map = storyMap();
    const auto p = map ? map->getFortsPointById(fortsID) : nullptr;
    if (!p) {
        Log::print(this, u"在副本场景里引导点击目标据点!没找到据点!!");
        return;
    }
    arrowAt(p, u"040232");
}

void GuideStoryManager::guideStoryTarget(std::uint32_t targetID) {
    const auto map = storyMap();
    const auto p = map ? map->getTargetPointById(targetID) : nullptr;
    // Without a point the map has put the arrow on the target's quick button itself.
    if (p) arrowAt(p, u"040233", 4, 1);
}

// Walks pre_fort_id from the target's fort and stops at the current fort, at an id with no record,
// or at a fort already listed. With forts linked 5 to 4 to 3, current 3 and target 5 give 5, 4;
// current 5 and target 5 give an empty list.
std::vector<std::uint32_t> GuideStoryManager::getFortsArray(std::uint32_t currentFortsID,
                                                            std::uint32_t targetFortsID, std::uint32_t storyID) {
    std::vector<std::uint32_t> list;
    std::uint32_t id = targetFortsID;
    const auto data = StaticData::getInstance();
    // A chain of previous forts that loops never reaches the current fort: each fort counts once.
    while (const auto fort = data->getFortsVo(storyID, id)) {
        if (fort->fort_id == currentFortsID) break;
        if (std::find(list.begin(), list.end(), fort->fort_id) != list.end()) break;
        list.push_back(fort->fort_id);
        id = fort->pre_fort_id;
    }
    return list;
}

rt::Ref<vo::story::FortsVO> GuideStoryManager::getGuideForts(std::uint32_t currentFortsID,
                                                             std::uint32_t targetFortsID, std::uint32_t storyID) {
    if (currentFortsID != targetFortsID) {
        const auto list = getFortsArray(currentFortsID, targetFortsID, storyID);
        // The list starts with the target's own fort, so front() is the target again whenever that
        // fort has a record. Current 3 and target 5 give 5, not the next fort on the way; an empty
        // list gives id 0 for the lookup.
        targetFortsID = list.empty() ? 0 : list.front();
    }
    return StaticData::getInstance()->getFortsVo(storyID, targetFortsID);
}

}  // namespace game::module::guide
