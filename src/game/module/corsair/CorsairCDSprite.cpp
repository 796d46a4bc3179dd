/*
 * Keeps two separate count-downs, one for the cool-down and one for the buff, and draws their
 * texts and buttons. A model change arrives through a binding in corsairCDChange or
 * onUpGradeBuffUpdate, which stores the seconds left, starts or stops that count-down's listener
 * and redraws through review2 or review. Each tick lowers its own counter by one and runs the same
 * redraw, so between changes the time comes from the counter while tokens and prices come from the
 * last model value. Clicks leave both counters alone: they open a panel or dispatch an event, and
 * the display follows once the model changes.
 */
#include "game/module/corsair/CorsairCDSprite.h"

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/QQManager.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/corsair/CorsairUpGradeBuffEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/corsair/Corsair.h"
#include "game/module/corsair/CorsairInfoSprite.h"
#include "game/module/corsair/CorsairModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/corsair/CorsairVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/TimerEvent.h"

namespace game::module::corsair {

RT_DEFINE_CLASS(CorsairCDSprite, "game.module.corsair.CorsairCDSprite") {
    c.var(u"frushCDText", &CorsairCDSprite::frushCDText)
        .var(u"frushCDValue", &CorsairCDSprite::frushCDValue)
        .var(u"frushCDValue2", &CorsairCDSprite::frushCDValue2)
        .var(u"operateTimes", &CorsairCDSprite::operateTimes)
        .var(u"inspireValue", &CorsairCDSprite::inspireValue)
        .var(u"inspireCD", &CorsairCDSprite::inspireCD)
        .var(u"clearCDBtn2", &CorsairCDSprite::clearCDBtn2)
        .var(u"inspireBtn", &CorsairCDSprite::inspireBtn)
        .var(u"clearToken", &CorsairCDSprite::clearToken);
}

namespace {

using common::lang;
using utils::MyTimerManager;
using vo::main::CoolDownSimpleVO;

rt::Ref<CoolDownSimpleVO> corsairCD() { return model::MainModelLocator::getInstance()->coolDown->corsair(); }

// Raises a part above its siblings. A null part or one without a parent is left as it is.
void toTop(const rt::Ref<rt::DisplayObject>& d) {
    if (d && d->parent()) d->parent()->setChildIndex(d, d->parent()->numChildren() - 1);
}

// Reads a property of a value that may not be an object. Anything else yields an empty value, so
// callers can convert the result without testing the buff first.
rt::Value member(const rt::Value& object, const char16_t* key) {
    return object.as<rt::Object>() ? rt::getProperty(object, key) : rt::Value();
}

rt::String number(const rt::Value& v) { return v.isNullish() ? rt::String(u"") : rt::toString(v); }

// Differs from getKey(), so one count-down can be stopped while the other keeps running.
const rt::String& upGradeKey() {
    static const rt::String key = CorsairCDSprite::getKey() + u"upGrade";
    return key;
}

}  // namespace

CorsairCDSprite::CorsairCDSprite() {
    setName(u"corsairCDSprite");
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_CORSAIR(), u"Corsair/awri/corsairCDSprite");
    // The text styles are borrowed from the game UI's layout, not the corsair's own. Either may be
    // absent, which setStyle allows for.
    const auto normal = Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/normal");
    _style2 = normal.json(u"style2");
    _style3 = normal.json(u"style3");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Button, Layout::Kind::Text});
    // Parts the layout did not supply are made here and in the two blocks below, so the handlers
    // can use every field without a null check.
    for (auto* text : {&frushCDText, &frushCDValue, &frushCDValue2, &operateTimes, &inspireValue, &inspireCD})
        if (ui::Layout::missing(*text)) {
            *text = rt::make<display::GameTextField>();
            addChild(*text);
        }
    for (auto* button : {&clearCDBtn2, &inspireBtn})
        if (ui::Layout::missing(*button)) {
            *button = rt::make<rt::Sprite>();
            (*button)->setName(button == &clearCDBtn2 ? u"clearCDBtn2" : u"inspireBtn");
            addChild(*button);
        }
    if (ui::Layout::missing(clearToken)) {
        clearToken = rt::make<components::Button>(rt::null, lang(u"2300000"));
        clearToken->setName(u"clearToken");
        addChild(clearToken);
    }
    _listeners.on(*inspireBtn, rt::MouseEvent::CLICK, this, &CorsairCDSprite::inspireTextClickHandle);
    toTop(inspireBtn);
    frushCDText->setText(lang(u"2300024"));
    // corsairCDChange later shows the label and the count, while review2 decides on the time and
    // on both buttons.
    for (const rt::Ref<rt::DisplayObject>& d : {rt::Ref<rt::DisplayObject>(frushCDText), rt::Ref<rt::DisplayObject>(frushCDValue),
                                                rt::Ref<rt::DisplayObject>(frushCDValue2), clearCDBtn2})
        d->setVisible(false);
    clearToken->setVisible(false);
    _listeners.on(*clearCDBtn2, rt::MouseEvent::CLICK, this, &CorsairCDSprite::click_clearCDBtn2);
    _listeners.on(*clearToken, rt::MouseEvent::CLICK, this, &CorsairCDSprite::click_clearTokenBtn);
    // Each call puts its part on top, so among siblings the last one, clearCDBtn2, ends highest
    // and stays clickable beside the time text.
    for (const rt::Ref<rt::DisplayObject>& d : {rt::Ref<rt::DisplayObject>(frushCDText), rt::Ref<rt::DisplayObject>(frushCDValue),
                                                rt::Ref<rt::DisplayObject>(frushCDValue2), clearCDBtn2})
        toTop(d);
    // Bound after every part is made and hidden, because both handlers write to the texts and
    // buttons straight away.
    _bindings.setter(CorsairModelLocator::getInstance()->corsairVO, u"corsairUpGradeBuff", this,
                     &CorsairCDSprite::onUpGradeBuffUpdate);
    _bindings.setter(model::MainModelLocator::getInstance()->coolDown, u"corsair", this, &CorsairCDSprite::corsairCDChange);
}

