/*
 * Builds a dark message panel in code, with two texts and up to two push buttons, and centres it
 * on the stage. The constructor makes the texts and both buttons once and connects their clicks;
 * show() then fills in the texts, places the buttons that have a label and adds the panel to the
 * stage. A click reaches press(), which closes the panel and runs the callback stored by the last
 * show(). Whether the panel is showing is read from the stage it hangs on, so no separate flag has
 * to be kept.
 */
#include "game/app/AppLauncherAlert.h"

#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/NativeApplication.h"
#include "rt/Stage.h"
#include "rt/TextField.h"

namespace game::app {

RT_DEFINE_CLASS(AppLauncherAlert, "game.app.AppLauncherAlert") {}

namespace {

constexpr double kButtonWidth = 140;
constexpr double kButtonHeight = 44;

rt::Ref<rt::TextField> field(const rt::String& name, double x, double y, double w, double h) {
    auto tf = rt::make<rt::TextField>();
    tf->setName(name);
    tf->setX(x);
    tf->setY(y);
    tf->setWidth(w);
    tf->setHeight(h);
    tf->setSelectable(false);
    tf->setMouseEnabled(false);
    tf->setWordWrap(true);
    tf->setMultiline(true);
    tf->setTextColor(0xFFFFFF);
    return tf;
}

}  // namespace

AppLauncherAlert::AppLauncherAlert() {
    setName(NAME);
    auto& g = graphicsRef();
    g.beginFill(0x000000, 0.85);
    g.drawRect(0, 0, WIDTH, HEIGHT);
    g.endFill();
    _title = field(u"title", 20, 16, WIDTH - 40, 30);
    // The height is 220 - 56 - 44 - 30 = 90, so the message ends at y 146, 14 above the buttons,
    // which show() places at y 160.
    _message = field(u"message", 20, 56, WIDTH - 40, HEIGHT - 56 - kButtonHeight - 30);
    addChild(_title);
    addChild(_message);
    _button1 = makeButton(u"button1", u"");
    _button2 = makeButton(u"button2", u"");
    listeners_.add(*_button1, rt::MouseEvent::CLICK, [this](rt::Event&) { press(1); });
    listeners_.add(*_button2, rt::MouseEvent::CLICK, [this](rt::Event&) { press(2); });
}

rt::Ref<rt::Sprite> AppLauncherAlert::makeButton(const rt::String& name, const rt::String& label) {
    auto b = rt::make<rt::Sprite>();
    b->setName(name);
    b->setButtonMode(true);
    // With its children out of mouse handling, a click on the label counts as one on the button
    // sprite, where the constructor's listener sits.
    b->setMouseChildren(false);
    auto& g = b->graphicsRef();
    g.beginFill(0x3A6EA5, 1);
    g.drawRect(0, 0, kButtonWidth, kButtonHeight);
    g.endFill();
    auto text = field(u"label", 8, 10, kButtonWidth - 16, kButtonHeight - 20);
    text->setText(label);
    b->addChild(text);
    return b;
}

void AppLauncherAlert::showDeadEnd(const rt::String& message, std::function<void()> retry,
                                   std::function<void()> beforeQuit) {
    show(u"Start-up", message, {u"Retry", std::move(retry)}, {u"Quit", [beforeQuit = std::move(beforeQuit)] {
             if (beforeQuit) beforeQuit();
             rt::NativeApplication::getInstance()->exit(1);
         }});
}

void AppLauncherAlert::show(const rt::String& title, const rt::String& message, Button button1, Button button2) {
    b1_ = std::move(button1);
    b2_ = std::move(button2);
    _title->setText(title);
    _message->setText(message);
    // Both come off first, since a button left from the previous show() would otherwise stay when
    // its new label is empty.
    if (_button1->parent()) removeChild(_button1);
    if (_button2->parent()) removeChild(_button2);
    const bool two = !b1_.label.isEmpty() && !b2_.label.isEmpty();
    const double y = HEIGHT - kButtonHeight - 16;
    if (!b1_.label.isEmpty()) {
        rt::as<rt::TextField>(_button1->getChildByName(u"label"))->setText(b1_.label);
        // With two buttons the left one sits at 240 - 140 - 10 = 90 and the right one at 250, a
        // gap of 20; a single button is centred at (480 - 140) / 2 = 170.
        _button1->setX(two ? WIDTH / 2 - kButtonWidth - 10 : (WIDTH - kButtonWidth) / 2);
        _button1->setY(y);
        addChild(_button1);
    }
    if (!b2_.label.isEmpty()) {
        rt::as<rt::TextField>(_button2->getChildByName(u"label"))->setText(b2_.label);
        _button2->setX(two ? WIDTH / 2 + 10 : (WIDTH - kButtonWidth) / 2);
        _button2->setY(y);
        addChild(_button2);
    }
    const auto& stage = rt::Stage::getInstance();
    setX((stage->stageWidth() - WIDTH) / 2);
    setY((stage->stageHeight() - HEIGHT) / 2);
    stage->addChild(self<rt::DisplayObject>());
    ++shows_;
}

void AppLauncherAlert::close() {
    if (auto p = parent()) p->removeChild(self<rt::DisplayObject>());
}

bool AppLauncherAlert::showing() const { return stage() != nullptr; }
rt::String AppLauncherAlert::title() const { return _title->text(); }
rt::String AppLauncherAlert::message() const { return _message->text(); }

void AppLauncherAlert::press(int which) {
    // The callback may show the panel again with other buttons: take it out first.
    std::function<void()> fn = which == 1 ? b1_.callback : b2_.callback;
    close();
    // fn is a copy, so a callback that calls show() and replaces b1_ or b2_ does not destroy the
    // function being run.
    if (fn) fn();
}

}  // namespace game::app
