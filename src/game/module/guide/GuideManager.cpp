/*
 * Reads the guide document into lookup tables and, from the current task, scene and window,
 * decides where the guide arrow goes. Changes of task, window or panel start a short timer, whose
 * check first tests the ended tasks and the states that forbid a guide, then asks the feature
 * managers in order. If none claims the step, a search over the scene graph gives the next scene,
 * or the window logic points at a window, tab or close button. Arrows at computed points pass
 * through a second timer. The tables must be filled before a check can find a target.
 */
#include "game/module/guide/GuideManager.h"

#include <cmath>
#include <deque>
#include <optional>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/IWindow.h"
#include "game/module/discover/DiscoverNewHarborPanel.h"
#include "game/module/feature/FeatureMovieManager.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/guide/GuideAchieveManager.h"
#include "game/module/guide/GuideBlessManager.h"
#include "game/module/guide/GuideCorsairManager.h"
#include "game/module/guide/GuideDiscoverManager.h"
#include "game/module/guide/GuideExchangeManager.h"
#include "game/module/guide/GuideFleetManager.h"
#include "game/module/guide/GuideGovernorManager.h"
#include "game/module/guide/GuideInnManager.h"
#include "game/module/guide/GuideItemsManager.h"
#include "game/module/guide/GuideMainTaskManager.h"
#include "game/module/guide/GuideNavigateManager.h"
#include "game/module/guide/GuideOpener.h"
#include "game/module/guide/GuidePartnersManager.h"
#include "game/module/guide/GuideRoleInfoManager.h"
#include "game/module/guide/GuideShipYardManager.h"
#include "game/module/guide/GuideSkillManager.h"
#include "game/module/guide/GuideStoryManager.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/Log.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/Point.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"
#include "rt/XML.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideManager, "game.module.guide.GuideManager") {
    c.var(u"canShowGuide", &GuideManager::canShowGuide).var(u"isShowAlert", &GuideManager::isShowAlert);
}

using common::Common;
using common::CommonNew;
using common::SceneName;
using common::WindowName;
using utils::Log;
using utils::SharedObjectManager;
using vo::guide::GuidePositionVO;
using vo::guide::GuideTragetVO;

// ---- the way search -------------------------------------------------------------------------

GuidePathTable readGuidePaths(const rt::String& text) {
    // Entries are split by "@@", a scene from its neighbours by "|", and the neighbours by commas.
    // "1|2,3,2@@2|4" gives 1 the list 2, 3 and gives 2 the list 4.
    GuidePathTable table;
    const rt::String trimmed = text.trim();
    if (trimmed.isEmpty()) return table;
    for (const rt::String& entry : trimmed.split(u"@@")) {
        const auto parts = entry.split(u"|");
        std::vector<rt::String> neighbours;
        if (parts.size() > 1)
            for (const rt::String& n : parts[1].split(u","))
                if (std::find(neighbours.begin(), neighbours.end(), n) == neighbours.end()) neighbours.push_back(n);
        // A scene without a neighbour part gets an empty list, which still counts as an entry of
        // its own in findGuideWay. A repeated scene replaces the earlier entry.
        table[parts.empty() ? rt::String::empty() : parts[0]] = std::move(neighbours);
    }
    return table;
}

namespace {

std::uint32_t sceneId(const rt::String& text) { return rt::toUint32(rt::toNumber(rt::Value(text))); }

// Table keys are texts while the search works with numbers, so a key has to be in the plain form
// written here. An entry named "03" would not be found for scene 3.
rt::String sceneKey(std::uint32_t id) { return rt::numberToString(id); }

}  // namespace