// Uses existing() so that stopping does not create the timer manager, and does nothing when no
// listener is registered under the key. That lets callers stop a count-down that never started.
void CorsairCDSprite::stopTimer(const rt::String& key, void (CorsairCDSprite::*fn)(rt::Event&)) {
    if (auto timers = MyTimerManager::existing())
        if (timers->hasEventListenerByKey(key)) _clockKeys.remove(key, rt::TimerEvent::TIMER, this, fn);
}

// Records the style number for frushCDValue in _tokenStyle and for any other text in _timeStyle,
// even when the layout has no such style to apply. Any number but 3 selects the second style.
void CorsairCDSprite::setStyle(const rt::Ref<display::GameTextField>& text, int which) {
    (text == frushCDValue ? _tokenStyle : _timeStyle) = which;
    const rt::Value& s = which == 3 ? _style3 : _style2;
    if (!s.isNullish()) text->setStyle(s);
}

// ---- the cool-down ----

void CorsairCDSprite::corsairCDChange(const rt::Value& value) {
    const auto cd = value.as<CoolDownSimpleVO>();
    frushCDText->setVisible(true);
    frushCDValue->setVisible(true);
    // With no cool-down the count is blank, though its label stays visible.
    frushCDValue->setText(cd ? rt::numberToString(cd->tokens) + u" / " + rt::numberToString(cd->token_total) + u" " + lang(u"2300027")
                             : rt::String(u""));
    auto timers = MyTimerManager::getInstance();
    if (!cd || cd->left_time < 1) {
        stopTimer(getKey(), &CorsairCDSprite::onTimer2);
        _leftTime2 = 0;
    } else {
        // A second value may arrive while the count-down runs. It must not add another listener,
        // or each second would be taken off twice; only the counter is set anew.
        if (!timers->hasEventListenerByKey(getKey()))
            _clockKeys.add(getKey(), rt::TimerEvent::TIMER, this, &CorsairCDSprite::onTimer2);
        _leftTime2 = cd->left_time;
    }
    review2();
}

// With 1 second left, this tick brings the counter to 0, removes the listener and lets review2
// hide the time and its button.
void CorsairCDSprite::onTimer2(rt::Event&) {
    _leftTime2 -= 1;
    // At 0 the count-down ends: its listener goes (the display at 0 is the same).
    if (_leftTime2 <= 0) stopTimer(getKey(), &CorsairCDSprite::onTimer2);
    review2();
}

