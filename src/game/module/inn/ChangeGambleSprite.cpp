/*
 * Runs one throw-by-throw gambling run as a chain of callbacks over a state object shared with the
 * inn model. A click passes the cool-down check and sends a request; the reply writes the outcome
 * into the shared object and starts the spin, and the tap that stops the coin leads to the code
 * that draws that outcome. A win goes callFun, callHandler1, callHandler, while a failed throw
 * goes callFun, callHandler2. A paid reversal joins the same chain at callFun. The shared state
 * therefore runs ahead of the picture from the reply until initGold and initQuantity repaint it.
 */
#include "game/module/inn/ChangeGambleSprite.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/inn/InnGambleFlipEvent.h"
#include "game/events/inn/InnGambleReverseEvent.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/BlessChangeTipPanel.h"
#include "game/module/inn/GambleTab.h"
#include "game/module/inn/GoldMovie.h"
#include "game/module/inn/RewardSprite.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/ShownCount.h"
#include "game/utils/StringUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/inn/InnGambleRewardVO.h"
#include "game/vo/inn/InnGambleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::inn {

using S = ChangeGambleSprite;
RT_DEFINE_CLASS(ChangeGambleSprite, "game.module.inn.ChangeGambleSprite") {
    // These are the fields the constructor uses without assigning them: the layout build has to
    // fill them first. goldMovieItem is not among them because the constructor places it by hand.
    c.var(u"okBtn", &S::okBtn)
        .var(u"goldBtn", &S::goldBtn)
        .var(u"reThrowText", &S::reThrowText)
        .var(u"titleText", &S::titleText)
        .var(u"rewardText", &S::rewardText)
        .var(u"quantityText", &S::quantityText)
        .var(u"goldMc", &S::goldMc)
        .var(u"arrow", &S::arrow)
        .constructible();
}

using common::Common;
using common::Constants;
using common::lang;
using rt::tween::TweenMax;

namespace {

ui::Layout layout() { return ui::Layout::of(Constants::UIC_INN(), u"gambleTab/gambleSprite/changeGambleSprite"); }

void dispatch(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_INN, e); }

void shown(const rt::Ref<rt::DisplayObject>& d, bool v) { d->setVisible(v); }

void onTop(const rt::Ref<rt::DisplayObject>& d) {
    Common::ui()->addToTopLayer(d);
}

// Gives null when there is no run or no stage table, so callers test the result before they touch
// its rewards.
rt::Ref<vo::inn::InnGambleRewardVO> stageOf(const rt::Ref<vo::inn::InnGambleVO>& g, std::uint32_t n) {
    if (!g || !g->stages) return nullptr;
    return g->stages->getValueByKey(rt::Value(n)).as<vo::inn::InnGambleRewardVO>();
}

}  // namespace

