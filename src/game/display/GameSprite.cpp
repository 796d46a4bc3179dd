/*
 * Runs a view through show and hide effects and calls its lifecycle hooks when they end. show()
 * puts the view back into its remembered parent, then either fades it in or first zooms a snapshot
 * and lets showSingleWindow() reveal the real view. Both routes end in showEffectsComplete(),
 * which calls startup(); hide() ends in hideEffectsComplete(), which takes the view out and calls
 * reset(). _isShow flips when an effect is requested, while _isStartup and _isReset change only
 * when one completes. Tween callbacks hold the view weakly, but the guide timers capture it raw
 * and must be cancelled on destruction.
 */
#include "game/display/GameSprite.h"

#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/utils/Initialization.h"
#include "game/utils/MyDrawUtil.h"
#include "game/vo/main/MainVO.h"
#include "rt/Event.h"
#include "rt/EventLoop.h"
#include "rt/Stage.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::display {

using common::AppConfig;
using common::CommonNew;
using module::guide::GuideManager;
using rt::tween::TweenMax;

RT_DEFINE_CLASS(GameSprite, "game.display.GameSprite") {
    c.implements<IGameSprite>();
}

GameSprite::GameSprite() : _main(model::MainModelLocator::getInstance()->main.shared()) {
    // A new view is hidden, so it starts transparent and the first fade runs from 0.
    rt::Sprite::setAlpha(0);
    listeners_.on(*this, rt::Event::ADDED, this, &GameSprite::addedHandler);
}

GameSprite::~GameSprite() {
    cancelGuideTimers();
}

void GameSprite::cancelGuideTimers() {
    // Without a current event loop no timer is cleared and the ids stay as they are.
    if (!rt::EventLoop::currentIfAny()) return;
    if (timeOutId != 0) rt::clearTimeout(timeOutId);
    if (endGuideTimeOutId != 0) rt::clearTimeout(endGuideTimeOutId);
    timeOutId = endGuideTimeOutId = 0;
}

// Adding a hidden view to a container thus mainly records that container: the view is taken out
// again at once, and show() adds it back later. onShowStart() runs in either case.
void GameSprite::addedHandler(rt::Event&) {
    try {
        if (auto p = parent()) _parent = p.shared();
        auto remembered = rememberedParent();
        if (!_isShow && _isAutoRemove && remembered) remembered->removeChild(self<rt::DisplayObject>());
    } catch (const std::exception&) {
        // not (or no longer) a child of _parent: nothing to take out
    }
    onShowStart();
}

// The resting position is captured before the _isShow test, so a repeated show() still updates it
// although it starts no new effect.
void GameSprite::show() {
    initX = static_cast<std::int32_t>(x());
    initY = static_cast<std::int32_t>(y());
    if (AppConfig::isApp()) _showEffDuration = 0;
    if (_isShow) return;
    // Must be set before addChild below: that call raises "added", and addedHandler() would take a
    // view still marked hidden straight out again.
    _isShow = true;
    rt::Sprite::setVisible(true);
    if (auto remembered = rememberedParent(); !parent() && remembered && _isAutoRemove)
        remembered->addChild(self<rt::DisplayObject>());
    if (isWindowOrPanel()) {
        const auto& ui = common::Common::ui();
        if (ui) ui->hideGuide();
        if (!isSetClick) {
            auto stage = ui ? ui->stage() : nullptr;
            clickX = stage ? static_cast<std::int32_t>(stage->mouseX()) : 0;
            clickY = stage ? static_cast<std::int32_t>(stage->mouseY()) : 0;
        }
        clearTempSprite();
        auto p = parent();
        if (!p) return;
        // A click point of (0, 0) counts as none and gives the plain fade.
        if ((clickX != 0 || clickY != 0) && !AppConfig::isApp()) {
            makeTempSprite(p);
            tempSprite->setVisible(false);
            tempSprite->setAlpha(0);
            _zoomIn.kill();
            _zooming = true;
            // The click point is in stage coordinates, so the game stage offset is subtracted: a
            // click at x 500 with an offset of 100 starts the snapshot at 400. The view itself is
            // not tweened until showSingleWindow() runs.
            _zoomIn = TweenMax::fromTo(tempSprite, _showEffDuration,
                                       {{u"x", clickX - CommonNew::gameStageX()},
                                        {u"y", clickY - CommonNew::gameStageY()},
                                        {u"scaleX", 0},
                                        {u"scaleY", 0},
                                        {u"autoAlpha", 0}},
                                       {{u"x", initX},
                                        {u"y", initY},
                                        {u"scaleX", 1},
                                        {u"scaleY", 1},
                                        {u"autoAlpha", 1},
                                        {u"onComplete",
                                         rt::tween::Callback(rt::weakly(this, &GameSprite::showSingleWindow))}});
            return;
        }
    }
    TweenMax::to(self<GameSprite>(), _showEffDuration,
                 {{u"autoAlpha", 1},
                  {u"onComplete", rt::tween::Callback(rt::weakly(this, &GameSprite::showEffectsComplete))},
                  {u"onInit", rt::tween::Callback(rt::weakly(this, &GameSprite::showEffectsInit))}});
}

// The _zooming test matters to hideMovie(), which calls this first and then hide(), which calls it
// again. The second call returns early and so leaves the new shrinking snapshot in place.
void GameSprite::endZoomIn() {
    if (!_zooming) return;
    _zooming = false;
    _zoomIn.kill();
    clearTempSprite();
}

// The snapshot has already played the effect, so the view appears with duration 0, through the
// same callbacks as the plain fade.
void GameSprite::showSingleWindow() {
    _zooming = false;
    clearTempSprite();
    TweenMax::to(self<GameSprite>(), 0,
                 {{u"autoAlpha", 1},
                  {u"onComplete", rt::tween::Callback(rt::weakly(this, &GameSprite::showEffectsComplete))},
                  {u"onInit", rt::tween::Callback(rt::weakly(this, &GameSprite::showEffectsInit))}});
}

