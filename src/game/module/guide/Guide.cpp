/*
 * Drives the guide overlay: one of two arrows is chosen, placed, bobbed and faded together with
 * the whole layer. A new placement goes through review, which asks guideArrow for the arrow, fills
 * and positions it, and starts the bobbing; the start of the bobbing then fades the layer in. show
 * and hide work on the fade alone or on both tweens. Each tween has one held handle, which is
 * killed before a successor is stored, so two tweens never pull at the same property.
 */
#include "game/module/guide/Guide.h"

#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/module/guide/GuideArrow.h"
#include "game/module/guide/GuideArrow1.h"
#include "game/module/guide/GuideArrow2.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideTextArea.h"
#include "game/utils/Log.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "rt/Event.h"
#include "rt/Weakly.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::module::guide {

using common::AppManager;
using common::CommonNew;
using rt::tween::TweenMax;

RT_DEFINE_CLASS(Guide, "game.module.guide.Guide") { c.implements<IGuide>().staticInstance(); }

namespace {

constexpr double FADE_SECONDS = 0.3;
// One way only, so a full swing out and back takes one second.
constexpr double BOB_SECONDS = 0.5;
constexpr double BOB_PIXELS = 10;

}  // namespace

Guide::Guide(Token) {
    setName(u"guide");
    init();
}

void Guide::init() {
    GuideManager::getInstance();
    isAutoRemove(false);
    _guideTextArea = rt::make<GuideTextArea>();
    _guideTextArea->setName(u"guideTextArea");
    addChild(_guideTextArea);
    _guideArrow1 = rt::make<GuideArrow1>();
    _guideArrow1->setName(u"guideArrow1");
    addChild(_guideArrow1);
    _guideArrow2 = rt::make<GuideArrow2>();
    _guideArrow2->setName(u"guideArrow2");
    addChild(_guideArrow2);
    // Presses must reach the control under the arrow. Switching off the children of the overlay
    // itself covers the speech box too.
    for (rt::Sprite* s : {static_cast<rt::Sprite*>(_guideArrow1.get()), static_cast<rt::Sprite*>(_guideArrow2.get()),
                          static_cast<rt::Sprite*>(this)}) {
        s->setMouseEnabled(false);
        s->setMouseChildren(false);
    }
    listeners_.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &Guide::onRemove);
}

void Guide::onRemove(rt::Event&) { utils::Log::print(this, u"Guide 移除"); }

void Guide::startup() { Module::startup(); }

void Guide::reset() {
    Module::reset();
    killYoyo();
}

void Guide::setArrowValue(std::uint32_t arrowType, std::uint32_t arrow, const rt::String& textID) {
    _arrowType = arrowType;
    _arrow = arrow;
    _textID = textID;
}

// More than a getter: each call takes the values from the placement again, lets the application
// layout replace them, and switches which arrow is visible. check() and show() rely on it too, so
// a value put in by setArrowValue from outside lasts only until the next call.
rt::Ref<IGuideArrow> Guide::guideArrow() {
    if (!_guidePositionVO) return nullptr;
    _arrowType = _guidePositionVO->arrowType;
    _arrow = _guidePositionVO->arrow;
    _textID = _guidePositionVO->textID;
    // If several replacements come back, the last one stands.
    for (const auto& v : AppManager::getInstance()->initAppUIGuideHandler(*_guidePositionVO))
        setArrowValue(v.arrowType, v.arrow, v.textID);
    if (_arrowType == 2 || _arrowType == 3) {
        _guideArrow1->setVisible(false);
        _guideArrow2->setVisible(true);
        return _guideArrow2;
    }
    if (_arrowType == 1) {
        _guideArrow1->setVisible(true);
        _guideArrow2->setVisible(false);
        return _guideArrow1;
    }
    return nullptr;
}

void Guide::guidePositionVO(const rt::Ref<vo::guide::GuidePositionVO>& value) {
    _guidePositionVO = value;
    review();
}