// Redraws from the counter and from the model's current cool-down, so it can run on a tick, when
// no new value has been passed in. The time is handled first and the tokens second, since the
// token part may override the clear button.
void CorsairCDSprite::review2() {
    const auto cd = corsairCD();
    if (_leftTime2 >= 1 && cd) {
        // Bound again on each redraw because the tip is built from the seconds left.
        utils::ToolTipUtil::bind(clearCDBtn2,
                                 model::MainModelLocator::getInstance()->getClearCDTip(lang(u"2300025"), cd, _leftTime2, u""));
        frushCDValue2->setVisible(true);
        frushCDValue2->setText(lang(u"2300028") + utils::GameFormat::getTimeStringBySecond(_leftTime2));
        setStyle(frushCDValue2, 3);
        clearCDBtn2->setVisible(true);
        // Placed after the text is set, since the button follows the text's width and moves as the
        // time gets shorter.
        clearCDBtn2->setX(frushCDValue2->x() + frushCDValue2->textWidth() + 10);
        // The comparison is strict: with a bound_time of 600, 600 seconds left keep the third
        // style and 599 switch to the second.
        if (_leftTime2 < static_cast<std::int64_t>(cd->bound_time)) setStyle(frushCDValue2, 2);
    } else {
        frushCDValue2->setText(u"");
        frushCDValue2->setVisible(false);
        clearCDBtn2->setVisible(false);
    }
    // Example: tokens 0, token_total 5 and token_price 10 show the token button and hide the clear
    // button shown just above, even with time left. With token_price 0 or a single token left, the
    // clear button keeps the state set above.
    if (cd && cd->token_total != 0 && cd->token_price != 0 && cd->tokens == 0) {
        setStyle(frushCDValue, 3);
        clearToken->setVisible(true);
        clearToken->setX(frushCDValue2->x() + frushCDValue2->textWidth() + 10);
        clearCDBtn2->setVisible(false);
    } else {
        setStyle(frushCDValue, 2);
        clearToken->setVisible(false);
    }
}

void CorsairCDSprite::click_clearCDBtn2(rt::MouseEvent&) {
    const auto cd = corsairCD();
    if (!cd) return;
    // Passes the ticking counter, not the model's left_time, which stays at the value last
    // received: 120 seconds received and 30 ticks later, the panel gets 90.
    gameUI::BuyCDPanel::showPanel(rt::make<events::role::GetCDInfoEvent>(lang(u"2300025"), cd, _leftTime2, CoolDownSimpleVO::CORSAIR,
                                                                         vo::main::firstQueueOrdinal(cd)));
}

void CorsairCDSprite::click_clearTokenBtn(rt::MouseEvent&) {
    const auto cd = corsairCD();
    if (!cd) return;
    // The same event serves both ways: with the auto-buy setting on it is dispatched at once,
    // otherwise the panel receives it.
    auto event = rt::make<events::role::PurchaseTokenEvent>(lang(u"2300000"), CoolDownSimpleVO::CORSAIR, cd, 1);
    if (gameUI::setting::AutoBuySettingManager::getInstance()->getAutoSetting(CoolDownSimpleVO::CORSAIR,
                                                                              gameUI::setting::AutoBuySettingManager::TOKEN))
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, event);
    else
        gameUI::BuyTokenPanel::showPanel(event);
}

// ---- the buff ----

rt::Value CorsairCDSprite::returnTipObject(std::uint32_t level) const {
    const auto effects = member(_inspireBuff, u"buff_effects").as<rt::Array>();
    if (!effects) return rt::Value();
    // An entry without a buff_level is skipped explicitly, as a null level would convert to 0 and
    // pass for the entry of level 0.
    for (const rt::Value& entry : effects->items())
        if (entry.as<rt::Object>() && rt::toUint32(rt::getProperty(entry, u"buff_level")) == level &&
            !rt::getProperty(entry, u"buff_level").isNullish())
            return entry;
    return rt::Value();
}

void CorsairCDSprite::onUpGradeBuffUpdate(const rt::Value& value) {
    _inspireBuff = value;
    utils::ToolTipUtil::clear(inspireBtn);
    // Upgrading is allowed unless the running buff proves to be at its top level below.
    _inspireFlag = true;
    // A missing buff_left_time converts to 0 or to not-a-number. Neither is above 0, so both take
    // the branch for no running buff.
    const double leftTime = rt::toNumber(member(value, u"buff_left_time"));
    if (leftTime > 0) {
        const std::uint32_t level = rt::toUint32(member(value, u"buff_level"));
        const rt::Value max = member(value, u"buff_max_level");
        const rt::Value entry = returnTipObject(level);
        // The cleared flag is what makes inspireTextClickHandle ignore clicks. It stays cleared
        // until another value arrives or review finds the time used up.
        if (level == rt::toUint32(max)) {
            _inspireFlag = false;
            utils::ToolTipUtil::bind(inspireBtn, lang(u"2300037"));
        } else {
            bindToolTipToInspireBtn(level);
        }
        operateTimes->setHtmlText(u"<font color='#ffffff'>" + lang(u"2300030") + u"</font> <font color='#6dabeb'>" +
                                  lang(u"2300036") + rt::numberToString(level) + u"/" + lang(u"200913") + number(max) + u"</font>");
        // A running buff without an entry for its level has no bonus to show.
        if (entry.isNullish())
            inspireValue->setHtmlText(u"");
        else
            inspireValue->setHtmlText(u"<font color='#ffffff'>" + lang(u"2300031") + u"</font> <font color='#6dabeb'>" +
                                      lang(u"110604") + lang(u"2300032") + number(rt::getProperty(entry, u"buff_add")) +
                                      u"%</font>");
        auto timers = MyTimerManager::getInstance();
        // As with the cool-down, an upgrade during a running buff keeps the one listener and only
        // replaces the seconds.
        if (!timers->hasEventListenerByKey(upGradeKey()))
            _clockKeys.add(upGradeKey(), rt::TimerEvent::TIMER, this, &CorsairCDSprite::onTimer);
        _leftTime = rt::toInt32(leftTime);
    } else {
        stopTimer(upGradeKey(), &CorsairCDSprite::onTimer);
        _leftTime = 0;
    }
    review();
}