ChangeGambleSprite::ChangeGambleSprite() {
    setName(u"changeGambleSprite");
    const auto config = layout();
    _middleLine = rt::make<rt::Sprite>();
    _middleLine->setName(u"middleLine");
    const double scale = common::AppConfig::APP_GOLBA_SCALE();
    _middleLine->graphics()->beginFill(0x000000, 1);
    _middleLine->graphics()->drawRect(0, 0, common::CommonNew::GAME_STAGE_MAX_WIDTH * scale,
                                      static_cast<std::uint32_t>(common::CommonNew::GAME_STAGE_MAX_HEIGHT * scale));
    _middleLine->graphics()->endFill();
    // Backdrop first, panel second: show() repeats this order so that the panel lies over the
    // dimming and not under it.
    onTop(_middleLine);
    onTop(self<rt::DisplayObject>());
    config.build(*this, *this,
                 {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Button, ui::Layout::Kind::StaticText,
                  ui::Layout::Kind::Text});
    // A bgAlpha that does not read as a number falls back to half dimming; a numeric 0 is kept and
    // leaves the backdrop fully transparent.
    const double alpha = rt::toNumber(rt::Value(config.key(u"bgAlpha")));
    _middleLine->setAlpha(rt::isNaN(alpha) ? 0.5 : alpha);
    _currentReward = config.place(rt::make<RewardSprite>(), u"currentReward", *this, u"currentReward");
    _reward = config.place(rt::make<RewardSprite>(), u"reward", *this, u"reward");
    _list = config.place(rt::make<rt::Sprite>(), u"list", *this, u"list");
    reThrowText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(lang(u"810437"), u"#"));
    goldMovieItem = config.place(rt::make<GoldMovie>(), u"goldMovieItem", *this, u"goldMovieItem");
    goldMc->gotoAndStop(rt::Value(1));
    initPositionResize();
    if (!common::AppConfig::isApp())
        if (const auto& d = common::CommonNew::commonEventDispatcher())
            _listeners.on(*d, common::CommonNew::GAME_STAGE_RESIZE, this, &ChangeGambleSprite::onResize);
    _listeners.on(*goldMovieItem, rt::MouseEvent::CLICK, this, &ChangeGambleSprite::coinTap);
    _listeners.on(*okBtn, rt::MouseEvent::CLICK, this, &ChangeGambleSprite::okBtnClickHandler);
    _listeners.on(*okBtn, rt::MouseEvent::MOUSE_OVER, this, &ChangeGambleSprite::okBtnOver);
    _listeners.on(*okBtn, rt::MouseEvent::MOUSE_OUT, this, &ChangeGambleSprite::okBtnOut);
    _listeners.on(*goldBtn, rt::MouseEvent::CLICK, this, &ChangeGambleSprite::goldBtnClickHandler);
    _listeners.on(*reThrowText, rt::MouseEvent::CLICK, this, &ChangeGambleSprite::reThrowTextClickHandler);
    _listeners.on(*goldMc, rt::MouseEvent::MOUSE_OVER, this, &ChangeGambleSprite::goldMcOver);
    _listeners.on(*goldMc, rt::MouseEvent::MOUSE_OUT, this, &ChangeGambleSprite::goldMcOut);
    _listeners.on(*goldMc, rt::MouseEvent::CLICK, this, &ChangeGambleSprite::reThrowTextClickHandler);
    // Has to come last: hide() empties the reward sprites and the list, which exist only once they
    // are placed above. It also takes the backdrop and the panel off the top layer again, so a new
    // panel starts closed.
    hide();
}

// The dimming backdrop sits on the shared top layer: it goes with the panel.
ChangeGambleSprite::~ChangeGambleSprite() {
    if (_middleLine->parent()) _middleLine->parent()->removeChild(_middleLine);
}

void ChangeGambleSprite::onResize(rt::Event&) { initPositionResize(); }
void ChangeGambleSprite::coinTap(rt::MouseEvent& e) { showMovieComplete(&e); }
void ChangeGambleSprite::goldMcOver(rt::MouseEvent&) { goldMc->gotoAndStop(rt::Value(2)); }
void ChangeGambleSprite::goldMcOut(rt::MouseEvent&) { goldMc->gotoAndStop(rt::Value(1)); }

// Takes the model's present object again, since a handler may run long after the last one. It is a
// shared reference and not a copy, so what showMovie writes through it is seen by other holders of
// that object. It can be null, which callers have to allow for.
void ChangeGambleSprite::read() { _innGambleVO = model::InnModelLocator::getInstance()->innGambleVO; }

// Centres a 1000 by 600 area on the stage: a stage 1400 wide and 800 high puts the panel at x 200,
// y 100.
void ChangeGambleSprite::initPositionResize() {
    setX((common::CommonNew::gameStageWidth() - 1000) / 2);
    setY((common::CommonNew::gameStageHeight() - 600) / 2);
    common::AppManager::getInstance()->initTipScaleHandler(self<rt::DisplayObject>(), 434, 269, -300, -140, false);
}

// hide() detached both sprites, so they are added again here. Only visibility is restored: hide()
// also emptied the stack and the rewards, and it is startup() that repaints them.
void ChangeGambleSprite::show() {
    read();
    setAlpha(1);
    setVisible(true);
    _middleLine->setVisible(true);
    onTop(_middleLine);
    onTop(self<rt::DisplayObject>());
}

void ChangeGambleSprite::startup() {
    read();
    goldMovieItem->clear();
    goldMovieItem->showTapArea(false);
    shown(goldMovieItem->openGold(), false);
    // When the run is opened with a failed throw still pending, the closed face is up at once, and
    // callHandler2 below offers the reversal without a spin.
    shown(goldMovieItem->closeGold(), _innGambleVO && _innGambleVO->is_allow_change);
    show();
    callHandler2();
}

