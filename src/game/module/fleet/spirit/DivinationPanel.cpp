/*
 * Runs the divination board: a draw request, the shuffle, the choice of one of five places, the
 * card's turn and flight into the taken list, and the display of the spirit gained. Requests leave
 * as MN_FLEET events, while model bindings and calls from outside bring the results in. The movies
 * are chains of tweens in which each step starts the next through a callback, and they share the
 * chosen place, the drawn card's name and the hand. The new role is held back until a take's movie
 * has ended, because the gain is measured against the spirit number still on screen. Bindings and
 * listeners live from startup to reset, whereas the children are built once in onCreated.
 */
#include "game/module/fleet/spirit/DivinationPanel.h"

#include <cmath>

#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/controls/FleetController.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/spirit/SpiritDivineInfoEvent.h"
#include "game/events/fleet/spirit/SpiritSelectCardEvent.h"
#include "game/events/fleet/spirit/SpiritStartDivineEvent.h"
#include "game/events/fleet/spirit/SpiritTakeCardEvent.h"
#include "game/model/FleetModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/spirit/CardMovieItem.h"
#include "game/module/fleet/spirit/ChangeCardSprite.h"
#include "game/module/fleet/spirit/DivinationRulePanel.h"
#include "game/module/fleet/spirit/OpenCardMovie.h"
#include "game/module/fleet/spirit/SpiritCardItem.h"
#include "game/module/fleet/spirit/SpiritRecommendSprite.h"
#include "game/module/fleet/spirit/SpiritResult.h"
#include "game/module/fleet/spirit/SpiritTimeItem.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/module/gameUI/bg/TitleBg.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/fleet/SpiritDivinationPerfectVO.h"
#include "game/vo/fleet/SpiritDivinationTimeVO.h"
#include "game/vo/fleet/SpiritSelectCardVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "game/vo/shipyard/SpiritGroupVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fleet::spirit {

using P = DivinationPanel;
// These names tie the layout's views to the members: onCreated uses the buttons, texts and card
// places straight after config.build without assigning them itself.
RT_DEFINE_CLASS(DivinationPanel, "game.module.fleet.spirit.DivinationPanel") {
    c.var(u"divinationBtn", &P::divinationBtn)
        .var(u"cancelBtn", &P::cancelBtn)
        .var(u"spiritTimeTitleText", &P::spiritTimeTitleText)
        .var(u"spiritTimeText", &P::spiritTimeText)
        .var(u"spiritValueText", &P::spiritValueText)
        .var(u"cdText", &P::cdText)
        .var(u"ruleText", &P::ruleText)
        .var(u"militaryText", &P::militaryText)
        .var(u"goldTitleText", &P::goldTitleText)
        .var(u"goldText", &P::goldText)
        .var(u"resultText", &P::resultText)
        .var(u"card1", &P::card1)
        .var(u"card2", &P::card2)
        .var(u"card3", &P::card3)
        .var(u"card4", &P::card4)
        .var(u"card5", &P::card5)
        .var(u"militaryIcon", &P::militaryIcon)
        .var(u"goldIcon", &P::goldIcon)
        .var(u"clearCDBtn", &P::clearCDBtn);
}

using common::CommonNew;
using common::lang;
using components::velmarComponents::List;
using rt::tween::TweenMax;
using vo::common::ResourceResultVO;
using vo::main::CoolDownSimpleVO;
using vo::shipyard::SpiritCardVO;
using vo::shipyard::SpiritGroupVO;

namespace {

// Counts calls of show, so a call for a panel that is already open counts too.
int showCalls = 0;
constexpr const char16_t* FLYCARD = u"flyCard";

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_FLEET(), u"divinationPanel"); }

// A value that does not parse to a finite number becomes 0, so no NaN reaches the tween targets
// and durations read through here.
double number(const ui::Layout& l, const char16_t* key) {
    const double v = rt::toNumber(l.key(key));
    return std::isfinite(v) ? v : 0;
}

// Null while the model has no cool-down holder or the holder has no divination record; callers
// have to allow for both.
rt::Ref<CoolDownSimpleVO> divineCD() {
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    return cd ? cd->divine() : nullptr;
}

// The view must not be null. Taking the base reference lets the loops below mix texts, buttons and
// icons.
void visibleIf(const rt::Ref<rt::DisplayObject>& view, bool visible) { view->setVisible(visible); }

// Gives null for a cell that is not a SpiritCardItem. The result code also passes the null cell of
// an empty list and tests only the returned card.
rt::Ref<SpiritCardVO> cardOf(const rt::Ref<rt::DisplayObject>& cell) {
    auto item = rt::as<SpiritCardItem>(cell);
    return item ? item->vo : nullptr;
}

}  // namespace

// Seconds left on the count-down, held once for the whole program and not per panel. It is
// returned by reference so that coolDownChange can set it and review can count it down in place.
std::int32_t& DivinationPanel::DIVINE_TIME() {
    static std::int32_t value = 0;
    return value;
}

rt::Ref<DivinationPanel> DivinationPanel::instance() { return rt::Singleton<DivinationPanel>::existing(); }

void DivinationPanel::show(const rt::Value& value) {
    ++showCalls;
    open<DivinationPanel>(value);
}

int DivinationPanel::shown() { return showCalls; }

bool DivinationPanel::ticking() {
    auto timers = utils::MyTimerManager::existing();
    return timers && timers->hasEventListenerByKey(CoolDownSimpleVO::DIVINE);
}

DivinationPanel::DivinationPanel(Token)
    : SinglePanel1(lang(u"1400356"), common::WindowName::FLEET_DIVINATION_PANEL, layout().integer(u"width", 560),
                   layout().integer(u"height", 440), u"singlePanel2") {}

