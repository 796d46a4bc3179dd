/*
 * Runs the inn's enlisting page from two cool-down records, the inn's data and the role, followed
 * through bindings made in the constructor. An update of a cool-down record passes through
 * followCoolDown, which starts or stops the tick on the shared timer and gives the seconds left;
 * each tick then lowers the tab's own counter and redraws that count-down. Clicks are heard from
 * startup to reset, while bindings and ticks also run between showings. An enlist click stores the
 * chosen mode; the free mode is requested directly, the paid one through the cool-down check.
 */
#include "game/module/inn/SailorsTab.h"

#include <vector>

#include "game/common/CDRequestManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/display/GameTextField.h"
#include "game/events/inn/EnlistSailorEvent.h"
#include "game/events/inn/GetInnSailorEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/skills/SkillsOpener.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/TimeUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::module::inn {

using S = SailorsTab;
RT_DEFINE_CLASS(SailorsTab, "game.module.inn.SailorsTab") {
    c.constructible()
        .var(u"sailorRaisedBtn", &S::sailorRaisedBtn)
        .var(u"cancelBtn", &S::cancelBtn)
        .var(u"clearToken", &S::clearToken)
        .var(u"clearCDBtn", &S::clearCDBtn)
        .var(u"silorsNumText", &S::silorsNumText)
        .var(u"leverText", &S::leverText)
        .var(u"upText", &S::upText)
        .var(u"volunteerTimeText", &S::volunteerTimeText)
        .var(u"sailorTimeText", &S::sailorTimeText)
        .var(u"volunteerTokenText", &S::volunteerTokenText)
        .var(u"sailorTokenText", &S::sailorTokenText)
        .var(u"upsilorsNumText", &S::upsilorsNumText);
}

using common::lang;
using common::Constants;
using vo::main::CoolDownSimpleVO;

namespace {

const rt::Ref<vo::main::CoolDownVO>& coolDowns() { return model::MainModelLocator::getInstance()->coolDown; }

// "One token every T" (with the extra resumes when there are any) of a cool-down's token pool.
rt::String tokenTip(const rt::Ref<CoolDownSimpleVO>& cd) {
    // Without a record the tip text is empty; the same holds for the token count in tokensOf.
    if (!cd) return rt::String::empty();
    const rt::String t = utils::TimeUtil::getTimeStringByMinute(rt::toInt32(rt::Value(cd->token_resume_secs)));
    if (cd->token_extra_resumes != 0)
        return utils::StringUtil::substitute(lang(u"1500118"), rt::Value(t), rt::Value(cd->token_extra_resumes));
    return utils::StringUtil::substitute(lang(u"1500126"), rt::Value(t));
}

// Three tokens left of ten read "3/10".
rt::String tokensOf(const rt::Ref<CoolDownSimpleVO>& cd) {
    if (!cd) return rt::String::empty();
    return rt::numberToString(cd->tokens) + u"/" + rt::numberToString(cd->token_total);
}

void shown(const rt::Ref<rt::DisplayObject>& view, bool visible) { view->setVisible(visible); }

void dispatch(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_INN, e); }

// The tab's tick under key on the shared timer: added while the record has time left, removed
// once it has none, in either case only when the key is not registered so already; the
// record's seconds left, or 0.
template <class T>
std::int32_t followCoolDown(utils::MyTimerManager::Keys& keys, const rt::String& key, T* tab,
                            void (T::*tick)(rt::TimerEvent&), const rt::Ref<CoolDownSimpleVO>& cd) {
    // Asking the timer first keeps repeated updates from registering the tick twice, which would
    // count two seconds for one. Updates with 30, 12 and 0 seconds left add the tick and return
    // 30, leave it and return 12, then remove it and return 0.
    const bool held = utils::MyTimerManager::getInstance()->hasEventListenerByKey(key);
    if (!cd || cd->left_time < 1) {
        if (held) keys.remove(key, rt::TimerEvent::TIMER, tab, tick);
        return 0;
    }
    if (!held) keys.add(key, rt::TimerEvent::TIMER, tab, tick);
    return cd->left_time;
}

}  // namespace

