/*
 * Shows the time left of one queue slot, picked by ordinal out of a whole study record. setdata
 * fixes the slot and the kind of study, then update finds the slot's entry in the record, sets
 * _leftTime and the tick, and review draws the line; later records come through the binding and
 * seconds through onTimer. setdata has to come before startupMytimer, since the timer key and the
 * bound property both depend on what it stores. resetMytimer pauses tick and binding together, and
 * startupMytimer resumes them.
 */
#include "game/module/gameUI/cdList/CdlistItem.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/TextLink.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/cdList/CDWidget.h"
#include "game/module/skills/SkillsOpener.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/main/CoolDownQueuesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/TimerEvent.h"

namespace game::module::gameUI::cdList {

RT_DEFINE_CLASS(CdlistItem, "game.module.gameUI.cdList.CdlistItem") {
    c.constructible()
        .var(u"paddingLeft", &CdlistItem::paddingLeft)
        .var(u"clearCDBtn", &CdlistItem::clearCDBtn)
        .var(u"skillIcon", &CdlistItem::skillIcon);
}

using common::lang;
using vo::main::CoolDownQueuesVO;
using vo::main::CoolDownSimpleVO;

// nowCoolDownQueuesVo starts as an empty entry, so update and review can read it without a null
// check before a slot has been matched.
CdlistItem::CdlistItem() : nowCoolDownQueuesVo(rt::make<CoolDownQueuesVO>()) {
    using ui::Layout;
    const auto node = Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/skills");
    node.dress(*this);
    node.build(*this, *this, {Layout::Kind::DisplayObject});
    skillIcon->setVisible(false);
    // The text's look comes from the skills document while the row itself comes from the HUD
    // document, so a change to either layout affects this row.
    const auto text = Layout::of(common::Constants::UIC_SKILLS(), u"maniUI/cdText");
    cdText = rt::make<components::TextLink>(true, rt::null, -1);
    cdText->setName(u"cdText");
    text.dress(*cdText);
    addChild(cdText);
    cdText->setEnabled(false);
    _style2 = CDWidget::parseStyle(text.key(u"style2"));
    _style3 = CDWidget::parseStyle(text.key(u"style3"));
    _coolDown = model::MainModelLocator::getInstance()->coolDown;
    _listeners.on(*clearCDBtn, rt::MouseEvent::CLICK, this, &CdlistItem::click_clearCDBtn);
    // The link opens the skills window (the row's own text click; nothing else reacts to it).
    _listeners.on(*cdText, rt::MouseEvent::CLICK, this, &CdlistItem::click_cdText);
    // Only the row's own first "added" counts; one whose target is another object, such as a
    // child, is passed over.
    addEventListener(rt::Event::ADDED, rt::ListenerId::key(this, u"show"), [this](rt::Event& e) {
        if (e.target() != this || _shown) return;
        _shown = true;
        show();
    });
}

// Ordinal 2 gives "StudyCd2" for a normal slot and "Study2Cd2" for a battle slot, so rows of the
// two kinds do not share a tick. Without a slot the ordinal is 0.
rt::String CdlistItem::getKey() const {
    const std::uint32_t ordinal = _CoolDownQueuesVO ? _CoolDownQueuesVO->ordinal : 0;
    return rt::String(_isBattle ? u"Study2Cd" : u"StudyCd") + rt::numberToString(ordinal);
}

// Leaves a key that already has a listener alone, so repeated updates of a counting row do not
// make it count twice as fast. _tickKey is set only when this row adds the listener.
void CdlistItem::startTick() {
    auto timers = utils::MyTimerManager::getInstance();
    if (timers->hasEventListenerByKey(getKey())) return;
    _tickKey = getKey();
    _clockKeys.add(_tickKey, rt::TimerEvent::TIMER, this, &CdlistItem::onTimer);
}

// An empty _tickKey means the row holds no tick, which makes a second call harmless. The stored
// key is used because setdata may have changed what getKey returns since the tick was added.
void CdlistItem::stopTick() {
    if (_tickKey.isEmpty()) return;
    _clockKeys.remove(_tickKey, rt::TimerEvent::TIMER, this, &CdlistItem::onTimer);
    _tickKey = u"";
}

// The kind and the slot are stored first because update reads both. It is called directly so that
// the row shows the given record at once.
void CdlistItem::setdata(const rt::Value& value, const rt::Ref<CoolDownSimpleVO>& cdVO, bool isSkillBattle) {
    _isBattle = isSkillBattle;
    _CoolDownQueuesVO = value.as<CoolDownQueuesVO>();
    _coolDownSimpleVO = cdVO;
    update(rt::Value(cdVO));
    // Drops the binding of the previous call, so a row switched from "study" to "study2" no longer
    // receives records of the other kind.
    _bindings.clear();
    _bindings.setter(_coolDown, _isBattle ? u"study2" : u"study", this, &CdlistItem::update);
}

// The record holds the entries of all its slots, so the row's own is looked up by ordinal: for
// slot 2 among ordinals 1, 2 and 3 the second is taken. The loop does not stop at a match, so of
// two entries with the same ordinal the later one counts.
void CdlistItem::update(const rt::Value& value) {
    _coolDownSimpleVO = value.as<CoolDownSimpleVO>();
    _title = lang(_isBattle ? u"200440" : u"200425");
    const auto queues = _coolDownSimpleVO ? _coolDownSimpleVO->queues : nullptr;
    if (queues && _CoolDownQueuesVO) {
        for (std::size_t i = 0; i < queues->length(); ++i) {
            const auto q = CoolDownQueuesVO::getInstanceByObject(queues->get(i));
            if (q && q->ordinal == _CoolDownQueuesVO->ordinal) nowCoolDownQueuesVo = q;
        }
    }
    if (nowCoolDownQueuesVo->left_time != 0) {
        startTick();
        _leftTime = nowCoolDownQueuesVo->left_time;
    } else {
        stopTick();
        _leftTime = 0;
    }
    setLeftTime(_leftTime);
    review();
}

// Does not stop at 0: the count goes on to -1 and below, which review draws as finished, until an
// update without time, resetMytimer or reset removes the tick.
void CdlistItem::onTimer(rt::Event&) {
    setLeftTime(_leftTime - 1);
    review();
}

void CdlistItem::setLeftTime(double value) { _leftTime = value; }

void CdlistItem::review() {
    cdText->setText(u"");
    if (_leftTime > 0) {
        // The count is in seconds and this formatter takes milliseconds, so 90 seconds are passed
        // as 90000. The text has to be set before the button is placed, since its x comes from the
        // text's width.
        cdText->setText(_title + lang(u"200400") + utils::GameFormat::getTimeStringByMillisecond(_leftTime * 1000));
        clearCDBtn->setX(cdText->x() + cdText->textWidth() + paddingLeft);
        clearCDBtn->setVisible(true);
        clearCDTooltipBind();
        cdText->setStyle(_style3);
        // With a bound of 600 the line is plain at 600 and becomes a link at 599. The plain text
        // is written first because the link is made from what the field holds.
        if (_leftTime < nowCoolDownQueuesVo->bound_time) {
            cdText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(cdText->text(), u"#"));
            cdText->setStyle(_style2);
        }
        return;
    }
    cdText->setText(_title + lang(u"200427"));
    cdText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(cdText->text(), u"#"));
    clearCDBtn->setVisible(false);
    cdText->setStyle(_style2);
}

