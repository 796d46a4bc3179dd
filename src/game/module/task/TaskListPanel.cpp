/*
 * Shows the game targets in a scrolled list and opens it near the current one. showPanel opens the
 * single panel; onCreated builds the fixed parts, and setValue makes a new list from the static
 * data, hands it to the scroll bar and sets the starting scroll. startup and reset connect and
 * drop the cancel button's listener. Time marks are set along the way and their differences logged
 * at the end of setValue.
 */
#include "game/module/task/TaskListPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/module/task/TaskListItems.h"
#include "game/ui/Layout.h"
#include "game/utils/GameTargetManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/MyDebug.h"
#include "game/vo/main/GameTargetSimpleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::task {

RT_DEFINE_CLASS(TaskListPanel, "game.module.task.TaskListPanel") {
    c.var(u"cancelBtn", &TaskListPanel::cancelBtn).var(u"scrollBar", &TaskListPanel::scrollBar);
}

using components::velmarComponents::List;
using utils::MyDebug;

void TaskListPanel::showPanel(const rt::Value& value) {
    MyDebug::addTime(u"taskList0");
    open<TaskListPanel>(value);
    MyDebug::addTime(u"taskList10");
}

TaskListPanel::TaskListPanel(Token)
    : SinglePanel1(common::lang(u"110220"), common::WindowName::TASK_LIST_PANEL, 550, 384, u"singlePanel2") {}

void TaskListPanel::onCreated(Token) {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_TASK(), u"taskList");
    layout.build(*this, *this, {Layout::Kind::Button});
    // Without its skin the list is shown without a scroll bar.
    scrollBar = layout.place(components::MyScrollBar::create(), u"scrollBar", *this);
    // The line height falls back to 20 when the layout names none, and the scroll height to 0.
    scrollBar->setHeight(layout.entry(u"config").integer(u"scrollHeight", 0),
                         static_cast<std::uint32_t>(layout.entry(u"list").integer(u"lineHeight", 20)));
}

void TaskListPanel::setValue(const rt::Value& value) {
    MyDebug::addTime(u"taskList00");
    SinglePanel1::setValue(value);
    MyDebug::addTime(u"taskList1");
    const auto targets = common::StaticData::getInstance()->gameTargets();
    const std::int32_t current = utils::GameTargetManager::getInstance()->targetId();
    auto map = rt::make<utils::HashMap>();
    std::int32_t position = 0;
    bool found = false;
    // A missing target table counts as empty: the list gets no rows and the scroll stays 0.
    const std::size_t count = targets ? targets->length() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const rt::Value row = targets->get(i);
        map->add(row);
        // Every row goes into the map, but counting stops at the current target, so position ends
        // as its place counted from 1.
        if (found) continue;
        ++position;
        const auto target = row.as<vo::main::GameTargetSimpleVO>();
        if (target && static_cast<std::int32_t>(target->id) == current) found = true;
    }
    MyDebug::addTime(u"taskList2");
    // The list of an earlier call must go before the field is overwritten, or it would stay on the
    // panel with nothing here pointing to it. After reset it has no parent, hence the test.
    if (_list && _list->parent()) _list->parent()->removeChild(_list);
    const auto layout = ui::Layout::of(common::Constants::UIC_TASK(), u"taskList");
    _list = layout.place(rt::make<List>(static_cast<std::int32_t>(count), 1, &TaskListItems::staticClassInfo(), 0, 0, u"", true),
                         u"list", *this);
    MyDebug::addTime(u"taskList21");
    _list->setData(map);
    MyDebug::addTime(u"taskList22");
    // The bar gets the new list before the starting scroll is set, so that the scroll applies to
    // this list and not to the one before.
    scrollBar->source(_list);
    MyDebug::addTime(u"taskList23");
    // With the current target in place 8 this gives -(8 - 6) * 24 = -48; places 1 to 6 give 0.
    // With ten targets and none current, position ends at 10 and the scroll is -96.
    _initialScroll = position > 6 ? -(position - 6) * 24 : 0;
    scrollBar->setSpriteInitY(_initialScroll);
    MyDebug::addTime(u"taskList3");
    // "taskList10" still holds the previous opening's end.
    utils::Log::print(this, MyDebug::getDifferenceList({u"taskList0", u"taskList00", u"taskList1", u"taskList2", u"taskList21",
                                                        u"taskList22", u"taskList23", u"taskList3", u"taskList10"}));
}

void TaskListPanel::startup() {
    SinglePanel1::startup();
    // Paired with the clear in reset, so that a later startup does not connect the handler a
    // second time.
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &TaskListPanel::cancelHandler);
}

void TaskListPanel::reset() {
    SinglePanel1::reset();
    _listeners.clear();
    // The list only leaves the display here; the field keeps it until the next setValue replaces
    // it.
    if (_list && _list->parent()) _list->parent()->removeChild(_list);
}

void TaskListPanel::cancelHandler(rt::MouseEvent&) { click_closeBtn(nullptr); }

}  // namespace game::module::task