SailorsTab::SailorsTab() {
    using ui::Layout;
    _group = rt::make<components::RadioButtonGroup>();
    const auto config = Layout::of(Constants::UIC_INN(), u"sailors");
    // The radios and the count-down's buttons (another document) are made first, so the tab's
    // build finds them in place; afterwards they go back on top of its parts, in that order.
    const std::int32_t before = numChildren();
    const auto radio = [&](const char16_t* name, const char16_t* value) {
        auto b = rt::make<components::RadioButton>(common::style(config.entry(name).key(u"itemStyle")));
        config.place(b, name, *this, name);
        // The value is the enlist mode itself: sailorRaisedHandle reads it back from the group and
        // sends it with the request.
        b->value = rt::Value(rt::String(value));
        b->setGroup(_group);
        return b;
    };
    volunteerRaido = radio(u"volunteerRaido", vo::inn::InnInfoVO::ENLIST_MODE_FREE);
    drinkingRaido = radio(u"drinkingRaido", vo::inn::InnInfoVO::ENLIST_MODE_COINS);
    auto countDown = rt::make<rt::DynObject>();
    Layout::of(Constants::UIC_GAME_UI(), u"cdList/sailor").build(*this, *countDown, {Layout::Kind::DisplayObject, Layout::Kind::Button});
    clearCDBtn = countDown->get(u"clearCDBtn").as<rt::DisplayObject>();
    clearToken = countDown->get(u"clearToken").as<components::Button>();
    std::vector<rt::Ref<rt::DisplayObject>> madeFirst;
    // Children from index before onward are the ones made above, whatever the base class had
    // already added.
    for (std::int32_t i = before; i < numChildren(); ++i) madeFirst.push_back(getChildAt(i));
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    // Each part is moved to the very top in turn, which keeps their order among themselves. With A
    // and B made first and C built after, the children go from A B C to B C A and then to C A B.
    for (const auto& part : madeFirst) setChildIndex(part, numChildren() - 1);
    volunteerRaido->setSelected(true);
    volunteerRaido->setLabel(lang(u"810002"));

    // The inn's data object is taken once. The bindings and the skill links go on using this one,
    // so updates have to be made in it and not by putting another object in the model.
    _main = model::InnModelLocator::getInstance()->innInfo;
    const auto& cd = coolDowns();
    _bindings.setter(cd, u"volunteers", this, &SailorsTab::volunteersCDChange);
    _bindings.setter(cd, u"sailor", this, &SailorsTab::sailorCDChange);
    _bindings.setter(_main, u"sailors", this, &SailorsTab::freeRecruit);
    _bindings.setter(_main, u"coins", this, &SailorsTab::coinsRecruit);
    const auto normal = Layout::of(Constants::UIC_GAME_UI(), u"cdList/normal");
    _style1 = normal.json(u"style1");
    _style2 = normal.json(u"style2");
    _style3 = normal.json(u"style3");
    shown(clearCDBtn, false);
    shown(clearToken, false);
    // This binding is on the role property, so it reports a replaced role; startup also reads the
    // role afresh for each showing.
    _bindings.setter(model::MainModelLocator::getInstance()->main, u"role",
                     [this](const rt::Value& v) { roleUpdate(v.as<vo::main::RoleVO>()); });
}

void SailorsTab::startup() {
    GameSprite::startup();
    dispatch(rt::make<events::inn::GetInnSailorEvent>());
    // Emptying the set first keeps a second startup without a reset from doubling each click
    // handler.
    _shownListeners.clear();
    const auto on = [this](const auto& target, auto handler) {
        _shownListeners.on(*target, rt::MouseEvent::CLICK, this, handler);
    };
    on(sailorRaisedBtn, &SailorsTab::sailorRaisedHandle);
    on(clearToken, &SailorsTab::click_clearToken);
    on(leverText, &SailorsTab::click_lever1);
    on(upText, &SailorsTab::click_lever2);
    on(clearCDBtn, &SailorsTab::click_clearCDBtn);
    on(cancelBtn, &SailorsTab::backHandle);
    roleUpdate(model::MainModelLocator::getInstance()->main->role());
}