void CdlistItem::clearCDTooltipBind() {
    utils::ToolTipUtil::bind(
        clearCDBtn, model::MainModelLocator::getInstance()->getClearCDTip(
                        _title, _coolDownSimpleVO, static_cast<std::int32_t>(_leftTime), CoolDownSimpleVO::STUDY_TYPE));
}

// The type tells the dialog which kind of study to clear and the ordinal which slot of it; 0 is
// sent when the row has no slot.
void CdlistItem::click_clearCDBtn(rt::MouseEvent&) {
    BuyCDPanel::showPanel(rt::make<events::role::GetCDInfoEvent>(
                              _title, _coolDownSimpleVO, static_cast<std::int32_t>(_leftTime),
                              _isBattle ? CoolDownSimpleVO::STUDY_BATTLE_TYPE : CoolDownSimpleVO::STUDY_TYPE,
                              _CoolDownQueuesVO ? _CoolDownQueuesVO->ordinal : 0),
                          {}, false, false);
}

// With a bound of 600 a click at 900 seconds is ignored. At 0 the window opens whatever the bound
// is, even 0.
void CdlistItem::click_cdText(rt::MouseEvent&) {
    const double bound = _CoolDownQueuesVO ? _CoolDownQueuesVO->bound_time : 0;
    if (_leftTime != 0 && _leftTime >= bound) return;
    if (_isBattle)
        skills::showSkills(common::WindowName::SKILLS_BATTLE_TAB);
    else
        skills::showSkills();
}

// Adds the tick without looking at _leftTime, so a finished row ticks too; its count only goes
// below 0 and the finished line stays.
void CdlistItem::startupMytimer() {
    startTick();
    _bindings.bind();
}

// Unbinds but does not clear, so the binding made by setdata is still there for startupMytimer to
// bind again.
void CdlistItem::resetMytimer() {
    stopTick();
    _bindings.unbind();
}

void CdlistItem::startup() { GameSprite::startup(); }

// The binding goes before the tick, so that no further record can start the tick again.
void CdlistItem::reset() {
    GameSprite::reset();
    cdText->setText(u"");
    clearCDBtn->setVisible(false);
    _bindings.unbind();
    stopTick();
}

}  // namespace game::module::gameUI::cdList
