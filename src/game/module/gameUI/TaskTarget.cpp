/*
 * Shows the current game target on the HUD and draws attention to each new one. The constructor
 * assembles background, title and text in that order, so later parts lie above earlier ones, and
 * connects the clicks that open the task list. A target update then decides visibility first, and
 * only a visible line takes the text, fits its background and starts the glow. One held tween
 * carries the line's glow, so a new glow ends the one before it. Leaving the stage stops the
 * updates, the timer and the glow; coming back restores only the update listener.
 */
#include "game/module/gameUI/TaskTarget.h"

#include "game/common/AppConfig.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/task/TaskListPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameTargetManager.h"
#include "game/utils/Glow.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(TaskTarget, "game.module.gameUI.TaskTarget") {
    c.var(u"oderText", &TaskTarget::oderText).constructible();
}

namespace {

template <class T>
rt::Ref<T> symbol(const char16_t* name) {
    // A symbol that is missing or of another type is logged and replaced by an empty object, so
    // the constructor can use the result without a null check.
    auto made = rt::as<T>(utils::Initialization::getInstance(name));
    if (!made) {
        utils::Log::print(u"TaskTarget", u"missing symbol", name);
        made = rt::make<T>();
    }
    return made;
}

}  // namespace

TaskTarget::TaskTarget() {
    setName(u"taskTarget");
    // 1. the node's own properties
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"taskOder");
    layout.dress(*this);
    // 2. the background
    _bg = symbol<rt::Sprite>(u"mainUI.TaskOderBg");
    _bg->setName(u"bg");
    _bg->setMouseEnabled(false);
    _bg->setMouseChildren(false);
    addChild(_bg);
    // 3. the title tab
    _title = symbol<rt::MovieClip>(u"font.panel.Title");
    _title->setName(u"title");
    addChild(_title);
    if (auto txt = rt::as<rt::TextField>(_title->getChildByName(u"titletxt"))) {
        txt->setText(common::lang(u"110220"));
        txt->setTextFormat(rt::make<rt::TextFormat>(rt::null, rt::Value(14), rt::null, rt::Value(true)));
    }
    // 4. the title's hit rectangle
    auto hit = rt::make<rt::Sprite>();
    hit->setName(u"hit");
    hit->graphics()->beginFill(0xFFFFFF, 1);
    // Limits the tab's pointer area to 80 by 25 at (53, 3) within the title. It is filled, but
    // alpha 0 keeps it out of sight.
    hit->graphics()->drawRect(53, 3, 80, 25);
    hit->graphics()->endFill();
    hit->setAlpha(0);
    _title->addChild(hit);
    _title->setHitArea(hit);
    _title->setButtonMode(true);
    _title->setMouseChildren(false);
    // 5. its listeners
    _listeners.on(*_title, rt::MouseEvent::CLICK, this, &TaskTarget::taskListHandler);
    _listeners.on(*_title, rt::MouseEvent::MOUSE_MOVE, this, &TaskTarget::titleOverHandler);
    _listeners.on(*_title, rt::MouseEvent::MOUSE_OUT, this, &TaskTarget::titleOutHandler);
    // 6.
    _title->setX(-40);
    _title->setY(-5);
    // 7. the target text
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    // The text lies above the background and would otherwise take the pointer from it.
    oderText->setMouseEnabled(false);
    // 8. the app build's background opens the list too; the title's tab on it, which shows no
    //    tip there (no pointer to hover with), leaves the tap to it
    if (common::AppConfig::isApp()) {
        _bg->setMouseEnabled(true);
        _bg->setButtonMode(true);
        _listeners.on(*_bg, rt::MouseEvent::CLICK, this, &TaskTarget::taskListHandler);
        _title->setMouseEnabled(false);
    } else {
        // Outside the app build the whole line uses the title's rectangle, so its background and
        // text add no pointer area.
        setHitArea(hit);
    }
    // 9. the target updates, while on the stage (from here on until the first removal)
    listenMain();
    _listeners.on(*this, rt::Event::ADDED_TO_STAGE, this, &TaskTarget::onStage);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &TaskTarget::onStage);
}