void SailorsTab::reset() {
    GameSprite::reset();
    clear();
    _shownListeners.clear();
}

// Blanks the display but leaves the counters and the timer keys alone, so a count-down still
// running writes its text again on its next tick.
void SailorsTab::clear() {
    sailorTimeText->setText(u"");
    volunteerTimeText->setText(u"");
    shown(clearCDBtn, false);
}

void SailorsTab::roleUpdate(const rt::Ref<vo::main::RoleVO>& role) {
    const std::int32_t sailors = role ? role->sailors : 0;
    const std::uint32_t max = role ? role->max_sailors : 0;
    upsilorsNumText->setText(rt::numberToString(sailors) + u" / " + rt::numberToString(max));
    // The sign is tested before the cast, because -1 as an unsigned number would be 4294967295 and
    // pass for a full fleet. With a maximum of 100, 99 sailors leave the button enabled and 100
    // disable it with a tip. A null role counts as 0 of 0 and disables it too.
    if (sailors < 0 || static_cast<std::uint32_t>(sailors) < max) {
        sailorRaisedBtn->setEnabled(true);
        utils::ToolTipUtil::clear(sailorRaisedBtn);
    } else {
        sailorRaisedBtn->setEnabled(false);
        utils::ToolTipUtil::getInstance(sailorRaisedBtn)->setToolTip(lang(u"810010"));
    }
}

// Bound to the inn's sailor number, but it also rewrites the two skill links, which have no
// binding of their own here. An inn without one of the skills gets an empty link.
void SailorsTab::freeRecruit(const rt::Value& value) {
    silorsNumText->setText(rt::numberToString(rt::toNumber(value)));
    const auto line = [](const rt::Ref<display::GameTextField>& text, const rt::Ref<vo::skills::SkillVO>& skill) {
        text->setHtmlText(skill ? utils::StringUtil::substitute(lang(u"200602"), rt::Value(skill->title), rt::Value(skill->level))
                                : rt::String::empty());
    };
    line(leverText, _main->skill1());
    line(upText, _main->skill2());
}

void SailorsTab::coinsRecruit(const rt::Value& value) {
    const auto& cd = coolDowns();
    // An empty record is put into the shared model when there is none, so the tip below and the
    // later paid enlisting have one to work with.
    if (cd && !cd->sailor()) cd->sailor(rt::make<CoolDownSimpleVO>());  // its binding redraws with it
    if (cd) _sailorCoolDownSimpleVO = cd->sailor();
    drinkingRaido->setLabel(utils::StringUtil::substitute(lang(u"810003"), rt::Value(rt::numberToString(rt::toNumber(value)))));
    utils::ToolTipUtil::getInstance(drinkingRaido)->setToolTip(tokenTip(_sailorCoolDownSimpleVO));
}

void SailorsTab::sailorCDChange(const rt::Value& value) {
    auto cd = value.as<CoolDownSimpleVO>();
    // The seconds and the record are both stored before the redraw, since sailorReview reads the
    // two together.
    _sailorTime = followCoolDown(_clockKeys, getSailorKey(), this, &SailorsTab::sailorTimer, cd);
    _sailorCoolDownSimpleVO = cd;
    sailorReview();
}

void SailorsTab::volunteersCDChange(const rt::Value& value) {
    auto cd = value.as<CoolDownSimpleVO>();
    _volunteerTime = followCoolDown(_clockKeys, getVolunteersKey(), this, &SailorsTab::volunteersTimer, cd);
    if (cd) {
        // The paid mode is picked when the free one is unavailable: 20 seconds left or no tokens
        // selects coins, while 0 seconds and 2 tokens selects free. This runs on each update that
        // brings a record, so it replaces a choice the player made before.
        const bool coins = cd->left_time > 0 || cd->tokens == 0;
        const auto& pick = coins ? drinkingRaido : volunteerRaido;
        pick->setSelected(true);
    }
    _volunteerCoolDownSimpleVO = cd;
    volunteerReview();
}

