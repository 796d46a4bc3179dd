/*
 * Moves four cards sideways around a fixed middle one and reports when the move has ended. Both
 * public moves pass their target positions to moveTo, which shows the sprite and starts one tween
 * per card. The last card's tween ends in onCompleteHandler, which hides the sprite and then runs
 * the stored callback.
 */
#include "game/module/fleet/spirit/TempSprite.h"

#include "game/common/Constants.h"
#include "game/ui/Layout.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(TempSprite, "game.module.fleet.spirit.TempSprite") {
    c.var(u"card1", &TempSprite::card1)
        .var(u"card2", &TempSprite::card2)
        .var(u"card3", &TempSprite::card3)
        .var(u"card4", &TempSprite::card4)
        .var(u"card5", &TempSprite::card5);
}

TempSprite::TempSprite() {
    const auto layout = ui::Layout::of(common::Constants::UIC_FLEET(), u"divinationPanel/openCardMovie/tempSprite");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    _time = rt::toNumber(layout.entry(u"config").key(u"time"));
    _centerX = rt::toNumber(layout.entry(u"config").key(u"centerX"));
    // Written as a negation so that NaN is caught as well as a negative time: every comparison
    // with NaN is false, so a plain "< 0" test would let it through.
    if (!(_time >= 0)) _time = 0;
    // NaN is the only number unequal to itself, so an unreadable centre becomes 0.
    if (_centerX != _centerX) _centerX = 0;
}

TempSprite::~TempSprite() {
    // card3 is left out because no tween is ever started on it.
    for (const auto* card : {&card1, &card2, &card4, &card5})
        if (*card) rt::tween::TweenMax::killTweensOf(*card);
}

void TempSprite::moveTo(const double (&xs)[4], void (TempSprite::*done)()) {
    show();
    const rt::Ref<rt::DisplayObject>* cards[] = {&card1, &card2, &card4, &card5};
    for (int i = 0; i < 4; ++i) {
        if (!*cards[i]) continue;
        rt::tween::TweenVars vars{{u"x", xs[i]}};
        // All four tweens last equally long, so one completion stands for the whole move; the weak
        // binding keeps the tween from holding the sprite alive.
        if (i == 3) vars.set(u"onComplete", rt::tween::Callback(rt::weakly(this, done)));
        rt::tween::TweenMax::to(*cards[i], _time, vars);
    }
}

void TempSprite::showCenterMovie(std::function<void()> fun) {
    const double xs[4] = {_centerX, _centerX, _centerX, _centerX};
    moveTo(xs, &TempSprite::onCompleteHandler);
    onCompleteFun = std::move(fun);
}

void TempSprite::showLeftAndRightMovie(std::function<void()> fun) {
    const double xs[4] = {0, 100, 300, 400};
    moveTo(xs, &TempSprite::onCompleteHandler);
    onCompleteFun = std::move(fun);
}

void TempSprite::onCompleteHandler() {
    // Hidden before the callback, so that a callback starting the next move can show the sprite
    // again through moveTo.
    hide();
    toComplete();
}

void TempSprite::toComplete() {
    if (onCompleteFun) {
        // The copy keeps the running function alive if it stores a new onCompleteFun by starting
        // another move.
        auto fun = onCompleteFun;
        fun();
    }
}

}  // namespace game::module::fleet::spirit
