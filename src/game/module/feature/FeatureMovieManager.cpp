/*
 * Plays the unlock movies of newly opened elements one after another. A review, delayed by a
 * timer, collects the keys in state FEATURE whose movie is still due into a queue and hides their
 * elements. Playing one runs through a chain of callbacks: a black sheet fades in, a bitmap copy
 * of the element appears in the middle, flies to the element's place and gives way to the real
 * element, and the sheet fades out. The end of the chain marks the movie as seen and starts the
 * next. Common::isShowFeatureMovie() is the shared flag that keeps two movies from overlapping.
 */
#include "game/module/feature/FeatureMovieManager.h"

#include <cmath>
#include <memory>

#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureData.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureStore.h"
#include "game/module/feature/FeatureViewManager.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/guide/GuideManager.h"
#include "game/utils/MyDrawUtil.h"
#include "game/vo/feature/FeatureViewSettingVO.h"
#include "game/vo/feature/FeatureViewTabSettingVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/Graphics.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::module::feature {

RT_DEFINE_CLASS(FeatureMovieManager, "game.module.feature.FeatureMovieManager") {
    c.var(u"isDebug", &FeatureMovieManager::isDebug);
}

using common::Common;
using common::CommonNew;
using common::SceneName;
using rt::tween::TweenMax;
using vo::feature::FeatureViewSettingVO;

FeatureMovieManager::FeatureMovieManager(Token) {}

void FeatureMovieManager::onCreated(Token) { init(); }

// The movie's moves and the pending review stop with the manager.
FeatureMovieManager::~FeatureMovieManager() {
    rt::clearTimeout(_reviewFeatureViewTimeOutId);
    if (_middleLine) TweenMax::killTweensOf(_middleLine);
    if (drawSprite) TweenMax::killTweensOf(drawSprite);
}

// Turns a member function into the onComplete callback of a tween; the stages of the movie are
// linked through it.
std::function<void()> FeatureMovieManager::later(void (FeatureMovieManager::*fn)()) {
    return rt::weakly(this, fn);
}

void FeatureMovieManager::init() {
    initFeatureViewData();
    _main = model::MainModelLocator::getInstance()->main;
    _middleLine = getLine(static_cast<std::uint32_t>(CommonNew::GAME_STAGE_MAX_HEIGHT * common::AppConfig::APP_GOLBA_SCALE()));
    _middleLine->setName(u"middleLine");
    Common::ui()->addToTopLayer(_middleLine);
    // The sheet stays in the top layer between movies, so it is faded out at once here; autoAlpha
    // at 0 also makes it invisible.
    TweenMax::to(_middleLine, 0, {{u"autoAlpha", 0}});
}

// Draws an opaque black rectangle as wide as the largest scaled stage, so with the height passed
// by init it covers the whole stage, not just a line.
rt::Ref<rt::Sprite> FeatureMovieManager::getLine(std::uint32_t height) {
    auto line = rt::make<rt::Sprite>();
    line->graphics()->beginFill(0, 1);
    line->graphics()->drawRect(0, 0, CommonNew::GAME_STAGE_MAX_WIDTH * common::AppConfig::APP_GOLBA_SCALE(), height);
    line->graphics()->endFill();
    return line;
}

void FeatureMovieManager::initFeatureViewData() {
    const rt::Ref<rt::XML>& document = common::Constants::UIC_FEATURE();
    // Works on a copy, so the document held by Constants stays untouched. Without a document
    // config is null, and configNumber then answers 0 for every name.
    config = document ? document->copy() : nullptr;
    _featureViewDataDict = FeatureViewSettingVO::readAll(config);
    _featureViewTabSettingVO = rt::make<vo::feature::FeatureViewTabSettingVO>(config ? config->child(u"tab")->at(0) : nullptr);
}

double FeatureMovieManager::configNumber(const char16_t* name) const {
    if (!config) return 0;
    rt::Ref<rt::XML> element = config->child(u"config")->at(0);
    return element ? rt::toNumber(element->attribute(name)) : 0;
}