void SailorsTab::sailorTimer(rt::TimerEvent&) {
    // The counter is the tab's own and the record is left as it was. A tick does not unregister
    // itself at zero; that waits for the next record update, and until then the counter may fall
    // below zero, which is why the redraws test for less than 1 and not for 0.
    _sailorTime -= 1;
    sailorReview();
}

void SailorsTab::volunteersTimer(rt::TimerEvent&) {
    _volunteerTime -= 1;
    volunteerReview();
}

void SailorsTab::setStyle(const rt::Ref<display::GameTextField>& text, std::int32_t which, std::int32_t& shownStyle) {
    // The number is noted even when the layout gave no such style; the text then keeps the look it
    // had.
    shownStyle = which;
    const rt::Value& s = which == 3 ? _style3 : which == 2 ? _style2 : _style1;
    if (!s.isNullish()) text->setStyle(s);
}

void SailorsTab::sailorReview() {
    const auto& cd = _sailorCoolDownSimpleVO;
    sailorTokenText->setText(tokensOf(cd));
    // Three states are drawn here: ready, counting below the record's bound and counting at or
    // above it. With a bound of 600, 599 seconds take style 2 and 600 take style 3. The clear
    // button is shown in the two counting states.
    if (_sailorTime < 1) {
        sailorTimeText->setText(lang(u"810320"));
        setStyle(sailorTimeText, 1, _sailorStyle);
        shown(clearCDBtn, false);
    } else {
        sailorTimeText->setText(lang(u"810319") + utils::GameFormat::getTimeStringBySecond(_sailorTime));
        // The style first: the button goes after the text as it is drawn.
        const bool below = cd && _sailorTime < static_cast<std::int64_t>(cd->bound_time);
        setStyle(sailorTimeText, below ? 2 : 3, _sailorStyle);
        clearCDBtn->setX(sailorTimeText->x() + sailorTimeText->textWidth() + 10);
        clearCDBtn->setY(sailorTimeText->y() + 4);
        shown(clearCDBtn, true);
        clearCDTooltipBind();
    }
    // An empty token pool overrides what was drawn above. The token button takes the place after
    // the text where the clear button stood, so that one is hidden. Without a record, or with
    // tokens left, the count-down stays as drawn.
    if (!cd || cd->tokens != 0) {
        shown(clearToken, false);
        return;
    }
    setStyle(sailorTimeText, 3, _sailorStyle);
    // The width is read again because the style set just before may have changed it.
    clearToken->setX(sailorTimeText->x() + sailorTimeText->textWidth() + 10);
    clearToken->setY(sailorTimeText->y());
    shown(clearToken, true);
    shown(clearCDBtn, false);
}

void SailorsTab::volunteerReview() {
    const auto& cd = _volunteerCoolDownSimpleVO;
    volunteerTokenText->setText(tokensOf(cd));
    // The tip is set again on each redraw, so it follows the record last stored, and becomes empty
    // when that record is null.
    utils::ToolTipUtil::getInstance(volunteerRaido)->setToolTip(tokenTip(cd));
    if (_volunteerTime < 1) {
        volunteerTimeText->setText(lang(u"810320"));
        setStyle(volunteerTimeText, 1, _volunteerStyle);
        return;
    }
    volunteerTimeText->setText(lang(u"810319") + utils::GameFormat::getTimeStringBySecond(_volunteerTime));
    const bool below = cd && _volunteerTime < static_cast<std::int64_t>(cd->bound_time);
    setStyle(volunteerTimeText, below ? 2 : 3, _volunteerStyle);
}

void SailorsTab::clearCDTooltipBind() {
    // The tip is given the seconds left, so sailorReview calls this on each redraw while time
    // remains.
    utils::ToolTipUtil::getInstance(clearCDBtn)
        ->setToolTip(model::MainModelLocator::getInstance()->getClearCDTip(lang(u"810318"), _sailorCoolDownSimpleVO, _sailorTime, u""));
}