std::vector<std::uint32_t> findGuideWay(const GuidePathTable& paths, std::uint32_t from,
                                        const std::vector<std::uint32_t>& targets) {
    // An empty result stands both for having arrived and for having no way. showGuideScene handles
    // the two alike.
    if (std::find(targets.begin(), targets.end(), from) != targets.end()) return {};
    // One breadth-first pass: each scene keeps the scene it was first reached from, so its way
    // back is the first of its shortest ways in listing order.
    std::map<std::uint32_t, std::uint32_t> parent;
    std::map<std::uint32_t, std::size_t> steps;
    std::deque<std::uint32_t> queue{from};
    steps[from] = 0;
    while (!queue.empty()) {
        const std::uint32_t scene = queue.front();
        queue.pop_front();
        const auto entry = paths.find(sceneKey(scene));
        if (entry == paths.end()) continue;
        for (const rt::String& text : entry->second) {
            const std::uint32_t next = sceneId(text);
            // The step table doubles as the visited set. Testing it before the insert ends cycles
            // and keeps the first parent. With 1 leading to 2 and 3, and both leading to 4, scene
            // 4 keeps parent 2, so the way from 1 is 1, 2, 4.
            if (steps.count(next)) continue;
            steps[next] = steps[scene] + 1;
            parent[next] = scene;
            queue.push_back(next);
        }
    }
    // The nearest of the targets that have their own entry (the scenes the graph describes);
    // a target named only as a neighbour is led to when no such target can be reached.
    std::optional<std::uint32_t> best;
    // The first round takes targets that have an entry, the second those without one. The strict
    // comparison keeps the earlier listed target when two are equally near.
    for (bool described : {true, false}) {
        for (std::uint32_t target : targets) {
            auto it = steps.find(target);
            if (it == steps.end() || paths.count(sceneKey(target)) != (described ? 1u : 0u)) continue;
            if (!best || it->second < steps[*best]) best = target;
        }
        if (best) break;
    }
    if (!best) return {};
    // The walk back ends because each reached scene except the start has a parent. The target
    // differs from the start here, so a way that is found holds at least two scenes.
    std::vector<std::uint32_t> way{*best};
    while (way.back() != from) way.push_back(parent[way.back()]);
    std::reverse(way.begin(), way.end());
    return way;
}

// ---- the tables -----------------------------------------------------------------------------

namespace {

// The leading-digits integer of a text (blanks skipped, digits up to the first other
// character); none when there is no digit.
std::optional<std::int32_t> leadingInt(const rt::String& text) {
    const double n = rt::parseInt(text, 10);
    // Text without digits must yield no key at all, or its element would be filed under a number
    // it does not name.
    if (std::isnan(n)) return std::nullopt;
    return rt::toInt32(n);
}

// Keeps the value as a double, so one beyond the signed 32-bit range, such as 3000000000, is not
// narrowed before lookup converts it to unsigned.
std::optional<double> leadingNumber(const rt::String& text) {
    const double n = rt::parseInt(text, 10);
    if (std::isnan(n)) return std::nullopt;
    return n;
}

// An absent task and a stored 0 both give 0, so callers cannot tell them apart.
// getStroyTargetIDByTaskID needs that difference and searches its table itself.
std::uint32_t lookup(const std::map<std::int32_t, double>& table, std::int32_t key) {
    auto it = table.find(key);
    return it == table.end() ? 0 : rt::toUint32(it->second);
}

rt::Ref<common::interfaces::IUIManager> ui() { return Common::ui(); }

void hideGuide() {
    if (const auto m = ui()) m->hideGuide();
}

// The open window is kept as a record whose "instance" field holds the window object. The result
// is null when there is no record or the object is no IWindow, so callers test it.
rt::Ref<IWindow> openWindow(const rt::Ref<vo::main::MainVO>& main) {
    const auto record = main->nowWindow().as<rt::DynObject>();
    return record ? rt::as<IWindow>(record->get(u"instance").as<rt::Object>()) : nullptr;
}

}  // namespace

GuideManager::GuideManager(Token) {}

void GuideManager::onCreated(Token) { init(); }

// The named delays are plain timeouts: they go with the manager here.
GuideManager::~GuideManager() {
    rt::clearTimeout(delayTimeOutId);
    rt::clearTimeout(_checkTimeOutId);
    rt::clearTimeout(_guideOperateTimeOutID);
}

std::vector<rt::Ref<rt::XML>> GuideManager::elements(const char16_t* name) const {
    std::vector<rt::Ref<rt::XML>> out;
    // Without a document the list is empty, so the init methods still clear their tables and
    // simply add nothing.
    if (!_config) return out;
    const auto list = _config->child(name);
    for (std::size_t i = 0; i < list->length(); ++i) out.push_back(list->at(i));
    return out;
}