// Order matters here: the layout build has to run before the card places are collected and before
// any of the texts and icons are used.
void DivinationPanel::onCreated(Token) {
    using ui::Layout;
    // Put in place before startup can send the panel's first MN_FLEET event.
    mvc::control::FrontController::install<controls::FleetController>();
    const auto config = layout();
    _titleBg = config.place(rt::make<gameUI::bg::TitleBg>(lang(u"71001901")), u"titleBg", *this, u"titleBg");
    _titleBg->setBgSize(static_cast<std::uint32_t>(config.entry(u"titleBg").integer(u"width")),
                        static_cast<std::uint32_t>(config.entry(u"titleBg").integer(u"height")));
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _spiritRecommendSprite = config.place(rt::make<SpiritRecommendSprite>(), u"recommend", *this, u"recommend");
    // The two count-down styles: review uses style2 below the record's bound_time and style3 from
    // there up.
    const auto& normal = Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/normal");
    _style2 = normal.json(u"style2");
    _style3 = normal.json(u"style3");
    const auto list = config.entry(u"list");
    // The list entry's width and height attributes serve here as gaps, and the same pair is used
    // for the taken cards and for the deck.
    const std::int32_t rowGap = list.integer(u"width"), columnGap = list.integer(u"height");
    _list = config.place(rt::make<List>(1, 3, &SpiritCardItem::staticClassInfo(), rowGap, columnGap), u"list", *this, u"list");
    _cardList = config.place(rt::make<List>(1, 5, &SpiritCardItem::staticClassInfo(), rowGap, columnGap), u"cardList", *this,
                             u"cardList");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    // The time cells stand where their lattices' places are; the container only holds them.
    _timeList = config.place(rt::make<rt::Sprite>(), u"timeList", *this, u"timeList");
    // Index i holds place i + 1; lattice and showCard both rely on this order.
    _cardArr = {card1, card2, card3, card4, card5};

    _bindings.setter(model::MainModelLocator::getInstance()->main, u"role", this, &P::roleDataChange);
    _bindings.setter(model::MainModelLocator::getInstance()->coolDown, CoolDownSimpleVO::DIVINE, this, &P::coolDownChange);
    // The setters are registered but left inactive, so a closed panel does not react to the model.
    // startup binds them and reset unbinds them.
    _bindings.unbind();

    ruleText->setHtmlText(lang(u"1400376"));
    // Not placed on this panel: it sits on the top layer, which is why the destructor has to
    // dispose of it separately.
    _changeCard = rt::make<ChangeCardSprite>();
    _changeCard->onCreated();
    utils::ToolTipUtil::getInstance(militaryIcon)->setToolTip(lang(u"201112"));
    goldTitleText->setHtmlText(lang(u"1400399"));
    utils::ToolTipUtil::getInstance(goldIcon)->setToolTip(ResourceResultVO::getIconTip(ResourceResultVO::GOLD));
    _spiritIcon = config.place(rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(ResourceResultVO::SPIRIT), 0, 0, true, false),
                               u"spiritIcon", *this, u"spiritIcon");
    utils::ToolTipUtil::getInstance(_spiritIcon)->setToolTip(ResourceResultVO::getIconTip(ResourceResultVO::SPIRIT));
    spiritTimeTitleText->setHtmlText(lang(u"1400361"));
    _openCardMovie = config.place(rt::make<OpenCardMovie>(), u"openCardMovie", *this, u"openCardMovie");
    cardMovieItem = config.place(rt::make<CardMovieItem>(), u"cardMovieItem", *this, u"cardMovieItem");
    _spiritResult = config.place(rt::make<SpiritResult>(), u"spiritResult", *this, u"spiritResult");
    _spiritResult->hide();

    // Both values are used as tween times, so a negative setting is raised to 0.
    _flyMovie = std::max(0.0, number(config, u"flyMovie"));
    _delayFlyMovie = std::max(0.0, number(config, u"delayFlyMovie"));
    // The fly point is where a drawn card pauses before it goes to the list; the change card point
    // is where it stops in change mode.
    _flyX = number(config, u"flyX");
    _flyY = number(config, u"flyY");
    _changeCardX = number(config, u"changeCardX");
    _changeCardY = number(config, u"changeCardY");
}

// The card on the top layer goes with the panel.
DivinationPanel::~DivinationPanel() { _changeCard->dispose(); }

// Covers what the movies animate: the turning card, the sliding list and its cells, the spirit
// text and the flying image. The image is looked up by name because no member keeps it.
void DivinationPanel::killTweens() {
    _stepTweenMx.kill();  // the last step's tween
    for (const rt::Ref<rt::DisplayObject>& target :
         {rt::Ref<rt::DisplayObject>(cardMovieItem), rt::Ref<rt::DisplayObject>(_list), rt::Ref<rt::DisplayObject>(spiritValueText)})
        TweenMax::killTweensOf(target);
    TweenMax::killChildTweensOf(_list);
    if (auto fly = getChildByName(FLYCARD)) TweenMax::killTweensOf(fly);
}

void DivinationPanel::setValue(const rt::Value& value) { SinglePanel1::setValue(value); }

// Returns the 1-based number of the chosen place, or 0 when none is chosen. With card3 chosen the
// match is at index 2 and the result is 3.
std::uint32_t DivinationPanel::lattice() const {
    for (std::size_t i = 0; i < _cardArr.size(); ++i)
        if (currentCard && _cardArr[i] == currentCard) return static_cast<std::uint32_t>(i + 1);
    return 0;
}

