/*
 * Shows a button with a short glow and, on a click, asks to enter a fort found in the model's fort
 * table. Each show replaces the glow and restarts the timer that ends it, while the click looks
 * the fort up afresh and keeps no state.
 */
#include "game/module/corps/GotoInnerCorps.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/events/corps/CorpsEnterEvent.h"
#include "game/model/CorpsModelLocator.h"
#include "game/module/corps/CorpsGlow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "rt/MouseEvent.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"

namespace game::module::corps {

RT_DEFINE_CLASS(GotoInnerCorps, "game.module.corps.GotoInnerCorps") {
    c.constructible().var(u"bg", &GotoInnerCorps::bg).var(u"titleText", &GotoInnerCorps::titleText);
}

GotoInnerCorps::GotoInnerCorps() {
    setName(u"gotoInnerCorps");
    const auto layout = ui::Layout::of(common::Constants::UIC_CORPS(), u"corps/innerCorps/gotoInnerCorps");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    titleText->setHtmlText(common::lang(u"3000133"));
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &GotoInnerCorps::gotoInnerCorps);
}

void GotoInnerCorps::show() {
    setVisible(true);
    // The glow of a show before, if there was one.
    _glow.kill();
    // With yoyo and a repeat of 5 the tween makes six passes, back and forth, and so ends where it
    // began.
    _glow = corpsGlow(self<rt::DisplayObject>(), 0.5, 1, 15, 2, {{u"yoyo", true}, {u"repeat", 5}});
    // Drops the countdown of an earlier show: shown at 0 s and again at 2 s, the glow is cleared
    // at 5 s, not cut short at 3 s.
    if (timeOutId != 0) rt::clearTimeout(timeOutId);
    timeOutId = rt::setTimeout(rt::weakly(this, &GotoInnerCorps::clearGlowFilter), 3000);
}

// Leaves the timer running, so the glow is still cleared while the button is hidden.
void GotoInnerCorps::hide() { setVisible(false); }

void GotoInnerCorps::clearGlowFilter() {
    // The timer has fired, so its id is forgotten and the next show does not try to cancel it.
    timeOutId = 0;
    _glow->kill();
    _glow = corpsGlow(self<rt::DisplayObject>(), 0, 0, 15, 2);
}

void GotoInnerCorps::gotoInnerCorps(rt::MouseEvent&) {
    const auto forts = model::CorpsModelLocator::getInstance()->corpsVO->fortsHashMap();
    if (!forts) return;
    for (int i = 0; i < forts->length(); ++i) {
        const auto fort = forts->getValueByIndex(i).as<vo::corps::CorpsFortVO>();
        if (!fort || fort->category != vo::corps::CorpsFortVO::FORT_INTER_DEFENCE) continue;
        // The search ends at the first inner-defence fort even when its id is 0; in that case
        // nothing is sent and later forts are not tried.
        if (fort->fort_id != 0)
            mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                            rt::make<events::corps::CorpsEnterEvent>(fort->fort_id, false));
        return;
    }
}

}  // namespace game::module::corps