void GuideManager::init() {
    const auto& document = common::Constants::UIC_GUIDE();
    _config = document ? document->copy() : nullptr;
    if (!_config) Log::print(this, u"no guide document: the guide has no steps");
    initPathData();
    initGuidePositionData();
    initGuideTargetData();
    initGuideStoryData();
    initGuideStrengthenData();
    initGuideSkillData();
    initGuideFleetData();
    initGuideWindowTabData();
    initGuideEndData();
    initGuideDialogueData();
    // The tables are filled before the watchers are connected, so a check they start finds its
    // targets. If the model has no main object yet, no watcher is made and a later init tries
    // again.
    _main = model::MainModelLocator::getInstance()->main;
    // The watchers and the resize listener are made once: a second init only rereads the tables.
    if (_bindings.size() == 0 && _main) {
        _bindings.setter(_main, u"nowScene", this, &GuideManager::onSceneChange);
        _bindings.setter(_main, u"taskID", this, &GuideManager::onTaskIDChange);
        _bindings.setter(_main, u"nowWindow", this, &GuideManager::onWindowChange);
        _bindings.setter(_main, u"nowPanelName", this, &GuideManager::onWindowChange);
        if (const auto& events = CommonNew::commonEventDispatcher())
            _listeners.on(*events, CommonNew::GAME_STAGE_RESIZE, this, &GuideManager::onStageResize);
    }
}

void GuideManager::initPathData() {
    _pathDict.clear();
    // Just the first pathList element is read. Without one the graph stays empty and the search
    // reaches nothing beyond the start.
    const auto lists = elements(u"pathList");
    if (!lists.empty()) _pathDict = readGuidePaths(lists.front()->toString());
}

void GuideManager::initGuidePositionData() {
    // Scenes and windows share this table, keyed by name. Windows are read second, so one named
    // like a scene would replace it.
    _guidePositionDict.clear();
    for (const char16_t* kind : {u"scene", u"window"})
        for (const auto& e : elements(kind)) {
            auto vo = rt::make<GuidePositionVO>(e);
            _guidePositionDict[vo->name] = vo;
        }
}

void GuideManager::initGuideTargetData() {
    _guideTargetDict.clear();
    for (const auto& e : elements(u"guide"))
        if (auto id = leadingInt(e->attribute(u"id"))) _guideTargetDict[*id] = rt::make<GuideTragetVO>(e);
}

namespace {
// Elements whose taskID has no digits are skipped, and a repeated taskID keeps the last value.
// Clearing first lets init run again without leaving old rows behind.
void readNumbers(std::map<std::int32_t, double>& table, const std::vector<rt::Ref<rt::XML>>& list,
                 const char16_t* value) {
    table.clear();
    for (const auto& e : list) {
        auto key = leadingInt(e->attribute(u"taskID"));
        auto v = leadingNumber(e->attribute(value));
        // A value without digits reads as 0 at every lookup, as an absent one does.
        if (key) table[*key] = v ? *v : 0;
    }
}
}  // namespace

void GuideManager::initGuideStoryData() { readNumbers(_guideStoryDict, elements(u"story"), u"targetID"); }

void GuideManager::initGuideStrengthenData() { readNumbers(_guideStrengthenDict, elements(u"strengthen"), u"level"); }

void GuideManager::initGuideSkillData() {
    // One list feeds both tables, so a skill element supplies the target and the level of the same
    // task.
    const auto list = elements(u"skill");
    readNumbers(_guideSkillDict, list, u"targetID");
    readNumbers(_guideSkillLevelDict, list, u"level");
}

void GuideManager::initGuideFleetData() { readNumbers(_guideFleetDict, elements(u"fleet"), u"targetID"); }

void GuideManager::initGuideWindowTabData() {
    _windowTabDict.clear();
    for (const auto& e : elements(u"windowName")) _windowTabDict[e->attribute(u"name")] = e->attribute(u"textID");
}

