/*
 * Runs an opening sequence as chains of tweens and one-shot timers, each step started when the one
 * before ends. showMovie starts three side by side: the veil, leading through
 * onMainCityTweenComplete and skip to onAllComplete; the bars, leading outside talk mode through
 * onTopLineTweenComplete to onGameUITweenComplete; and the text lines, looping through
 * onTextComplete, setText, onTextShowComplete and playMc. They share the views built in init, so
 * init has to run before showMovie. Outside talk mode toskip restarts the first two chains with
 * shorter times, and stopEverything ends what is still pending.
 */
#include "game/common/MovieManager.h"

#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/GameSoundManager.h"
#include "game/common/GameUiManager.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/HeartbeatManager.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/module/fight/FightOpener.h"
#include "rt/Error.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::common {

RT_DEFINE_CLASS(MovieManager, "game.common.MovieManager") {}

namespace {

using rt::tween::Callback;
using rt::tween::TweenMax;
using utils::GoogleManager;
using utils::Log;

struct MovieManagerState {
    bool isGameFirst = false;
    // -1 means not worked out yet. The wider signed type keeps that mark apart from every uint32
    // value, so a real height of 0 still counts as cached.
    std::int64_t lineHeight = -1;
};
MovieManagerState& state() {
    return *rt::Singletons::instance<MovieManagerState>([] { return rt::make<MovieManagerState>(); });
}

// Both sizes are read anew on each call, so a layout run after a resize works with the current
// stage.
double W() { return CommonNew::gameStageWidth(); }
double H() { return CommonNew::gameStageHeight(); }

void send(const rt::String& step) { GoogleManager::getInstance()->sendNewBieStep(step); }

void kill(rt::tween::Held<>& tween) {
    tween.kill();
    tween = nullptr;
}

void takeOff(const rt::Ref<rt::DisplayObject>& obj) {
    if (!obj) return;
    if (auto p = obj->parent()) p->removeChild(obj);
}

// A millisecond attribute; absent or not a number counts as 0.
double ms(const rt::Ref<rt::XML>& line, const char16_t* name) {
    // A negative attribute gives 0 as well, so "-5" means no wait.
    double v = rt::toNumber(line->attribute(name));
    return std::isfinite(v) && v > 0 ? v : 0;
}

}  // namespace

bool& MovieManager::isGameFirst() { return state().isGameFirst; }

// The fraction is cut off: a scale of 1.25 gives 100, and 1.33 gives 106. A scale that is not
// finite or not positive gives 0. Later changes of the scale do not alter the cached height.
std::uint32_t MovieManager::LINE_HEIGHT() {
    auto& s = state();
    if (s.lineHeight < 0) {
        double h = AppConfig::APP_LOADING_SCALE() * 80;
        s.lineHeight = std::isfinite(h) && h > 0 ? static_cast<std::uint32_t>(h) : 0;
    }
    return static_cast<std::uint32_t>(s.lineHeight);
}

MovieManager::MovieManager(Token) {
    _isInit = true;
    // The link has to exist before init runs, because initPositionResize uses it without a null
    // check.
    newSkipTxt();
}

void MovieManager::onCreated(Token) { init(); }

MovieManager::~MovieManager() { stopEverything(); }

std::function<void()> MovieManager::later(void (MovieManager::*fn)()) {
    return rt::weakly(this, fn);
}

// An id stays in the list after its timer has fired; stopEverything empties the list.
unsigned MovieManager::timer(void (MovieManager::*fn)(), double delay) {
    unsigned id = rt::setTimeout(later(fn), delay);
    _timers.push_back(id);
    return id;
}

// Called at the end of the sequence and from the destructor. Resetting _listensResize along with
// the listeners lets listenResize subscribe again.
void MovieManager::stopEverything() {
    rt::clearTimeout(settimeOut);
    settimeOut = 0;
    for (unsigned id : _timers) rt::clearTimeout(id);
    _timers.clear();
    for (auto* tween : {&_mainCityTween, &_removeTopLineTween, &_removeBottomLineTween, &_skipTweenMax, &textTweenMax})
        kill(*tween);
    // Some tweens are not held in a member: the bars' fades in talk mode, the frame tween in
    // setText and the clip's fade in toskip. They can only be reached through their targets.
    for (const rt::Ref<rt::Object>& view : {rt::Ref<rt::Object>(_topLine), rt::Ref<rt::Object>(_bottomLine),
                                            rt::Ref<rt::Object>(_middleLine), rt::Ref<rt::Object>(_textFieldMc),
                                            rt::Ref<rt::Object>(skipTxt)})
        if (view) TweenMax::killTweensOf(view);
    _listeners.clear();
    _listensResize = false;
}

