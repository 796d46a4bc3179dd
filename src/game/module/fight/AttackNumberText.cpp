/*
 * Builds a number from glyph clips, rolls it upwards with a tween and then clears itself and calls
 * back. show places the view and starts the tween, setNum and renderHp create the glyphs, and
 * rolledUp ends a normal run. stopRoll is the other way out: it drops the callback uncalled.
 */
#include "game/module/fight/AttackNumberText.h"

#include <cmath>

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/fight/FightNumberText.h"
#include "game/utils/Initialization.h"
#include "rt/Event.h"
#include "rt/Value.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fight {

using rt::tween::TweenMax;

RT_DEFINE_CLASS(AttackNumberText, "game.module.fight.AttackNumberText") {}

AttackNumberText::AttackNumberText(Token) {
    setName(u"attackNumberText");
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &AttackNumberText::removedFromStage);
}

void AttackNumberText::onCreated(Token) {
    common::Common::ui()->addToView3Layer(self<AttackNumberText>());
}

void AttackNumberText::show(std::int32_t param1, std::int32_t paramX, std::int32_t paramY,
                            std::function<void()> requestFun, double paramTime, std::int32_t rollHeight) {
    if (param1 == 0) return;
    setNum(param1);
    setX(paramX);
    setY(paramY);
    _fun = std::move(requestFun);
    TweenMax::fromTo(self<AttackNumberText>(), paramTime, {{u"y", static_cast<double>(paramY) + rollHeight}},
                     {{u"y", static_cast<double>(paramY)},
                      {u"ease", rt::tween::Linear::easeIn},
                      {u"onComplete", rt::tween::Callback(rt::weakly(this, &AttackNumberText::rolledUp))}});
}

void AttackNumberText::setNum(std::int32_t param1) {
    // Widened to double before abs, because the absolute value of the smallest int32 does not fit
    // in an int32.
    const rt::String s = rt::numberToString(std::abs(static_cast<double>(param1)));
    const std::int32_t n = static_cast<std::int32_t>(s.length()) + 1;
    const bool red = param1 < 1;
    // One slot more than there are digits. For -80 the text is "80", n is 3, the middle is 1.0 and
    // red is true: slot 0 is the leading glyph, slots 1 and 2 show 8 and 0.
    for (std::int32_t i = 0; i < n; ++i) renderHp(i, s, (n - 1) / 2.0, red);
}

void AttackNumberText::renderHp(std::int32_t param1, const rt::String& param2, double param3, bool isRed) {
    auto glyph = rt::as<rt::MovieClip>(utils::Initialization::getInstance(FightNumberText::glyphClass(isRed)));
    if (!glyph) return;
    addChild(glyph);
    glyph->setY(0);
    // The position depends on the slot index alone, so a glyph that could not be created leaves a
    // gap and does not shift the others.
    glyph->setX(FightNumberText::glyphX(param1, param3, glyph->width()));
    if (param1 == 0)
        glyph->gotoAndStop(11);
    else if (static_cast<std::size_t>(param1 - 1) < param2.length())
        glyph->gotoAndStop(FightNumberText::digitFrame(param2[static_cast<std::size_t>(param1 - 1)]));
}

void AttackNumberText::rolledUp() {
    removeChildren();
    if (existing().get() != this) {  // dropped from the registry while rolling: nobody to call
        _fun = nullptr;
        return;
    }
    // Moved out and cleared before the call, so that a callback which starts the next show keeps
    // the callback it sets there.
    auto fun = std::move(_fun);
    _fun = nullptr;
    if (fun) fun();
}

void AttackNumberText::stopRoll() {
    // With false the tween is dropped where it stands and not run to its end, so rolledUp is not
    // called.
    TweenMax::killTweensOf(self<AttackNumberText>(), false);
    removeChildren();
    _fun = nullptr;
}

void AttackNumberText::removedFromStage(rt::Event& e) {
    if (e.target() == this) stopRoll();
}

}  // namespace game::module::fight
