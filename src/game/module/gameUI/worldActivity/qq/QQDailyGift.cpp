/*
 * Switches the icon between its four parts, or hides it whole. A call of show() starts from all
 * parts hidden and the QQ state taken again, then picks one part from showPack and the platform;
 * the click handler is the same whichever part is showing.
 */
#include "game/module/gameUI/worldActivity/qq/QQDailyGift.h"

#include "game/common/CommonNew.h"
#include "game/module/gameUI/QQDailyGiftPanel.h"
#include "game/module/gameUI/QQLayout.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/main/QQVO.h"
#include "rt/MouseEvent.h"

namespace game::module::gameUI::worldActivity::qq {

RT_DEFINE_CLASS(QQDailyGift, "game.module.gameUI.worldActivity.qq.QQDailyGift") {
    c.var(u"activity", &QQDailyGift::activity)
        .var(u"openActivity", &QQDailyGift::openActivity)
        .var(u"activity1", &QQDailyGift::activity1)
        .var(u"openActivity1", &QQDailyGift::openActivity1)
        .constructible();
}

QQDailyGift::QQDailyGift() : QQActivityIcon(u"qqDailyGift") {
    // The build fills the part fields that attach() reads, so it has to come first.
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    attach();
}

void QQDailyGift::attach() {
    // A part that is null after the build is skipped.
    for (const auto& p : {activity, openActivity, activity1, openActivity1})
        if (p) pointer.on(*p, rt::MouseEvent::CLICK, this, &QQDailyGift::mouseClickHandler);
}

void QQDailyGift::mouseClickHandler(rt::MouseEvent&) { QQDailyGiftPanel::showPanel(); }

void QQDailyGift::clear() {
    for (const auto& p : {activity, openActivity, activity1, openActivity1}) qqlayout::show(p, false);
    takeModel();
}

void QQDailyGift::show() {
    clear();
    // Without a QQ state pack is 0, which falls into the hiding branch below.
    const std::int32_t pack = _qqVO ? _qqVO->showPack() : 0;
    if (!_qqVO || !common::CommonNew::is_QQ() || (pack != 2 && pack != 3)) {
        hide();
        return;
    }
    const bool blue = vo::compass::QQCompassBasicVO::isBule();
    // For example, pack 2 off the blue platform shows activity, and pack 3 on it shows
    // openActivity1.
    qqlayout::show(pack == 2 ? (blue ? activity1 : activity) : (blue ? openActivity1 : openActivity), true);
    setVisible(true);
}

}  // namespace game::module::gameUI::worldActivity::qq
