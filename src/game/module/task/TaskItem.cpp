#include "game/module/task/TaskItem.h"

#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/ui/Layout.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::task {

using R = TaskItem;
RT_DEFINE_CLASS(TaskItem, "game.module.task.TaskItem") {
    c.constructible()
        .var(u"cross", &R::cross)
        .var(u"exclamation", &R::exclamation)
        .var(u"ask", &R::ask)
        .var(u"bg1", &R::bg1)
        .var(u"bg2", &R::bg2)
        .var(u"starText", &R::starText)
        .var(u"nameText", &R::nameText);
}

TaskItem::TaskItem() {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_TASK(), u"taskItem");
    const auto size = layout.entry(u"config");
    setItemWidth(size.integer(u"width"));
    setItemHeight(size.integer(u"height"));
    layout.build(*this, *this, {Layout::Kind::Button, Layout::Kind::Text, Layout::Kind::DisplayObject});
    for (const auto& mark : {cross, exclamation, ask})
        if (mark) mark->setVisible(false);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &R::clickHandler);
}

TaskItem::~TaskItem() { _listeners.clear(); }

void TaskItem::setSelected(bool value) {
    ItemRendererBase::setSelected(value);
    for (const auto& bg : {bg1, bg2})
        if (bg) bg->setEnabled(!value);
}

void TaskItem::dataChanged() {
    const auto vo = data().as<vo::task::TaskSimpleVO>();
    if (!vo) return;
    setName(u"taskItem" + rt::numberToString(index));
    if (!nameText) return;
    nameText->setText(vo->title);
    nameText->setTextColor(vo::item::ItemBasicVO::rareColor(vo->rare));
    if (vo->status == vo::task::TaskSimpleVO::UNAVAILABLE) nameText->setTextColor(0x333333);
    else if (vo->status == vo::task::TaskSimpleVO::ACCEPT && ask) ask->setVisible(true);
    else if (vo->status == vo::task::TaskSimpleVO::COMPLETED && cross) cross->setVisible(true);
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (main && main->getRoleLevel() < static_cast<std::int32_t>(vo->require_min_level)) {
        if (ask) ask->setVisible(false);
        nameText->setTextColor(0x666666);
    }
}

void TaskItem::clickHandler(rt::MouseEvent&) {
    using components::velmarComponents::events::ItemRendererEvent;
    dispatchEvent(rt::make<ItemRendererEvent>(ItemRendererEvent::ITEMRENDER_SELECTED, rt::Value(self<TaskItem>())));
}

}  // namespace game::module::task