void MovieManager::newSkipTxt() {
    skipTxt = rt::make<display::GameTextField>(0, false, false, u"left");
    skipTxt->setName(u"skipTxt");
}

bool MovieManager::talkMode() const { return CommonNew::canCreatRoleShowTalk(); }

// onTextComplete consumes the list from the front, so showMovie refills it here to play from the
// first line again. An empty layout leaves the list empty.
void MovieManager::fillTextList() {
    textList.clear();
    if (_movie.empty()) return;
    auto lines = _movie.xml()->child(u"textMsg");
    for (std::size_t i = 0; i < lines->length(); ++i) textList.push_back(lines->at(i));
}

void MovieManager::init() {
    _movie = ui::Layout::of(Constants::UIC_GAME_UI(), u"movie");
    fillTextList();
    _topLine = getLine(LINE_HEIGHT());
    _topLine->setName(u"topLine");
    _bottomLine = getLine(LINE_HEIGHT());
    _bottomLine->setName(u"bottomLine");
    // The check keeps a negative stage height out of the conversion to unsigned, which would be
    // undefined for it.
    _middleLine = getLine(H() > 0 ? static_cast<std::uint32_t>(H()) : 0);
    _middleLine->setName(u"middleLine");
    const rt::String view = _movie.entry(u"text1").key(u"view");
    // This can be null when the symbol is not found. The later steps check for that, and the veil
    // and the bars then run without any text.
    _textFieldMc = utils::Initialization::instanceOf<rt::MovieClip>(view);
    if (_textFieldMc) {
        _textFieldMc->setName(u"textFieldMc");
        _textFieldMc->gotoAndStop(1);
        _textFieldMc->setVisible(false);
        setTheTexts([](const rt::Ref<rt::Object>& o) {
            auto field = rt::as<rt::TextField>(o);
            field->setWidth(W());
            field->setHeight(200);
        });
        if (const auto& ui = Common::ui()) ui->addToTopLayer(_textFieldMc);
        _textFieldMc->setVisible(false);
    } else {
        Log::print(this, u"text clip not found:", view);
    }
    isGameFirst() = true;
    // Comes after the bars are built, since the layout uses them unchecked.
    initPositionResize();
    listenResize();
}

// Without a dispatcher the flag stays false, so the call in showMovie tries again.
void MovieManager::listenResize() {
    if (_listensResize) return;
    if (const auto& channel = CommonNew::commonEventDispatcher()) {
        _listeners.add(*channel, CommonNew::GAME_STAGE_RESIZE, this, u"initPositionResize",
                       [this](rt::Event& e) { initPositionResize(&e); });
        _listensResize = true;
    }
}

// Both theText fields (layer 2 first) that the clip holds.
void MovieManager::setTheTexts(const std::function<void(const rt::Ref<rt::Object>&)>& fn) const {
    if (!_textFieldMc) return;
    for (const char16_t* holder : {u"txtLayer_2_Holder", u"txtLayer_1_Holder"}) {
        auto layer = rt::as<rt::DisplayObjectContainer>(_textFieldMc->getChildByName(holder));
        auto field = layer ? rt::as<rt::TextField>(layer->getChildByName(u"theText")) : nullptr;
        if (field) fn(field);
    }
}

rt::Ref<rt::Sprite> MovieManager::getLine(std::uint32_t height) {
    auto line = rt::make<rt::Sprite>();
    line->graphics()->beginFill(0, 1);
    line->graphics()->drawRect(0, 0, W(), height);
    line->graphics()->endFill();
    return line;
}