// ---- opening and closing

void DivinationPanel::startup() {
    SinglePanel1::startup();
    // Bound before the first values are written, so a change that arrives from here on is not
    // missed.
    _bindings.bind();
    initData();
    // Emptied first so that a second startup without a reset between does not register the
    // handlers twice.
    _shownListeners.clear();
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &P::cancelBtnClickHandler);
    _shownListeners.on(*divinationBtn, rt::MouseEvent::CLICK, this, &P::divinationBtnClickHandler);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_FLEET, rt::make<events::fleet::spirit::SpiritDivineInfoEvent>());
    addOrRemoveCardEvent(true);
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &P::pageChange);
    _shownListeners.on(*ruleText, rt::MouseEvent::CLICK, this, &P::ruleClick);
    _shownListeners.on(*ruleText, rt::MouseEvent::MOUSE_OVER, this, &P::ruleOver);
    _shownListeners.on(*ruleText, rt::MouseEvent::MOUSE_OUT, this, &P::ruleOut);
    // The record as it stands now (the binding only reports changes).
    coolDownChange(rt::Value(divineCD()));
}

void DivinationPanel::reset() {
    // Has to come before the list is emptied below, while the cells that carry the glow are still
    // there.
    emptyListFilters();
    SinglePanel1::reset();
    _bindings.unbind();
    _shownListeners.clear();
    resultText->setHtmlText(rt::String::empty());
    _spiritResult->hide();
    addOrRemoveCardEvent(false);
    _cardList->setData(nullptr);
    _list->setData(nullptr);
    showCard(false);
}

void DivinationPanel::cancelBtnClickHandler(rt::MouseEvent&) { click_closeBtn(); }

// ---- spirit value

void DivinationPanel::initData() {
    const auto& r = model::MainModelLocator::getInstance()->main->role();
    // Without a role the panel starts from 0.
    const double spirit = r ? r->spirit : 0;
    spiritValueText->setHtmlText(rt::numberToString(spirit));
    setToolTip(spirit);
    // Two zeros hide the recommendation until initPerfect has real ids for it.
    initRecommendCard(0, 0);
}

void DivinationPanel::setToolTip(double num) {
    spiritValueText->setToolTip(ResourceResultVO::getValueTip(ResourceResultVO::SPIRIT, num));
}

// The text on screen doubles as the record of the old spirit. displayResult and checkGroup measure
// the gain against it, so it must not be updated before they have run. A missing text field or a
// text that is not a number counts as 0.
std::int32_t DivinationPanel::shownSpirit() const {
    if (!spiritValueText) return 0;
    const double v = rt::parseInt(spiritValueText->text());
    return std::isfinite(v) ? rt::toInt32(v) : 0;
}

void DivinationPanel::roleDataChange(const rt::Value& value) {
    auto r = value.as<vo::main::RoleVO>();
    if (!r || !spiritValueText) return;
    // The old number is read before the text is overwritten. A rise flashes green, a drop flashes
    // red, and an equal value does not flash.
    const double before = shownSpirit();
    if (r->spirit > before) flash(0x33CC00);
    else if (r->spirit < before) flash(0xFF1E00);
    spiritValueText->setHtmlText(rt::numberToString(r->spirit));
    setToolTip(r->spirit);
}

void DivinationPanel::flash(std::uint32_t tint) {
    // One pass and five repeats make six passes of 0.6 s, 3.6 s in all. As they alternate, the
    // sixth runs backwards and leaves the text without tint. The tween is kept so that killTweens
    // can stop it.
    _stepTweenMx = TweenMax::fromTo(spiritValueText, 0.6,
                                    {{u"colorTransform", rt::Value(rt::tween::props({{u"tint", 0xFFFFFF}, {u"tintAmount", 0}}))}},
                                    {{u"colorTransform", rt::Value(rt::tween::props({{u"tint", tint}, {u"tintAmount", 0.6}}))},
                                     {u"yoyo", true},
                                     {u"repeat", 5}});
}

void DivinationPanel::setMilitary(double num) {
    if (!militaryText) return;
    militaryText->setHtmlText(utils::GameFormat::getMyriadNumber2(num));
    // The text above shows a formatted number; the tooltip gives the value in full digits.
    militaryText->setToolTip(lang(u"040112") + rt::numberToString(num));
}

// ---- tokens, gold and the count-down