void ChangeGambleSprite::hide() {
    setAlpha(0);
    setVisible(false);
    _middleLine->setVisible(false);
    clear();
    if (_middleLine->parent()) _middleLine->parent()->removeChild(_middleLine);
    if (parent()) parent()->removeChild(self<rt::DisplayObject>());
}

// The repaint for an opening panel and for a failed throw. Unlike callHandler it leaves the coin's
// faces alone, so the closed face stays in view beside the reversal button.
void ChangeGambleSprite::callHandler2() {
    if (_tempSprite && _tempSprite->parent()) _tempSprite->parent()->removeChild(_tempSprite);
    initGold();
    initQuantity();
}

void ChangeGambleSprite::clear() {
    _reward->clear();
    _currentReward->clear();
    while (_list->numChildren() > 0) _list->removeChildAt(0);
}

void ChangeGambleSprite::initGold() {
    // Emptying comes before the null test, so a missing run shows nothing instead of the previous
    // run's coins.
    clear();
    const auto& g = _innGambleVO;
    if (!g) return;
    const std::uint32_t max = g->max_quantity();
    // Only the stage lookup and not the quantity itself is capped: with a maximum of 5, a quantity
    // of 7 looks up stage 5.
    const std::uint32_t at = g->quantity > max ? max : g->quantity;
    // Mind the names: _reward takes the stage reached, _currentReward the stage after it. A fresh
    // run, with quantity 0 and no failed throw, has won nothing yet, so _reward stays empty.
    if (const auto now = stageOf(g, at); now && (g->is_allow_change || g->quantity != 0)) _reward->setList(now->rewards);
    if (const auto next = stageOf(g, g->quantity + 1)) _currentReward->setList(next->rewards);
    const auto config = layout().entry(u"list");
    const double h = static_cast<std::uint32_t>(config.integer(u"height"));
    double last = 0;
    // A missing skin is logged and replaced by an empty sprite, so the list still gets one child
    // per stage and the count stays right.
    const auto coin = [&](const rt::String& view) -> rt::Ref<rt::DisplayObject> {
        auto c = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(view));
        if (!c) {
            utils::Log::print(this, u"no coin skin", view);
            c = rt::make<rt::Sprite>();
        }
        _list->addChild(c);
        return c;
    };
    // The stack has one coin per stage of the ladder, whatever the counts say.
    const std::uint32_t stack = utils::shownCount(max, g->stages ? static_cast<std::uint32_t>(g->stages->length()) : 0);
    const std::uint32_t won = utils::shownCount(g->quantity, stack);
    for (std::uint32_t i = 0; i < won; ++i) {
        auto c = coin(config.key(u"view"));
        c->setName(u"won");
        // Coins pile upwards, towards negative y. With a height of 10, three coins won and a stack
        // of five, the won coins stand at 0, -10 and -20; last is then -20 and the open ones
        // follow at -30 and -40.
        c->setY(-static_cast<double>(i) * h);
        last = c->y();
    }
    // Both counts are unsigned, so this test also keeps stack - won from wrapping to a huge
    // number.
    if (won < stack) {
        const double alpha = rt::toNumber(rt::Value(config.key(u"alpha")));
        for (std::uint32_t j = 0; j < stack - won; ++j) {
            auto c = coin(config.key(u"view1"));
            c->setName(u"open");
            c->setY(last - h * (j + 1));
            if (!rt::isNaN(alpha)) c->setAlpha(alpha);
        }
    }
}

// The failed flag picks between two sets of controls: the reversal button, or the throw link with
// its coin button and arrow. The end of the ladder then overrides both.
void ChangeGambleSprite::initQuantity() {
    const auto& g = _innGambleVO;
    if (!g) return;
    const bool failed = g->is_allow_change;
    shown(okBtn, failed);
    shown(reThrowText, !failed);
    shown(goldMc, !failed);
    shown(arrow, !failed);
    if (!failed) goldMovieItem->showTapArea(false);
    rt::String count = utils::StringUtil::substitute(lang(failed ? u"810449" : u"810448"), rt::Value(g->quantity));
    titleText->setHtmlText(utils::StringUtil::substitute(
        lang(u"810447"), rt::Value(vo::item::ItemBasicVO::getColor(rt::numberToString(g->quantity + 1), u"00fe00", false))));
    // Before the first win there is no count worth showing, so the line is blanked; after a failed
    // throw it is kept even at 0.
    if (!failed && g->quantity == 0) count = rt::String::empty();
    if (g->quantity < g->max_quantity()) {
        rewardText->setHtmlText(rt::String::empty());
    } else {
        // Must follow the switches above: at the top stage neither a throw nor a reversal is
        // offered, even if the failed flag has just shown okBtn.
        shown(okBtn, false);
        shown(reThrowText, false);
        shown(goldMc, false);
        shown(arrow, false);
        rewardText->setHtmlText(lang(u"810450"));
    }
    quantityText->setHtmlText(count);
}