void CorsairCDSprite::onTimer(rt::Event&) {
    _leftTime -= 1;
    if (_leftTime <= 0) stopTimer(upGradeKey(), &CorsairCDSprite::onTimer);
    review();
}

// Also ends the buff when the time runs out without a new model value: the tip goes back to the
// level 0 entry and the flag is set again, which lifts the block of a top-level buff. While time
// is left only the time text changes, so the tip and the other texts remain as onUpGradeBuffUpdate
// set them.
void CorsairCDSprite::review() {
    if (_leftTime < 1) {
        bindToolTipToInspireBtn(0);
        _inspireFlag = true;
        operateTimes->setHtmlText(u"");
        inspireValue->setHtmlText(u"");
        inspireCD->setHtmlText(u"");
    } else {
        inspireCD->setHtmlText(u"<font color='#ffffff'>" + lang(u"2300033") + u"</font> <font color='#6dabeb'>" +
                               utils::GameFormat::getTimeStringBySecond(_leftTime) + u"</font>");
    }
}

// Level 0 stands for no running buff. Without an entry for the level the tip is empty, and the
// previous tip is still replaced.
void CorsairCDSprite::bindToolTipToInspireBtn(std::uint32_t level) {
    const rt::Value entry = returnTipObject(level);
    rt::String tip;
    if (!entry.isNullish()) {
        const rt::Value gold = rt::getProperty(entry, u"buff_gold");
        tip = lang(u"2300034") + number(gold);
        const auto& qq = common::QQManager::getInstance();
        // The wording depends on the price as well as on the platform, so useQD is asked with this
        // entry's gold.
        if (common::CommonNew::is_QQ() && qq->useQD(rt::toInt32(gold)))
            tip += lang(u"2300041") + qq->QQVIPTip(rt::toInt32(gold));
        else
            tip += lang(u"2300042");
        tip += lang(u"2300035");
    }
    utils::ToolTipUtil::clear(inspireBtn);
    utils::ToolTipUtil::bind(inspireBtn, tip);
}

void CorsairCDSprite::inspireTextClickHandle(rt::MouseEvent&) {
    if (_inspireBuff.isNullish()) return;
    const std::uint32_t level = rt::toUint32(member(_inspireBuff, u"buff_level"));
    // At the top level the entry of level 0 is used, for instance level 3 of 3 gives 0. This
    // matters only when the buff is not running, since a running top-level buff has _inspireFlag
    // cleared and stops below.
    const std::uint32_t use = level == rt::toUint32(member(_inspireBuff, u"buff_max_level")) ? 0 : level;
    const rt::Value entry = returnTipObject(use);
    if (entry.isNullish() || !_inspireFlag) return;
    // In the application an enlarged side panel is first put back to its normal place, before the
    // pay panel opens.
    if (auto info = rt::as<CorsairInfoSprite>(parent())) info->clickHandler();
    using gameUI::setting::AutoBuySettingManager;
    PayPanel::showPayPanel(lang(u"2300029"), rt::toInt32(rt::getProperty(entry, u"buff_gold")),
                           rt::weakly(this, &CorsairCDSprite::upGradeBuffHandle),
                           AutoBuySettingManager::CORSAIR_ADD_MAGIC, AutoBuySettingManager::FUNCTION, 1);
}

// The request names neither level nor price. The new state comes back through the
// corsairUpGradeBuff binding, so nothing is redrawn here.
void CorsairCDSprite::upGradeBuffHandle() {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_CORSAIR,
                                                    rt::make<events::corsair::CorsairUpGradeBuffEvent>());
}

}  // namespace game::module::corsair