void DivinationPanel::coolDownChange(const rt::Value& value) {
    auto cd = value.as<CoolDownSimpleVO>();
    if (!cd) return;
    // With 3 tokens of 10 the text reads 3/10.
    spiritTimeText->setHtmlText(rt::numberToString(cd->tokens) + u"/" + rt::numberToString(cd->token_total));
    DIVINE_TIME() = cd->left_time;
    if (cd->left_time < 1) {
        removeTick();
        cdText->setText(rt::String::empty());
        visibleIf(clearCDBtn, false);
    } else {
        auto timers = utils::MyTimerManager::getInstance();
        // Without this test a second record would add a second tick, and the count-down would lose
        // two seconds per interval.
        if (!timers->hasEventListenerByKey(CoolDownSimpleVO::DIVINE))
            _clockKeys.add(CoolDownSimpleVO::DIVINE, rt::TimerEvent::TIMER, this, &P::review);
        visibleIf(clearCDBtn, true);
        clearCDTooltipBind();
    }
    // Three cases follow. With tokens left, the token count and the draw button are shown. With
    // none left and no price, the views stay as they are. With none left and a price, the gold
    // price takes the place of the token count.
    if (cd->tokens != 0) {
        for (const auto& v : {goldIcon, rt::Ref<rt::DisplayObject>(goldTitleText), rt::Ref<rt::DisplayObject>(goldText)}) visibleIf(v, false);
        for (const auto& v : {rt::Ref<rt::DisplayObject>(spiritTimeText), rt::Ref<rt::DisplayObject>(spiritTimeTitleText),
                              rt::Ref<rt::DisplayObject>(divinationBtn)})
            visibleIf(v, true);
        _isJpAndNeedGold = false;
    } else if (cd->token_price == 0) {
        // Neither tokens nor a price: the gold, token and button views and the Japanese flag keep
        // the state the previous record gave them.
        return;
    } else {
        for (const auto& v : {goldIcon, rt::Ref<rt::DisplayObject>(goldTitleText), rt::Ref<rt::DisplayObject>(goldText)}) visibleIf(v, true);
        goldText->setHtmlText(rt::numberToString(cd->token_price));
        goldText->setToolTip(ResourceResultVO::getValueTip(ResourceResultVO::GOLD, cd->token_price));
        visibleIf(spiritTimeText, false);
        visibleIf(spiritTimeTitleText, false);
        // The Japanese interface takes the gold views off again. The flag then keeps the draw
        // button hidden whenever startOpenPanel returns to the deck view, until a record with
        // tokens clears it.
        if (CommonNew::language() == CommonNew::JP) {
            for (const auto& v : {rt::Ref<rt::DisplayObject>(goldTitleText), rt::Ref<rt::DisplayObject>(goldText), goldIcon}) visibleIf(v, false);
            _isJpAndNeedGold = true;
        }
    }
}

// May be called when no tick is running; the key test makes that a no-op.
void DivinationPanel::removeTick() {
    auto timers = utils::MyTimerManager::existing();
    if (timers && timers->hasEventListenerByKey(CoolDownSimpleVO::DIVINE))
        _clockKeys.remove(CoolDownSimpleVO::DIVINE, rt::TimerEvent::TIMER, this, &P::review);
}

// One tick of the count-down. The local reference holds the panel alive until the handler returns,
// even if the removal below drops others.
void DivinationPanel::review(rt::TimerEvent&) {
    auto keep = self<DivinationPanel>();
    DIVINE_TIME() -= 1;
    // The count is lowered before it is tested, so a record with 3 seconds left shows 2, then 1,
    // and then goes blank.
    if (DIVINE_TIME() > 0) {
        cdText->setHtmlText(lang(u"1400377") + utils::GameFormat::getTimeStringBySecond(DIVINE_TIME()));
        const auto cd = divineCD();
        // The closing stretch has its own style: with a bound_time of 60, 60 seconds left still
        // gets style3 and 59 gets style2. Without a record style3 is used.
        const rt::Value& style = cd && DIVINE_TIME() < static_cast<std::int64_t>(cd->bound_time) ? _style2 : _style3;
        if (!style.isNullish()) cdText->setStyle(style);
        // Set after the text and its style, since both change the width the button has to follow.
        clearCDBtn->setX(cdText->x() + cdText->width() + 3);
        return;
    }
    // The count-down stops at 0; a record with time left starts it again.
    cdText->setHtmlText(rt::String::empty());
    visibleIf(clearCDBtn, false);
    removeTick();
}

void DivinationPanel::clearCDTooltipBind() {
    // The tip is built from the count at this moment, so coolDownChange calls this after it has
    // stored the new time.
    utils::ToolTipUtil::getInstance(clearCDBtn)
        ->setToolTip(model::MainModelLocator::getInstance()->getClearCDTip(lang(u"1400376"), divineCD(), DIVINE_TIME(), u""));
}

// ---- divination

void DivinationPanel::divinationBtnClickHandler(rt::MouseEvent&) {
    const auto& cds = model::MainModelLocator::getInstance()->coolDown;
    if (!cds) return;
    // An empty record is put in when there is none, because the queue lookup and the cool-down
    // check below are handed the record itself.
    if (!cds->divine()) cds->divine(rt::make<CoolDownSimpleVO>());
    const auto cd = cds->divine();
    // The draw request is not sent here. requestFun is passed as the callback and sends it, with
    // the autoCD choice it is given.
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"1400356"), cd, DIVINE_TIME(), CoolDownSimpleVO::DIVINE,
                                                       vo::main::firstQueueOrdinal(cd), rt::weakly(this, &P::requestFun), true);
}

void DivinationPanel::requestFun(bool autoCD) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_FLEET,
                                                    rt::make<events::fleet::spirit::SpiritStartDivineEvent>(autoCD));
}

// ---- card places

void DivinationPanel::addOrRemoveCardEvent(bool flag) {
    // Dropping the old listeners first makes repeated calls harmless: true twice does not double a
    // click, and false needs nothing beyond clearing the tooltips. The change mode movie uses this
    // pair to lock the places while it runs.
    _cardListeners.clear();
    for (const auto& place : _cardArr) {
        if (!place) continue;
        if (flag) {
            utils::ToolTipUtil::getInstance(place)->setToolTip(lang(u"1400393"));
            _cardListeners.on(*place, rt::MouseEvent::CLICK, this, &P::takeCardHandler);
            _cardListeners.on(*place, rt::MouseEvent::MOUSE_OVER, this, &P::cardMouseOverHandler);
            _cardListeners.on(*place, rt::MouseEvent::MOUSE_OUT, this, &P::cardMouseOutHandler);
        } else {
            utils::ToolTipUtil::clear(place);
        }
    }
}