// Serves both the link and the coin button. The state is read and tested again because the
// controls may be older than the model: a failed or finished run sends nothing.
void ChangeGambleSprite::reThrowTextClickHandler(rt::MouseEvent&) {
    read();
    if (!_innGambleVO || _innGambleVO->is_allow_change || _innGambleVO->quantity >= _innGambleVO->max_quantity()) return;
    const auto& cds = model::MainModelLocator::getInstance()->coolDown;
    if (!cds) return;
    // The check needs a record to work on, so an empty one is stored in the model when there is
    // none yet.
    if (!cds->gamble()) cds->gamble(rt::make<vo::main::CoolDownSimpleVO>());
    const auto cd = cds->gamble();
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"810443"), cd, 0, vo::main::CoolDownSimpleVO::GAMBLE,
                                                        vo::main::firstQueueOrdinal(cd),
                                                        rt::weakly(this, &ChangeGambleSprite::requestFun), true);
}

// Changes nothing locally: the run moves on only when the reply reaches flipHandler.
void ChangeGambleSprite::requestFun(bool) { dispatch(rt::make<events::inn::InnGambleFlipEvent>()); }

void ChangeGambleSprite::flipHandler(const rt::Ref<vo::inn::InnGambleVO>& flip) { showMovie(flip); }

void ChangeGambleSprite::showMovie(const rt::Ref<vo::inn::InnGambleVO>& flip) {
    // A result that arrives while the panel is closed is neither played nor kept: the hall's
    // next showing asks for the whole state.
    if (!visible()) return;
    read();
    if (!_innGambleVO || !flip || _innGambleVO->is_allow_change || _innGambleVO->quantity >= _innGambleVO->max_quantity())
        return;
    // Both ways to throw are hidden while the coin spins, so a second request cannot be started
    // from here; initQuantity brings them back if the run goes on.
    shown(reThrowText, false);
    shown(arrow, false);
    shown(goldMc, false);
    goldMovieItem->showTapArea(true);
    goldMovieItem->startMovie();
    // Stored when the spin starts, not when it ends: showMovieComplete and callFun read the
    // outcome from here to choose the face and the branch. Just these two fields are taken from
    // the reply; the stage table and the price stay as they were.
    _innGambleVO->quantity = flip->quantity;
    _innGambleVO->is_allow_change = flip->is_allow_change;
}

void ChangeGambleSprite::showMovieComplete(rt::MouseEvent*) {
    read();
    // The callback is set before the stop, so it is in place however soon the coin comes to rest.
    goldMovieItem->setCallFun(rt::weakly(this, &ChangeGambleSprite::callFun));
    goldMovieItem->stopMovie(_innGambleVO && _innGambleVO->is_allow_change);
}

// Reached after a tapped stop and after a reversal. The branch depends on the flag the model holds
// at this moment, not on which of the two led here.
void ChangeGambleSprite::callFun() {
    read();
    if (_tempSprite && _tempSprite->parent()) _tempSprite->parent()->removeChild(_tempSprite);
    if (_innGambleVO && _innGambleVO->is_allow_change) {
        TweenMax::delayedCall(2, rt::tween::Callback(rt::weakly(this, &ChangeGambleSprite::callHandler2)));
        return;
    }
    shown(goldMovieItem->openGold(), false);
    // The open face is swapped for a loose coin at the same spot, so the flight can move, shrink
    // and fade it without disturbing goldMovieItem.
    _tempSprite = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(u"inn.gamble.openGold"));
    // Even without its skin a sprite is needed: the flight's completion is what repaints the stack
    // and brings the controls back.
    if (!_tempSprite) _tempSprite = rt::make<rt::Sprite>();
    _tempSprite->setName(u"tempSprite");
    _tempSprite->setX(goldMovieItem->x() - 58);
    _tempSprite->setY(goldMovieItem->y());
    addChild(_tempSprite);
    TweenMax::delayedCall(2, rt::tween::Callback(rt::weakly(this, &ChangeGambleSprite::callHandler1)));
}

