/*
 * Drives two gift icons that count down to the moment a pack can be taken and then let the player
 * take it. A pack arrives through onLineGiftChange, which turns its take time into timeLeft and a
 * deadline. The shared timer recomputes timeLeft on each tick until it runs out, and captions,
 * clicks and the attention animation read that one value. The base class holds the count and the
 * hover, while the subclasses supply the pack and decide when to show. startCount has to run
 * before followCount, which branches on timeLeft.
 */
#include "game/module/gameUI/worldActivity/activity/OnlineGift.h"

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/item/gift/TakeGiftEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/OnLineGiftToolTip.h"
#include "game/module/gameUI/worldActivity/activity/GiftPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResponseManager.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Glow.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/GiftSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/EventLoop.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"
#include "rt/XML.h"

namespace game::module::gameUI::worldActivity::activity {

RT_DEFINE_CLASS(OnlineGiftIcon, "game.module.gameUI.worldActivity.activity.OnlineGiftIcon") {
    c.var(u"gift", &OnlineGiftIcon::gift).var(u"titleText", &OnlineGiftIcon::titleText).var(u"timeText", &OnlineGiftIcon::timeText);
}
RT_DEFINE_CLASS(OnlineGift, "game.module.gameUI.worldActivity.activity.OnlineGift") {
    c.constructible().var(u"sevenDayGift", &OnlineGift::sevenDayGift);
}
RT_DEFINE_CLASS(OnlineGift2, "game.module.gameUI.worldActivity.activity.OnlineGift2") {
    c.constructible().var(u"selestGiftSimpleVO", &OnlineGift2::selestGiftSimpleVO);
}

using common::lang;
using vo::item::GiftSimpleVO;

namespace {

rt::String takeNowText() { return lang(u"2700023"); }

void logTakeTime(const GiftSimpleVO& vo) {
    if (common::CommonNew::debug())
        utils::Log::print(u"OnlineGift", u"next_take_time", rt::Value(vo.next_take_time));
}

}  // namespace

// ---- shared ----

OnlineGiftIcon::OnlineGiftIcon(const char16_t* node, const char16_t* key)
    : _key(key), _attention([this] { return animates(); }) {
    // The build fills gift, titleText and timeText, so it precedes the lines that dereference
    // them. The attention's callback calls animates, which is pure virtual here, so it must not
    // run before the subclass is constructed.
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), node);
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    listenOn(*gift);
    // Only the picture takes taps and the pointer; the captions are plain text and pass them
    // through, as the icon does around them.
    setMouseEnabled(false);
    titleText->setMouseEnabled(false);
    timeText->setMouseEnabled(false);
    timeText->setHtmlText(takeNowText());
    gift->gotoAndStop(rt::Value(1));
    _attention.setTarget(gift, layout.entry(u"config"));
}

void OnlineGiftIcon::listenOn(rt::DisplayObject& target) {
    _listeners.on(target, rt::MouseEvent::CLICK, this, &OnlineGiftIcon::onLineGiftClickHandler);
    _listeners.on(target, rt::MouseEvent::MOUSE_OVER, this, &OnlineGiftIcon::onLineGiftMouseOverHandler);
    _listeners.on(target, rt::MouseEvent::MOUSE_OUT, this, &OnlineGiftIcon::onLineGiftMouseOutHandler);
}

void OnlineGiftIcon::startCount(const GiftSimpleVO& vo) {
    // The factor 1000 brings next_take_time to the milliseconds of out(). With next_take_time 100
    // and out() 40000, timeLeft is 60000 and the deadline lies 60000 after the loop's present
    // time; later ticks need the deadline alone.
    timeLeft = vo.next_take_time * 1000 - net::ResponseManager::getInstance()->out();
    _deadline = rt::EventLoop::current().now() + timeLeft;
}

void OnlineGiftIcon::writeCaptions() {
    const auto vo = pack();
    if (!vo) return;
    titleText->setText(vo->title);
    if (timeLeft > 0)
        timeText->setHtmlText(vo::item::ItemBasicVO::getColor(utils::GameFormat::getTimeStringByMillisecond(timeLeft),
                                                              u"5ce44e"));
    else
        timeText->setHtmlText(takeNowText());
}