void DivinationPanel::cardMouseOverHandler(rt::MouseEvent& e) {
    // currentTarget is the place the listener was added to, whereas the event's target could be a
    // child inside it.
    if (auto place = (e.currentTarget() ? rt::as<rt::DisplayObject>(e.currentTarget()->self<rt::Object>()) : nullptr)) utils::glow::hover(place, 1);
}

void DivinationPanel::cardMouseOutHandler(rt::MouseEvent& e) {
    if (auto place = (e.currentTarget() ? rt::as<rt::DisplayObject>(e.currentTarget()->self<rt::Object>()) : nullptr)) utils::glow::hover(place, 0);
}

void DivinationPanel::takeCardHandler(rt::MouseEvent& e) {
    // Clicks count only between the end of the shuffle, where onCompleteFun sets the flag, and the
    // start of the take movie, which clears it.
    if (!_is_allow_take_card) return;
    currentCard = (e.currentTarget() ? rt::as<rt::DisplayObject>(e.currentTarget()->self<rt::Object>()) : nullptr);
    // Relies on currentCard having just been set, since lattice looks that place up.
    const std::uint32_t at = lattice();
    // In change mode the click only asks to select the place, so its card can still be exchanged;
    // otherwise it takes the card at once.
    if (is_allow_change_card)
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_FLEET,
                                                        rt::make<events::fleet::spirit::SpiritSelectCardEvent>(false, at));
    else
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_FLEET,
                                                        rt::make<events::fleet::spirit::SpiritTakeCardEvent>(at));
}

// ---- views

void DivinationPanel::startOpenPanel() {
    // Chooses between two views: the five places to pick from, with the draw button hidden, or the
    // deck of card faces, with the button back unless the Japanese gold case applies.
    if (_is_allow_take_card) {
        visibleIf(divinationBtn, false);
        showCard(true);
        _cardList->setVisible(false);
    } else {
        visibleIf(divinationBtn, !_isJpAndNeedGold);
        showCard(false);
        initAllOpenCard();
        _cardList->setVisible(true);
    }
    // Both views hide the turning card, so a finished movie leaves nothing lying on top.
    cardMovieItem->setVisible(false);
}

void DivinationPanel::showCard(bool flag) {
    // Besides showing or hiding the places, this restores the chosen place from the stored
    // selection, even when flag is false. Lattice counts from 1, so a stored 2 matches index 1,
    // which is card2.
    const auto selection = model::FleetModelLocator::getInstance()->spiritSelectCardVO;
    for (std::size_t i = 0; i < _cardArr.size(); ++i) {
        visibleIf(_cardArr[i], flag);
        if (selection && selection->lattice == i + 1) currentCard = _cardArr[i];
    }
    _timeList->setVisible(flag);
    // A selection that already has a card means change mode was left open, so its panel is opened
    // again. The place is hidden after the loop has shown all five, because its card now appears
    // on that panel. currentCard has to be set by this point.
    if (selection && flag && selection->card_id != 0) {
        const auto card = selection->current_card();
        _changeCard->setCard(card);
        visibleIf(currentCard, false);
        cardMovieItem->setVisible(false);
        _changeCard->setValue(card);
    }
}

void DivinationPanel::initAllOpenCard() {
    const auto cards = common::StaticData::getInstance()->spiritCardsStaticData();
    auto deck = rt::make<utils::HashMap>();
    // The deck holds cards 1 to 5. An id without static data is skipped, and with no static data
    // at all the deck is empty.
    for (int id = 1; id <= 5; ++id) {
        const rt::Value card = cards ? cards->getValueByKey(rt::Value(id)) : rt::null;
        if (card.as<SpiritCardVO>()) deck->add(card);
    }
    _cardList->setData(deck);
}

// ---- shuffle

void DivinationPanel::startMovie() {
    // The last draw's text, result and glows are cleared so that they do not stay on screen during
    // the new shuffle.
    resultText->setHtmlText(rt::String::empty());
    _spiritResult->hide();
    closeCard();
    emptyListFilters();
}

void DivinationPanel::closeCard() {
    _cardList->setVisible(false);
    visibleIf(divinationBtn, false);
    showCard(false);
    _openCardMovie->startMovie();
}

// Ends the shuffle: places become clickable and take over from the movie's own cards.
void DivinationPanel::onCompleteFun() {
    divinationBtn->setEnabled(true);
    _is_allow_take_card = true;
    // With the flag set just above, this always hides the button; while a card is waiting to be
    // taken no new draw can be started from it.
    visibleIf(divinationBtn, !(_is_allow_take_card || _isJpAndNeedGold));
    // The places are shown before the movie's cards are hidden, so the board is not empty in
    // between.
    showCard(true);
    _openCardMovie->showCard(false);
}

// ---- taken cards and paging

void DivinationPanel::setCardList(const rt::Ref<utils::HashMap>& value) {
    // The hand is stored even when it is null, so that pageChange and getOpenCardId see the same
    // state as the emptied list.
    cardData = value;
    if (!value) {
        _list->setData(nullptr);
        return;
    }
    _page->clear();
    // The page count is set before the slice is cut, because the slice depends on the pager's
    // current page.
    _page->setPageNum(static_cast<std::uint32_t>(value->length()), pageEachNum);
    _list->setData(utils::PagesUtil::getCurrentPageData(value, pageEachNum, _page->currentPage()));
}

void DivinationPanel::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    // The pager can still report a flip when no hand is stored; then only its page number changes.
    if (cardData) _list->setData(utils::PagesUtil::getCurrentPageData(cardData, pageEachNum, e.currentPage));
}

void DivinationPanel::emptyListFilters() {
    // Takes off the glow that pulse leaves on the cells of a completed group.
    for (std::int32_t k = 0; k < cellCount(); ++k)
        if (auto cell = cellAt(k)) cell->setFilters(nullptr);
}

