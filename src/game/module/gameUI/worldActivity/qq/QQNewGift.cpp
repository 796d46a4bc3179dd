/*
 * Shows one of two parts for the new-player gift, or hides the icon. The path is that of the daily
 * gift icon: show() clears the parts, takes the QQ state again and then decides.
 */
#include "game/module/gameUI/worldActivity/qq/QQNewGift.h"

#include "game/common/CommonNew.h"
#include "game/module/gameUI/QQLayout.h"
#include "game/module/gameUI/QQNewGiftPanel.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/main/QQVO.h"
#include "rt/MouseEvent.h"

namespace game::module::gameUI::worldActivity::qq {

RT_DEFINE_CLASS(QQNewGift, "game.module.gameUI.worldActivity.qq.QQNewGift") {
    c.var(u"activity", &QQNewGift::activity).var(u"activity1", &QQNewGift::activity1).constructible();
}

QQNewGift::QQNewGift() : QQActivityIcon(u"qqNewGift") {
    // Has to precede attach(), which reads the fields filled here and skips a null one.
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    attach();
}

void QQNewGift::attach() {
    for (const auto& p : {activity, activity1})
        if (p) pointer.on(*p, rt::MouseEvent::CLICK, this, &QQNewGift::mouseClickHandler);
}

void QQNewGift::mouseClickHandler(rt::MouseEvent&) { QQNewGiftPanel::showPanel(); }

// Besides hiding both parts this renews _qqVO, so show() must call it before testing the state.
void QQNewGift::clear() {
    qqlayout::show(activity, false);
    qqlayout::show(activity1, false);
    takeModel();
}

void QQNewGift::show() {
    clear();
    // The null test stands first because showPack() is read through the pointer.
    if (!_qqVO || _qqVO->showPack() != 1 || !common::CommonNew::is_QQ()) {
        hide();
        return;
    }
    qqlayout::show(vo::compass::QQCompassBasicVO::isBule() ? activity1 : activity, true);
    setVisible(true);
}

}  // namespace game::module::gameUI::worldActivity::qq