bool OnlineGiftIcon::followCount() {
    if (timeLeft > 0) {
        writeCaptions();
        registerTimer();
        return true;
    }
    releaseTimer();
    writeCaptions();
    return false;
}

void OnlineGiftIcon::appear() {
    setVisible(true);
    reviewActivityColumn();
    _attention.showDelay();
}

void OnlineGiftIcon::onTimer(rt::TimerEvent&) {
    // Measured against the deadline, not reduced by a fixed step. With a deadline of 60000 and the
    // loop at 57000 the captions get 3000; from 60000 on the tick removes itself and the last
    // writeCaptions shows the take-now text. Visibility is not touched here.
    timeLeft = _deadline - rt::EventLoop::current().now();
    if (!(timeLeft > 0)) releaseTimer();
    writeCaptions();
}

void OnlineGiftIcon::registerTimer() {
    auto timer = utils::MyTimerManager::getInstance();
    // One listener per key: a pack that arrives while the previous one is still counting keeps the
    // running tick, which then reads the new deadline.
    if (!timer->hasEventListenerByKey(_key))
        _clockKeys.add(_key, rt::TimerEvent::TIMER, this, &OnlineGiftIcon::onTimer);
}

void OnlineGiftIcon::releaseTimer() {
    // existing() can give null, and then there is no tick to remove. The key test lets a repeated
    // release do nothing.
    auto timer = utils::MyTimerManager::existing();
    if (timer && timer->hasEventListenerByKey(_key))
        _clockKeys.remove(_key, rt::TimerEvent::TIMER, this, &OnlineGiftIcon::onTimer);
}

bool OnlineGiftIcon::packsOpen() {
    return model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::ITEM_PACKS);
}

bool OnlineGiftIcon::inHomeScene() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const std::int32_t scene = main ? main->nowScene() : 0;
    return scene == static_cast<std::int32_t>(common::SceneName::MAIN_CITY) ||
           scene == static_cast<std::int32_t>(common::SceneName::MAIN_HARBOR);
}

// A null vo means nothing can be taken now: callers pass it both without a pack and while time is
// left, and the player gets a message instead. The pointer is only borrowed, as the event is made
// from pack_id.
void OnlineGiftIcon::takeOrTell(const GiftSimpleVO* vo) {
    if (vo)
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                        rt::make<events::item::gift::TakeGiftEvent>(vo->pack_id));
    else
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"040160")));
}

void OnlineGiftIcon::onLineGiftMouseOverHandler(rt::MouseEvent&) {
    const auto vo = pack();
    if (!vo) return;
    OnLineGiftToolTip::getInstance()->setData(vo->title, vo->introduction);
    glow(1);
}

void OnlineGiftIcon::onLineGiftMouseOutHandler(rt::MouseEvent&) {
    OnLineGiftToolTip::getInstance()->removeEvent();
    glow(0);
}

void OnlineGiftIcon::glow(double alpha) { utils::glow::hover(gift, alpha); }

// ---- OnlineGift ----

OnlineGift::OnlineGift() : OnlineGiftIcon(u"nowGift", u"onLineGift") {
    _giftListVO = model::ItemModelLocator::getInstance()->giftListVO;
    // The handler uses sevenDayGift, which is made just below; this order works because the
    // binding first reacts at the next assignment. Without a list pack() stays null, so show keeps
    // the icon hidden.
    if (_giftListVO) _bindings.setter(_giftListVO, u"selestGiftSimpleVO", this, &OnlineGift::onLineGiftChange);
    sevenDayGift = utils::Initialization::init(
        rt::make<components::GameLoader>(utils::ImgUrlUtil::getActivityIcon(u"7D"), 50, 50, true, false), this);
    sevenDayGift->setName(u"sevenDayGift");
    sevenDayGift->setButtonMode(true);
    sevenDayGift->setVisible(false);
    listenOn(*sevenDayGift);
}

rt::Ref<GiftSimpleVO> OnlineGift::pack() const { return _giftListVO ? _giftListVO->selestGiftSimpleVO() : nullptr; }

