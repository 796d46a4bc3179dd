/*
 * Adds the token side to a cool-down row. A new record is stored, the restore notice is scheduled
 * from it, the tip is attached and the row redrawn; review lets drawLine write the text first and
 * then settles the token button. Subclasses change the line through drawLine without touching the
 * token rules, and a click on the token button becomes a purchase event, sent directly or handed
 * to the dialog.
 */
#include "game/module/gameUI/cdList/TokenCDWidget.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/TextLink.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/SystemManager.h"
#include "game/utils/TimeUtil.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::gameUI::cdList {

// Not marked constructible, as this is a base with a protected constructor.
RT_DEFINE_CLASS(TokenCDWidget, "game.module.gameUI.cdList.TokenCDWidget") {}

using common::lang;
using utils::StringUtil;
using vo::main::CoolDownSimpleVO;

TokenCDWidget::TokenCDWidget(const Traits& traits) : CDWidget(traits) {
    clearToken->setVisible(false);
    _listeners.on(*clearToken, rt::MouseEvent::CLICK, this, &TokenCDWidget::click_clearToken);
}

void TokenCDWidget::update(const rt::Value& value) {
    const auto record = value.as<CoolDownSimpleVO>();
    timerSteps(record);
    // setTimeFun and the tip read the stored record, so it must be in place before them.
    _coolDownSimpleVO = record;
    setTimeFun();
    cdText->setFunctionTip([this] { return setBackTime(); });
    review();
}

void TokenCDWidget::review() {
    drawLine();
    const auto& r = _coolDownSimpleVO;
    // The button needs both a total and a price: total 10, price 5 and tokens 0 shows it, while
    // tokens 1 or price 0 hides it.
    if (r && r->token_total != 0 && r->token_price != 0 && r->tokens == 0) {
        applyStyle(_style3);
        placeAfterText(clearToken);
        clearCDBtn->setVisible(false);
    } else {
        // clearCDBtn is not touched on this path and stays as drawLine left it.
        clearToken->setVisible(false);
    }
}

void TokenCDWidget::setTimeFun() {
    const auto& r = _coolDownSimpleVO;
    // Full tokens leave nothing to wait for, and a negative noticeId switches the notice off;
    // testing it here also keeps the unsigned cast below in range.
    if (!r || r->tokens >= r->token_total || traits().noticeId < 0) return;
    const auto clock = utils::ServerTimeManager::getInstance();
    // With a resume time of 100000, a server time of 40000 and a gap of 500, the value passed is
    // 60500.
    utils::SystemManager::getInstance()->addCDtime(r->token_resume_time - clock->serverTime() + clock->gap,
                                                   static_cast<std::uint32_t>(traits().noticeId));
}

rt::String TokenCDWidget::setBackTime() {
    setTimeFun();
    const auto& r = _coolDownSimpleVO;
    if (!r) return u"";
    const double now = utils::ServerTimeManager::getInstance()->serverTime();
    const rt::String period = utils::TimeUtil::getTimeStringByMinute(static_cast<std::int32_t>(r->token_resume_secs));
    const rt::String extras = rt::numberToString(r->token_extra_resumes);
    // The period (with the extra restores, when there are any), then the wait for the next one.
    const rt::String every = r->token_extra_resumes != 0 ? StringUtil::substitute(lang(u"1500118"), period, extras)
                                                         : StringUtil::substitute(lang(u"1500126"), period);
    // With no restore pending, or one already past, there is no wait to tell; a resume time of
    // 90000 at 30000 gives a wait of 60000 milliseconds.
    if (r->token_resume_time <= 0 || now >= r->token_resume_time) return every;
    const rt::String wait = utils::GameFormat::getTimeStringByMillisecond(r->token_resume_time - now);
    return every + StringUtil::substitute(lang(u"1500135"), wait);
}

void TokenCDWidget::click_clearToken(rt::MouseEvent&) {
    using setting::AutoBuySettingManager;
    const rt::String name = traits().cdName;
    if (AutoBuySettingManager::getInstance()->getAutoSetting(name, AutoBuySettingManager::TOKEN)) {
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MAIN,
            rt::make<events::role::PurchaseTokenEvent>(lang(traits().tokenAutoTitle), name, _coolDownSimpleVO, 1));
        // Returning here keeps the dialog from opening for a purchase already sent.
        return;
    }
    BuyTokenPanel::showPanel(
        rt::make<events::role::PurchaseTokenEvent>(lang(traits().tokenDialogTitle), name, _coolDownSimpleVO, 1), nullptr);
}

void TokenCDWidget::reset() {
    CDWidget::reset();
    clearToken->setVisible(false);
}

}  // namespace game::module::gameUI::cdList
