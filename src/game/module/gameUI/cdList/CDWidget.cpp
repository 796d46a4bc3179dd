/*
 * Turns one bound cool-down record into a line of text that counts down. The model property's
 * binding calls update, which takes the seconds from the record, switches the tick and redraws;
 * after that each tick lowers _leftTime by one and redraws through the same review. _leftTime and
 * _coolDownSimpleVO are the shared state: the drawing, the tip, the dialog and the text click all
 * read them, so both must be current before review runs. Subclasses change single steps by
 * overriding the virtual methods and leave the order of steps to update and onTick.
 */
#include "game/module/gameUI/cdList/CDWidget.h"

#include <cmath>

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/TextLink.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/MyJson.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/TimerEvent.h"
#include "rt/XML.h"

namespace game::module::gameUI::cdList {

// The constructor assigns none of these fields by hand; the layout calls that receive *this fill
// them by the names listed here, so the strings have to match the layout.
RT_DEFINE_CLASS(CDWidget, "game.module.gameUI.cdList.CDWidget") {
    using W = CDWidget;
    c.var(u"paddingLeft", &W::paddingLeft)
        .var(u"numChild", &W::numChild)
        .var(u"clearCDBtn", &W::clearCDBtn)
        .var(u"clearToken", &W::clearToken)
        .var(u"addTokenBtn", &W::addTokenBtn)
        .var(u"skillIcon", &W::skillIcon);
}

using common::lang;
using vo::main::CoolDownSimpleVO;

namespace {

// Empty and malformed text both end as null, so a bad style attribute costs the widget its style
// but does not abort its construction.
rt::Value style(const rt::String& text) {
    if (text.isEmpty()) return rt::null;
    try {
        return utils::MyJson::parse(text);
    } catch (const std::exception&) {
        return rt::null;
    }
}

rt::Ref<CoolDownSimpleVO> recordOf(const rt::Value& value) { return value.as<CoolDownSimpleVO>(); }

}  // namespace

// The traits are kept by reference, so the caller's object has to outlive the widget; a
// namespace-scope constant does. Text, styles and clear button are in place before the binding is
// added, because review uses all three.
CDWidget::CDWidget(const Traits& traits) : _traits(traits) {
    using ui::Layout;
    const auto& doc = common::Constants::UIC_GAME_UI();
    _node = Layout::of(doc, rt::String(u"cdList/") + traits.node).xml();
    const Layout node(_node);
    node.dress(*this);
    node.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Button});
    cdText = node.place(rt::make<components::TextLink>(true, rt::null, -1), u"cdText", *this, u"cdText");
    _style2 = style(node.entry(u"cdText").key(u"style2"));
    _style3 = style(Layout::of(doc, u"cdList/fullTime").key(u"style"));

    _coolDown = model::MainModelLocator::getInstance()->coolDown;
    bindAlso(traits.property, [this](const rt::Value& v) { update(v); });
    _listeners.on(*cdText, rt::MouseEvent::CLICK, this, &CDWidget::click_cdText);
    if (traits.clears) _listeners.on(*clearCDBtn, rt::MouseEvent::CLICK, this, &CDWidget::click_clearCDBtn);
    // The show waits until the widget is held (its effect keeps a reference): the first "added".
    addEventListener(rt::Event::ADDED, rt::ListenerId::key(this, u"show"), [this](rt::Event& e) {
        // An event whose target is another object, such as a child, is passed over, and _shown
        // lets only the first one for the widget itself through.
        if (e.target() != this || _shown) return;
        _shown = true;
        show();
    });
}

void CDWidget::bindAlso(const rt::String& property, std::function<void(const rt::Value&)> fn) {
    _bindings.setter(_coolDown, property, std::move(fn));
}

rt::String CDWidget::cdTextAttribute(const rt::String& name) const {
    return ui::Layout(_node).entry(u"cdText").key(name);
}

rt::Value CDWidget::parseStyle(const rt::String& text) { return style(text); }

