/*
 * Turns the corps model's values into the panel's text and into four class-wide count-downs. Each
 * count-down takes the same path: a binding setter stores the seconds and starts or stops a timer
 * key, then the key's handler takes one off per tick and calls its review method, which redraws or
 * stops the key. The battle, attack and preparation count-downs all write cdText, so a text set by
 * one lasts until another one's next tick. The battle time left comes separately, through an event
 * that also refreshes the score and rank.
 */
#include "game/module/corps/CorpsInfo.h"

#include <algorithm>
#include <cmath>

#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/events/corps/CorpsEnterEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/ICorps.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/net/ChatControl.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/SystemManager.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/TimerEvent.h"

namespace game::module::corps {

using I = CorpsInfo;
// Registers by name the members that layout.build fills; the constructor uses them right after
// that call.
RT_DEFINE_CLASS(CorpsInfo, "game.module.corps.CorpsInfo") {
    c.constructible()
        .var(u"timeText", &I::timeText)
        .var(u"cdText", &I::cdText)
        .var(u"scoreText", &I::scoreText)
        .var(u"typeText", &I::typeText)
        .var(u"rankText", &I::rankText)
        .var(u"clearCDBtn", &I::clearCDBtn);
}

using common::lang;
using vo::item::ItemBasicVO;
using vo::main::CoolDownSimpleVO;

namespace {

// Fetched from the locator at each call, so callers test the result afresh instead of holding on
// to an old one.
rt::Ref<vo::corps::CorpsVO> corpsVO() { return model::CorpsModelLocator::getInstance()->corpsVO; }
rt::Ref<vo::main::CoolDownVO> cool() { return model::MainModelLocator::getInstance()->coolDown; }

void html(const rt::Ref<display::GameTextField>& field, const rt::String& text) { field->setHtmlText(text); }

rt::String grey(const char16_t* id) { return ItemBasicVO::getColor(lang(id), u"ede8d4"); }
rt::String red(const char16_t* id) { return ItemBasicVO::getColor(lang(id), u"ff1e00"); }

// Formats a count-down, dropping fractions: 59.9 gives the text for 59. The clamp comes before the
// cast because casting a double outside the int32 range is undefined; not-a-number and infinity
// count as 0.
rt::String seconds(double value) {
    const double whole = std::isfinite(value) ? std::trunc(std::clamp(value, -2147483647.0, 2147483647.0)) : 0;
    return utils::GameFormat::getTimeStringBySecond(static_cast<std::int32_t>(whole));
}

rt::String bloodsOf(const rt::Ref<vo::corps::CorpsInfoVO>& info) { return rt::toString(rt::Value(info->bloods)); }

}  // namespace

CorpsInfo::CorpsInfo() {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_CORPS(), u"corps/corpsInfo");
    // The fields must exist before the bindings and listeners below, whose handlers write to them
    // without a null test.
    layout.build(*this, *this, {Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::DisplayObject});
    _cdPaddingWidth = layout.entry(u"config").integer(u"cdPaddingWidth");
    _bindings.setter(cool(), u"corps", this, &CorpsInfo::onCoolDownChange);
    _bindings.setter(cool(), u"corpsAttack", this, &CorpsInfo::onCoolDownChangeAttack);
    if (auto channel = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN))
        _listeners.on(*channel, u"guildGameCDUpdate", this, &I::leftTimeUpdate);
    _bindings.setter(corpsVO(), u"corpsInfoVO", this, &CorpsInfo::onCorpsInfoChange);
    _bindings.setter(corpsVO(), u"prepare_seconds", this, &CorpsInfo::onPrepareSecondsChange);
    html(timeText, grey(u"3000020"));
    html(cdText, ItemBasicVO::getColor(lang(u"3000022"), u"00fe00"));
    html(scoreText, grey(u"3000024") + u" ");
    html(rankText, grey(u"3000102") + u" " + rt::toString(rt::Value(corpsVO()->rank())));
}

// Registers a handler once per key. A model change during a running count-down therefore just
// replaces the seconds left and does not add a second handler.
void CorpsInfo::startKey(const char16_t* key, void (CorpsInfo::*handler)(rt::Event&)) {
    if (_clockKeys.has(key)) return;
    _clockKeys.add(key, rt::TimerEvent::TIMER, this, handler);
}

