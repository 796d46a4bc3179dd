/*
 * Shows one game target as a list row, with its whole look decided in dataChanged from whether the
 * target is passed and whether it is the current one.
 */
#include "game/module/task/TaskListItems.h"

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/ui/Layout.h"
#include "game/utils/GameTargetManager.h"
#include "game/utils/Glow.h"
#include "game/vo/main/GameTargetSimpleVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/DynObject.h"
#include "rt/tween/TweenMax.h"

namespace game::module::task {

using R = TaskListItems;
RT_DEFINE_CLASS(TaskListItems, "game.module.task.TaskListItems") {
    c.constructible().var(u"okIcon", &R::okIcon).var(u"title", &R::title);
}

TaskListItems::TaskListItems() {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_TASK(), u"taskList/items");
    layout.build(*this, *this, {Layout::Kind::Text, Layout::Kind::DisplayObject});
    okIcon->setVisible(false);
}

// Left empty on purpose of the override: the base's selected handling does not run for these rows.
void TaskListItems::setSelected(bool) {}

void TaskListItems::dataChanged() {
    const auto vo = data().as<vo::main::GameTargetSimpleVO>();
    if (!vo) return;
    title->setHtmlText(vo->title);
    std::uint32_t color = 0x00FFFF;
    double alpha = 0;
    if (vo->isPass()) {
        okIcon->setVisible(true);
        setFilters(rt::make<rt::Array>());
    } else {
        okIcon->setVisible(false);
        setFilters(rt::make<rt::Array>(std::vector<rt::Value>{rt::Value(effects::ASStyle::GRAY_FILTER())}));
        color = 0xFF0000;
        // Only a target not yet passed can glow; a current target that is already passed keeps
        // alpha 0.
        alpha = static_cast<std::int32_t>(vo->id) == utils::GameTargetManager::getInstance()->targetId() ? 1 : 0;
    }
    // This runs in both cases, so alpha 0 also takes off the glow of earlier data. It must follow
    // setFilters, which replaces the whole filter list and would drop the glow.
    rt::tween::TweenMax::to(self<TaskListItems>(), 0, {{u"glowFilter", rt::Value(utils::glow::vars(color, alpha, 2, 2))}});
}

}  // namespace game::module::task
