/*
 * Plays a story movie, a queue of spoken lines and pictures between black bars, before a fight,
 * after one, or for a task. An entry point picks the movie row and copies its lines; showMovie
 * slides the bars in, and once they are in place each tap or finished picture slide takes the next
 * step in doNextFunction until the queue is empty. hideMovie then slides the bars out, and
 * onHideMovieComplete decides what follows: the fight, a scene or the guide. Steps are chained by
 * tween callbacks, so _isTalking, _canClickToNext and _closing decide what a tap may do in
 * between. The response data outlives the opening movie, because the movie after the fight reads
 * it again.
 */
#include "game/module/story/StoryMovieManager.h"

#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/MovieManager.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/discover/DiscoverOpener.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/guide/GuideOpener.h"
#include "game/module/mainCity/MainCityOpener.h"
#include "game/module/story/StoryMovieDialogView.h"
#include "game/module/story/StoryOpener.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Log.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/story/StoryMovieDialogSimpleVO.h"
#include "game/vo/story/StoryMovieVO.h"
#include "game/vo/task/TaskBasicVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::story {

using common::AppConfig;
using common::Common;
using common::CommonNew;
using rt::tween::Callback;
using rt::tween::TweenMax;
using vo::story::StoryMovieDialogSimpleVO;

RT_DEFINE_CLASS(StoryMovieManager, "game.module.story.StoryMovieManager") {}

namespace {

double W() { return CommonNew::gameStageWidth(); }
double H() { return CommonNew::gameStageHeight(); }
double S() { return AppConfig::APP_LOADING_SCALE(); }

// False for null and for plain values as well, so callers can ask before any response has arrived.
bool hasOwn(const rt::Value& data, const char16_t* key) {
    return data.isObject() && rt::hasProperty(*data.asObject(), key);
}

// Playback shifts lines off its array, so it works on a copy; using the static row itself would
// leave the movie empty the second time. Null gives an empty array.
rt::Ref<rt::Array> copyOf(const rt::Ref<rt::Array>& lines) {
    auto copy = rt::make<rt::Array>();
    if (lines)
        for (std::size_t i = 0; i < lines->length(); ++i) copy->push(lines->get(i));
    return copy;
}

// A row of a static table; a table that cannot be read holds none.
template <class T>
rt::Ref<T> rowOf(rt::Ref<utils::HashMap> (common::StaticData::*table)(), std::uint32_t id) {
    // Reading a table can throw. The error is logged and becomes null, so a caller treats it like
    // an id without a row.
    try {
        const auto rows = (common::StaticData::getInstance().get()->*table)();
        return rows ? rows->getValueByKey(rt::Value(id)).template as<T>() : nullptr;
    } catch (const rt::Error& e) {
        utils::Log::print(u"StoryMovieManager", rt::String(u"no table: ") + e.message());
        return nullptr;
    }
}

rt::Ref<vo::story::StoryMovieVO> movieOf(std::uint32_t id) {
    return rowOf<vo::story::StoryMovieVO>(&common::StaticData::movieStaticData, id);
}

void stopTweens(const rt::Ref<rt::DisplayObject>& part) {
    if (!part) return;
    TweenMax::killTweensOf(rt::Ref<rt::Object>(part), false);
}

}  // namespace

// The cast drops the fraction: a scale of 0.76 gives 60.8 and so a bar of 60.
std::uint32_t StoryMovieManager::LINE_HEIGHT() { return static_cast<std::uint32_t>(S() * 80); }

StoryMovieManager::StoryMovieManager(Token) {}

// The parts are made here, not in the constructor, and the destructor uses the dialogue box
// without a check, so init must have run before the manager goes.
void StoryMovieManager::onCreated(Token) { init(); }

StoryMovieManager::~StoryMovieManager() {
    killTweens();
    // A movie cut short: its box stops typing and its parts leave the top layer.
    _storyMovieDialog->clear();
    for (const auto& part : {rt::Ref<rt::DisplayObject>(_bgLayer), rt::Ref<rt::DisplayObject>(_topLine),
                             rt::Ref<rt::DisplayObject>(_bottomLine), rt::Ref<rt::DisplayObject>(_middleLine),
                             rt::Ref<rt::DisplayObject>(_imageGameLoader), rt::Ref<rt::DisplayObject>(_storyMovieDialog)})
        if (part && part->parent()) part->parent()->removeChild(part);
}