void GuideManager::initGuideEndData() {
    // An entry exists just for tasks that have an end element. True means the guide still runs and
    // false that it has ended, so rereading sets ended tasks back to true until the store is asked
    // again.
    _guideEndDict.clear();
    for (const auto& e : elements(u"end"))
        if (auto key = leadingInt(e->attribute(u"taskID"))) _guideEndDict[*key] = true;
}

void GuideManager::initGuideDialogueData() {
    _guideDialogueDict.clear();
    for (const auto& e : elements(u"dialogue"))
        if (auto key = leadingInt(e->attribute(u"taskID"))) _guideDialogueDict[*key] = e->attribute(u"textID");
}

rt::Ref<GuidePositionVO> GuideManager::guidePositionDict(const rt::String& key) const {
    auto it = _guidePositionDict.find(key);
    return it == _guidePositionDict.end() ? nullptr : it->second;
}

std::uint32_t GuideManager::getFleetTargetIDByTaskID(std::int32_t taskID) const {
    return lookup(_guideFleetDict, taskID);
}
std::uint32_t GuideManager::getSkillTargetIDByTaskID(std::int32_t taskID) const {
    return lookup(_guideSkillDict, taskID);
}
std::uint32_t GuideManager::getSkillLevelByTaskID(std::int32_t taskID) const {
    return lookup(_guideSkillLevelDict, taskID);
}
std::uint32_t GuideManager::getStrengthenLevelDictByTaskID(std::int32_t taskID) const {
    return lookup(_guideStrengthenDict, taskID);
}
std::uint32_t GuideManager::getStroyTargetIDByTaskID(std::int32_t taskID) const {
    auto it = _guideStoryDict.find(taskID);
    if (it == _guideStoryDict.end()) return 0;
    // A stored 0 means the target is not fixed in the document and is taken from
    // GuideStoryManager. Thus targetID 12 returns 12, targetID 0 returns newTargetId, and a task
    // without a story element returns 0.
    if (it->second == 0) return GuideStoryManager::getInstance()->newTargetId;
    return rt::toUint32(it->second);
}

// ---- the player's store ---------------------------------------------------------------------

// A store the runtime refuses (before sign-in, say) holds nothing and keeps nothing: the
// guide then runs as on a first start.
bool GuideManager::storeHas(const char16_t* prefix, std::int32_t taskID) const {
    // The key is the prefix followed by the task number, so task 15 has separate records for its
    // ended guide and its shown dialogue.
    try {
        const rt::Value v = SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), GUIDE,
                                                      rt::String(prefix) + rt::numberToString(taskID), 2000);
        return rt::toBoolean(v);
    } catch (const std::exception& e) {
        Log::print(this, u"store not read:", rt::String::fromUtf8(e.what()));
        return false;
    }
}

// A failed write is logged and not reported to the caller. The flags in memory still change, so
// the end of a guide holds until the tables are reread.
void GuideManager::storeWrite(const char16_t* prefix, std::int32_t taskID) const {
    try {
        SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), GUIDE,
                                   rt::String(prefix) + rt::numberToString(taskID), rt::Value(true));
    } catch (const std::exception& e) {
        Log::print(this, u"store not written:", rt::String::fromUtf8(e.what()));
    }
}

// Null means the task has no end element, which differs from an entry that is false. The pointer
// leads into the table, so it must not be kept across initGuideEndData, which clears it.
const bool* GuideManager::endEntry(std::int32_t taskID) const {
    auto it = _guideEndDict.find(taskID);
    return it == _guideEndDict.end() ? nullptr : &it->second;
}

// ---- the watchers and the check -------------------------------------------------------------

void GuideManager::onSceneChange() { tweenTaskNotify(); }

void GuideManager::onTaskIDChange() {
    checkData();
    tweenTaskNotify();
}

void GuideManager::onWindowChange() {
    checkData();
    tweenTaskNotify();
}

void GuideManager::checkData() {
    // Restarting the timer merges a burst of changes into one check. When the window and its panel
    // name are set one after the other, just the last restart leads to a check.
    rt::clearTimeout(_checkTimeOutId);
    _checkTimeOutId = rt::setTimeout(rt::weakly(this,
                                                [this] {
                                                    // The id is cleared first, so a checkData call made
                                                    // during the check does not try to cancel a timer
                                                    // that has already fired.
                                                    _checkTimeOutId = 0;
                                                    checkDataHandler();
                                                }),
                                     CHECK_DELAY_MS);
}