// Does nothing for a key that is not running, so setters and reviews may both call it. Pass the
// same handler that startKey was given for the key.
void CorpsInfo::stopKey(const char16_t* key, void (CorpsInfo::*handler)(rt::Event&)) {
    if (!_clockKeys.has(key)) return;
    _clockKeys.remove(key, rt::TimerEvent::TIMER, this, handler);
}

// Shows the ready text. If another count-down is still running, its next tick may write over this.
void CorpsInfo::idle() { html(cdText, ItemBasicVO::getColor(lang(u"3000022"), u"00fe00") + u" "); }

// Puts the button the padding to the right of cdText: with x 100, width 80 and padding 5 it stands
// at 185. Write cdText before calling this, since its width at that moment is used. Hiding leaves
// the position as it was.
void CorpsInfo::placeButton(bool shown) {
    if (shown) clearCDBtn->setX(cdText->x() + cdText->width() + _cdPaddingWidth);
    clearCDBtn->setVisible(shown);
}

void CorpsInfo::startup() {
    GameSprite::startup();
    init();
}

void CorpsInfo::init() {
    // Redraws whatever the model already holds. A corps_type that is neither ATTACK nor DEFENCE
    // leaves typeText and its tip unchanged.
    const auto vo = corpsVO();
    if (vo && vo->corpsInfoVO()) {
        const auto& info = vo->corpsInfoVO();
        html(scoreText, grey(u"3000024") + u" " + bloodsOf(info));
        if (info->corps_type == vo::corps::CorpsInfoVO::ATTACK) {
            html(typeText, grey(u"3000029") + u" " + lang(u"3000036"));
            typeText->setToolTip(lang(u"3000038"));
        } else if (info->corps_type == vo::corps::CorpsInfoVO::DEFENCE) {
            html(typeText, grey(u"3000029") + u" " + ItemBasicVO::getColor(lang(u"3000037"), u"00a2ff"));
            typeText->setToolTip(lang(u"3000039"));
        }
        html(rankText, grey(u"3000102") + u" " + rt::toString(rt::Value(vo->rank())));
    }
    // Start-up can run more than once; the flag keeps one click from being handled twice.
    if (clearCDBtn && !_clickOn) {
        _listeners.on(*clearCDBtn, rt::MouseEvent::CLICK, this, &I::clearCDClickHandler);
        _clickOn = true;
    }
}

void CorpsInfo::leftTimeUpdate(rt::Event& e) {
    auto* event = dynamic_cast<mvc::control::MvcEvent*>(&e);
    // The event carries milliseconds. Another kind of event, or data that is not a number, becomes
    // 0 and so reads as the end of the battle.
    timeLeft = event ? rt::toNumber(event->data) : 0;
    if (std::isnan(timeLeft)) timeLeft = 0;
    const auto vo = corpsVO();
    // After the end the method returns before the update count, so no more battle data is asked
    // for from here.
    if (!(timeLeft > 0)) {
        html(timeText, lang(u"3000019"));
        if (vo && vo->corpsInfoVO()) html(scoreText, grey(u"3000024") + u" " + bloodsOf(vo->corpsInfoVO()));
        return;
    }
    html(timeText, grey(u"3000020") + u" " + utils::GameFormat::getTimeStringByMillisecond(timeLeft));
    if (!vo || !vo->corpsInfoVO()) return;
    html(scoreText, grey(u"3000024") + u" " + bloodsOf(vo->corpsInfoVO()));
    html(rankText, grey(u"3000102") + u" " + rt::toString(rt::Value(vo->rank())));
    // Counts updates, not seconds, and just those that arrive while battle information exists.
    // With distance_time 20 the request is tried at 20, 40 and so on; the count goes back to 0
    // when a request is really sent.
    timeCount += 1;
    if (std::fmod(timeCount, distance_time) == 0) setAutoFlushDataByDefence();
}