void OnlineGift::onLineGiftChange(const rt::Value& value) {
    const auto vo = value.as<GiftSimpleVO>();
    if (!vo) {
        setVisible(false);
        reviewActivityColumn();
        return;
    }
    // The count comes first, since sevenDays needs the fresh timeLeft. If the selected pack was
    // due 500 ms ago and has role_days 3, timeLeft is -500, the seven-day picture replaces gift
    // and the icon appears if packs are open. With 60000 left, gift stays and followCount's true
    // ends the handler.
    startCount(*vo);
    const auto selected = pack();
    const bool sevenDays = selected && timeLeft <= 0 && selected->role_days != 0;
    sevenDayGift->setVisible(sevenDays);
    gift->setVisible(!sevenDays);
    logTakeTime(*vo);
    if (followCount()) return;
    if (packsOpen()) appear();
}

bool OnlineGift::animates() const {
    const auto vo = pack();
    return vo && timeLeft <= 0 && rt::toUint32(vo->online_seconds) == 0;
}

void OnlineGift::show() {
    // timeLeft is NaN until the first count, and NaN <= 0 is false, so the icon stays hidden until
    // then. Unlike appear, this leaves the column layout and the attention alone.
    const auto vo = pack();
    setVisible(inHomeScene() && vo && timeLeft <= 0 && vo->online_seconds == 0 && packsOpen());
}

void OnlineGift::onLineGiftClickHandler(rt::MouseEvent&) {
    const auto vo = pack();
    // A pack still counting falls through whatever its role_days, and takeOrTell then gets null.
    if (vo && timeLeft <= 0 && vo->role_days != 0) {
        showGiftDaysPanelHandler();
        return;
    }
    takeOrTell(vo && timeLeft <= 0 ? vo.get() : nullptr);
}

// The base hover handlers arrive here through the virtual call, so both pictures glow, even the
// hidden one.
void OnlineGift::glow(double alpha) {
    OnlineGiftIcon::glow(alpha);
    utils::glow::hover(sevenDayGift, alpha);
}

void OnlineGift::showGiftDaysPanelHandler() {
    const auto& ui = common::Common::ui();
    ui->showLoadBar();
    const auto entry = common::CommonNew::config()->getResConfig(u"giftDay");
    const auto& res = common::CommonNew::res();
    res->addRes(u"giftDay", entry ? entry->attribute(u"url") : rt::String(), common::Constants::RES_TYPE_CLA,
                entry ? entry->attribute(u"version") : rt::String());
    res->load(rt::weakly(this, [this] { showGiftDay(); }));
}

void OnlineGift::showGiftDay() {
    common::Common::ui()->hideLoadBar();
    GiftPanel::showPanel();
}

// ---- OnlineGift2 ----

OnlineGift2::OnlineGift2() : OnlineGiftIcon(u"onlineGift2", u"onLineGift2") {}

void OnlineGift2::onLineGiftChange(const rt::Ref<GiftSimpleVO>& value) {
    // Stored first, because followCount writes the captions from pack(), which returns this field.
    selestGiftSimpleVO = value;
    if (!value) {
        setVisible(false);
        reviewActivityColumn();
        return;
    }
    // Shown without waiting for the count to end, since this icon is visible while it runs;
    // followCount's result is ignored below for the same reason.
    if (value->online_seconds != 0 && packsOpen()) appear();
    startCount(*value);
    logTakeTime(*value);
    followCount();
}

bool OnlineGift2::animates() const {
    return selestGiftSimpleVO && timeLeft <= 0 && rt::toUint32(selestGiftSimpleVO->online_seconds) != 0;
}

void OnlineGift2::show() {
    setVisible(inHomeScene() && selestGiftSimpleVO && selestGiftSimpleVO->online_seconds != 0 && packsOpen());
}

void OnlineGift2::onLineGiftClickHandler(rt::MouseEvent&) {
    takeOrTell(selestGiftSimpleVO && timeLeft <= 0 ? selestGiftSimpleVO.get() : nullptr);
}

}  // namespace game::module::gameUI::worldActivity::activity