std::int32_t DivinationPanel::cellCount() const { return _list ? _list->numChildren() : 0; }

// Out-of-range indexes give null, which covers the -1 that callers get from cellCount() - 1 on an
// empty list.
rt::Ref<rt::DisplayObject> DivinationPanel::cellAt(std::int32_t k) const {
    return k >= 0 && k < cellCount() ? _list->getChildAt(k) : nullptr;
}

// ---- target card and time list

void DivinationPanel::initPerfect() {
    const auto perfect = model::FleetModelLocator::getInstance()->spiritDivinationPerfectVO;
    if (!perfect) return;
    // Without a record the method has already returned, and the recommendation and time cells stay
    // as they were.
    initRecommendCard(perfect->card_id, perfect->group_id);
    initTimeList();
}

void DivinationPanel::initRecommendCard(std::uint32_t card_id, std::uint32_t group_id) {
    // Both ids are needed; if either is 0 the recommendation is hidden.
    if (card_id != 0 && group_id != 0) {
        _spiritRecommendSprite->setData(card_id, group_id);
        _spiritRecommendSprite->setVisible(true);
    } else {
        _spiritRecommendSprite->setVisible(false);
    }
}

// Rebuilds the cells from nothing. The old ones are removed before the record is tested, so
// without lattice data the row ends up empty.
void DivinationPanel::initTimeList() {
    while (_timeList->numChildren() > 0) _timeList->removeChildAt(0);
    const auto perfect = model::FleetModelLocator::getInstance()->spiritDivinationPerfectVO;
    if (!perfect || !perfect->lattice_info) return;
    for (int i = 0; i < perfect->lattice_info->length(); ++i) {
        auto counter = perfect->lattice_info->getValueByIndex(i).as<vo::fleet::SpiritDivinationTimeVO>();
        if (!counter) continue;
        auto cell = rt::make<SpiritTimeItem>();
        cell->setData(rt::Value(counter));
        // Places stand 100 apart: lattice 1 goes to x 0 and lattice 3 to x 200.
        cell->setX((static_cast<double>(counter->lattice) - 1) * 100);
        _timeList->addChild(cell);
    }
}

// ---- the result of a take

void DivinationPanel::displayResult() {
    // A gain of more than 5 over the spirit on screen is treated as a completed group. With 100
    // shown, a role of 105 gives the plain result and 106 goes to checkGroup. The values are
    // widened to 64 bits so that adding 5 cannot overflow.
    if (role && static_cast<std::int64_t>(role->spirit) > static_cast<std::int64_t>(shownSpirit()) + 5) {
        checkGroup();
        return;
    }
    showPlainResult();
}

void DivinationPanel::showPlainResult() {
    // Called before the card is looked up, so the role is applied and the deck view returns even
    // when no card is found.
    setRole();
    // The last cell is taken as the card just drawn, which holds because showComplete fills the
    // list first.
    cCard = cardOf(cellAt(cellCount() - 1));
    if (!cCard) return;
    resultText->setHtmlText(lang(u"1400405") + u" " + rt::numberToString(cCard->spirit));
    _spiritResult->setResult(cCard->spirit);
}

void DivinationPanel::checkGroup() {
    cCard = cardOf(cellAt(cellCount() - 1));
    if (!cCard) {
        setRole();
        return;
    }
    // What remains of the gain after the card's own spirit is the group's bonus. With 100 shown, a
    // role of 124 and a card worth 4, it is 20. This has to be worked out before setRole, which
    // brings the text on screen up to date.
    const double gain = static_cast<double>(role->spirit) - shownSpirit() - cCard->spirit;
    currentGroup = nullptr;
    if (const auto groups = common::StaticData::getInstance()->spiritGroupsStaticData())
        for (int i = 0; i < groups->length() && !currentGroup; ++i) {
            // The group is recognised by its bonus alone, and the loop stops at the first one that
            // matches.
            auto g = groups->getValueByIndex(i).as<SpiritGroupVO>();
            if (g && g->spirit == gain) currentGroup = g;
        }
    // A gain that names no group (or a group none of whose cards is listed) ends the draw with the
    // card's own result: the role is applied and the deck view returns.
    bool pulsing = false;
    if (currentGroup && currentGroup->cards) {
        // Index of the group's final card if the group fills the list from its start. For a group
        // of three it is 2: the cells at 0 and 1 just keep their glow after pulsing, while the one
        // at 2 goes on to showResult.
        const std::int32_t last = currentGroup->cards->length() - 1;
        for (std::int32_t k = 0; k < cellCount(); ++k) {
            auto cell = cellAt(k);
            const auto card = cardOf(cell);
            if (!card) continue;
            bool found = false;
            for (int j = 0; j < currentGroup->cards->length() && !found; ++j) {
                auto member = currentGroup->cards->getValueByIndex(j).as<SpiritCardVO>();
                // Compared by card_id, the kind of card, and not by id, which getOpenCardId uses
                // to tell apart the cards of a hand.
                found = member && member->card_id == card->card_id;
            }
            if (!found) continue;
            pulsing = true;
            const bool ends = k >= last;
            // The lambda holds its own reference to the cell, so the cell is still valid when the
            // pulse ends.
            pulse(cell, true, rt::weakly(this, [this, cell, ends] { ends ? showResult(cell) : showCardItemTween(cell); }));
        }
    }
    if (!pulsing) showPlainResult();
}

