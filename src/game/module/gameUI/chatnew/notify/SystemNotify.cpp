/*
 * Keeps the HUD's pending notices and shows them as a list of buttons near the bottom of the
 * stage. Incoming notices pass through take, which merges or adds them, and shown, which redraws
 * the list and sets its visibility. Entries leave when they are clicked, when their tab opens,
 * when their scene is entered, or when the game calls taskComplete or removeCDCategory. The vector
 * _entries is what counts; the list only gets a fresh copy from refresh, so a change to the
 * entries must be followed by that call.
 */
#include "game/module/gameUI/chatnew/notify/SystemNotify.h"

#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/notify/NotifyItem.h"
#include "game/module/gameUI/chatnew/notify/NotifySimpleVO.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/NotifyManager.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/task/TaskBasicVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI::chatnew::notify {

RT_DEFINE_CLASS(SystemNotify, "game.module.gameUI.chatnew.notify.SystemNotify") {
    c.implements<ISystemNotify>().constructible();
}

namespace {

using common::SceneName;
using common::WindowName;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;

// The tab a button category points to ("" for none).
rt::String targetTab(std::int32_t button) {
    // Button 6 has no fixed tab because a task's tab depends on its own category, which taskTab
    // looks up. Buttons 12, 13 and 14 have none either and get the empty string.
    switch (button) {
        case 1: return WindowName::INFORMATION_MAIL_TAB;
        case 2: return WindowName::ARENA_ARENA_TAB;
        case 3: return WindowName::GUILD_LIST_TAB;
        case 4: return WindowName::INFORMATION_REPORT_TAB;
        case 5: return WindowName::EXCHANGE_TAB;
        case 7: return WindowName::ACHIEVEMENT_TITLE_TAB;
        case 8: return WindowName::GOVERNOR_PROMOTION_TAB;
        case 9: return WindowName::SHIPYARD_SHIP_BUILDING_TAB;
        case 10: return WindowName::ASSISTENT_ASSISTENT_TAB;
        case 11: return WindowName::GOVERNOR_PEERAGES_TAB;
        default: return u"";
    }
}

// The task rule: the task tab of an entry with an id whose task is in the static table ("" when
// there is none).
rt::String taskTab(const NotifySimpleVO& entry) {
    if (entry.id == 0) return u"";
    const auto task = vo::main::StaticTables::row(u"tasksStaticData", rt::Value(entry.id)).as<vo::task::TaskBasicVO>();
    if (!task) return u"";
    using vo::task::TaskSimpleVO;
    if (task->category == TaskSimpleVO::TASK_CATEGORY_MAIN) return WindowName::TASK_MAIN_TAB;
    if (task->category == TaskSimpleVO::TASK_CATEGORY_DAILY) return WindowName::TASK_DAILY_TAB;
    if (task->category == TaskSimpleVO::TASK_CATEGORY_PROF) return WindowName::TASK_PROFESSION_TAB;
    return u"";
}

}  // namespace

// Builds the list and registers the bindings and stage listeners. The list's selection listener is
// left to the first notice, in shown.
SystemNotify::SystemNotify() {
    setName(u"notify");
    // The list has two rows on the OTHER hardware type and five on the rest.
    const std::int32_t rows = common::AppConfig::hardType() == common::AppConfig::OTHER ? 2 : 5;
    _list = rt::make<List>(rows, 1, &NotifyItem::staticClassInfo(), 0, 0, u"", false);
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/notify").place(_list, u"list", *this);
    const auto main = model::MainModelLocator::getInstance()->main;
    _bindings.setter(main, u"nowScene", this, &SystemNotify::onSceneChange);
    _bindings.setter(main, u"nowPanelName", this, &SystemNotify::onPanelChange);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &SystemNotify::stageChange);
    _listeners.on(*this, rt::Event::ADDED_TO_STAGE, this, &SystemNotify::stageChange);
}

// The scene and panel bindings follow the column's time on the stage. Leaving it also kills the
// slide, so the list is not moved while the column is away.
void SystemNotify::stageChange(rt::Event& e) {
    if (e.target() != this) return;
    const bool on = e.type() == rt::Event::ADDED_TO_STAGE;
    if (on)
        _bindings.bind();
    else
        _bindings.unbind();
    if (!on) {
        _tween.kill();
        _tween = nullptr;
    }
}