// Sends the request when every test passes: the chat is down, the scene is on its inner map, the
// nearby map is missing or empty, and the player defends. A failed test leaves timeCount running,
// so the next try comes 20 updates later.
void CorpsInfo::setAutoFlushDataByDefence() {
    if (net::ChatControl::getInstance()->connected()) return;
    const auto& ui = common::Common::ui();
    const auto scene = ui->iCorps();
    if (!scene || !scene->getInner()) return;
    const auto main = mainVO();
    if (main && main->guildBattleNearbyHashMap() && main->guildBattleNearbyHashMap()->length() > 0) return;
    const auto vo = corpsVO();
    if (!vo || !vo->corpsInfoVO() || vo->corpsInfoVO()->corps_type != vo::corps::CorpsInfoVO::DEFENCE) return;
    timeCount = 0;
    utils::SystemManager::getInstance()->addChatDisplay(lang(u"3000069"));
    // Fort id 0 is sent when there is no current fort.
    const auto fort = vo->currentFort();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::corps::CorpsEnterEvent>(fort ? fort->fort_id : 0u, false));
}

// A value that is not a cool-down record is ignored, and a running count-down goes on.
void CorpsInfo::onCoolDownChange(const rt::Value& value) {
    const auto v = value.as<CoolDownSimpleVO>();
    if (!v) return;
    if (v->left_time < 1) {
        stopKey(CoolDownSimpleVO::CORPS, &I::onTimer);
        // Zero, not not-a-number: review2 shows the attack cool-down only when TIME_LEFT <= 0
        // holds, and that comparison is false for not-a-number.
        TIME_LEFT = 0;
        idle();
        placeButton(false);
        return;
    }
    startKey(CoolDownSimpleVO::CORPS, &I::onTimer);
    TIME_LEFT = v->left_time;
    // Makes the button visible at once; the text and the button's position follow at the first
    // tick, in review. While ATTACK_TIME_LEFT is still not-a-number this test fails and the button
    // waits for that tick too.
    if (ATTACK_TIME_LEFT == 0 && clearCDBtn) clearCDBtn->setVisible(true);
}

// Subtracts before drawing: from 2, the first tick shows 1 and the second reaches 0, where review
// shows the ready text and stops the key.
void CorpsInfo::onTimer(rt::Event&) {
    TIME_LEFT -= 1;
    review();
}

void CorpsInfo::review() {
    if (TIME_LEFT > 0) {
        html(cdText, red(u"3000089") + u" " + seconds(TIME_LEFT));
        placeButton(true);
    } else {
        idle();
        placeButton(false);
        stopKey(CoolDownSimpleVO::CORPS, &I::onTimer);
    }
}

// Stores the seconds and leaves the drawing to the first tick, because review2 must first see
// whether the battle cool-down holds cdText.
void CorpsInfo::onCoolDownChangeAttack(const rt::Value& value) {
    const auto v = value.as<CoolDownSimpleVO>();
    if (!v) return;
    ATTACK_TIME_LEFT = v->left_time;
    if (v->left_time < 1) {
        stopKey(CoolDownSimpleVO::CORPS_ATTACK, &I::onTimer2);
        idle();
        placeButton(false);
        return;
    }
    startKey(CoolDownSimpleVO::CORPS_ATTACK, &I::onTimer2);
}

void CorpsInfo::onTimer2(rt::Event&) {
    ATTACK_TIME_LEFT -= 1;
    review2();
}

// The battle cool-down has precedence. With TIME_LEFT 30 and ATTACK_TIME_LEFT 100, review writes
// the text and this method just keeps the button visible; once TIME_LEFT is 0, the attack seconds
// take over cdText. Both numbers keep falling meanwhile.
void CorpsInfo::review2() {
    if (ATTACK_TIME_LEFT > 0 && TIME_LEFT <= 0) {
        html(cdText, red(u"3000088") + u" " + seconds(ATTACK_TIME_LEFT));
        placeButton(true);
    } else if (ATTACK_TIME_LEFT > 0) {
        clearCDBtn->setVisible(true);
    } else {
        idle();
        placeButton(false);
        stopKey(CoolDownSimpleVO::CORPS_ATTACK, &I::onTimer2);
    }
}