void MovieManager::showMovie() {
    const auto& ui = Common::ui();
    // Held as a double because the bar's target is -lineHeight: 80 must become -80, while negating
    // the unsigned value would wrap round to a huge number.
    const double lineHeight = LINE_HEIGHT();
    _topLine->setY(0);
    _bottomLine->setY(H() - lineHeight);
    _middleLine->setAlpha(1);
    Common::IS_SHOW_START_MOVIE() = true;
    ui->hideGuide();
    for (const auto& view : {rt::Ref<rt::DisplayObject>(_topLine), rt::Ref<rt::DisplayObject>(_bottomLine),
                             rt::Ref<rt::DisplayObject>(_middleLine), rt::Ref<rt::DisplayObject>(_textFieldMc)})
        if (view) ui->addToTopLayer(view);
    if (_textFieldMc) _textFieldMc->setVisible(false);
    fillTextList();
    if (auto hud = ui->iGameUI()) hud->hide();
    if (auto layer = ui->uiFeatureLayer()) layer->setVisible(false);
    listenResize();

    const bool talk = talkMode();
    kill(_mainCityTween);
    _mainCityTween = TweenMax::fromTo(_middleLine, 12, {{u"autoAlpha", 1}},
                                      {{u"autoAlpha", talk ? 0.4 : 0},
                                       {u"delay", 6},
                                       {u"onComplete", Callback(later(&MovieManager::onMainCityTweenComplete))}});
    // These fades have no completion callback, so in talk mode the bars never lead to
    // onGameUITweenComplete by themselves.
    if (talk) {
        TweenMax::fromTo(_topLine, 2, {{u"autoAlpha", 1}}, {{u"autoAlpha", 0.8}, {u"delay", 16}});
        TweenMax::fromTo(_bottomLine, 2, {{u"autoAlpha", 1}}, {{u"autoAlpha", 0.8}, {u"delay", 16}});
    } else {
        kill(_removeTopLineTween);
        kill(_removeBottomLineTween);
        _removeTopLineTween = TweenMax::to(_topLine, 2,
                                           {{u"y", -lineHeight},
                                            {u"delay", 16},
                                            {u"ease", rt::tween::Linear::easeNone},
                                            {u"onComplete", Callback(later(&MovieManager::onTopLineTweenComplete))}});
        _removeBottomLineTween =
            TweenMax::to(_bottomLine, 2, {{u"y", H()}, {u"delay", 16}, {u"ease", rt::tween::Linear::easeNone}});
    }
    timer(&MovieManager::addText, 5000);
    // Starts the text loop: with no line played yet, this takes the first one and waits for its
    // delay.
    onTextComplete();
    const rt::Value& record = model::StoryModelLocator::getInstance()->responesData;
    // The fight is opened only if the stored record is an object that has a battle_id.
    if (record.isObject() && rt::hasProperty(*record.asObject(), u"battle_id"))
        module::fight::showFight(rt::null, rt::toString(rt::getProperty(record, u"battle_id")));
    send(GoogleManager::NEWBIE_START_MOVIE);
}

void MovieManager::initPositionResize(rt::Event*) {
    // A stage origin above zero leaves the bar at 0, while one at -30 puts it at 30.
    _topLine->setY(CommonNew::gameStageY() < 1 ? -CommonNew::gameStageY() : 0);
    _bottomLine->setY(H() - _bottomLine->height());
    skipTxt->setY(H() - 100);
    // The link ends 20 from the right edge: with a stage 1000 wide and a link of 60, x is 920.
    skipTxt->setX(W() - 20 - skipTxt->width());
    setTheTexts([](const rt::Ref<rt::Object>& o) { rt::as<rt::TextField>(o)->setWidth(W()); });
}

// The old link is removed first, so a repeated showMovie does not leave two on the layer. The
// position is set after the text because x depends on the link's width.
void MovieManager::addText() {
    const auto& ui = Common::ui();
    removeSkipTxt();
    newSkipTxt();
    skipTxt->setHtmlText(rt::String(u"<a href='event:#'>") + CommonNew::config()->getLanguage(u"200135") + u"</a>");
    skipTxt->setTextColor(0xFFFFFF);
    ui->addToTopLayer(skipTxt);
    skipTxt->setY(H() - 100);
    skipTxt->setX(W() - 20 - skipTxt->width());
    _listeners.on(*skipTxt, rt::MouseEvent::CLICK, this, &MovieManager::toskip);
    // The autoAlpha tween below makes the link visible again. In the app build that tween is not
    // started, so the link stays hidden.
    skipTxt->setVisible(false);
    if (!AppConfig::isApp()) _skipTweenMax = TweenMax::fromTo(skipTxt, 1, {{u"autoAlpha", 0}}, {{u"autoAlpha", 1}});
}

// The link's click listener off and the link off its parent.
void MovieManager::removeSkipTxt() {
    if (!skipTxt) return;
    _listeners.off(*skipTxt, rt::MouseEvent::CLICK, this, &MovieManager::toskip);
    takeOff(skipTxt);
}