rt::Ref<FeatureViewSettingVO> FeatureMovieManager::getFeatureViewDataByKey(const rt::String& viewKey) const {
    auto it = _featureViewDataDict.find(viewKey);
    return it != _featureViewDataDict.end() ? it->second : nullptr;
}

void FeatureMovieManager::setFeatureMc(const rt::String& viewKey, const rt::Ref<rt::DisplayObject>& viewMc) {
    // A later element under the same key replaces the earlier one, so the movie uses the one
    // registered last.
    _featureViewMovieClipDict[viewKey] = viewMc;
}

rt::Ref<rt::DisplayObject> FeatureMovieManager::elementOf(const rt::String& viewkey) const {
    auto it = _featureViewMovieClipDict.find(viewkey);
    // Null covers both a key that was never registered and an element that has gone since; isFree
    // treats either as not ready to play.
    return it != _featureViewMovieClipDict.end() ? it->second.lock() : nullptr;
}

// ---- the rules ------------------------------------------------------------------------------

bool FeatureMovieManager::isTab(const rt::String& viewkey) const {
    return com::norrik::utils::MyString::hasMaskString(viewkey, u"Tab");
}

bool FeatureMovieManager::isSeen(const rt::String& viewkey) const {
    // The seen mark lives in a store module of its own, apart from the acknowledgement by click,
    // so a movie can have been played while its key is still in state FEATURE.
    return FeatureStore::isMarked(FeatureStore::FEATURE_MOVIE, viewkey);
}

bool FeatureMovieManager::isDue(const rt::String& viewkey) const {
    rt::Ref<FeatureViewSettingVO> setting = getFeatureViewDataByKey(viewkey);
    // isDebug overrides only the seen mark; a key without a setting, or with its movie switched
    // off, is never due.
    return setting && setting->showMovie() && (isDebug || !isSeen(viewkey));
}

bool FeatureMovieManager::hasQueuedMovie(const rt::String& viewkey) const { return !isTab(viewkey) && isDue(viewkey); }

bool FeatureMovieManager::sceneAllows(const FeatureViewSettingVO& setting) const {
    const std::int32_t scene = _main->nowScene();
    // These exclusions come before the setting is looked at, so even a setting for all scenes does
    // not play here.
    if (scene == static_cast<std::int32_t>(SceneName::FIGHT) || scene == static_cast<std::int32_t>(SceneName::UNCHARTED))
        return false;
    if (scene == static_cast<std::int32_t>(SceneName::MAIN_HARBOR) && model::BossModelLocator::getInstance()->isBossHarbor())
        return false;
    if (setting.scene == u"0") return true;
    // The comparison is made in double so that a negative scene cannot match by wrapping: an id of
    // 4294967295 stays different from scene -1.
    for (const rt::Value& id : setting.sceneList()->items())
        if (static_cast<double>(rt::toUint32(id)) == scene) return true;
    return false;
}

bool FeatureMovieManager::isFree(const rt::String& viewkey) const {
    return !Common::isStoryMovieBegin() && elementOf(viewkey) && _main->nowWindow().isNullish();
}

bool FeatureMovieManager::checkCanPlayMovie(const rt::String& viewkey) const {
    rt::Ref<FeatureViewSettingVO> setting = getFeatureViewDataByKey(viewkey);
    // isDue has to come first: it is false for a key without a setting, which keeps the null
    // setting from being dereferenced by the two checks after it.
    return isDue(viewkey) && sceneAllows(*setting) && isFree(setting->viewkey);
}

bool FeatureMovieManager::checkHasViewkey(const rt::String& viewkey) const {
    for (const rt::String& key : array)
        if (key == viewkey) return true;
    return false;
}