// Covers the bars and the picture but not the interface layers. hideMovie relies on this: it
// starts the layers' fade-in before calling here, and that fade has to survive.
void StoryMovieManager::killTweens() {
    for (const auto& part : {rt::Ref<rt::DisplayObject>(_topLine), rt::Ref<rt::DisplayObject>(_bottomLine),
                             rt::Ref<rt::DisplayObject>(_middleLine), rt::Ref<rt::DisplayObject>(_imageGameLoader)})
        stopTweens(part);
}

rt::Ref<rt::Sprite> StoryMovieManager::getLine(std::uint32_t height) {
    auto line = rt::make<rt::Sprite>();
    line->graphics()->beginFill(0, 1);
    // Drawn for the widest stage, so a resize only has to move the bars and not redraw them.
    line->graphics()->drawRect(0, 0, CommonNew::GAME_STAGE_MAX_WIDTH * AppConfig::APP_GOLBA_SCALE(), height);
    line->graphics()->endFill();
    return line;
}

void StoryMovieManager::init() {
    _bgLayer = rt::make<rt::Sprite>();
    _bgLayer->setName(u"bgLayer");
    _topLine = getLine(LINE_HEIGHT());
    _topLine->setName(u"topLine");
    _bottomLine = getLine(LINE_HEIGHT());
    _bottomLine->setName(u"bottomLine");
    // The full-height sheet dims the scene between the two bars.
    _middleLine =
        getLine(static_cast<std::uint32_t>(CommonNew::GAME_STAGE_MAX_HEIGHT * AppConfig::APP_GOLBA_SCALE()));
    _middleLine->setName(u"middleLine");
    for (const auto& line : {_topLine, _bottomLine, _middleLine}) {
        line->setVisible(false);
        line->setAlpha(0);
    }
    _storyMovieDialog = rt::make<StoryMovieDialogView>();
    _storyMovieDialog->setScaleX(S());
    _storyMovieDialog->setScaleY(S());
    _storyMovieDialog->setVisible(false);
    _imageWidth = 600 * S();
    _imageHeight = 400 * S();
    _imageGameLoader = rt::make<components::GameLoader>(u"", static_cast<std::int32_t>(_imageWidth),
                                                         static_cast<std::int32_t>(_imageHeight), true, false);
    _imageGameLoader->setName(u"imageGameLoader");
    _imageGameLoader->setVisible(false);
    _storyMovieArray = rt::make<rt::Array>();
    _main = model::MainModelLocator::getInstance()->main;
    _bingSceneChange = _bindings.setter(_main, u"nowScene", this, &StoryMovieManager::onSceneChange);
    // The binding is made once and left off; startMovie switches it on for a single scene change
    // after a fight.
    _bingSceneChange->unbind();
    initPositionResize();
    if (const auto& events = CommonNew::commonEventDispatcher())
        _listeners.on(*events, CommonNew::GAME_STAGE_RESIZE, this, &StoryMovieManager::onResize);
    _listeners.on(*_storyMovieDialog, StoryMovieDialogView::TALK_OVER, this, &StoryMovieManager::onTalkOver);
}

void StoryMovieManager::onResize(rt::Event& e) { initPositionResize(&e); }

// Called once from init and again on each stage resize. With a stage of 1000 by 640 and a scale of
// 1, the box lands at x (1000 - 940) / 2 = 30 and y 640 - 200 = 440.
void StoryMovieManager::initPositionResize(rt::Event*) {
    _storyMovieDialog->setY(H() - 200 * S());
    _storyMovieDialog->setX((W() - 940 * S()) / 2);
    _bottomLine->setY(H() - _bottomLine->height());
    // A stage that starts above the screen pushes the bar down by the same amount: at gameStageY
    // -20 the bar sits at 20.
    _topLine->setY(CommonNew::gameStageY() < 1 ? -CommonNew::gameStageY() : 0);
    _imageGameLoader->setX((W() - _imageWidth) / 2);
    _imageGameLoader->setY((H() - _imageHeight) / 2);
    if (_bgLayer) Common::initPosition(_bgLayer, true);
}

// An empty string when the response has no target_id, so the guide reports can be sent either way.
rt::String StoryMovieManager::targetId() const {
    return hasOwn(_data, u"target_id") ? rt::toString(rt::getProperty(_data, u"target_id")) : rt::String(u"");
}