// True only when both the current boss and the current harbour are known and their harbour ids
// agree; with either missing the column is not hidden on this account.
bool SystemNotify::isBossHarbor() const {
    const auto& battle = model::BossModelLocator::getInstance()->bossBattleVO;
    const auto boss = battle ? battle->bossVO() : nullptr;
    const auto main = mainVO();
    const auto harbor = main ? main->harbor() : nullptr;
    return boss && harbor && boss->harbor_id == harbor->harbor_id;
}

// An empty tab is never open, which lets callers pass the result of targetTab or taskTab
// unchecked. The current window may be no object or have no panelName, so both are tested before
// the name is read.
bool SystemNotify::isTabOpen(const rt::String& tab) const {
    const auto main = mainVO();
    if (!main || tab.isEmpty()) return false;
    const rt::Value window = main->nowWindow();
    if (!window.isObject()) return false;
    const rt::Object& o = *window.asObject();
    return rt::hasProperty(o, u"panelName") && rt::toString(rt::getProperty(o, u"panelName")) == tab;
}

void SystemNotify::displayButton(const rt::String& category, const rt::String& tip, std::int32_t id,
                                 const rt::String& notifyString) {
    if (take({category, tip, id, notifyString})) shown();
}

void SystemNotify::displayButtons(const std::vector<Notice>& notices) {
    bool any = false;
    // take stands before any in the expression on purpose: the other way round, the short circuit
    // would skip every notice after the first accepted one.
    for (const Notice& n : notices) any = take(n) || any;
    if (any) shown();
}

// Records a notice without drawing it, so that a batch is redrawn once. The result says whether a
// redraw is due: false only for a notice without a tip, true also for one that was not added.
bool SystemNotify::take(const Notice& notice) {
    if (notice.tip.isNull() || notice.tip.isEmpty()) return false;
    const auto entry =
        rt::make<NotifySimpleVO>(notice.category, notice.tip, static_cast<std::uint32_t>(notice.id), notice.notifyString);
    const std::int32_t button = entry->btnCategory();
    bool merged = false;
    // A notice for a button already in the column updates that entry where it stands: with a guild
    // button showing, a second guild notice changes its tip and id and adds no row.
    for (const auto& e : _entries) {
        if (e->btnCategory() != button) continue;
        e->tip = entry->tip;
        e->id = entry->id;
        merged = true;
        break;
    }
    // Only new entries are filtered: those without a button, and those whose tab the player is
    // already looking at, are dropped.
    if (!merged && button != 0 && getFlag(*entry)) _entries.push_back(entry);
    return true;
}

void SystemNotify::shown() {
    refresh();
    // The handler is attached once, with the first accepted notice; attached again on each call,
    // it would remove several entries for one click.
    if (!_listening) {
        _listening = true;
        _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &SystemNotify::itemSelectedHandler);
    }
    // Without main data the scene counts as 0.
    const auto main = mainVO();
    const std::int32_t scene = main ? main->nowScene() : 0;
    const bool hidden = scene == static_cast<std::int32_t>(SceneName::STORY) ||
                        scene == static_cast<std::int32_t>(SceneName::NAVIGATE) || isBossHarbor();
    _list->setVisible(!hidden);
}

// Decides whether a new notice deserves a button: not when the tab it points to is open. The task
// rule comes first, because button 6 would otherwise pass straight through below.
bool SystemNotify::getFlag(const NotifySimpleVO& entry) const {
    if (const rt::String tab = taskTab(entry); !tab.isEmpty() && isTabOpen(tab)) return false;
    const std::int32_t button = entry.btnCategory();
    // These buttons have no tab in targetTab, so there is no open window to hold them back.
    if (button == 6 || button == 12 || button == 13 || button == 14) return true;
    return !isTabOpen(targetTab(button));
}