void FeatureMovieManager::checkMovie(const rt::String& viewkey, Callback fun) {
    if (!fun) return;
    rt::Ref<FeatureViewSettingVO> setting = getFeatureViewDataByKey(viewkey);
    const rt::Value state = FeatureManager::getInstance()->stateDict->get(viewkey);
    // Runs fun at once when no movie holds the element back. Otherwise fun is neither called nor
    // kept, so the caller cannot count on a later call from here. A key without a state converts
    // to 0, which is not SHOW, and so depends on the remaining conditions.
    if (!setting || rt::toUint32(state) == FeatureManager::SHOW || !setting->showMovie() ||
        (isSeen(viewkey) && !isDebug) || isTab(viewkey))
        fun();
}

// ---- the review -----------------------------------------------------------------------------

void FeatureMovieManager::reviewFeatureView(Callback fun) {
    // Only one review is pending at a time. Several calls within the delay end in a single run,
    // and only the fun of the last call is kept.
    if (_reviewFeatureViewTimeOutId != 0) rt::clearTimeout(_reviewFeatureViewTimeOutId);
    const auto& states = FeatureManager::getInstance()->stateDict;
    for (const rt::Value& key : states->keys()) {
        const rt::String viewkey = rt::toString(key);
        if (rt::toUint32(states->get(key)) == FeatureManager::FEATURE && hasQueuedMovie(viewkey) &&
            checkCanPlayMovie(viewkey)) {
            // Keeps the guide from showing up in front of the coming movie.
            guide::GuideManager::getInstance()->canShowGuide = false;
            break;
        }
    }
    _reviewFeatureViewTimeOutId = rt::setTimeout(rt::weakly(this,
                                                            [this, fun] {
                                                                // Cleared first, so a review requested from within
                                                                // the handler does not try to cancel a timer that
                                                                // has already fired.
                                                                _reviewFeatureViewTimeOutId = 0;
                                                                reviewFeatureViewHandler(fun);
                                                            }),
                                                 REVIEW_DELAY_MS);
}

void FeatureMovieManager::reviewFeatureViewHandler(const Callback& fun) {
    // Leaves before _fun and the queue are touched; the movies then wait for another review.
    if (Common::isStoryMovieBegin() || !Common::isInGame()) return;
    _fun = fun;
    const auto& states = FeatureManager::getInstance()->stateDict;
    // Keys join the queue in the order of stateDict and at most once. A key that cannot play yet,
    // because of its scene or an open window, is queued all the same; startMovieArray decides when
    // it runs.
    for (const rt::Value& key : states->keys()) {
        const rt::String viewkey = rt::toString(key);
        if (rt::toUint32(states->get(key)) == FeatureManager::FEATURE && hasQueuedMovie(viewkey) &&
            !checkHasViewkey(viewkey))
            array.push_back(viewkey);
    }
    // The queued elements stay out of sight until their movies.
    for (const rt::String& viewkey : array)
        if (const auto element = elementOf(viewkey); element && !isSeen(viewkey)) element->setVisible(false);
    startMovieArray();
}

void FeatureMovieManager::startMovieArray() {
    if (array.empty() || Common::isStoryMovieBegin()) return;
    // Loops over a copy because playing a movie works on the queue, and an erase would invalidate
    // the iteration.
    const std::vector<rt::String> queued = array;
    // The first movie to start sets isShowFeatureMovie, so showNormalFeatureView turns the others
    // away and they stay queued. With A, B and C all playable, this run starts A; the call at the
    // end of A's movie finds B and C left and starts B.
    for (const rt::String& viewkey : queued)
        if (checkCanPlayMovie(viewkey)) showFeatureView(viewkey);
}

void FeatureMovieManager::showFeatureView(const rt::String& viewkey) {
    if (isTab(viewkey)) return;
    // Ends a debug run, so the seen marks count again from here on.
    isDebug = false;
    showNormalFeatureView(viewkey);
}