void StoryMovieManager::onStoryMovieResponse(const rt::Value& data, bool isTipResult) {
    _data = data;
    _isTipResult = isTipResult;
    // Dropped first, so a response without a movie can't play the previous one's closing lines
    // after its fight.
    _storyMovie = nullptr;
    if (hasOwn(data, u"m_id")) {
        const double id = rt::toNumber(rt::getProperty(data, u"m_id"));
        // The range check comes before the cast because converting an out-of-range double to an
        // unsigned integer is undefined; NaN fails both comparisons and also ends up in the fight
        // without a movie.
        if (id > 0 && id <= 4294967295.0) _storyMovie = movieOf(static_cast<std::uint32_t>(id));
        if (_storyMovie) {
            startMovie(true, u"");
            utils::GoogleGuideManager::getInstance()->storyAttackDialogue(targetId());
            return;
        }
    }
    utils::GoogleGuideManager::getInstance()->storyAttackWithNoDialogue(targetId());
    showFight();
}

// With isBegin the opening lines play, or the fight starts at once when there are none. Without it
// the fight is left first and the closing lines wait for onSceneChange. A non-empty type
// suppresses those closing lines.
void StoryMovieManager::startMovie(bool isBegin, const rt::String& type) {
    _isBegin = isBegin;
    _type = type;
    if (isBegin) {
        if (!_storyMovie) return;
        _storyMovieArray = copyOf(_storyMovie->before_data);
        if (_storyMovieArray->length() > 0)
            showMovie();
        else
            showFight();
        return;
    }
    if (_storyMovie) {
        if (!_data.isNullish()) utils::GoogleGuideManager::getInstance()->dialogueAfterFight(targetId());
        // Bound before the fight is left, because leaving is what changes the scene; binding
        // afterwards could miss the change.
        _bingSceneChange->bind();
        _watching = true;
        model::FightModelLocator::getInstance()->exitfight();
        Common::ui()->returnOldSecne();
        return;
    }
    // With no movie nothing waits for the scene change, so the guide is released here instead of
    // in onSceneChange.
    guide::canShowGuide(true);
    model::FightModelLocator::getInstance()->exitfight();
    Common::ui()->returnOldSecne();
    if (!_data.isNullish()) utils::GoogleGuideManager::getInstance()->noDialogueAfterFight(targetId());
}

// Unbinds first, so each startMovie gets one reaction and later scene changes don't replay the
// movie.
void StoryMovieManager::onSceneChange(const rt::Value&) {
    _bingSceneChange->unbind();
    _watching = false;
    // A strict comparison: only a boolean true counts as a victory, not 1 or "true".
    if (!_data.isNullish() && hasOwn(_data, u"is_victory") && rt::strictEquals(rt::getProperty(_data, u"is_victory"), rt::Value(true)) &&
        _storyMovie) {
        _storyMovieArray = copyOf(_storyMovie->after_data);
        if (_storyMovieArray->length() > 0 && _type.isEmpty()) {
            showMovie();
            return;
        }
    }
    guide::canShowGuide(true);
    guide::checkGuide();
}

// Plays a task's movie at most once per stored record. Ids below zero are turned away before the
// cast, which would otherwise make them large table keys; a task whose m_id is 0 has no movie.
void StoryMovieManager::getTaskShowMovie(std::int32_t taskID) {
    if (taskID < 0) return;
    const auto task = rowOf<vo::task::TaskBasicVO>(&common::StaticData::tasksStaticData, static_cast<std::uint32_t>(taskID));
    if (!task || task->m_id == 0) return;
    // One record per task, for example "TaskMovie12" for task_id 12.
    const rt::String key = rt::String(u"TaskMovie") + rt::numberToString(task->task_id);
    const rt::Value seen = utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), u"task", key, 2000);
    if (rt::toBoolean(seen)) return;
    // Stored before the movie is looked up: a task whose movie the table lacks counts as seen.
    utils::SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), u"task", key, rt::Value(1));
    _storyMovie = movieOf(task->m_id);
    if (!_storyMovie) return;
    Common::isStoryMovieBegin() = true;
    Common::ui()->closeAllWindow();
    _storyMovieArray = copyOf(_storyMovie->before_data);
    if (_storyMovieArray->length() == 0) return;
    // Tells onHideMovieComplete that no fight follows, even if _isBegin is still true from an
    // earlier story movie.
    _isTask = true;
    double delay = 0;
    if (task->m_id == SPECIAL2) {
        mainCity::showMainCity();
        delay = 100;
    }
    // A start still pending is replaced, so two tasks in quick succession lead to one showMovie,
    // which plays the lines of the later one.
    _timers.cancel(_startTimer);
    _startTimer = _timers.after(delay, this, [this] {
        _startTimer = 0;
        showMovie();
    });
}