rt::Ref<feature::FeatureBasic> CDWidget::gate() {
    return feature::FeatureBasic::creatFeature(self<rt::DisplayObject>(), _traits.viewKey, true);
}

std::uint32_t CDWidget::getFeatureState() const {
    return feature::FeatureManager::getInstance()->getStateByKey(_traits.viewKey);
}

// Takes what follows the last dot: "game.module.gameUI.cdList.DiscoverCD" gives "DiscoverCD". A
// name without a dot is used whole.
rt::String CDWidget::getKey() const {
    const rt::String name = classInfo().name();
    const auto dot = name.lastIndexOf(u".");
    return dot < 0 ? name : name.substring(static_cast<std::size_t>(dot + 1));
}

// A key that already has a listener is left alone, whether it is this widget's own tick or
// another's. A new record during a count therefore adds no second tick, which would count two
// seconds at a time. _ticking is set only by the widget that really added the listener.
void CDWidget::startTick() {
    auto timers = utils::MyTimerManager::getInstance();
    if (timers->hasEventListenerByKey(getKey())) return;
    _tickKey = getKey();
    _clockKeys.add(_tickKey, rt::TimerEvent::TIMER, this, &CDWidget::onTimer);
    _ticking = true;
}

void CDWidget::stopTick() {
    if (!_ticking) return;
    _ticking = false;
    _clockKeys.remove(_tickKey, rt::TimerEvent::TIMER, this, &CDWidget::onTimer);
}

// A missing record and a zero or negative left_time all end the count at 0. The tick follows the
// record here and not in onTick, so running out does not remove it.
void CDWidget::timerSteps(const rt::Ref<CoolDownSimpleVO>& record) {
    const std::int32_t left = record ? record->left_time : 0;
    if (left > 0) {
        startTick();
        _leftTime = left;
    } else {
        // Only the widget that holds the key's tick takes it away.
        stopTick();
        _leftTime = 0;
    }
    // Written here as well as on each tick, so the sailing check never reads 0 while time runs.
    if (auto* slot = leftTimeSlot()) *slot = static_cast<std::int32_t>(_leftTime);
}

// review comes last because it draws from both the seconds set by timerSteps and the record stored
// after it.
void CDWidget::update(const rt::Value& value) {
    const auto record = recordOf(value);
    timerSteps(record);
    _coolDownSimpleVO = record;
    review();
}

void CDWidget::onTimer(rt::Event&) { onTick(); }

// Lowers the count without a floor: 1 becomes 0 and the finished line appears, the next tick makes
// it -1 and the line stays, since review only asks whether the time is above 0. The class-wide
// slot gets the same values, negative ones included.
void CDWidget::onTick() {
    _leftTime -= 1;
    if (auto* slot = leftTimeSlot()) *slot = static_cast<std::int32_t>(_leftTime);
    review();
}

// The event goes out before _leftTime changes, so a listener that needs the new seconds must take
// them from the event's data. timerSteps and onTick write _leftTime directly and so announce
// nothing.
void CDWidget::setLeftTime(double value) {
    if (*_traits.announce) {
        auto e = rt::make<mvc::control::MvcEvent>(_traits.announce);
        e->data = rt::Value(value);
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, e);
    }
    _leftTime = value;
}

// With 3 tokens of 5 the title is followed by " 3/5 ", whose last space parts it from the text
// that comes next. A total of 0 leaves the counts out.
rt::String CDWidget::titleLine(const rt::Ref<CoolDownSimpleVO>& record) const {
    rt::String title = lang(_traits.title);
    if (record && record->token_total != 0)
        title =
            title + u" " + rt::numberToString(record->tokens) + u"/" + rt::numberToString(record->token_total) + u" ";
    return title;
}

// Measures the text as it stands, so call it after the text is set. With the text at x 10, 120
// wide, and a paddingLeft of 5, the button goes to x 135.
void CDWidget::placeAfterText(const rt::Ref<rt::DisplayObject>& button) const {
    button->setX(cdText->x() + cdText->textWidth() + paddingLeft);
    button->setVisible(true);
}