// This wait has no text or button in the panel; the handler just keeps NO_CLEAR_TIME_LEFT current
// for its readers.
void CorpsInfo::onCorpsInfoChange(const rt::Value& value) {
    const auto v = value.as<vo::corps::CorpsInfoVO>();
    if (!v) return;
    if (v->attack_cd != 0) {
        startKey(ATTACK_CD_KEY, &I::onTimer3);
        NO_CLEAR_TIME_LEFT = v->attack_cd;
    } else {
        stopKey(ATTACK_CD_KEY, &I::onTimer3);
        NO_CLEAR_TIME_LEFT = 0;
    }
}

void CorpsInfo::onTimer3(rt::Event&) {
    NO_CLEAR_TIME_LEFT -= 1;
    review3();
}

void CorpsInfo::review3() {
    // Written as a negated test so that not-a-number stops the key as well.
    if (!(NO_CLEAR_TIME_LEFT > 0)) stopKey(ATTACK_CD_KEY, &I::onTimer3);
}

// Zero or less stops the key without touching cdText; the ready text is written when the
// count-down runs out in review4.
void CorpsInfo::onPrepareSecondsChange(const rt::Value& value) {
    PREPARE_SECONDS = rt::toInt32(value);
    if (PREPARE_SECONDS < 1)
        stopKey(PREPARE_KEY, &I::onTimer4);
    else
        startKey(PREPARE_KEY, &I::onTimer4);
}

void CorpsInfo::onTimer4(rt::Event&) {
    PREPARE_SECONDS -= 1;
    review4();
}

// Writes cdText but leaves the button alone, since the preparation is not a cool-down that
// clearCDClickHandler can offer to clear.
void CorpsInfo::review4() {
    if (PREPARE_SECONDS < 1) {
        stopKey(PREPARE_KEY, &I::onTimer4);
        idle();
    } else {
        html(cdText, red(u"3000150") + u" " + seconds(PREPARE_SECONDS));
    }
}

// Static and based on the class-wide seconds, so it can be called without a panel instance.
void CorpsInfo::checkCoolDown(bool attack, std::function<void(bool)> request) {
    const auto& coolDown = model::MainModelLocator::getInstance()->coolDown;
    if (!coolDown) return;
    // A missing record is stored in the model, not just made for this call, so later readers find
    // the same one.
    if (attack && !coolDown->corpsAttack()) coolDown->corpsAttack(rt::make<CoolDownSimpleVO>());
    if (!attack && !coolDown->corps()) coolDown->corps(rt::make<CoolDownSimpleVO>());
    const auto record = attack ? coolDown->corpsAttack() : coolDown->corps();
    const std::uint32_t ordinal = vo::main::firstQueueOrdinal(record);
    // Not-a-number means no value has arrived yet; the finite test below turns it into 0 seconds,
    // as it cannot be cast to an integer.
    const double left = attack ? ATTACK_TIME_LEFT : TIME_LEFT;
    common::CDRequestManager::getInstance()->checkCDDO(
        lang(attack ? u"3000085" : u"3000006"), record, std::isfinite(left) ? static_cast<std::int32_t>(std::trunc(left)) : 0,
        attack ? CoolDownSimpleVO::CORPS_ATTACK : CoolDownSimpleVO::CORPS, ordinal, std::move(request), true);
}

// Follows the order used in review2: with both cool-downs running, the battle one is offered.
// Values that are 0 or not-a-number fail both tests and no panel opens. A missing record gives
// ordinal 0.
void CorpsInfo::clearCDClickHandler(rt::MouseEvent&) {
    const auto c = cool();
    if (!c) return;
    using events::role::GetCDInfoEvent;
    if (TIME_LEFT > 0) {
        const auto& record = c->corps();
        gameUI::BuyCDPanel::showPanel(rt::make<GetCDInfoEvent>(lang(u"3000006"), record, rt::toInt32(TIME_LEFT),
                                                               CoolDownSimpleVO::CORPS, record ? record->ordinal : 0u));
    } else if (ATTACK_TIME_LEFT > 0) {
        const auto& record = c->corpsAttack();
        gameUI::BuyCDPanel::showPanel(rt::make<GetCDInfoEvent>(lang(u"3000085"), record,
                                                               rt::toInt32(ATTACK_TIME_LEFT),
                                                               CoolDownSimpleVO::CORPS_ATTACK, record ? record->ordinal : 0u));
    }
}

}  // namespace game::module::corps