void GuideManager::checkDataHandler() {
    // Nothing of a check escapes: a fault in a view it asks is logged and the check ends.
    try {
        // These copies serve the whole check and stay until the next one. isHasGuide and the tab
        // methods therefore see the target of the last check, while guideOperateHandler reads the
        // task afresh.
        _taskID = _main->taskID();
        _currentScene = _main->nowScene();
        auto target = _guideTargetDict.find(_taskID);
        _currentGuideTarget = target == _guideTargetDict.end() ? nullptr : target->second;
        // (No unlock movie can be due before the movie manager exists: the first feature element
        // or feature update makes it.)
        if (const auto movies = feature::FeatureMovieManager::existing()) movies->reviewFeatureView();
        // The store is asked only for tasks with an end entry. A guide recorded as ended turns its
        // entry false, and the next line then leaves the check without touching the arrow.
        if (endEntry(_taskID) && storeHas(TASK_GUIDE_END, _taskID)) _guideEndDict[_taskID] = false;
        if (const bool* end = endEntry(_taskID); end && !*end) return;
        if (hidden()) {
            hideGuide();
            return;
        }
        guideScene();
    } catch (const std::exception& e) {
        Log::print(this, u"check failed:", rt::String::fromUtf8(e.what()));
    }
}

// The states in which no guide may show, in the order they are tested.
bool GuideManager::hidden() {
    if (Common::IS_SHOW_LINE_MOVIE_IN_STORY() || Common::IS_SHOW_SAIL_MOVIE() || Common::IS_HIDE_APP_CHAT() ||
        Common::IS_SHOW_LOAD_BAR())
        return true;
    const auto panel = discover::DiscoverNewHarborPanel::existing();
    // While the flag is set, a missing panel or one that is not in startup hides the guide. A
    // panel in startup passes on to the later test, which lets just TASK_NAVIGATE_SAIL_ID through.
    if (!panel && Common::IS_SHOW_NEW_HARBOR_PANEL()) return true;
    if (panel && !panel->isStartup && Common::IS_SHOW_NEW_HARBOR_PANEL()) return true;
    if (Common::IS_GO_TO_NEW_HARBOR()) return true;
    if (!Common::IS_FIGHT_STORY_UPDATE()) return true;
    if (Common::isShowFeatureMovie() || Common::IS_SHOW_PEERAGES_UPDATE_PANEL() || Common::isStoryMovieBegin() ||
        Common::IS_SHOW_START_MOVIE())
        return true;
    if (Common::IS_SHOW_NEW_HARBOR_PANEL() && _taskID != TASK_NAVIGATE_SAIL_ID) return true;
    // False from a stage resize until its delay has run out, so a check that falls in between
    // hides the guide instead of using old positions.
    if (!canShowGuide) return true;
    if (model::BossModelLocator::getInstance()->isBossHarbor()) return true;
    const auto scene = static_cast<std::uint32_t>(_currentScene);
    if (scene == SceneName::FIGHT || scene == SceneName::UNCHARTED || scene == SceneName::CORPS) return true;
    // This last test is what lets guideScene use the current target without a null check, so it
    // must stay ahead of that call.
    return _currentScene == 0 || _taskID == 0 || !_currentGuideTarget;
}