// Wraps whatever the field holds at the moment, so the plain text has to be set first.
void CDWidget::linkText() {
    cdText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(cdText->text(), u"#"));
}

void CDWidget::review() { reviewSkeleton(lang(_traits.between), true, true); }

// With a bound of 600, 900 seconds left give a plain line and 599 a link. Without a record the
// bound is 0, so a running time stays plain as long as linkBelowBound is true; passing false makes
// the line a link at any time. The counts come from countsRecord, which a subclass may point at
// another record than the one that gives the bound.
void CDWidget::reviewSkeleton(const rt::String& between, bool linkBelowBound, bool clearButton) {
    const auto& record = _coolDownSimpleVO;
    const rt::String title = titleLine(countsRecord());
    const bool running = _leftTime > 0;
    const double bound = record ? record->bound_time : 0;
    // A link in the normal style, except a running time at or above the bound (plain, full style).
    const bool asLink = !running || !linkBelowBound || _leftTime < bound;
    const rt::String line =
        running ? title + between + utils::GameFormat::getTimeStringBySecond(static_cast<std::int32_t>(_leftTime))
                : title + lang(_traits.finished);
    applyStyle(asLink ? _style2 : _style3);
    if (asLink)
        cdText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(line, u"#"));
    else
        cdText->setText(line);
    // The button is placed only now because its position depends on the width of the line just
    // written.
    if (running && clearButton) {
        placeAfterText(clearCDBtn);
        clearCDTooltipBind();
    } else {
        clearCDBtn->setVisible(false);
    }
}

// _styleApplied tells "nothing applied yet" from "null applied": _appliedStyle starts as null, so
// without the flag a first null style would be taken for a repeat and skipped.
void CDWidget::applyStyle(const rt::Value& style) {
    // The same style again changes nothing: each tick redraws only the text.
    if (_styleApplied && rt::strictEquals(_appliedStyle, style)) return;
    _styleApplied = true;
    _appliedStyle = style;
    cdText->setStyle(style);
}

// Runs on every redraw while time is left, because the tip is built from the current seconds and
// would otherwise keep those of an earlier tick.
void CDWidget::clearCDTooltipBind() {
    const rt::String title = lang(*_traits.dialogTitle ? _traits.dialogTitle : _traits.title);
    utils::ToolTipUtil::bind(clearCDBtn,
                             model::MainModelLocator::getInstance()->getClearCDTip(
                                 title, _coolDownSimpleVO, static_cast<std::int32_t>(_leftTime), _traits.tipName));
}

// Hands the dialog the seconds left at the moment of the click, under the same title the tip uses.
void CDWidget::click_clearCDBtn(rt::MouseEvent&) {
    const rt::String title = lang(*_traits.dialogTitle ? _traits.dialogTitle : _traits.title);
    BuyCDPanel::showPanel(
        rt::make<events::role::GetCDInfoEvent>(title, _coolDownSimpleVO, static_cast<std::int32_t>(_leftTime),
                                               _traits.cdName, vo::main::firstQueueOrdinal(_coolDownSimpleVO)),
        {}, false, false);
}

// With a bound of 600 a click at 900 seconds does nothing and one at 300 opens the window. The
// test for 0 is needed for a missing record or a bound of 0, where 0 is not below the bound.
void CDWidget::click_cdText(rt::MouseEvent&) {
    const double bound = _coolDownSimpleVO ? _coolDownSimpleVO->bound_time : 0;
    if (opensAlways() || _leftTime == 0 || _leftTime < bound) openWindow();
}

void CDWidget::startup() { GameSprite::startup(); }

// Forgetting the applied style makes the next review set it again, even if it is the same one.
// _leftTime is kept, so the next tick of a running count fills the line again.
void CDWidget::reset() {
    GameSprite::reset();
    _styleApplied = false;
    cdText->setText(u"");
    clearCDBtn->setVisible(false);
}

}  // namespace game::module::gameUI::cdList