void MovieManager::toskip(rt::MouseEvent&) {
    // Holds a reference to the manager for the whole call, so that it outlives the removal of the
    // listener being run.
    auto keep = self<MovieManager>();
    kill(_skipTweenMax);
    removeSkipTxt();
    if (talkMode()) {
        skip();
        return;
    }
    send(GoogleManager::NEWBIE_SKIP_MOVIE);
    // The slow tweens must go before the new ones start, or both would move the same views and
    // each would call its completion step.
    kill(_mainCityTween);
    kill(_removeTopLineTween);
    kill(_removeBottomLineTween);
    if (_textFieldMc) TweenMax::to(_textFieldMc, 2, {{u"autoAlpha", 0}});
    Log::print(this, u"当背景图动画播放完毕 ，播放去上下帷幕的动画");
    _mainCityTween = TweenMax::to(_middleLine, 2,
                                  {{u"autoAlpha", 0}, {u"onComplete", Callback(later(&MovieManager::onMainCityTweenComplete))}});
    _removeTopLineTween = TweenMax::to(_topLine, 2,
                                       {{u"y", -static_cast<double>(LINE_HEIGHT())},
                                        {u"ease", rt::tween::Linear::easeNone},
                                        {u"onComplete", Callback(later(&MovieManager::onTopLineTweenComplete))}});
    _removeBottomLineTween = TweenMax::to(
        _bottomLine, 2, {{u"y", CommonNew::GAME_STAGE_MAX_HEIGHT}, {u"ease", rt::tween::Linear::easeNone}});
}

// Reached when the veil ends by itself or after toskip. The link goes first so that it can't be
// clicked during the 2 s before skip.
void MovieManager::onMainCityTweenComplete() {
    removeSkipTxt();
    if (!talkMode()) send(rt::String(GoogleManager::NEWBIE_OVER_MOVIE) + u"_NotShowTalk");
    timer(&MovieManager::skip, 2000);
}

void MovieManager::skip() {
    kill(_mainCityTween);
    onAllComplete();
}

void MovieManager::onAllComplete() {
    Log::print(this, u"全部播放完毕");
    // Completing the tween can run onTextComplete, which takes the next line and sets settimeOut.
    // The timer and the list are therefore cleared after this call, not before it.
    if (textTweenMax) textTweenMax->complete();
    // No further line starts, whether the current one is appearing, shown or disappearing.
    rt::clearTimeout(settimeOut);
    settimeOut = 0;
    textList.clear();
    const rt::Value& record = model::StoryModelLocator::getInstance()->responesData;
    // With no stored record nothing is handed over and the talk step is not sent.
    if (!record.isNullish()) {
        module::story::StoryMovieManager::getInstance()->onStoryMovieResponse(record, false);
        send(GoogleManager::NEWBIE_START_TALK);
    }
}

void MovieManager::onTopLineTweenComplete() {
    Log::print(this, u"去掉字幕的动画播放完毕,呈现UI");
    const auto& ui = Common::ui();
    TweenMax::Targets targets;
    if (auto hud = ui->iGameUI()) {
        hud->show();
        targets.push_back(rt::as<rt::Object>(hud));
    }
    if (auto layer = ui->uiFeatureLayer()) {
        layer->setVisible(true);
        targets.push_back(layer);
    }
    // Without a target no tween would run to call back, so the closing step is called directly.
    if (targets.empty()) {
        onGameUITweenComplete();
        return;
    }
    TweenMax::allFromTo(targets, 2, {{u"autoAlpha", 0}},
                        {{u"autoAlpha", 1}, {u"onComplete", Callback(later(&MovieManager::onGameUITweenComplete))}});
}

void MovieManager::onGameUITweenComplete() {
    // The fade has up to two targets and its callback may arrive for each. The flag is cleared
    // below and set only in the constructor, so the closing steps run once per manager.
    if (!_isInit) return;
    Log::print(this, u"GameUI动画播放完毕");
    removeAll();
    startGame();
    Common::IS_SHOW_START_MOVIE() = false;
    module::guide::GuideManager::getInstance()->checkData();
    _isInit = false;
    stopEverything();
}