void GameSprite::showEffectsInit() {
    startShow();
    dispatchEvent(rt::make<rt::Event>(SHOW_APP_EFFECTS_COMPLETE));
}

void GameSprite::showEffectsComplete() {
    // startup() runs once until a hide completes; showing again before that only repeats the event
    // and onShowComplete(). It runs before the event, so listeners find the view already started.
    if (!_isStartup) {
        _isStartup = true;
        _isReset = false;
        startup();
    }
    dispatchEvent(rt::make<rt::Event>(SHOW_EFFECTS_COMPLETE));
    onShowComplete();
}

void GameSprite::onShowComplete() {
    GuideManager::getInstance()->canShowGuide = true;
    if (isWindowOrPanel()) {
        if (timeOutId != 0) rt::clearTimeout(timeOutId);
        timeOutId = rt::setTimeout([this] { checkDataComplete(); }, 500);
    }
    // A pending timer is dropped first, so the 500 ms count from the latest completed show.
    if (endGuideTimeOutId != 0) rt::clearTimeout(endGuideTimeOutId);
    endGuideTimeOutId = rt::setTimeout([this] { endGuide(); }, 500);
}

void GameSprite::checkDataComplete() {
    // The timer has fired, so its id is forgotten and not cleared later.
    timeOutId = 0;
    GuideManager::getInstance()->checkData();
}

void GameSprite::endGuide() {
    endGuideTimeOutId = 0;
    if (auto main = mainVO()) GuideManager::getInstance()->clickTargetTabEndGuide(main->nowPanelName());
}

void GameSprite::hide() {
    if (AppConfig::isApp()) _hideEffDuration = 0;
    if (!_isShow) return;
    _isShow = false;
    // A window closed during its zoom: the zoom never ends, so the window never starts.
    endZoomIn();
    TweenMax::to(self<GameSprite>(), _hideEffDuration,
                 {{u"autoAlpha", 0},
                  {u"onComplete", rt::tween::Callback(rt::weakly(this, &GameSprite::hideEffectsComplete))}});
}

// An exception in the block skips the rest of it, but reset() below still runs because it stands
// outside the try.
void GameSprite::hideEffectsComplete() {
    try {
        const auto& guide = GuideManager::getInstance();
        if (auto main = mainVO(); main && name() == main->nowPanelName()) guide->closeTargetTabShowDialogue(main->nowPanelName());
        if (rt::hasProperty(*this, u"panelName"))
            guide->closeTargetTabShowDialogue(rt::toString(rt::getProperty(*this, u"panelName")));
        rt::Sprite::setVisible(false);
        setX(initX);
        setY(initY);
        if (auto remembered = rememberedParent(); _isAutoRemove && remembered)
            remembered->removeChild(self<rt::DisplayObject>());
    } catch (const std::exception&) {
        // the view was no longer in _parent
    }
    // _isReset starts as true, so hiding a view that never started does not call reset().
    if (!_isReset) {
        _isStartup = false;
        _isReset = true;
        reset();
    }
}

// Dropping isSetClick makes the next show() of a window read the mouse again; clickX and clickY
// keep their values for the shrink below.
void GameSprite::hideMovie() {
    isSetClick = false;
    endZoomIn();
    if (AppConfig::isApp()) _hideEffDuration = 0;
    if ((clickX != 0 || clickY != 0) && !AppConfig::isApp()) {
        clearTempSprite();
        if (auto layer = transparency()) layer->setVisible(false);
        if (auto p = parent()) {
            makeTempSprite(p);
            tempSprite->setX(initX);
            tempSprite->setY(initY);
            // The shrink lasts _hideEffDuration, the same as the fade that hide() starts below, so
            // the two run side by side.
            TweenMax::fromTo(tempSprite, _hideEffDuration,
                             {{u"x", x()}, {u"y", y()}, {u"scaleX", 1}, {u"scaleY", 1}, {u"autoAlpha", 1}},
                             {{u"x", clickX - CommonNew::gameStageX()},
                              {u"y", clickY - CommonNew::gameStageY()},
                              {u"scaleX", 0},
                              {u"scaleY", 0},
                              {u"autoAlpha", 0},
                              {u"onComplete", rt::tween::Callback(rt::weakly(this, &GameSprite::clearTempSprite))}});
        }
    }
    hide();
}

// Replaces tempSprite without removing the old snapshot from its parent, so callers run
// clearTempSprite() first.
void GameSprite::makeTempSprite(const rt::Ref<rt::DisplayObjectContainer>& parent) {
    tempSprite = utils::MyDrawUtil::getBitmapSprite(self<rt::DisplayObject>());
    tempSprite->setName(u"tempSprite");
    utils::Initialization::init(tempSprite, parent.get(), rt::null, u"");
}

// The reference is kept after removal; the parent test makes a repeated call do nothing.
void GameSprite::clearTempSprite() {
    if (tempSprite) {
        if (auto p = tempSprite->parent()) p->removeChild(tempSprite);
    }
}

void GameSprite::showOrHide() {
    if (_isShow)
        hide();
    else
        show();
}

// The values hold until the next show(), which captures x and y again.
void GameSprite::setInitPosition(std::int32_t pX, std::int32_t pY) {
    initX = pX;
    initY = pY;
}

// The point survives a plain hide(); only hideMovie() clears the flag.
void GameSprite::setInitClickPosition(std::int32_t pX, std::int32_t pY) {
    clickX = pX;
    clickY = pY;
    isSetClick = true;
}

}  // namespace game::display