void FeatureMovieManager::showDebugFeature(std::uint32_t id) {
    // 0 is what FeatureData answers for a key without a row, so it stands for no feature.
    if (id == 0) return;
    rt::Ref<rt::Array> keys = FeatureData::getInstance()->getViewArrayByID(id);
    if (!keys) return;
    for (const rt::Value& key : keys->items()) {
        rt::Ref<FeatureViewSettingVO> setting = getFeatureViewDataByKey(rt::toString(key));
        if (!setting || !setting->showMovie()) continue;
        // Set before the call because isDue reads it; a movie already seen would be refused
        // otherwise. The queue is bypassed, but the limits on scene, open windows and a running
        // movie still apply, so of several keys at most one starts.
        isDebug = true;
        showNormalFeatureView(setting->viewkey);
    }
}

void FeatureMovieManager::showNormalFeatureView(const rt::String& viewkey) {
    // With no movie to wait for, the waiting callback is run straight away. A movie that is due
    // but blocked takes the other path: nothing is called, and it is left for a later attempt.
    if (!isDue(viewkey)) {
        if (_fun) _fun();
        return;
    }
    rt::Ref<FeatureViewSettingVO> setting = getFeatureViewDataByKey(viewkey);
    if (sceneAllows(*setting) && !Common::isShowFeatureMovie() && isFree(setting->viewkey)) {
        featureData = setting;
        startMovie();
    }
}

// ---- the movie ------------------------------------------------------------------------------

void FeatureMovieManager::startMovie() {
    const rt::Ref<rt::DisplayObject> element = elementOf(featureData->viewkey);
    if (!element) return;
    displaySprite = element;
    const auto& ui = Common::ui();
    ui->closeAllWindow();
    // Set before the first fade, so a review that fires during the movie cannot start a second
    // one.
    Common::isShowFeatureMovie() = true;
    guide::GuideManager::getInstance()->canShowGuide = false;
    ui->hideGuide();
    displaySprite->setVisible(false);
    // Fades from the sheet's present alpha, which avoids a jump if it is not fully faded out; the
    // copy of the element is made only once this has finished.
    TweenMax::fromTo(_middleLine, _time, {{u"autoAlpha", _middleLine->alpha()}},
                     {{u"autoAlpha", configNumber(u"bgAlpha")}, {u"onComplete", rt::tween::Callback(later(&FeatureMovieManager::showMovieClip))}});
}

void FeatureMovieManager::initScale(const rt::Ref<rt::DisplayObject>& obj) const {
    const double bw = configNumber(u"width");
    const double bh = configNumber(u"height");
    // Takes the smaller of the two ratios, so the whole element fits the configured box in its own
    // proportions. For a box of 200 by 100 and an element of 50 by 50 the ratios are 4 and 2; 2 is
    // chosen and the result is 100 by 100. The element needs a width and height above zero.
    const double scale = bw / obj->width() > bh / obj->height() ? bh / obj->height() : bw / obj->width();
    obj->setScaleX(scale);
    obj->setScaleY(scale);
}

void FeatureMovieManager::showMovieClip() {
    // Takes away a copy left on the stage by an earlier movie before the member is overwritten and
    // the link to it is lost.
    if (drawSprite) {
        if (auto parent = drawSprite->parent()) parent->removeChild(drawSprite);
    }
    drawSprite = utils::MyDrawUtil::getBitmapSprite(displaySprite);
    drawSprite->setName(u"drawSprite");
    initScale(drawSprite);
    // Centred with the size after scaling, so initScale has to run first: a copy 200 wide on a
    // stage of 1000 starts at 400.
    drawSprite->setX((CommonNew::gameStageWidth() - drawSprite->width()) / 2);
    drawSprite->setY((CommonNew::gameStageHeight() - drawSprite->height()) / 2);
    Common::ui()->addToTopLayer(drawSprite);
    _stopTimeOutId = _timers.after(rt::toUint32(configNumber(u"stopTime")), this, &FeatureMovieManager::tweenEffect);
}