// Only detaches the views and clears the flag; tweens, timers and the resize listener are left to
// stopEverything.
void MovieManager::removeAll() {
    const auto& ui = Common::ui();
    for (const auto& view : {rt::Ref<rt::DisplayObject>(_topLine), rt::Ref<rt::DisplayObject>(_middleLine),
                             rt::Ref<rt::DisplayObject>(_bottomLine), rt::Ref<rt::DisplayObject>(_textFieldMc)})
        if (view) ui->removeToTopLayer(view);
    ui->isShowMovie(false);
}

void MovieManager::startGame() {
    // Must come before the scene calls below, since the music and the HUD's scene handling read
    // this flag.
    isGameFirst() = false;
    utils::HeartbeatManager::getInstance()->start();
    // The HUD takes the main city whatever the music choice; only the music depends on it.
    const auto& sound = GameSoundManager::getInstance();
    if (sound->isDefaultPlaySound()) sound->sceneChange(SceneName::MAIN_CITY, true, false);
    GameUiManager::getInstance()->onSceneChange(SceneName::MAIN_CITY);
}

// Ends one line and queues the next. A line with delay 1000 and showDelay 2000 waits 1 s, appears
// in 1.5 s, stays 2 s and disappears in 1.5 s, so the next one is taken after 6 s.
void MovieManager::onTextComplete() {
    if (_textFieldMc) _textFieldMc->stop();
    if (textList.empty()) {
        Log::print(this, u"全部文字播放结束");
        return;
    }
    Log::print(this, u"文字播放结束");
    Common::ui()->hideGuide();
    rt::Ref<rt::XML> line = textList.front();
    textList.erase(textList.begin());
    rt::clearTimeout(settimeOut);
    // The callback keeps its own reference to the line, which has just left the list.
    settimeOut = rt::setTimeout(rt::weakly(this, [this, line] { setText(line); }), ms(line, u"delay"));
}

void MovieManager::setText(const rt::Ref<rt::XML>& line) {
    rt::clearTimeout(settimeOut);
    settimeOut = 0;
    _currentXML = line;
    // Without the clip the loop stops here, as no tween is started to continue it.
    if (!_textFieldMc) return;
    _textFieldMc->setVisible(true);
    const rt::String text = CommonNew::config()->getLanguage(line->attribute(u"textID"));
    setTheTexts([&text](const rt::Ref<rt::Object>& o) { rt::as<rt::TextField>(o)->setHtmlText(text); });
    const rt::String property = line->attribute(u"property");
    if (!property.isEmpty()) {
        // A property that can't be applied is logged and the line is still shown.
        try {
            utils::Initialization::initJsonString(_textFieldMc, property);
        } catch (const std::exception&) {
            Log::print(this, u"bad property:", property);
        }
    }
    const double S = AppConfig::APP_LOADING_SCALE();
    _textFieldMc->setScaleX(S);
    _textFieldMc->setScaleY(S);
    double th = 0;
    setTheTexts([&th](const rt::Ref<rt::Object>& o) {
        // Takes the first height that is not 0, trying layer 2 before layer 1.
        if (th == 0) th = rt::as<rt::TextField>(o)->textHeight();
    });
    // Shifts the clip back by half its growth so that it stays centred. With S 1.5 and a stage of
    // 1000 by 600, x is -250; a text 40 high gets y = 280 - 10 = 270 and covers 270 to 330.
    _textFieldMc->setX(-W() * (S - 1) / 2);
    _textFieldMc->setY((H() - th) / 2 - th * (S - 1) / 2);
    _textFieldMc->gotoAndStop(1);
    TweenMax::fromTo(_textFieldMc, 1.5, {{u"frame", 1}},
                     {{u"frame", 40}, {u"onComplete", Callback(later(&MovieManager::onTextShowComplete))}});
}

void MovieManager::onTextShowComplete() {
    if (_textFieldMc) _textFieldMc->stop();
    rt::clearTimeout(settimeOut);
    // The wait uses settimeOut like the delay before a line, so onAllComplete can cancel either
    // one.
    settimeOut = rt::setTimeout(later(&MovieManager::playMc), _currentXML ? ms(_currentXML, u"showDelay") : 0);
}

void MovieManager::playMc() {
    settimeOut = 0;
    if (!_textFieldMc) return;
    // Held in a member, unlike the appearing tween, so that onAllComplete can finish it early.
    textTweenMax = TweenMax::fromTo(
        _textFieldMc, 1.5, {{u"frame", 40}},
        {{u"frame", _textFieldMc->totalFrames()}, {u"onComplete", Callback(later(&MovieManager::onTextComplete))}});
}

}  // namespace game::common