// Layers that don't exist are left out, so the result may be short or empty. The tab layer is
// asked for only when the interface is brought back.
std::vector<rt::Ref<rt::Object>> StoryMovieManager::interfaceLayers(bool withTabLayer) const {
    std::vector<rt::Ref<rt::Object>> out;
    const auto& ui = Common::ui();
    if (auto hud = rt::as<rt::Object>(ui->iGameUI())) out.push_back(hud);
    if (auto layer = ui->uiFeatureLayer()) out.push_back(layer);
    if (withTabLayer)
        if (auto layer = ui->tabFeatureLayer()) out.push_back(layer);
    if (auto layer = ui->guideLayer()) out.push_back(layer);
    return out;
}

void StoryMovieManager::showMovie() {
    Common::isStoryMovieBegin() = true;
    _closing = false;
    // The movie plays on the game's own top layer only.
    if (!Common::hasUi()) return;
    const auto& ui = Common::ui();
    for (const auto& part : {rt::Ref<rt::DisplayObject>(_bgLayer), rt::Ref<rt::DisplayObject>(_topLine),
                             rt::Ref<rt::DisplayObject>(_bottomLine), rt::Ref<rt::DisplayObject>(_middleLine),
                             rt::Ref<rt::DisplayObject>(_imageGameLoader)})
        ui->addToTopLayer(part);
    // Stored because both picture slides use it: showImage as the end point, hideImage as the
    // start.
    imageX = (W() - _imageWidth) / 2;
    _imageGameLoader->setX(imageX);
    _imageGameLoader->setY((H() - _imageHeight) / 2);
    _imageGameLoader->setVisible(false);
    ui->addToTopLayer(_storyMovieDialog);
    _storyMovieDialog->setVisible(false);
    // The bars of an earlier movie may still be leaving. If those tweens lived on, their
    // onComplete would run onHideMovieComplete and take the parts just added off the top layer.
    killTweens();
    const double top = _topLine->height();
    const double bottom = _bottomLine->height();
    const auto done = Callback(rt::weakly(this, &StoryMovieManager::onHideUIComplete));
    // On the first entry the durations are 0, so the bars stand in place without a slide; the path
    // through onHideUIComplete stays the same.
    if (common::MovieManager::isGameFirst() && _isBegin) {
        common::MovieManager::getInstance()->removeAll();
        // The first entry: the interface goes at once.
        for (const auto& layer : interfaceLayers(false)) TweenMax::to(layer, 0, {{u"autoAlpha", 0}});
        TweenMax::to(_topLine, 0, {{u"y", 0}, {u"alpha", 0.8}, {u"visible", true}, {u"onComplete", done}});
        TweenMax::to(_bottomLine, 0, {{u"alpha", 0.8}, {u"visible", true}, {u"y", H() - bottom}});
        TweenMax::to(_middleLine, 0, {{u"alpha", 0.4}, {u"visible", true}});
        return;
    }
    // The interface fades in half the time the bars need, so it is gone before the top bar's
    // onComplete starts the dialogue. With H() at 640 and bars of 80, the bottom bar travels from
    // 640 to 560 while the top one goes from -80 to 0.
    for (const auto& layer : interfaceLayers(false)) TweenMax::to(layer, 0.5, {{u"autoAlpha", 0}});
    _topLine->setVisible(true);
    _bottomLine->setVisible(true);
    TweenMax::fromTo(_topLine, 1, {{u"alpha", 0.8}, {u"y", -top}}, {{u"y", 0}, {u"onComplete", done}});
    TweenMax::fromTo(_bottomLine, 1, {{u"alpha", 0.8}, {u"y", H()}}, {{u"y", H() - bottom}});
    TweenMax::fromTo(_middleLine, 1, {{u"autoAlpha", 0}}, {{u"autoAlpha", 0.4}});
}

