/*
 * Drives one shared panel from the pointer events of many clients. A roll-over records its client
 * as the target and hands the tip to setText, which styles, measures and draws the panel and, if
 * it was hidden, starts the fade-in and the pointer tracking. From there the tweens chain through
 * showComplete, hide and hideComplete, which takes the panel off the top layer. The shown flag,
 * current style and target live in PanelState, apart from the panel, so the static queries work
 * without making one.
 */
#include "game/components/ToolTip.h"

#include <memory>

#include "game/common/Lang.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/BitmapData.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"
#include "rt/kit/BitmapGrid9Util.h"
#include "rt/tween/TweenMax.h"

namespace game::components {

using rt::tween::TweenMax;

namespace {

// The identity of the panel's listeners on its clients (one registration each).
const char kTipListener = 0;

// The texts a client's registration names, made once (every label of the client is a client).
struct ClientTexts {
    rt::String style = ToolTip::DEFAULT_STYLE;
    rt::String rollOver = rt::MouseEvent::ROLL_OVER, rollOut = rt::MouseEvent::ROLL_OUT;
    rt::String mouseUp = rt::MouseEvent::MOUSE_UP;
    rt::String over = u"over", out = u"out", up = u"up";
};

const ClientTexts& clientTexts() {
    static const ClientTexts texts;
    return texts;
}

// Kept in the singleton registry beside the panel. The target is a bare pointer that owns nothing,
// so it is valid only while targetLife has not expired; read it through ToolTip::target().
struct PanelState : rt::Object {
    double showDelay = 0.4;
    bool isShow = false;
    rt::Value style = rt::null;
    rt::String styleName = u"";
    IToolTip* target = nullptr;
    rt::Weak<rt::EventDispatcher> targetLife;  // the target's dispatcher
};

PanelState& state() {
    return *rt::Singletons::instance<PanelState>([] { return rt::make<PanelState>(); });
}

void logNoStyle() { utils::Log::print(u"ToolTip", u"Tooltip __style is null"); }

// The listener sits on currentTarget, so that object is asked first whether it is a client itself;
// any other display object is looked up through its binding, and anything else gives null.
IToolTip* clientOf(rt::Object* currentTarget) {
    if (auto* client = dynamic_cast<IToolTip*>(currentTarget)) return client;
    auto* shown = dynamic_cast<rt::DisplayObject*>(currentTarget);
    if (!shown) return nullptr;
    return utils::ToolTipUtil::getInstance(shown->self<rt::DisplayObject>()).get();
}

}  // namespace

RT_DEFINE_CLASS(ToolTip, "game.components.ToolTip") {}

double& ToolTip::SHOW_DELAY() { return state().showDelay; }

// Neither the panel nor its children take pointer events, so the panel cannot come between the
// pointer and the client and cause a roll-out. The background goes in at index 0, beneath the
// label added before it.
ToolTip::ToolTip(Token) {
    setAlpha(0);
    _label = rt::make<display::GameTextField>(0, false, false, u"left");
    _label->ellipsis = false;
    _label->setTextType(u"htmlText");
    _label->setName(u"label");
    addChild(_label);
    setMouseEnabled(false);
    setMouseChildren(false);
    _label->setMouseEnabled(false);
    _bg = rt::make<rt::Sprite>();
    _bg->setName(u"bg");
    addChildAt(_bg, 0);
}

ToolTip::~ToolTip() = default;  // _stageListeners goes with the panel

bool ToolTip::isShow() { return state().isShow; }

IToolTip* ToolTip::target() {
    PanelState& s = state();
    return s.targetLife.expired() ? nullptr : s.target;
}

// Both fields change together; a null target also empties the weak reference, so target() answers
// null afterwards.
void ToolTip::setTarget(IToolTip* t) {
    PanelState& s = state();
    s.target = t;
    s.targetLife = t ? rt::Weak<rt::EventDispatcher>(&t->tipDispatcher()) : rt::Weak<rt::EventDispatcher>();
}

void ToolTip::addTarget(IToolTip& client) {
    const ClientTexts& t = clientTexts();
    if (client.toolTipStyle().isNull()) client.setToolTipStyle(t.style);
    // The panel's own label is a client too, while the panel is being made.
    if (const auto panel = existing()) {
        // The client's tip changed while it is the current target, so the open panel is updated at
        // once instead of at the next roll-over.
        if (target() == &client) {
            if (auto fn = client.functionTip())
                panel->setText(fn());
            else if (client.toolTip() == u"")
                panel->hide();
            else
                panel->setText(client.toolTip());
        }
        panel->setScaleX(common::AppConfig::guss());
        panel->setScaleY(common::AppConfig::guss());
    }
    rt::EventDispatcher& d = client.tipDispatcher();
    const rt::String tip = client.toolTip();
    // Only an empty text without a function counts as having no tip. A null text keeps the
    // listeners, and setText shows it as an empty label.
    const bool hasTip = static_cast<bool>(client.functionTip()) || tip.isNull() || tip != u"";
    if (hasTip) {
        if (!d.hasEventListener(t.rollOver)) {
            d.addEventListener(t.rollOver, &kTipListener, t.over,
                               [](rt::Event& e) { mouseOverHandler(static_cast<rt::MouseEvent&>(e)); });
            d.addEventListener(t.rollOut, &kTipListener, t.out,
                               [](rt::Event& e) { mouseOutHandler(static_cast<rt::MouseEvent&>(e)); });
        }
        if (!d.hasEventListener(t.mouseUp) && common::AppConfig::isApp())
            d.addEventListener(t.mouseUp, &kTipListener, t.up,
                               [](rt::Event& e) { mouseUpHandler(static_cast<rt::MouseEvent&>(e)); });
    } else {
        d.removeEventListener(t.rollOver, &kTipListener, t.over);
        d.removeEventListener(t.rollOut, &kTipListener, t.out);
        d.removeEventListener(t.mouseUp, &kTipListener, t.up);
    }
}

void ToolTip::mouseOverHandler(rt::MouseEvent& e) {
    IToolTip* client = clientOf(e.currentTarget());
    if (!client) return;
    // Must come before setText, which returns at once without a target and takes the style name
    // from it.
    setTarget(client);
    auto panel = getInstance();
    if (auto fn = client->functionTip())
        panel->setText(fn());
    else
        panel->setText(client->toolTip());
}

void ToolTip::mouseOutHandler(rt::MouseEvent&) { getInstance()->hide(); }

void ToolTip::mouseUpHandler(rt::MouseEvent&) { getInstance()->hide(); }

void ToolTip::setText(const rt::String& text) {
    IToolTip* client = target();
    if (!client) return;
    PanelState& s = state();
    // The style is looked up and applied to the label only when the name differs from the last one
    // shown. The name is stored before the lookup, so an unknown style is not searched for again;
    // the second check below logs it on each later call.
    if (client->toolTipStyle() != s.styleName) {
        s.styleName = client->toolTipStyle();
        s.style = common::style(s.styleName);
        auto style = s.style.as<rt::DynObject>();
        if (!style) return logNoStyle();
        rt::Value labelStyle = style->get(u"labelStyle");
        if (rt::toBoolean(labelStyle)) _label->setStyle(labelStyle);
        _label->setX(style->getNumber(u"paddingLeft"));
        _label->setY(style->getNumber(u"paddingTop"));
    }
    auto style = s.style.as<rt::DynObject>();
    if (!style) return logNoStyle();
    // Measured on one line first, since the width must be the text's natural one before it is
    // compared with the limit. With labelMaxWidth 200, a text 320 wide is set to 200 and wrapped,
    // while one 150 wide stays at 150.
    _label->setMultiline(false);
    _label->setHtmlText(text.isNull() ? rt::String(u"") : text);
    const double maxWidth = style->getNumber(u"labelMaxWidth");
    if (maxWidth < _label->width()) {
        _label->setWidth(maxWidth);
        _label->setMultiline(true);
    }
    // Read after any wrapping, because wrapping changes the label's height. stageMouseMove uses
    // the same two sizes to keep the panel on the stage.
    _panelWidth = style->getNumber(u"paddingLeft") + _label->width() + style->getNumber(u"paddingRight");
    _panelHeight = style->getNumber(u"paddingTop") + _label->height() + style->getNumber(u"paddingBottom");
    auto& g = *_bg->graphics();
    g.clear();
    const rt::String background = style->getString(u"background");
    auto skin = background.isNull() ? nullptr
                                    : rt::as<rt::BitmapData>(utils::Initialization::getInstance(background));
    if (skin) {
        const double x = style->getNumber(u"x");
        const double y = style->getNumber(u"y");
        // The stretchable middle of the skin: with x 10, right 10 and bgWidth 100 it is 80 wide,
        // leaving 10 on either side.
        rt::Rectangle grid(x, y, style->getNumber(u"bgWidth") - style->getNumber(u"right") - x,
                           style->getNumber(u"bgHeight") - y - style->getNumber(u"bottom"));
        rt::kit::BitmapGrid9Util::renderGrid9Shape(g, skin, grid, rt::Rectangle(0, 0, _panelWidth, _panelHeight));
    }
    // A panel already showing gets only the new text and size. Its tweens run on, so changing the
    // text does not restart the countdown to hiding.
    if (s.isShow) return;
    s.isShow = true;
    auto me = self<ToolTip>();
    // A fade-out from an earlier hide may still be running; left alive, its hideComplete would
    // take the panel off while it is being shown again.
    TweenMax::killTweensOf(me);
    TweenMax::to(me, utils::ToolTipUtil::showEffDuration(),
                 {{u"alpha", 1}, {u"delay", SHOW_DELAY()},
                  {u"onComplete", rt::tween::Callback([this] { showComplete(); })}});
    common::Common::ui()->addToTopLayer(me);
    _stageListeners.clear();
    if (auto stage = common::Common::ui()->stage())
        _stageListeners.on(*stage, rt::MouseEvent::MOUSE_MOVE, this, &ToolTip::stageMouseMove);
}

// The wait before hiding is simply the delay of the fade-out tween. The shown flag and the target
// stay set through the wait and the fade, until hide() clears them.
void ToolTip::showComplete() {
    auto me = self<ToolTip>();
    TweenMax::killTweensOf(me);
    TweenMax::to(me, utils::ToolTipUtil::hideEffDuration(),
                 {{u"alpha", 0}, {u"delay", HIDE_DELAY}, {u"onComplete", rt::tween::Callback([this] { hide(); })}});
}

// Repeated calls are harmless: a roll-out after the panel has hidden itself stops at the flag. The
// flag is cleared before the fade starts, so a roll-over during the fade takes the whole showing
// path in setText again.
void ToolTip::hide() {
    PanelState& s = state();
    if (!s.isShow) return;
    s.isShow = false;
    setTarget(nullptr);
    auto me = self<ToolTip>();
    TweenMax::killTweensOf(me);
    TweenMax::to(me, utils::ToolTipUtil::hideEffDuration(),
                 {{u"alpha", 0}, {u"delay", 0.2}, {u"onComplete", rt::tween::Callback([this] { hideComplete(); })}});
    _stageListeners.clear();
}

void ToolTip::hideComplete() { common::Common::ui()->removeToTopLayer(self<ToolTip>()); }

// Works in the parent's coordinates, the ones setX and setY expect. With a stage 1000 wide, a
// panel 200 wide and the pointer at 900, the right edge would reach 1100, so the panel's left edge
// goes to 700. Vertically, with a stage 600 high, a panel 50 high and the pointer at 570, 590 + 50
// passes the end and the top goes to 520.
void ToolTip::stageMouseMove(rt::MouseEvent& e) {
    auto holder = parent();
    if (!holder) return;
    const double px = holder->mouseX();
    const double py = holder->mouseY();
    double nx = px;
    double ny = py + 20;
    if (nx + _panelWidth > common::CommonNew::gameStageWidth()) nx = px - _panelWidth;
    if (ny + _panelHeight > common::CommonNew::gameStageHeight()) ny = py - _panelHeight;
    setX(nx);
    setY(ny);
    e.updateAfterEvent();
}

}  // namespace game::components