void GuideManager::guideScene() {
    // Asked before the scene is looked at, so a step in the task window wins even for a target
    // that needs no scene.
    if (GuideMainTaskManager::getInstance()->isGotoGuideMainTaskManager()) return;
    // A scene of "0" binds the target to no place, so both the feature managers and the way search
    // are skipped.
    if (_currentGuideTarget->scene == u"0") {
        guideWindow();
        return;
    }
    // The order is the priority. Asking a manager may already move or hide the arrow, and the
    // first true answer stops the rest from being asked, so a later step cannot override it.
    if (GuideAchieveManager::getInstance()->isGotoGuideAchieveManager() ||
        GuideBlessManager::getInstance()->isGotoGuideBlessManager() ||
        GuideNavigateManager::getInstance()->isGotoGuideNavigateManager() ||
        GuideStoryManager::getInstance()->isGotoGuideStoryManager() ||
        GuideExchangeManager::getInstance()->isGotoGuideExchangeManager() ||
        GuideSkillManager::getInstance()->isGotoGuideSkillManager() ||
        GuideGovernorManager::getInstance()->isGotoGuideGovernorManager() ||
        GuideFleetManager::getInstance()->isGotoGuideFleetManager() ||
        GuideShipYardManager::getInstance()->isGotoGuideShipYardManager() ||
        GuideItemsManager::getInstance()->isGotoGuideItemsManager() ||
        GuideInnManager::getInstance()->isGotoGuideInnManager() ||
        GuidePartnersManager::getInstance()->isGotoGuidePartnersManager() ||
        GuideDiscoverManager::getInstance()->isGotoGuideDiscoverManager() ||
        GuideRoleInfoManager::getInstance()->isGotoGuideRoleInfoManager() ||
        GuideCorsairManager::getInstance()->isGotoGuideCorsairManager())
        return;
    if (!Common::IS_SHOW_GUIDE()) return;
    std::vector<std::uint32_t> targets;
    // A target may name several scenes. "3|5" gives 3 and 5, and the search picks the nearer one.
    for (const rt::String& s : _currentGuideTarget->scene.split(u"|")) targets.push_back(sceneId(s));
    _resultList = findGuideWay(_pathDict, static_cast<std::uint32_t>(_currentScene), targets);
    rt::String chosen;
    for (std::uint32_t s : _resultList) chosen += (chosen.isEmpty() ? u"" : u",") + rt::numberToString(s);
    Log::print(this, u"最终选择结果", chosen);
    showGuideScene();
}

void GuideManager::showGuideScene() {
    // Empty also when no target can be reached, so the window logic takes over in that case too.
    if (_resultList.empty()) {
        Log::print(this, u"达到目的地了,做窗口引导");
        guideWindow();
    } else if (_resultList.size() == 1) {
        // findGuideWay returns either nothing or at least the start and one more scene, so a
        // single scene is just logged.
        Log::print(this, u"showGuideScene:出错了");
    } else if (!_main->nowWindow().isNullish()) {
        // An open window is dealt with before the way, so no scene is pointed at while one is
        // open.
        guideCloseBtn();
    } else {
        // Index 0 is the current scene and index 1 the next one to enter. For the way 1, 2, 4 the
        // arrow takes the placement of scene 2.
        showGuide(guidePositionDict(sceneKey(_resultList[1])), u"showGuideScene");
    }
}

void GuideManager::guideWindow() {
    const rt::String tab = _currentGuideTarget ? _currentGuideTarget->tab : rt::String::empty();
    if (tab.isEmpty()) {
        hideGuide();
        Log::print(this, u"guideWindow  如果没有目标tab，且当前没有面板打开。则隐藏新手 执行了hideGuide");
        return;
    }
    const auto names = WindowName::getInstance();
    const rt::String window = names->getWindowNameByTabName(tab);
    // A tab that belongs to no known window leaves the present arrow as it is, unlike an empty
    // tab, which hides it.
    if (window.isEmpty()) {
        Log::print(this, u"没有要打开的窗口", tab);
        return;
    }
    if (!_main->nowWindow().isNullish()) {
        const rt::String panel = _main->nowPanelName();
        // The player has reached the target tab, so the arrow has done its work.
        if (panel == tab) {
            Log::print(this, u"guideWindow执行了hideGuide");
            hideGuide();
            return;
        }
        // Another tab of the right window leads to a tab arrow, while a different window goes to
        // guideCloseBtn.
        if (names->getWindowNameByTabName(panel) == window) guideTab();
        else guideCloseBtn();
        Log::print(this, u"当前panelName", panel);
        return;
    }
    // In the story scene the fleet window is pointed at through a live bottom bar point, not
    // through the placement table.
    if (static_cast<std::uint32_t>(_main->nowScene()) == SceneName::STORY && window == WindowName::FLEET_WINDOW) {
        const auto m = ui();
        const auto hud = m ? m->iGameUI() : nullptr;
        if (hud) guideOperate(hud->getBottomPointById(17), u"040219", 3, 2);
        return;
    }
    const auto placement = guidePositionDict(window);
    if (!placement) return;
    showGuide(placement, u"guideWindow");
    Log::print(this, u"如果没有打开的窗口，则指向打开面板的哪个按钮.显示了引导,箭头:", placement->arrowX,
               placement->arrowY);
}