void StoryMovieManager::onHideUIComplete() {
    utils::Log::print(this, u"副本动画出现");
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<mvc::control::MvcEvent>(HIDE_UI_COMPLETE));
    // Cleared before listening again, so one tap can't be handled twice when a movie starts before
    // the last one's listener was removed.
    _stageListeners.clear();
    if (const auto stage = Common::ui()->stage()) {
        _stageListeners.on(*stage, rt::MouseEvent::CLICK, this, &StoryMovieManager::onMouseClickEvent);
        stage->setFocus(stage);
    }
    _isTalking = false;
    // talk flips the side when the speaker changes, so starting from false puts the first new
    // speaker on the left.
    _isLeft = false;
    // The first step runs while the box is still hidden, so it is filled before it appears.
    doNextFunction();
    _storyMovieDialog->setVisible(true);
    _storyMovieDialog->mouseClick->setVisible(false);
}

// The one step function for taps and picture slides. For two spoken lines where the player taps
// through everything, tap 1 completes line one, tap 2 starts line two, tap 3 completes it and tap
// 4 closes the movie; a line that types itself out saves its completing tap.
void StoryMovieManager::doNextFunction() {
    if (_isTalking) {
        _storyMovieDialog->toEnd();
        return;
    }
    if (_storyMovieArray && _storyMovieArray->length() > 0) {
        // shift removes the line, so the queue's length is the only record of progress. An entry
        // that is not a dialogue line becomes null and goes to talk, which accepts it.
        const auto line = _storyMovieArray->shift().as<StoryMovieDialogSimpleVO>();
        if (!line || line->image_url.isEmpty())
            talk(line);
        else if (line->image_url == rt::String(StoryMovieDialogSimpleVO::HIDE))
            hideImage();
        else
            showImage(line);
        return;
    }
    hideMovie();
}

// The side follows changes of speaker, not the line number: new speakers A, A, B, A after a start
// at false appear left, left, right, left.
void StoryMovieManager::talk(const rt::Ref<StoryMovieDialogSimpleVO>& dialog) {
    // Set before the text starts, so a "talkOver" sent during setText would still clear it last.
    _isTalking = true;
    const rt::String name = dialog ? dialog->nick_name : rt::String(u"");
    if (name != _nick_name) {
        _nick_name = name;
        _isLeft = !_isLeft;
    }
    _storyMovieDialog->setText(_isLeft, dialog);
}

// Also reached from toEnd, since the box sends the event for a completed line too; that is what
// lets the next tap move on.
void StoryMovieManager::onTalkOver(rt::Event&) { _isTalking = false; }

void StoryMovieManager::onMouseClickEvent(rt::MouseEvent&) {
    // Taps while the bars leave would start the closing again and put the fight off.
    if (_canClickToNext && !_closing) doNextFunction();
}

// A picture line uses only image_url; its text and speaker aren't shown, and the words come from
// the lines after it.
void StoryMovieManager::showImage(const rt::Ref<StoryMovieDialogSimpleVO>& dialog) {
    _imageGameLoader->setVisible(false);
    _imageGameLoader->unload();
    _imageGameLoader->loadElement(utils::ImgUrlUtil::getTalkImage(dialog->image_url));
    _imageGameLoader->setWidth(_imageWidth);
    _imageGameLoader->setHeight(_imageHeight);
    // Taps are ignored during the slide. Otherwise a tap would take the next line and
    // onImageComplete would take another, skipping the first.
    _canClickToNext = false;
    TweenMax::fromTo(_imageGameLoader, 0.5, {{u"x", -_imageWidth}, {u"autoAlpha", 0}},
                     {{u"x", imageX},
                      {u"autoAlpha", 1},
                      {u"onComplete", Callback(rt::weakly(this, &StoryMovieManager::onImageComplete))}});
}

// The queue goes on without a tap, so the line behind a picture begins as soon as the picture has
// arrived.
void StoryMovieManager::onImageComplete() {
    _canClickToNext = true;
    doNextFunction();
}

// The reverse of showImage: out over the right edge, with taps blocked until onImageComplete1
// continues the queue.
void StoryMovieManager::hideImage() {
    _canClickToNext = false;
    TweenMax::fromTo(_imageGameLoader, 0.5, {{u"x", imageX}},
                     {{u"x", W()}, {u"onComplete", Callback(rt::weakly(this, &StoryMovieManager::onImageComplete1))}});
}

void StoryMovieManager::onImageComplete1() {
    _canClickToNext = true;
    doNextFunction();
    _imageGameLoader->setVisible(false);
}