void ChangeGambleSprite::callHandler1() {
    if (!_tempSprite) return;
    const auto config = layout();
    // x and y are missing from the start values, so the flight begins where callFun put the coin.
    // The target is in the panel's own coordinates, as the coin is its child.
    TweenMax::fromTo(_tempSprite, 1, {{u"alpha", 1}, {u"scaleX", 1}, {u"scaleY", 1}},
                     {{u"x", static_cast<double>(config.integer(u"moveX"))},
                      {u"y", static_cast<double>(config.integer(u"moveY"))},
                      {u"alpha", 0},
                      {u"scaleX", 0},
                      {u"scaleY", 0},
                      {u"onComplete", rt::tween::Callback(rt::weakly(this, &ChangeGambleSprite::callHandler))}});
}

// The loose coin goes just as initGold adds a won coin to the stack, so the one seems to turn into
// the other.
void ChangeGambleSprite::callHandler() {
    shown(goldMovieItem->openGold(), false);
    shown(goldMovieItem->closeGold(), false);
    if (_tempSprite && _tempSprite->parent()) _tempSprite->parent()->removeChild(_tempSprite);
    initGold();
    initQuantity();
}

void ChangeGambleSprite::okBtnClickHandler(rt::MouseEvent&) {
    read();
    if (!_innGambleVO) return;
    PayPanel::showPayPanel(lang(u"810439") + vo::item::ItemBasicVO::getColor(lang(u"810454"), u"0b7200", false),
                           _innGambleVO->change_require_gold, rt::weakly(this, &ChangeGambleSprite::confirmFun), u"", u"", 1);
}

// The prompt may stay open for a while, so the run is read again, and the request goes out only if
// a failed throw is still pending.
void ChangeGambleSprite::confirmFun() {
    read();
    if (_innGambleVO && _innGambleVO->is_allow_change) dispatch(rt::make<events::inn::InnGambleReverseEvent>(false));
}

// The button goes first, so the reversal cannot be asked for again during the animation. No state
// is written here: callFun takes the win path only if the model's failed flag has been cleared by
// the time the coin has turned.
void ChangeGambleSprite::changeHandler() {
    shown(okBtn, false);
    goldMovieItem->setCallFun(rt::weakly(this, &ChangeGambleSprite::callFun));
    goldMovieItem->tweenReverse();
}

void ChangeGambleSprite::okBtnOver(rt::MouseEvent&) {
    read();
    auto tip = rt::make<rt::DynObject>();
    tip->set(u"title", vo::item::ItemBasicVO::getColor(lang(u"810454"), u"00fe00", true));
    tip->set(u"label", lang(u"810442"));
    // The same price field as the payment prompt uses, read afresh at each hover; without a run
    // the tip shows 0.
    tip->set(u"introduction", lang(u"200369") + rt::numberToString(_innGambleVO ? _innGambleVO->change_require_gold : 0));
    tip->set(u"type", rt::String(vo::common::ResourceResultVO::GOLD));
    gameUI::BlessChangeTipPanel::getInstance()->setData(rt::Value(tip));
}

void ChangeGambleSprite::okBtnOut(rt::MouseEvent&) { gameUI::BlessChangeTipPanel::getInstance()->removeEvent(); }

void ChangeGambleSprite::acceptHandler() {
    hide();
    read();
    // The tab is told only if there is one; closing the panel does not create it.
    if (const auto tab = GambleTab::existing()) tab->setGambleVO();
}

void ChangeGambleSprite::goldBtnClickHandler(rt::MouseEvent&) {
    acceptHandler();
    // Uses the state acceptHandler has just read. Closing in mid-spin does not lose the outcome,
    // since showMovie stored it when the spin began.
    goldMovieItem->stopMovie(_innGambleVO && _innGambleVO->is_allow_change);
}

}  // namespace game::module::inn