void GuideManager::guideTab() {
    // No null check is needed here, because guideWindow comes this far just with a non-empty tab,
    // which it took from the target.
    const rt::String tab = _currentGuideTarget->tab;
    const auto window = openWindow(_main);
    const auto point = window ? window->getTabBtnPointByName(tab) : nullptr;
    if (!point) {
        hideGuide();
        Log::print(this, u"guideTab方法：没有Point", tab);
        return;
    }
    auto it = _windowTabDict.find(tab);
    // A tab without a text of its own, or with an empty one, falls back to "040202".
    const rt::String text = it == _windowTabDict.end() || it->second.isEmpty() ? rt::String(u"040202") : it->second;
    guideOperate(point, text, 3, 2);
}

void GuideManager::guideCloseBtn() {
    // The close button gets an arrow just when both the target and the task are -1. For other
    // tasks a window in the way merely hides the guide.
    if (_currentGuideTarget && _currentGuideTarget->id == -1 && _taskID == -1) {
        const auto window = openWindow(_main);
        const auto point = window ? window->closeBtnPoint() : nullptr;
        Log::print(this, u"guideCloseBtn显示了引导,箭头:");
        guideOperate(point, u"040275", 4, 1);
        return;
    }
    hideGuide();
}

void GuideManager::guideChangeGameUIScene() {
    const auto m = ui();
    if (const auto hud = m ? m->iGameUI() : nullptr) guideOperate(hud->getAppChangeBottomBtnPoint(), u"040285", 1, 2);
}

// ---- the arrow at a point -------------------------------------------------------------------

void GuideManager::guideOperate(const rt::Ref<rt::Point>& p, const rt::String& textID, std::uint32_t arrow,
                                std::uint32_t arrowType) {
    // A newer request replaces the waiting one, so the last arrow asked for is the one shown. A
    // null point also cancels the waiting arrow, and its own handler then does nothing.
    rt::clearTimeout(_guideOperateTimeOutID);
    // The point is copied now: the caller may move its own point before the arrow shows.
    const rt::Ref<rt::Point> copy = p ? rt::make<rt::Point>(p->x, p->y) : nullptr;
    _guideOperateTimeOutID = rt::setTimeout(rt::weakly(this,
                                                       [this, copy, textID, arrow, arrowType] {
                                                           _guideOperateTimeOutID = 0;
                                                           guideOperateHandler(copy, textID, arrow, arrowType);
                                                       }),
                                            OPERATE_DELAY_MS);
}

void GuideManager::guideOperateHandler(const rt::Ref<rt::Point>& p, const rt::String& textID, std::uint32_t arrow,
                                       std::uint32_t arrowType) {
    if (!p || !_main) return;
    const std::int32_t task = _main->taskID();
    // Tested again because the task may have changed or its guide may have ended during the delay.
    if (const bool* end = endEntry(task); end && !*end) {
        hideGuide();
        return;
    }
    // The entry turns false for later calls, while the arrow of this call is still shown.
    if (storeHas(TASK_GUIDE_END, task) && endEntry(task)) _guideEndDict[task] = false;
    auto placement = rt::make<GuidePositionVO>();
    placement->arrow = arrow;
    placement->arrowType = arrowType;
    placement->arrowTextID = textID;
    Log::print(this, p->x, p->y, CommonNew::gameStageX(), CommonNew::gameStageY());
    // The game-stage point of a copy: the caller's point stays as it was.
    const double x = p->x - CommonNew::gameStageX();
    const double y = p->y - CommonNew::gameStageY();
    // The placement holds whole numbers relative to the game stage. A point at 300.6 with the
    // stage at 100 gives 200, as the fraction is dropped.
    placement->arrowX = rt::toInt32(x);
    placement->arrowY = rt::toInt32(y);
    showGuide(placement, u"guideOperateHandler");
}