void DivinationPanel::pulse(const rt::Ref<rt::DisplayObject>& cell, bool yoyo, const std::function<void()>& done) {
    // With yoyo there are four alternating passes of 0.5 s, so after 2 s the glow is back where it
    // began and done is called. Without it a single pass leaves the glow on until emptyListFilters
    // removes it.
    rt::tween::TweenVars vars{{u"glowFilter", rt::Value(utils::glow::cardPulseVars())}};
    if (yoyo) {
        vars.set(u"yoyo", true);
        vars.set(u"repeat", 3);
    }
    if (done) vars.set(u"onComplete", rt::tween::Callback(done));
    TweenMax::to(cell, 0.5, vars);
}

void DivinationPanel::showCardItemTween(const rt::Ref<rt::DisplayObject>& cell) { pulse(cell, false, nullptr); }

void DivinationPanel::showResult(const rt::Ref<rt::DisplayObject>& cell) {
    // If the place, group or card is gone by the time the pulse ends, the role is still applied,
    // so the spirit shown does not stay out of date.
    if (!currentCard || !currentGroup || !cCard) {
        setRole();
        return;
    }
    pulse(cell, false, nullptr);
    resultText->setHtmlText(lang(u"1400404") + u" " + rt::numberToString(currentGroup->spirit) + u"    " + lang(u"1400405") + u" " +
                            rt::numberToString(cCard->spirit));
    _spiritResult->setDoubleResult(currentGroup->spirit, cCard->spirit);
    setRole();
}

// Ends a draw. Handing the held role to the model makes the bound roleDataChange flash and rewrite
// the spirit text, so whatever needs the old number must have read it by now.
void DivinationPanel::setRole() {
    startOpenPanel();
    if (role) model::MainModelLocator::getInstance()->main->role(role);
    initPerfect();
}

// ---- rule text

void DivinationPanel::ruleOver(rt::MouseEvent&) {
    gameUI::ItemBlessTipPanel::getInstance()->setString(vo::item::ItemBasicVO::getColor(lang(u"1400381"), u"ffc600", true) + u"<br>" +
                                                        lang(u"1400402"));
}

void DivinationPanel::ruleOut(rt::MouseEvent&) {
    // A tip panel that was never made is not created just to be closed.
    if (gameUI::ItemBlessTipPanel::exists()) gameUI::ItemBlessTipPanel::getInstance()->removeEvent(rt::null);
}

void DivinationPanel::ruleClick(rt::MouseEvent&) {
    if (CommonNew::debug()) DivinationRulePanel::show();
}

// ---- the draw's movies

rt::String DivinationPanel::getOpenCardId() const {
    // Returns the drawn card's name, not an id: the first card of the new hand whose id the stored
    // hand lacks. With 11 and 12 stored and 11, 12 and 13 new, it is the name of 13. Call it
    // before cardData is replaced, or nothing would count as new.
    if (!newCardData || newCardData->length() == 0) return rt::String::empty();
    rt::String name;
    for (int i = 0; i < newCardData->length() && name.isEmpty(); ++i) {
        auto card = newCardData->getValueByIndex(i).as<SpiritCardVO>();
        if (!card) continue;
        if (!cardData || cardData->getValueByKey(rt::Value(card->id)).isNullish()) {
            name = card->name;
            if (name.isEmpty()) break;  // a card of its own fields only: shown without a picture
        }
    }
    // An empty name falls back to that of the first stored card; with no stored card it stays
    // empty.
    if (name.isEmpty() && cardData && cardData->length() > 0)
        if (auto first = cardData->getValueByIndex(0).as<SpiritCardVO>()) name = first->name;
    return name;
}

void DivinationPanel::halfTurn(bool first, const std::function<void()>& next) {
    // The first half turns from 180 to 90 degrees while narrowing to a tenth, and the second turns
    // from 90 to 0 while widening again. The card is thus at its thinnest where the callers swap
    // its back for its face.
    const double from = first ? 180 : 90, to = first ? 90 : 0;
    const double fromScale = first ? 1 : 0.1, toScale = first ? 0.1 : 1;
    rt::tween::TweenVars end{{u"rotationY", to}, {u"scaleX", toScale}};
    // Only the second half waits for its own end before calling next.
    if (!first && next) end.set(u"onComplete", rt::tween::Callback(next));
    TweenMax::fromTo(cardMovieItem, open_time, {{u"rotationY", from}, {u"scaleX", fromScale}}, end);
    if (first && next) {
        // The second half-turn starts distance_time after the first and takes over from it.
        rt::tween::TweenVars wait{{u"onComplete", rt::tween::Callback(next)}, {u"overwrite", 0}};
        wait.delay = distance_time;
        // A tween of no length serves as the timer. As it runs on the same item, killTweens
        // cancels the pending step along with the turn, and overwrite 0 lets the running half-turn
        // go on meanwhile.
        TweenMax::to(cardMovieItem, 0, wait);
    }
}

void DivinationPanel::showTakeCardMovie(const rt::Ref<utils::HashMap>& hashMap) {
    // Taken first, since it compares the new hand with the cardData that is replaced two lines
    // below.
    random = getOpenCardId();
    _is_allow_take_card = false;
    cardData = hashMap;
    // Without a chosen place the new hand is stored, but no movie runs.
    if (!currentCard) return;
    currentCard->setVisible(false);
    cardMovieItem->setData(random);
    cardMovieItem->setVisible(true);
    // The turn starts on the back; showTakeCardMovie2 swaps the faces as the second half begins.
    visibleIf(cardMovieItem->closeCard, true);
    visibleIf(cardMovieItem->openCard, false);
    cardMovieItem->setX(currentCard->x());
    cardMovieItem->setY(currentCard->y());
    halfTurn(true, rt::weakly(this, &P::showTakeCardMovie2));
}

