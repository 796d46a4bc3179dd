#include "game/module/assistent/ActivityTab.h"

#include "game/common/WindowName.h"

namespace game::module::assistent {

RT_DEFINE_CLASS(ActivityTab, "game.module.assistent.ActivityTab") {}

ActivityTab::ActivityTab(bool isWeek) : _isWeek(isWeek) {
    setName(isWeek ? common::WindowName::ASSISTENT_ACTIVITY_WEEK_TAB : common::WindowName::ASSISTENT_ACTIVITY_TAB);
}

ActivityTab::~ActivityTab() = default;

}  // namespace game::module::assistent
