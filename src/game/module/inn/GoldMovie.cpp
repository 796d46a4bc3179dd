/*
 * Flips a flat coin by chaining timed steps. Each step picks the visible face, tweens the coin and
 * schedules the next step, so the chain runs until clear kills the pending call. startMovie enters
 * a four-step loop; tweenReverse enters a separate two-step chain that ends at rest. The holder
 * forwards to the coin and adds the area that takes taps. Set callFun just before stopMovie or
 * tweenReverse, because startMovie drops it on each pass.
 */
#include "game/module/inn/GoldMovie.h"

#include "game/common/Constants.h"
#include "game/ui/Layout.h"
#include "rt/Graphics.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::inn {

RT_DEFINE_CLASS(GoldMovieItem, "game.module.inn.GoldMovieItem") {
    c.var(u"openGold", &GoldMovieItem::openGold).var(u"closeGold", &GoldMovieItem::closeGold).constructible();
}
RT_DEFINE_CLASS(GoldMovie, "game.module.inn.GoldMovie") { c.constructible(); }

using rt::tween::TweenMax;

GoldMovieItem::GoldMovieItem() {
    setName(u"goldMovieItem");
    ui::Layout::of(common::Constants::UIC_INN(), u"gambleTab/gambleSprite/changeGambleSprite/goldMovieItem")
        .build(*this, *this, {ui::Layout::Kind::DisplayObject});
}

void GoldMovieItem::clear() {
    for (auto& t : _tweens) {
        t.kill();
        t = nullptr;
    }
}

void GoldMovieItem::faces(bool open) {
    openGold->setVisible(open);
    closeGold->setVisible(!open);
}

// Slot at keeps the tween and at + 1 the call to next, so at is even and at most 10 in the twelve
// slots. As next comes after 0.1 s and a half turn takes 0.3 s, a step starts while the last turn
// is still running.
void GoldMovieItem::step(std::size_t at, bool open, double fromRotation, double fromScale, double toRotation,
                         double toScale, void (GoldMovieItem::*next)(), bool restartOnEnd) {
    faces(open);
    rt::tween::TweenVars to{{u"rotationY", toRotation}, {u"scaleX", toScale}};
    if (restartOnEnd) to.set(u"onComplete", rt::tween::Callback(rt::weakly(this, &GoldMovieItem::startMovie)));
    _tweens[at] = TweenMax::fromTo(self<GoldMovieItem>(), time, {{u"rotationY", fromRotation}, {u"scaleX", fromScale}}, to);
    _tweens[at + 1] = TweenMax::delayedCall(distance_time, rt::tween::Callback(rt::weakly(this, next)));
}

void GoldMovieItem::startMovie() {
    // The fourth step leads back here, so this runs about every 0.4 s (four steps of 0.1 s), and a
    // callback set mid-spin lasts only until then.
    callFun = nullptr;
    clear();
    step(0, true, 180, 1, 90, 0.1, &GoldMovieItem::tweenComplete);
}

void GoldMovieItem::tweenComplete() { step(2, false, 90, 0.1, 0, 1, &GoldMovieItem::tweenComplete2); }

void GoldMovieItem::tweenComplete2() { step(4, false, 180, 1, 90, 0.1, &GoldMovieItem::tweenComplete3); }

void GoldMovieItem::tweenComplete3() { step(6, true, 90, 0.1, 0, 1, &GoldMovieItem::startMovie, true); }

void GoldMovieItem::tweenReverse() {
    // Without this the spin's pending call would go on beside the reversal.
    clear();
    step(8, false, 180, 1, 90, 0.1, &GoldMovieItem::tweenComplete4);
}

void GoldMovieItem::tweenComplete4() { step(10, true, 90, 0.1, 0, 1, &GoldMovieItem::tweenComplete5); }

void GoldMovieItem::tweenComplete5() {
    clear();
    faces(true);
    setRotationY(0);
    setScaleX(1);
    callOnce();
}

void GoldMovieItem::stopMovie(bool flag) {
    clear();
    faces(!flag);
    setRotationY(0);
    setScaleX(1);
    callOnce();
}

void GoldMovieItem::callOnce() {
    if (!callFun) return;
    auto fn = std::move(callFun);
    // Emptied before the call, so a callback that sets callFun anew keeps its new value.
    callFun = nullptr;
    fn();
}

GoldMovie::GoldMovie() {
    setName(u"goldMovieItem");
    bgShape = rt::make<rt::Shape>();
    bgShape->setName(u"bgShape");
    bgShape->graphics()->beginFill(0xffcc00, 1);
    bgShape->graphics()->drawRect(0, 0, 116, 116);
    bgShape->graphics()->endFill();
    // Half of 116 to the left: the area spans x from -58 to 58.
    bgShape->setX(-58);
    bgShape->setAlpha(0);
    addChild(bgShape);
    goldMovieItem = rt::make<GoldMovieItem>();
    goldMovieItem->setMouseEnabled(false);
    goldMovieItem->setMouseChildren(false);
    addChild(goldMovieItem);
}

void GoldMovie::showTapArea(bool shown) {
    bgShape->setVisible(shown);
    setMouseEnabled(shown);
}

}  // namespace game::module::inn
