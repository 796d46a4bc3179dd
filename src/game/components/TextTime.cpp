/*
 * Runs a message through two alpha tweens queued together on the same object, the second delayed
 * past the first. The end of the second takes the message off its parent and runs the completion
 * function. The static show only makes and places a message before handing over to showMessage,
 * which can also be called again on a message already up: the tweens start afresh and the place is
 * kept.
 */
#include "game/components/TextTime.h"

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/effects/ASStyle.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/tween/TweenMax.h"

namespace game::components {

using rt::tween::TweenMax;

RT_DEFINE_CLASS(TextTime, "game.components.TextTime") {
    c.var(u"duration", &TextTime::duration).constructible();
}

TextTime::TextTime(Completion callFun, std::uint32_t color, bool selectable, bool multiline,
                   const rt::String& autoSize)
    : GameTextField(color, selectable, multiline, autoSize), _callFun(std::move(callFun)) {
    setMouseEnabled(false);
    setStroke(0);
}

rt::Ref<TextTime> TextTime::show(const rt::String& text, double seconds, std::uint32_t color,
                                 double delay, Completion callFun, std::int32_t x, std::int32_t y) {
    auto message = rt::make<TextTime>();
    if (x != kUnset) message->setX(x);
    if (y != kUnset) message->setY(y);
    message->showMessage(text, seconds, color, delay, std::move(callFun));
    return message;
}

void TextTime::showMessage(const rt::String& text, double seconds, std::uint32_t color, double delay,
                        Completion callFun) {
    setColor(color);
    setHtmlText(text);
    // A call without a function keeps the one stored earlier, for instance by the constructor.
    if (callFun || !_callFun) _callFun = std::move(callFun);
    // The time counts from the start of the fade-in: with delay 1 and time 3 the message fades in
    // from 1 to 1.5 s and out from 4 to 4.5 s.
    const double time = seconds != 0 ? seconds : duration;
    setAlpha(0);
    auto me = self<TextTime>();
    TweenMax::killTweensOf(me);
    TweenMax::to(me, 0.5, {{u"alpha", 1}, {u"delay", delay}});
    // The tween holds the message until it completes.
    TweenMax::to(me, 0.5, {{u"alpha", 0}, {u"delay", time + delay},
                           {u"onComplete", rt::tween::Callback([this] { hideComplete(); })}});
    if (parent()) return;
    common::Common::ui()->addToTopLayer(me);
    if (x() != 0 || y() != 0) return;
    auto holder = parent();
    if (!holder) return;
    double px = holder->mouseX();
    double py = holder->mouseY() + 20;
    const double stageW = common::CommonNew::gameStageWidth();
    const double stageH = common::CommonNew::gameStageHeight();
    if (px + width() + 10 > stageW) px = stageW - width() - 10;
    if (py + height() + 10 > stageH) py = stageH - height() - 10;
    setX(px);
    setY(py);
}

void TextTime::hideComplete() {
    auto holder = parent();
    if (!holder) return;
    holder->removeChild(self<TextTime>());
    if (_callFun) {
        // Moved out before the call, so the function may show this message again with a new
        // completion function without losing it.
        Completion fn = std::move(_callFun);
        _callFun = nullptr;
        fn();
    }
}

}  // namespace game::components