void Guide::review() {
    _guideTextArea->setVisible(false);
    auto arrow = guideArrow();
    if (!arrow) return;
    const auto& step = *_guidePositionVO;
    arrow->setData(_guidePositionVO, _arrowType, _arrow, _textID);
    // Tests the direction of the placement itself, not the one the application layout may have put
    // in _arrow.
    if (step.arrow >= 1 && step.arrow <= 4) {
        arrow->setX(step.arrowX);
        arrow->setY(step.arrowY);
    }
    auto view = rt::as<rt::DisplayObject>(arrow);
    const auto& app = AppManager::getInstance();
    app->initAppGuidePositionHandler(step, *view);
    app->initAppGuideHandler(view);
    // Has to follow the layout handlers, since they may move and scale the arrow and the caption's
    // overhang depends on both.
    if (const auto shown = rt::as<GuideArrow>(view)) shown->keepCaptionWithin(CommonNew::gameStageWidth());
    // Done before the stage test, so an arrow placed outside the stage does not keep the previous
    // bobbing.
    killYoyo();
    if (!check()) return;
    const bool alongX = _arrowType == 1;
    // The end point is counted from the final placement: an arrow at x 200 swings between 200 and
    // 210.
    _yoyo = TweenMax::to(view, BOB_SECONDS,
                         {{alongX ? u"x" : u"y", (alongX ? view->x() : view->y()) + BOB_PIXELS},
                          {u"yoyo", true},
                          {u"repeat", -1},
                          {u"ease", rt::tween::Sine::easeInOut},
                          {u"onInit", rt::tween::Callback(rt::weakly(this, &Guide::onInitFun))}});
}

void Guide::onInitFun() {
    // The bobbing starts a frame after the placement: the guide manager may have forbidden the
    // guide in between (show() then made the overlay invisible), and that stands.
    if (!GuideManager::getInstance()->canShowGuide) return;
    // A fade-out from hide() may still be running; if it finished, onCompleteFun would hide the
    // module under the new step.
    killFade();
    fadeIn();
}

bool Guide::check() {
    auto arrow = guideArrow();
    if (!arrow) return false;
    const double x = arrow->x(), y = arrow->y();
    return x >= 0 && x <= CommonNew::gameStageWidth() && y >= 0 && y <= CommonNew::gameStageHeight();
}

// When forbidden, the overlay vanishes at once, without a fade. With no arrow, or one outside the
// stage, its visibility is left alone.
void Guide::show() {
    utils::Log::print(this, u"Guide 显示");
    if (!GuideManager::getInstance()->canShowGuide) {
        utils::Log::print(this, u"因为canShowGuide为false，所以本来应该显示的，却隐藏了");
        setVisible(false);
        return;
    }
    if (!check()) return;
    AppManager::getInstance()->initAppGuideDrawHandler(guideArrow());
    killFade();
    fadeIn();
}

void Guide::hide() {
    utils::Log::print(this, u"Guide 隐藏了");
    killFade();
    killYoyo();
    _tweenMax = TweenMax::to(self<Guide>(), FADE_SECONDS,
                             {{u"autoAlpha", 0}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &Guide::onCompleteFun))}});
}

// Module::hide waits until here so that the fade-out can be seen.
void Guide::onCompleteFun() {
    _tweenMax = nullptr;
    Module::hide();
}

// autoAlpha also turns visibility back on, which undoes an earlier setVisible(false) or a finished
// fade-out.
void Guide::fadeIn() { _tweenMax = TweenMax::to(self<Guide>(), FADE_SECONDS, {{u"autoAlpha", 1}}); }

void Guide::killFade() {
    _tweenMax.kill();
    _tweenMax = nullptr;
}

void Guide::killYoyo() {
    _yoyo.kill();
    _yoyo = nullptr;
}

}  // namespace game::module::guide