// _closing is set first and stays set until the bars are gone, which keeps taps from entering
// doNextFunction with an empty queue and closing again.
void StoryMovieManager::hideMovie() {
    _closing = true;
    _storyMovieDialog->setVisible(false);
    _storyMovieDialog->clear();
    _imageGameLoader->setVisible(false);
    _imageGameLoader->unload();
    _isTalking = false;
    const bool first = common::MovieManager::isGameFirst();
    // After the opening movie of a first game the interface stays hidden; in the other cases it
    // fades back, this time with the tab layer.
    if (!(first && _isBegin))
        for (const auto& layer : interfaceLayers(true)) TweenMax::to(layer, 1, {{u"autoAlpha", 1}});
    if (first && !_isBegin) {
        // startGame is put on a timer, so it runs after this function has finished setting up the
        // closing tweens.
        _timers.after(0, this, [] { common::MovieManager::getInstance()->startGame(); });
        utils::GoogleManager::getInstance()->sendNewBieStep(utils::GoogleManager::NEWBIE_OVER_MOVIE);
    }
    killTweens();
    // Slightly longer than the other two, so the callback that removes all the parts comes after
    // their tweens have had their full second.
    TweenMax::to(_topLine, 1.01,
                 {{u"alpha", 0.3},
                  {u"y", -_topLine->height()},
                  {u"onComplete", Callback(rt::weakly(this, &StoryMovieManager::onHideMovieComplete))}});
    TweenMax::to(_bottomLine, 1, {{u"alpha", 0.3}, {u"y", H()}});
    TweenMax::to(_middleLine, 1, {{u"autoAlpha", 0}});
}

void StoryMovieManager::onHideMovieComplete() {
    _closing = false;
    utils::Log::print(this, u"隐藏副本动画完成");
    _storyMovieArray = rt::make<rt::Array>();
    const auto& ui = Common::ui();
    for (const auto& part : {rt::Ref<rt::DisplayObject>(_bottomLine), rt::Ref<rt::DisplayObject>(_topLine),
                             rt::Ref<rt::DisplayObject>(_middleLine), rt::Ref<rt::DisplayObject>(_storyMovieDialog),
                             rt::Ref<rt::DisplayObject>(_imageGameLoader)})
        ui->removeToTopLayer(part);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<mvc::control::MvcEvent>(SHOW_UI_COMPLETE));
    _stageListeners.clear();
    if (const auto stage = Common::ui()->stage()) stage->setFocus(stage);
    // A movie before a fight leads into that fight; a task movie or one after a fight gives
    // control back to the guide. _isTask is reset here so that it affects one movie only.
    if (_isBegin && !_isTask) {
        showFight();
    } else {
        guide::canShowGuide(true);
        _isTask = false;
        if (!_data.isNullish()) utils::GoogleGuideManager::getInstance()->returnStoryScenedialogueAndFight(targetId());
    }
    // Lowered after showFight, so the fight is opened while the flag still marks a movie as
    // running.
    Common::isStoryMovieBegin() = false;
    // Some movies move the player on when they end, chosen by m_id; ids not listed leave the
    // current scene as it is.
    if (!_isBegin && _storyMovie) {
        switch (_storyMovie->m_id) {
            case SPECIAL1:
            case SPECIAL3:
                mainCity::showMainCity();
                break;
            case SPECIAL2:
                discover::showDiscover();
                break;
            case SPECIAL4:
            case SPECIAL5:
                showStory(1);
                break;
            default:
                break;
        }
    }
    guide::checkGuide();
}

// Also the way on when there is no movie to play. The resource report is sent first in any case,
// but without a battle_id no fight opens.
void StoryMovieManager::showFight() {
    utils::GoogleGuideManager::getInstance()->loadFightResource(targetId());
    if (!hasOwn(_data, u"battle_id")) return;
    fight::showFight(rt::null, rt::toString(rt::getProperty(_data, u"battle_id")), nullptr, true, _isTipResult);
}

// From here until the next response targetId is empty, showFight opens nothing and onSceneChange
// skips the closing lines.
void StoryMovieManager::dataClear() { _data = rt::null; }

// Only prepares the state; startMovie still has to be called. For a closing movie it sets the
// victory flag that onSceneChange demands, and writes it into existing data in place so that other
// keys such as target_id are kept.
void StoryMovieManager::setMovieIDInTest(std::uint32_t id, bool isBegin) {
    _storyMovie = movieOf(id);
    if (!isBegin) {
        if (!_data.isObject()) _data = rt::Value(rt::make<rt::DynObject>());
        rt::setProperty(*_data.asObject(), u"is_victory", rt::Value(true));
    }
}

}  // namespace game::module::story