void TaskTarget::listenMain() {
    // The constructor already listens before the line is first added to the stage. Without this
    // flag that first ADDED_TO_STAGE would connect the handler again and each update would run
    // twice.
    if (_listening) return;
    _listening = true;
    _mainListeners.on(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN),
                      utils::GameTargetManager::GAME_TARGET_UPDATE, this, &TaskTarget::onGameTargetUpdate);
}

void TaskTarget::onStage(rt::Event& e) {
    // Stage events aimed at another object are ignored.
    if (e.target() != this) return;
    if (e.type() == rt::Event::ADDED_TO_STAGE) {
        listenMain();
        return;
    }
    _listening = false;
    _mainListeners.clear();
    _timers.clear();
    // The timer and the tween are stopped before the filters are emptied, so neither can write a
    // glow back afterwards.
    stopGlow();
    setFilters(rt::make<rt::Array>());
}

void TaskTarget::show() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto role = main ? main->role() : nullptr;
    if (!role || role->level < 19) setVisible(false);
    const auto& type = common::AppConfig::hardType();
    // Within the app only the three listed types make the line visible. On others show never does,
    // so after the hide in onGameTargetUpdate the line stays hidden.
    if (!common::AppConfig::isApp() || type == common::AppConfig::PAD || type == common::AppConfig::PAD_HIGH ||
        type == common::AppConfig::AND_HIGH)
        setVisible(true);
}

void TaskTarget::hide() { setVisible(false); }

void TaskTarget::onGameTargetUpdate(mvc::control::MvcEvent& e) {
    // Data that is not a string counts as an empty text and hides the line.
    const rt::String text = e.data.isString() ? e.data.asString() : rt::String();
    // Hiding first makes show decide afresh for each update instead of keeping the last
    // visibility.
    hide();
    if (!text.isEmpty()) show();
    if (!visible()) return;
    oderText->setHtmlText(text);
    // Measured after the text is set: a text of 180 by 40 gets a background of 200 by 65.
    _bg->setWidth(oderText->width() + 20);
    _bg->setHeight(oderText->height() + 25);
    // A repeat of 5 means six passes of 0.5 s, 3 s in all. Because yoyo reverses every second
    // pass, the even number ends where the glow began.
    glow(1, 0.5, 5, true);
    _timers.after(3000, this, &TaskTarget::clearGlowFilter);
}

void TaskTarget::glow(double alpha, double duration, int repeat, bool complete) {
    stopGlow();
    rt::tween::TweenVars vars{{u"glowFilter", rt::Value(utils::glow::vars(utils::glow::HOVER_COLOR, alpha, 15, 2))}};
    // A duration of 0 gets no yoyo or repeat, so the glow value is simply set at once.
    if (duration > 0) {
        vars.yoyo = true;
        vars.repeat = repeat;
    }
    if (complete) vars.onComplete = rt::tween::Callback(rt::weakly(this, &TaskTarget::onTweenComplete));
    _glowTween = rt::tween::TweenMax::to(self<TaskTarget>(), duration, vars);
}

void TaskTarget::stopGlow() {
    _glowTween.kill();
    _glowTween = nullptr;
}

bool TaskTarget::isGlowing() const { return _glowTween && !_glowTween->finishedRunning(); }

void TaskTarget::onTweenComplete() {
    _glowTween = nullptr;
    // The fade passes false for complete; with true it would call this method again and never end.
    glow(0, 0.6, 1, false);
}

// Going through glow also kills a pulse or fade that is still running, which could otherwise write
// over the cleared value.
void TaskTarget::clearGlowFilter() { glow(0, 0, 0, false); }

void TaskTarget::taskListHandler(rt::MouseEvent&) { task::TaskListPanel::showPanel(); }

void TaskTarget::titleOverHandler(rt::MouseEvent&) {
    // This runs on each mouse move, and with duration 0 it just sets the same value again. The
    // title's glow is not held in _glowTween, so stopGlow leaves it alone.
    rt::tween::TweenMax::to(_title, 0, {{u"glowFilter", rt::Value(utils::glow::pointVars(1))}});
}

void TaskTarget::titleOutHandler(rt::MouseEvent&) {
    rt::tween::TweenMax::to(_title, 0, {{u"glowFilter", rt::Value(utils::glow::pointVars(0))}});
}

}  // namespace game::module::gameUI
