/*
 * Turns one war log record into a row and answers clicks on it. dataChanged keeps the record in
 * _vo, writes its text and sizes the row's background from the height that text came to.
 * clickHandler reads the same _vo, so a click concerns the record shown last.
 */
#include "game/module/governor/HarborWarEventItem.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/events/war/WarWatchEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/vo/war/WarDeclareInfoEventSimpleVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::governor {

RT_DEFINE_CLASS(HarborWarEventItem, "game.module.governor.HarborWarEventItem") {
    using I = HarborWarEventItem;
    c.constructible()
        .var(u"titleText", &I::titleText)
        .var(u"timeText", &I::timeText)
        .var(u"itemBg", &I::itemBg)
        .var(u"itemBg1", &I::itemBg1);
}

HarborWarEventItem::HarborWarEventItem() {
    using ui::Layout;
    Layout::of(common::Constants::UIC_GOVERNOR(), u"harborWarTab/list")
        .build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    for (const auto& bg : {itemBg, itemBg1}) bg->setVisible(false);
    equal = false;
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &HarborWarEventItem::clickHandler);
}

void HarborWarEventItem::dataChanged() {
    _vo = data().as<vo::war::WarDeclareInfoEventSimpleVO>();
    if (!_vo) return;
    const auto& escape = *com::norrik::utils::MyStringUtils::getInstance();
    titleText->setUnderline(_vo->complete);
    // Only the link is parsed as markup, so only its parts are escaped; setText shows characters
    // as they are, and escaping there would put entities on the screen.
    if (_vo->complete)
        titleText->setHtmlText(u"<a href='event:#'>" + escape.escapeHtml(_vo->message) + u"</a>" + SPACE_STRING +
                               escape.escapeHtml(_vo->time));
    else
        titleText->setText(_vo->message + SPACE_STRING + _vo->time);
    const double height = titleText->textHeight() + 7;
    if (index % 2 == 0) {
        itemBg->setVisible(true);
        itemBg->setY(height);
    } else {
        itemBg1->setVisible(true);
        // Dividing the height by the scale gives the unscaled height, so repeated calls do not add
        // up: unscaled 20 and a text height of 33 give 40 / 20 = 2. A zero height would divide by
        // zero.
        if (itemBg1->height() > 0) itemBg1->setScaleY(height / (itemBg1->height() / itemBg1->scaleY()));
    }
}

void HarborWarEventItem::clickHandler(rt::MouseEvent&) {
    if (!_vo || !_vo->complete) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::war::WarWatchEvent>(_vo->war_id));
}

}  // namespace game::module::governor