void SailorsTab::sailorRaisedHandle(rt::MouseEvent&) {
    const rt::Value selected = _group->selectedValue();
    if (selected.isNullish()) return;
    // Kept in a member because requestFun needs the mode when the cool-down check calls it back.
    _mould = rt::toString(selected);
    if (_mould == vo::inn::InnInfoVO::ENLIST_MODE_FREE) {
        // While volunteers are cooling down the click ends in a message and no request is sent.
        if (_volunteerTime > 0) {
            net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"810323")), u"");
            return;
        }
        dispatch(rt::make<events::inn::EnlistSailorEvent>(_mould, false));
        return;
    }
    // The check below works on a record, so an empty one is made if the updates have brought none;
    // it stays null when the model has no cool-downs at all.
    if (!_sailorCoolDownSimpleVO) {
        const auto& cd = coolDowns();
        if (cd && !cd->sailor()) cd->sailor(rt::make<CoolDownSimpleVO>());
        if (cd) _sailorCoolDownSimpleVO = cd->sailor();
    }
    // Nothing is sent here. The enlist request goes out from requestFun once the check calls it,
    // with the flag the check passes.
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"810100"), _sailorCoolDownSimpleVO, _sailorTime,
                                                        CoolDownSimpleVO::SAILOR_TYPE,
                                                        vo::main::firstQueueOrdinal(_sailorCoolDownSimpleVO),
                                                        rt::weakly(this, &SailorsTab::requestFun), true);
}

// Uses the mode stored by the last enlist click, not the radio buttons, so switching them while
// the check is pending does not change the request.
void SailorsTab::requestFun(bool autoCD) { dispatch(rt::make<events::inn::EnlistSailorEvent>(_mould, autoCD)); }

void SailorsTab::click_clearCDBtn(rt::MouseEvent&) {
    // The dialog gets the tab's counter, which the ticks have kept current, and not the record's
    // left_time, which dates from its last update.
    gameUI::BuyCDPanel::showPanel(rt::make<events::role::GetCDInfoEvent>(lang(u"810318"), _sailorCoolDownSimpleVO, _sailorTime,
                                                                         CoolDownSimpleVO::SAILOR_TYPE,
                                                                         vo::main::firstQueueOrdinal(_sailorCoolDownSimpleVO)),
                                  {}, false, false);
}

void SailorsTab::click_clearToken(rt::MouseEvent&) {
    gameUI::BuyTokenPanel::showPanel(
        rt::make<events::role::PurchaseTokenEvent>(lang(u"810318"), CoolDownSimpleVO::SAILOR_TYPE, _sailorCoolDownSimpleVO, 1));
}

void SailorsTab::click_lever1(rt::MouseEvent&) {
    // The tab announces CLOSE before the skills window is asked for. The skill is read from the
    // inn's data at the click.
    dispatchEvent(rt::make<rt::Event>(rt::Event::CLOSE));
    skills::showSkills(common::WindowName::SKILLS_NAVIGATION_TAB, _main->skill1());
}

void SailorsTab::click_lever2(rt::MouseEvent&) {
    dispatchEvent(rt::make<rt::Event>(rt::Event::CLOSE));
    skills::showSkills(common::WindowName::SKILLS_COMMANDER_TAB, _main->skill2());
}

// The tab does not hide itself; whoever listens for CLOSE has to do that.
void SailorsTab::backHandle(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(rt::Event::CLOSE)); }

rt::Ref<rt::Point> SailorsTab::getSailorRaisedBtn() const {
    const auto& b = sailorRaisedBtn;
    // Callers must expect null when the layout gave no button.
    if (ui::Layout::missing(b)) return nullptr;  // nothing to point at
    // The button is a child of the tab, so the point is worked out in the tab's coordinates and
    // then converted. At x 100 and width 80 the local x is 100 + 40 - 4 = 136.
    return rt::make<rt::Point>(localToGlobal(rt::Point(b->x() + b->width() / 2 - 4, b->y())));
}

}  // namespace game::module::inn