// Opening the tab a notice points to settles that notice. At most one entry goes for each change,
// the first that matches, and without a match nothing is redrawn.
void SystemNotify::onPanelChange(const rt::Value& value) {
    const rt::String name = value.isNullish() ? rt::String(u"") : rt::toString(value);
    // An empty name must stop here: entries without a tab give an empty string as well and would
    // match it.
    if (name.isEmpty()) return;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const auto& e = *_entries[i];
        if (taskTab(e) == name || targetTab(e.btnCategory()) == name) {
            removeAt(i);
            refresh();
            return;
        }
    }
}

// Applies the new scene's visibility and drops the route earnings notice on arrival at the
// automatic trade, where it would lead.
void SystemNotify::onSceneChange(const rt::Value& value) {
    const auto scene = rt::toUint32(value);
    const bool hiddenScene = scene == SceneName::STORY || scene == SceneName::FIGHT || scene == SceneName::NAVIGATE ||
                             scene == SceneName::UNCHARTED || scene == SceneName::CORSAIR;
    _list->setVisible(!hiddenScene && !isBossHarbor());
    if (scene == SceneName::AUTO_TRADE) {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            // Button 13 is the route earnings notice; the loop ends after one removal because the
            // indices behind it have shifted.
            if (_entries[i]->btnCategory() != 13) continue;
            removeAt(i);
            break;
        }
        refresh();
    }
    // Comes last so that it overrides the visibility set above: in the app build these two scenes
    // hide the column as well.
    if (common::AppConfig::isApp() && (scene == SceneName::DISCOVER || scene == SceneName::AUTO_TRADE))
        _list->setVisible(false);
}

// The button has already run its action when this event arrives, so the notice can go. It is found
// by category, and the list is redrawn even when the event carried no usable notice.
void SystemNotify::itemSelectedHandler(ListEvent& e) {
    const auto renderer = e.data.as<NotifyItem>();
    const auto picked = renderer ? renderer->data().as<NotifySimpleVO>() : nullptr;
    if (picked) {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i]->category != picked->category) continue;
            removeAt(i);
            break;
        }
    }
    refresh();
}

// Looks for the notice by its category and removes the first one only; the redraw follows whether
// or not one was found.
void SystemNotify::taskComplete() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i]->category != utils::NotifyManager::NOTIFY_TASK_COMPLETE) continue;
        removeAt(i);
        break;
    }
    refresh();
}

void SystemNotify::removeCDCategory() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // Button 14 is the notice of restored tokens, out of date once new cool-down data has
        // come. Without one the list is left untouched.
        if (_entries[i]->btnCategory() != 14) continue;
        removeAt(i);
        refresh();
        return;
    }
}

// Changes only the vector and ignores an index past its end. Callers stop their loop after it and
// call refresh themselves.
void SystemNotify::removeAt(std::size_t index) {
    if (index < _entries.size()) _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
}

// Rebuilds the list's data from scratch in the order of _entries, then places the list anew, since
// its height enters into the position.
void SystemNotify::refresh() {
    auto map = rt::make<utils::HashMap>();
    for (const auto& e : _entries) map->add(rt::Value(rt::Ref<rt::Object>(e)));
    _list->setData(map);
    reviewList(static_cast<std::uint32_t>(_entries.size()));
}

// Works out the list's y from the stage's bottom edge and slides it there, or jumps at once in the
// app build.
void SystemNotify::reviewList(std::uint32_t) {
    // The scale is a divisor below, so zero, a negative or a non-finite value would give a useless
    // position.
    double scale = common::Common::game_ui_scale();
    if (!std::isfinite(scale) || scale <= 0) scale = 1;  // no scale yet: the design size
    // The difference is cut to a whole number in stage units before it is divided back into the
    // list's own. With a stage height of 800, a list height of 120 and a scale of 1.25, 800 - 254
    // * 1.25 = 482.5 becomes 482, and y is 385.6.
    const double y =
        std::trunc(common::CommonNew::gameStageHeight() - (_list->height() + 134) * scale) / scale;
    // The running slide is killed first, or two tweens would pull y towards different targets.
    _tween.kill();
    _tween = rt::tween::TweenMax::to(_list, common::AppConfig::isApp() ? 0 : 0.5, {{u"y", y}});
}

}  // namespace game::module::gameUI::chatnew::notify
