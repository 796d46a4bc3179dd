#include "game/module/gameUI/chatnew/notify/NotifyItem.h"

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/events/role/GetCDListEvent.h"
#include "game/module/gameUI/chatnew/notify/NotifySimpleVO.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/task/TaskBasicVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "game/module/arena/ArenaOpener.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/module/governor/GovernorOpener.h"
#include "game/module/information/InformationOpener.h"
#include "game/module/task/TaskOpener.h"
#include "rt/MouseEvent.h"

namespace game::module::gameUI::chatnew::notify {

RT_DEFINE_CLASS(NotifyItem, "game.module.gameUI.chatnew.notify.NotifyItem") { c.constructible(); }

using common::WindowName;

NotifyItem::NotifyItem() {
    setItemWidth(60);
    setItemHeight(60);
    setButtonMode(true);
}

NotifyItem::~NotifyItem() = default;

void NotifyItem::dataChanged() {
    const auto vo = data().as<NotifySimpleVO>();
    if (!vo) return;
    if (!_btn) {
        const auto& config = common::CommonNew::config();
        _btn = rt::make<components::Button>(config ? config->getStyle(u"button1") : rt::Value(rt::null), vo->tip);
        _btn->setName(u"btn");
        addChild(_btn);
        _listeners.on(*_btn, rt::MouseEvent::CLICK, this, &NotifyItem::clickHandler);
    }
    _btn->setLabel(vo->tip);
}

void NotifyItem::clickHandler(rt::MouseEvent&) {
    const auto vo = data().as<NotifySimpleVO>();
    const auto& ui = common::Common::ui();
    if (vo && ui) {
        switch (vo->btnCategory()) {
            case 1: module::information::showInformation(WindowName::INFORMATION_MAIL_TAB, u""); break;
            case 2: module::arena::showArena(WindowName::ARENA_ARENA_TAB); break;
            case 4: module::information::showInformation(WindowName::INFORMATION_REPORT_TAB, u""); break;
            case 6: {
                const auto task = vo::main::StaticTables::row(u"tasksStaticData", rt::Value(vo->id)).as<vo::task::TaskBasicVO>();
                const rt::String category = task ? task->category : rt::String(u"");
                if (category == vo::task::TaskSimpleVO::TASK_CATEGORY_DAILY) module::task::showTask(WindowName::TASK_DAILY_TAB);
                else if (category == vo::task::TaskSimpleVO::TASK_CATEGORY_PROF) module::task::showTask(WindowName::TASK_PROFESSION_TAB);
                else module::task::showTask(WindowName::TASK_MAIN_TAB);
                break;
            }
            case 8: module::governor::showGovernor(WindowName::GOVERNOR_PROMOTION_TAB); break;
            case 10: module::assistent::showAssistent(WindowName::ASSISTENT_ASSISTENT_TAB, u""); break;
            case 11: module::governor::showGovernor(WindowName::GOVERNOR_PEERAGES_TAB); break;
            case 14:
                mvc::control::MvcEventDispatcher::dispatchEvent(u"main", rt::make<events::role::GetCDListEvent>());
                break;
            default: break;
        }
    }
    auto me = self<NotifyItem>();
    components::velmarComponents::events::ItemRendererEvent selected(
        components::velmarComponents::events::ItemRendererEvent::ITEMRENDER_SELECTED, rt::Value(rt::Ref<rt::Object>(me)));
    dispatchEvent(selected);
}

}  // namespace game::module::gameUI::chatnew::notify
