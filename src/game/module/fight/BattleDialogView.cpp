/*
 * Plays one line of battle dialogue at a time as a chain of steps, each started by the end of the
 * one before. setData resets the box and starts the fade-in, whose end loads the portrait and
 * starts the typing. The typing's end event starts a pause timer, the timer starts the fade-out,
 * and the end of that calls the stored function. Since the steps share one timer id and the tweens
 * of this one object, setData and clear can cut the chain at any point by cancelling both.
 */
#include "game/module/fight/BattleDialogView.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/FightModelLocator.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/MoveHtmlText.h"
#include "game/vo/battle/BattleDialogVO.h"
#include "rt/Event.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fight {

using rt::tween::TweenMax;
using utils::Initialization;

RT_DEFINE_CLASS(BattleDialogView, "game.module.fight.BattleDialogView") {
    c.constructible()
        .var(u"dialogBg", &BattleDialogView::_dialogBg)
        .var(u"roleHeadImg", &BattleDialogView::roleHeadImg)
        .var(u"roleNametext", &BattleDialogView::roleNametext)
        .var(u"dialogtxt", &BattleDialogView::_dialogtxt);
}

BattleDialogView::BattleDialogView() {
    setName(u"battleDialog");
    const auto layout = ui::Layout::of(common::Constants::UIC_FIGHT(), u"battleDialog");
    layout.dress(*this);
    const auto background = layout.entry(u"background");
    _dialogBg = rt::as<rt::DisplayObject>(Initialization::getInstance(background.key(u"view")));
    // The background may be missing, and the box then works without it. It is placed before the
    // texts and the portrait so that it lies behind them.
    if (_dialogBg) {
        _dialogBg->setName(u"dialogBg");
        Initialization::init(_dialogBg, this, rt::null, background.property());
    }
    setVisible(false);
    roleNametext = rt::make<display::GameTextField>(0, false, false, u"left");
    roleNametext->setName(u"roleNametext");
    Initialization::init(roleNametext, this, rt::null, layout.entry(u"roleName").property());
    roleHeadImg = rt::make<components::GameLoader>(u"", 200, 200, true, false);
    roleHeadImg->setName(u"roleHeadImg");
    Initialization::init(roleHeadImg, this, rt::null, layout.entry(u"roleHead").property());
    _dialogtxt = rt::make<utils::MoveHtmlText>();
    _dialogtxt->setName(u"dialogtxt");
    Initialization::init(_dialogtxt, this, rt::null, layout.entry(u"dialogtx").property());
    _dialogtxt->setDelay(TYPE_DELAY);
    _listeners.on(*_dialogtxt, utils::MoveHtmlText::TEXTMOVEOVER, this, &BattleDialogView::textOver);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &BattleDialogView::removedFromStage);
}

rt::String BattleDialogView::headOf(const rt::String& portraitName) {
    // The null test stands first, so the two checks after it only see a real string. The result
    // goes into a picture path later, which is why the name has to pass isSafeAssetName as well as
    // contain "ch_".
    if (portraitName.isNull() || !com::norrik::utils::MyString::hasMaskString(portraitName, u"ch_") ||
        !model::FightModelLocator::isSafeAssetName(portraitName))
        return DEFAULT_HEAD;
    return portraitName;
}

void BattleDialogView::setData(const rt::Ref<vo::battle::BattleDialogVO>& data, const rt::String& portraitName,
                               std::function<void()> fun) {
    // A line may arrive while the last one is still showing. Its timer and tweens go first,
    // without completing, so its function is not called and its fade-out cannot hide the new line.
    _timers.cancel(_timerOut);
    _timerOut = 0;
    TweenMax::killTweensOf(self<BattleDialogView>(), false);
    setVisible(false);
    _battleDialogVo = data;
    _completeFun = std::move(fun);
    roleHeadImg->unload();
    _headString = headOf(portraitName);
    const rt::String actor = data ? data->actor : rt::String(u"");
    const rt::String talk = data ? data->talk : rt::String(u"");
    roleNametext->setText(actor);
    // The name is escaped because this field reads markup: a name such as "<b>" would otherwise
    // vanish into a tag. The name field above takes plain text and needs no escaping.
    _dialogtxt->setText(u"<font color='#33cc00'>" + com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(actor) +
                        u"</font>" + u"\uFF1A" + talk);
    const double fade = model::FightModelLocator::getInstance()->time407;
    TweenMax::fromTo(self<BattleDialogView>(), fade, {{u"autoAlpha", 0}},
                     {{u"autoAlpha", 1},
                      {u"onStart", rt::tween::Callback(rt::weakly(this, &BattleDialogView::onShowInit))},
                      {u"onComplete", rt::tween::Callback(rt::weakly(this, &BattleDialogView::onShowComplete))}});
}

void BattleDialogView::onShowInit() {}

void BattleDialogView::onShowComplete() {
    roleHeadImg->loadElement(utils::ImgUrlUtil::getBattleDlgHeadPic(_headString));
    _dialogtxt->start();
}

void BattleDialogView::textOver(rt::Event&) {
    // Cancelling first keeps one pause running if the end event comes again. The pause is held in
    // seconds and the timer takes milliseconds, so 1.5 becomes 1500.
    _timers.cancel(_timerOut);
    const double pause = model::FightModelLocator::getInstance()->time406;
    _timerOut = _timers.after(pause * 1000, this, [this] { hideThis(); });
}

void BattleDialogView::hideThis() {
    _timerOut = 0;
    const double fade = model::FightModelLocator::getInstance()->time407;
    TweenMax::to(self<BattleDialogView>(), fade,
                 {{u"autoAlpha", 0},
                  {u"onComplete", rt::tween::Callback(rt::weakly(this, &BattleDialogView::onHideComplete))}});
    _dialogtxt->stop();
}

void BattleDialogView::onHideComplete() {
    // The function may call setData for the next line, which replaces _completeFun while it is
    // still running. The local copy keeps the running function alive until it returns.
    auto fun = _completeFun;
    if (fun) fun();
}

void BattleDialogView::clear() {
    TweenMax::killTweensOf(self<BattleDialogView>(), false);
    _dialogtxt->stop();
    _dialogtxt->setText(u"");
    _timers.cancel(_timerOut);
    _timerOut = 0;
    setVisible(false);
}

void BattleDialogView::removedFromStage(rt::Event& e) {
    // An event whose target is some other object must not wipe the line.
    if (e.target() == this) clear();
}

}  // namespace game::module::fight