// ---- the target tab -------------------------------------------------------------------------

void GuideManager::clickTargetTabEndGuide(const rt::String& name) {
    if (!_main) return;
    const std::int32_t task = _main->taskID();
    const bool* end = endEntry(task);
    if (!end) return;
    // The guide ends just when a window is open, the entry is still true and the clicked tab is
    // the target's. Other clicks change nothing.
    if (!_currentGuideTarget || _main->nowWindow().isNullish() || !*end || name != _currentGuideTarget->tab) return;
    _guideEndDict[task] = false;
    // The store must be asked before the write below, or the record would already exist and the
    // closing dialogue would not be armed.
    if (!storeHas(TASK_GUIDE_END, task)) isShowAlert = true;
    storeWrite(TASK_GUIDE_END, task);
}

void GuideManager::closeTargetTabShowDialogue(const rt::String& name) {
    if (!_main) return;
    const std::int32_t task = _main->taskID();
    auto dialogue = _guideDialogueDict.find(task);
    // The dialogue needs a text for this task and the flag set by clickTargetTabEndGuide, so
    // closing a tab whose guide was not ended in this way shows nothing.
    if (dialogue == _guideDialogueDict.end() || !isShowAlert) return;
    if (storeHas(TASK_GUIDE_CLOSE_TAB_DIALOGUE, task)) return;
    if (!_currentGuideTarget || name != _currentGuideTarget->tab) return;
    // Recorded before the alert opens, so a second close of the tab finds the record, if the store
    // took it, and shows no second dialogue.
    storeWrite(TASK_GUIDE_CLOSE_TAB_DIALOGUE, task);
    const auto& config = CommonNew::config();
    // Without a config the text id itself is shown in place of the translated text.
    components::Alert::show(config ? config->getLanguage(dialogue->second) : dialogue->second, std::nullopt, nullptr,
                            true, 0, u"alert3", u"");
    isShowAlert = false;
}

bool GuideManager::isHasGuide(std::uint32_t id) const {
    if (_taskID == 0 || static_cast<std::uint32_t>(_taskID) != id) return false;
    if (!_guideTargetDict.count(_taskID)) return false;
    // A task without an end entry has a guide for as long as it is current. For the others the
    // store decides, not the flag in memory.
    if (!endEntry(_taskID)) return true;
    return !storeHas(TASK_GUIDE_END, _taskID);
}

// ---- the HUD's task button and the stage size -----------------------------------------------

void GuideManager::tweenTaskNotify() {
    const auto m = ui();
    const auto hud = m ? m->iGameUI() : nullptr;
    const auto bar = hud ? hud->getBottomBar() : nullptr;
    if (!bar || !_main) return;
    const std::int32_t task = _main->taskID();
    // The button moves just for these two tasks and while no window is open. Any other state stops
    // it, so the call can be repeated after each change.
    if (_main->nowWindow().isNullish() &&
        (task == static_cast<std::int32_t>(utils::GoogleGuideManager::BAI_CHI_GAN_TOU_TASK_ID) ||
         task == static_cast<std::int32_t>(utils::GoogleGuideManager::YI_GU_ZUO_QI_TASK_ID)))
        bar->tweenTask();
    else
        bar->tweenStop();
}

void GuideManager::onStageResize(rt::Event& e) { initPositionResize(&e); }

void GuideManager::initPositionResize(rt::Event*) {
    // Must come before the delay starts, since a check running in the meantime reads this flag.
    // Further resizes restart the timer, so the guide returns after the last one.
    canShowGuide = false;
    if (ui()) showOrHideGuideByVisible(false);
    rt::clearTimeout(delayTimeOutId);
    delayTimeOutId = rt::setTimeout(rt::weakly(this,
                                               [this] {
                                                   delayTimeOutId = 0;
                                                   delayResizeHandler();
                                               }),
                                    RESIZE_DELAY_MS);
}

void GuideManager::delayResizeHandler() {
    // The flag has to be true again before the check runs, or hidden() would hide the guide once
    // more. The check still waits its own delay after this one.
    canShowGuide = true;
    checkData();
}

}  // namespace game::module::guide