void FeatureMovieManager::tweenEffect() {
    _stopTimeOutId = 0;
    const double W = CommonNew::gameStageWidth();
    const double H = CommonNew::gameStageHeight();
    double x = featureData->moveX;
    double y = featureData->moveY;
    double width = displaySprite->width();
    double height = displaySprite->height();
    // Keeps the distance to the right or bottom edge that the position has on a stage of 1000 by
    // 600. A moveX of 900 on a stage 1200 wide becomes 1100, still 100 from the right edge.
    if (featureData->appX) x = x + W - 1000;
    if (featureData->appY) y = y + H - 600;
    const auto& ui = Common::ui();
    if (featureData->gameScale != 0 && ui->iGameUI()) {
        // A point found in the game UI replaces the position worked out above, including its edge
        // shift, and brings the scale of that part of the UI with it: a width of 80 at scale 0.5
        // becomes 40. Without a point the configured position and the full size stand.
        if (rt::Ref<rt::Point> p = ui->iGameUI()->getBottomPointById(featureData->gameScale, false)) {
            x = p->x - CommonNew::gameStageX();
            y = p->y - CommonNew::gameStageY();
            const double scale = featureData->leftTopScale ? Common::role_game_ui_scale() : Common::game_ui_scale();
            width *= scale;
            height *= scale;
        }
    }
    // The copy shrinks or grows to its final size while it moves, so it matches the element when
    // the two are exchanged. Targets are cut towards zero to whole numbers, 103.7 to 103.
    TweenMax::to(drawSprite, 2,
                 {{u"x", std::trunc(x)},
                  {u"y", std::trunc(y)},
                  {u"width", std::trunc(width)},
                  {u"height", std::trunc(height)},
                  {u"ease", rt::tween::Linear::easeNone},
                  {u"onComplete", rt::tween::Callback(later(&FeatureMovieManager::tweenComplete))}});
}

void FeatureMovieManager::tweenComplete() {
    // A pause: the tween changes nothing.
    TweenMax::to(drawSprite, 1, {{u"onComplete", rt::tween::Callback(later(&FeatureMovieManager::hideAll))}});
}

void FeatureMovieManager::hideAll() {
    // The copy is exchanged for the real element while the sheet is still up; the fade that
    // follows then uncovers the screen with the element in place.
    drawSprite->setVisible(false);
    displaySprite->setVisible(true);
    Common::ui()->removeToTopLayer(drawSprite);
    clearText();
    TweenMax::to(_middleLine, 1,
                 {{u"autoAlpha", 0}, {u"onComplete", rt::tween::Callback(later(&FeatureMovieManager::onHideMovieComplete))}});
}

void FeatureMovieManager::clearText() {}

void FeatureMovieManager::onHideMovieComplete() {
    // Called while isShowFeatureMovie is still true, so a movie requested from inside the callback
    // does not start yet. _fun is kept, so it runs again after each further movie until a new
    // review replaces it.
    if (_fun && featureData) _fun();
    // The mark, the cleared flag and the removal from the queue all come before startMovieArray.
    // With the flag still set, every queued movie would be turned away; without the mark and the
    // removal, the one just played would be picked again.
    FeatureStore::mark(FeatureStore::FEATURE_MOVIE, featureData->viewkey);
    Common::isShowFeatureMovie() = false;
    deleteArrayAlreadyPlay(featureData->viewkey);
    const auto& guide = guide::GuideManager::getInstance();
    // The guide is allowed again before the next movie is tried; if one starts, startMovie turns
    // it off once more.
    guide->canShowGuide = true;
    guide->checkData();
    startMovieArray();
}

void FeatureMovieManager::deleteArrayAlreadyPlay(const rt::String& viewkey) {
    for (auto it = array.begin(); it != array.end(); ++it) {
        if (*it == viewkey) {
            // Erasing invalidates the iterator, so the loop has to end here. One removal is
            // enough, since the review does not queue a key twice.
            array.erase(it);
            return;
        }
    }
}

void FeatureMovieManager::hide(const rt::String& viewkey) { FeatureViewManager::getInstance()->hide(viewkey); }

}  // namespace game::module::feature