void DivinationPanel::showTakeCardMovie2() {
    visibleIf(cardMovieItem->closeCard, false);
    visibleIf(cardMovieItem->openCard, true);
    halfTurn(false, rt::weakly(this, &P::showOpenCardMovie));
}

void DivinationPanel::showOpenCardMovie() {
    if (!currentCard) return;
    currentCard->setRotationY(0);
    currentCard->setVisible(false);
    cardMovieItem->setVisible(true);
    cardMovieItem->setData(random);
    cardMovieItem->setX(currentCard->x());
    cardMovieItem->setY(currentCard->y());
    flyToShowPoint();
}

void DivinationPanel::flyToShowPoint() {
    // Both ways of taking a card meet here, straight from a place or from the change panel, and
    // share the remaining steps up to showComplete.
    rt::tween::TweenVars vars{{u"x", _flyX}, {u"y", _flyY}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &P::tweenLeftHandler))}};
    vars.delay = _delayFlyMovie;
    TweenMax::to(cardMovieItem, _flyMovie, vars);
}

void DivinationPanel::tweenLeftHandler() {
    const std::int32_t n = cellCount();
    double tx = _list->x(), ty = _list->y();
    if (n >= 1) {
        const auto last = cellAt(n - 1);
        // Works out where the new card will land. With the list at x 197 and two cells at 0 and
        // 100, the target is 197 + 100 + 100 = 397. From three cells on, the last cell's own place
        // is used, because the list moves left to free it. An empty list gives its own origin.
        tx = _list->x() + last->x() + (n < 3 ? 100 : 0);
        ty = _list->y() + last->y();
    }
    if (n >= 3) {
        const auto first = cellAt(0), second = cellAt(1);
        TweenMax::to(first, _flyMovie, {{u"alpha", 0}});
        // The list slides by the distance between its first two cells, while the first one fades
        // out.
        TweenMax::to(_list, _flyMovie, {{u"x", _list->x() - (second->x() - first->x())}});
    }
    // Whole, non-negative coordinates for the landing point.
    tx = std::max(0.0, std::floor(tx));
    ty = std::max(0.0, std::floor(ty));
    const auto config = layout();
    // A plain image takes over from the turning card for the flight. Its name is how killTweens
    // and showComplete find it again.
    auto image = config.place(rt::make<components::GameLoader>(cardMovieItem->open_card_name.isEmpty()
                                                                   ? rt::String::empty()
                                                                   : utils::ImgUrlUtil::getCardImg(cardMovieItem->open_card_name),
                                                               0, 0, true, false),
                              u"flyCard", *this, FLYCARD);
    cardMovieItem->setVisible(false);
    TweenMax::to(image, _flyMovie, {{u"x", tx}, {u"y", ty}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &P::showComplete))}});
}

void DivinationPanel::showComplete() {
    if (auto fly = getChildByName(FLYCARD)) removeChild(fly);
    // Undoes the slide and the fade of tweenLeftHandler before the list is filled with the new
    // hand.
    _list->setX(197);
    _list->setY(75);
    if (cellCount() > 1) cellAt(0)->setAlpha(1);
    setCardList(cardData);
    _is_allow_take_card = false;
    // Has to follow setCardList, since the result is read from the list's last cell.
    displayResult();
}

void DivinationPanel::showSelectCardMovie() {
    if (!currentCard) return;
    currentCard->setVisible(false);
    const auto card = _changeCard->getCard();
    // Leaves before the place listeners are dropped below, so a missing card does not lock the
    // board.
    if (!card) return;
    cardMovieItem->setVisible(true);
    cardMovieItem->setData(card->name);
    cardMovieItem->setX(currentCard->x());
    cardMovieItem->setY(currentCard->y());
    visibleIf(cardMovieItem->closeCard, true);
    visibleIf(cardMovieItem->openCard, false);
    halfTurn(true, rt::weakly(this, &P::showSelectCardMovie2));
    // The places stay locked during the movie; changeCardShowComplete gives them their listeners
    // back.
    addOrRemoveCardEvent(false);
}

void DivinationPanel::showSelectCardMovie2() {
    visibleIf(cardMovieItem->closeCard, false);
    visibleIf(cardMovieItem->openCard, true);
    halfTurn(false, rt::weakly(this, &P::showSelectOpenCardMovie));
}

void DivinationPanel::showSelectOpenCardMovie() {
    TweenMax::to(cardMovieItem, 1,
                 {{u"x", _changeCardX}, {u"y", _changeCardY}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &P::changeCardShowComplete))}});
}

void DivinationPanel::changeCardShowComplete() {
    cardMovieItem->setVisible(false);
    // The card was stored on the change panel before the movie began, so it is only opened here,
    // at the point where the turning card stopped.
    _changeCard->setValue(_changeCard->getCard());
    addOrRemoveCardEvent(true);
}

void DivinationPanel::showSelectFlyCardMovie() {
    // The card leaves the change panel face up, so the turn is skipped: rotation is set flat and
    // the face shown, and the flight starts from the panel's position.
    cardMovieItem->setRotationY(0);
    const auto card = _changeCard->getCard();
    random = card ? card->name : rt::String::empty();
    cardMovieItem->setX(_changeCardX);
    cardMovieItem->setY(_changeCardY);
    cardMovieItem->setData(random);
    cardMovieItem->setVisible(true);
    visibleIf(cardMovieItem->openCard, true);
    visibleIf(cardMovieItem->closeCard, false);
    flyToShowPoint();
}

}  // namespace game::module::fleet::spirit
