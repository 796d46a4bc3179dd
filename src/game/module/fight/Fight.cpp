/*
 * Plays a battle report as a queue of steps on a screen of ships and effect layers. init builds
 * the screen once, and has to run before the rest, and setReport sets up the ships, copies the
 * steps into _actionList and starts nextAction after a delay. From there timerHandler takes steps
 * off the queue and runStep sends each to the method for its type; a step that is done asks for
 * the next through doFight or nextStep. An empty queue leads to the finish view, from which the
 * user replays or leaves. clear raises _generation, which silences the callbacks still outstanding
 * from the old run.
 */
#include "game/module/fight/Fight.h"
#include "game/module/fight/FightHelpers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "assets/Symbols.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/UIPositionManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fight/BattleDialogView.h"
#include "game/module/fight/EffectManager.h"
#include "game/module/fight/FightBg.h"
#include "game/module/fight/FightManager.h"
#include "game/module/fight/FightNumberText.h"
#include "game/module/fight/FinishView.h"
#include "game/module/fight/PlayerInfoView.h"
#include "game/module/fight/ship/Ship.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/ui/GameButton.h"
#include "game/ui/Layout.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/SimpleUIUtil.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/battle/BattleChangeRoundVO.h"
#include "game/vo/battle/BattleDialogVO.h"
#include "game/vo/battle/BattleMovieVO.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleResultVO.h"
#include "game/vo/battle/BattleRoundAttackVO.h"
#include "game/vo/battle/BattleRoundStateVO.h"
#include "game/vo/battle/BattleShipStateVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/battle/BattleStartReviewShipVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/DataEvent.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TimerEvent.h"
#include "rt/kit/ObjectPool.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fight {

using model::FightModelLocator;
using rt::tween::TweenMax;
using ship::Ship;
using namespace vo::battle;
using namespace fighthelpers;

RT_DEFINE_CLASS(Fight, "game.module.fight.Fight") {
    c.implements<IFight>().staticInstance();
    c.var(u"closeEffBtn", &Fight::closeEffBtn)
        .var(u"endBtn", &Fight::endBtn)
        .var(u"openEffBtn", &Fight::openEffBtn)
        .var(u"speed1Btn", &Fight::speed1Btn)
        .var(u"speed2Btn", &Fight::speed2Btn);
}

namespace {

struct SlotPoint {
    std::int32_t slot;
    double x, y;
};
// Slots 1 to 9 form one side and 101 to 109 the other, each a slanted grid of three by three.
// Within a row a step adds (100, 60): slot 1 at (260, 240), slot 2 at (360, 300). From 101 to 104
// the step is (100, -60).
constexpr SlotPoint kSlotPoints[] = {
    {1, 260, 240}, {2, 360, 300}, {3, 460, 360}, {4, 160, 300}, {5, 260, 360},  {6, 360, 420},
    {7, 60, 360},  {8, 160, 420}, {9, 260, 480}, {101, 440, 130}, {102, 540, 190}, {103, 640, 250},
    {104, 540, 70}, {105, 640, 130}, {106, 740, 190}, {107, 640, 10}, {108, 740, 70}, {109, 840, 130}};
constexpr std::int32_t kMakeOrder[] = {7, 8, 9, 4, 5, 6, 1, 2, 3, 107, 108, 109, 104, 105, 106, 101, 102, 103};
// Drawing order from back to front, which differs from the order in which the ships are made.
constexpr std::int32_t kDepthOrder[] = {1, 4, 7, 2, 5, 8, 3, 6, 9, 101, 104, 107, 102, 105, 108, 103, 106, 109};

rt::String pooledTextClass() { return display::GameTextField::staticClassInfo().qualifiedName(); }

bool hasRole() {
    auto main = model::MainModelLocator::getInstance()->main;
    return main && main->role();
}

}  // namespace

namespace fighthelpers {

FightModelLocator& model() { return *FightModelLocator::getInstance(); }

rt::String num(double v) { return rt::toString(rt::Value(v)); }
rt::String num(std::int32_t v) { return rt::toString(rt::Value(static_cast<double>(v))); }

// The frame count is read by property name, so it works for any clip class that has one. A missing
// clip, a count that is no number and a count below 1 all give 1, which keeps the frame tween's
// target valid.
double totalFramesOf(const rt::Ref<rt::DisplayObject>& clip) {
    if (!clip) return 1;
    const double n = rt::toNumber(rt::getProperty(*clip, u"totalFrames"));
    return std::isfinite(n) && n >= 1 ? n : 1;
}

// Counterpart of removeDisplay, which gives such fields back to the pool. A reused field may still
// carry the text and format of its last use, so the caller should set what it needs.
rt::Ref<display::GameTextField> pooledText() {
    auto text = rt::as<display::GameTextField>(rt::kit::ObjectPool::getObject(pooledTextClass()));
    return text ? text : rt::make<display::GameTextField>();
}

}  // namespace fighthelpers

const std::vector<std::int32_t>& Fight::slots() {
    static const std::vector<std::int32_t> all(std::begin(kMakeOrder), std::end(kMakeOrder));
    return all;
}

Fight::Fight(Token) { setName(u"fight"); }

Fight::~Fight() {
    // Tweens of the layers would call into a screen that is gone.
    for (const auto& layer : {_effects, _bottomEffect, _ships}) TweenMax::killChildTweensOf(layer);
    // The boss title exists once a boss fight showed it.
    if (bossFightTitleMc) TweenMax::killTweensOf(bossFightTitleMc);
}

// ---- building ----

void Fight::init() {
    auto scale = common::AppConfig::APP_GOLBA_SCALE();
    _layer = utils::Initialization::init(rt::make<rt::Sprite>(), this);
    _layer->setName(u"layer");
    _fightBg = utils::Initialization::init(rt::make<FightBg>(), _layer.get());
    _fightBg->setName(u"fightBg");
    _battleDialog = utils::Initialization::init(rt::make<BattleDialogView>(), this);
    _battleDialog->setName(u"battleDialog");
    _battleDialog->setScaleX(scale);
    _battleDialog->setScaleY(scale);
    // The three layers sit inside the background and so move with it when the map is dragged. The
    // order they are added in puts the ships between the lower and the upper effects. The effect
    // layers ignore the mouse so that clicks reach what lies below them.
    _bottomEffect = utils::Initialization::init(rt::make<rt::Sprite>(), _fightBg.get());
    _bottomEffect->setName(u"bottomEffect");
    _bottomEffect->setMouseChildren(false);
    _bottomEffect->setMouseEnabled(false);
    _ships = utils::Initialization::init(rt::make<rt::Sprite>(), _fightBg.get());
    _ships->setName(u"shipsLayer");
    _effects = utils::Initialization::init(rt::make<rt::Sprite>(), _fightBg.get());
    _effects->setName(u"effect");
    _effects->setMouseChildren(false);
    _effects->setMouseEnabled(false);

    // A game button the layout lacks leaves its field empty. The end and effect buttons then stand
    // in, invisible and on no layer (pressing the end button's stand-in ends the run as the button
    // would); the speed and effect-on buttons stay absent, as pressing the speed button at the
    // start sets the run's speed.
    utils::SimpleUIUtil::takeGameButton(common::Constants::UIC_FIGHT(), *this, *this);
    for (auto [button, name] : {std::pair{&closeEffBtn, u"closeEffBtn"}, std::pair{&endBtn, u"endBtn"}})
        if (!*button) *button = rt::as<ui::GameButton>(ui::Layout::standInFor(ui::GameButton::staticClassInfo(), name));
    for (const auto& b : {closeEffBtn, endBtn, openEffBtn, speed1Btn, speed2Btn}) {
        if (!b) continue;
        b->setScaleX(scale);
        b->setScaleY(scale);
    }
    _playerInfo = utils::Initialization::init(rt::make<PlayerInfoView>(), this);
    _playerInfo->setName(u"playerInfo");
    _playerInfo->setScaleX(scale);
    _playerInfo->setScaleY(scale);
    _finish = utils::Initialization::init(FinishView::make(), this);
    _finish->setName(u"finish");
    _finish->setVisible(false);

    for (const auto& p : kSlotPoints) _pointDict[p.slot] = rt::Point(p.x, p.y);
    for (std::int32_t slot : kMakeOrder) {
        // Slots above 100 belong to the second side, and the ship is told so here. The name given
        // next is the key by which shipOf finds it.
        auto s = rt::make<Ship>(slot > 100);
        s->setName(u"ship" + num(slot));
        s->setX(_pointDict[slot].x);
        s->setY(_pointDict[slot].y);
        _ships->addChild(s);
    }
    // Adding a child again moves it to the top, so this pass only sorts: slot 1 ends at the back
    // and slot 109 in front.
    for (std::int32_t slot : kDepthOrder)
        if (auto s = shipOf(slot)) _ships->addChild(s);

    _battleReportData = model().battleReportData;
    _actionList = rt::make<rt::Array>();

    _listeners.on(*_finish, rt::DataEvent::DATA, this, &Fight::data_finish);
    _listeners.on(*endBtn, rt::MouseEvent::CLICK, this, &Fight::onEndButtonClick);
    if (speed1Btn) _listeners.on(*speed1Btn, rt::MouseEvent::CLICK, this, &Fight::click_speedBtn);
    if (speed2Btn) _listeners.on(*speed2Btn, rt::MouseEvent::CLICK, this, &Fight::click_speedBtn);
    _listeners.on(*closeEffBtn, rt::MouseEvent::CLICK, this, &Fight::click_effectBtn);
    endBtn->setVisible(false);
    closeEffBtn->setVisible(true);
    showEffectState();
    // A run starts at the fast speed.
    if (speed1Btn) speed1Btn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
    initPositionResize();
    if (auto d = common::CommonNew::commonEventDispatcher())
        _listeners.add(*d, common::CommonNew::GAME_STAGE_RESIZE, this, u"initPositionResize",
                       [this](rt::Event&) { initPositionResize(); });
}

void Fight::initPositionResize() {
    auto arr = rt::make<rt::Array>();
    // A missing button is passed as null instead of being left out, because the receiver gets a
    // bare list. Without speed1Btn, index 4 is null and speed2Btn stays at index 5.
    for (const rt::Ref<rt::DisplayObject>& d :
         {rt::Ref<rt::DisplayObject>(_battleDialog), rt::Ref<rt::DisplayObject>(closeEffBtn),
          rt::Ref<rt::DisplayObject>(endBtn), rt::Ref<rt::DisplayObject>(openEffBtn),
          rt::Ref<rt::DisplayObject>(speed1Btn), rt::Ref<rt::DisplayObject>(speed2Btn),
          rt::Ref<rt::DisplayObject>(_bottomEffect), rt::Ref<rt::DisplayObject>(_effects),
          rt::Ref<rt::DisplayObject>(_fightBg), rt::Ref<rt::DisplayObject>(_ships)})
        arr->push(d ? rt::Value(d) : rt::null);
    common::UIPositionManager::getInstance()->initFightHandler(arr);
    auto main = model::MainModelLocator::getInstance()->main;
    // A resize can arrive while another scene is showing, and dragging must not start for a battle
    // that is not on screen.
    if (main && main->nowScene() == static_cast<std::int32_t>(common::SceneName::FIGHT))
        common::Common::ui()->startMapDrag(_fightBg);
    common::AppManager::getInstance()->initSceneIncreaseHandler(_fightBg);
}

// Gives null for a slot outside the eighteen known ones and before init has made the ship layer,
// so callers have to test the result.
rt::Ref<Ship> Fight::shipOf(std::int32_t slot) const {
    if (!_ships || !_pointDict.contains(slot)) return nullptr;
    return rt::as<Ship>(_ships->getChildByName(u"ship" + num(slot)));
}

rt::Point Fight::pointOf(std::int32_t slot) const {
    auto it = _pointDict.find(slot);
    return it == _pointDict.end() ? rt::Point() : it->second;
}

std::size_t Fight::queued() const { return _actionList ? _actionList->length() : 0; }

bool Fight::effectsOff() const { return model().isCloseEffect(); }

// ---- time of the playback ----

rt::Timers::Id Fight::after(double ms, std::function<void()> fn) {
    // The generation is stored with the call and compared when the timer fires. A call made in
    // generation 3 does nothing once clear has raised the count to 4, so an old run cannot push a
    // new one forward.
    return _timers.after(ms, this, [this, gen = _generation, fn = std::move(fn)] {
        if (gen == _generation) fn();
    });
}

// The same guard as in after, for functions given to tweens or other objects. Those can outlive
// this screen, so the weak wrapper also drops the call once the screen is gone.
std::function<void()> Fight::live(std::function<void()> fn) {
    return rt::weakly(this, [this, gen = _generation, fn = std::move(fn)] {
        if (gen == _generation) fn();
    });
}

void Fight::removeDisplay(const rt::Ref<rt::DisplayObject>& object) {
    if (!object) return;
    if (auto parent = object->parent()) parent->removeChild(object);
    // A text field goes back to the pool here and may be handed out again at once, so the caller
    // must not touch it afterwards.
    if (auto text = rt::as<display::GameTextField>(object)) rt::kit::ObjectPool::disposeObject(text);
}

void Fight::playOnce(const rt::Ref<rt::DisplayObject>& clip, const rt::String& name, double duration) {
    if (!clip) return;
    // The linear ease gives every frame the same time. At the end the clip returns to the pool
    // under the given name, which has to be the one it was taken with. The callback holds the clip
    // itself and needs nothing from this screen.
    TweenMax::to(clip, duration,
                 {{u"frame", totalFramesOf(clip)},
                  {u"ease", rt::tween::Linear::easeNone},
                  {u"onComplete", rt::tween::Callback([clip, name] { EffectManager::revertEffect(name, clip); })}});
}

// ---- the report ----

void Fight::setReport(const rt::Value& value, bool isRepeat) {
    auto report = value.as<BattleReportVO>();
    // A value of another type leaves the current report and playback as they are.
    if (!report) {
        utils::Log::print(this, u"not a battle report: nothing to play");
        return;
    }
    _report = value;
    _isRepeat = isRepeat;
    // This has to be set before originalChanged and setActionData, which read the ships and the
    // steps from it.
    _battleReportData = report;
    // A scene without a bar cannot be split in two, so both parts fall back to "Sea1". A scene
    // "Sea2|Sea3" gives the background "Sea2" and "Sea3".
    const rt::String scene = report->scene.indexOf(u"|") < 0 ? rt::String(u"Sea1|Sea1") : report->scene;
    setBackground(scene, report->scene_bg);
    showEffectState();
    endBtn->setVisible(report->is_allow_skip);
    model().battleReportData = report;
    _playerInfo->setData(report->original());
    originalChanged();
    _finish->setVisible(false);
    setActionData();
    _timers.cancel(_timeOut);
    // This type hides the ships and the end button at first. After a second FightManager takes
    // over the ship layer, and the function it is given starts the playback; nextAction then sets
    // the end button again from the report.
    if (report->type == BattleReportVO::CG_TYPE) {
        _ships->setVisible(false);
        endBtn->setVisible(false);
        _timeOutArray.push_back(after(1000, [this] {
            FightManager::getInstance()->setShip(_ships, live([this] { nextAction(); }));
        }));
    } else {
        // A replay starts after half a second, a first showing after two.
        _timeOut = after(isRepeat ? 500 : 2000, [this] { nextAction(); });
    }
    if (_callFun) _callFun();
    // The flag lets this step be reported once for this screen, however often such a report is
    // replayed.
    if (hasRole() && report->type == BattleReportVO::CG_TYPE && !_isCGReportRead) {
        _isCGReportRead = true;
        utils::GoogleManager::getInstance()->sendNewBieStep(utils::GoogleManager::NEWBIE_JOIN_BATTLE);
    }
    _fightData = u"";
}

void Fight::setBackground(const rt::String& scene, const rt::String& sceneBg) {
    auto parts = scene.split(u"|");
    _fightBg->setBg(parts.size() > 0 ? parts[0] : rt::String(u"Sea1"), parts.size() > 1 ? parts[1] : rt::String(u"Sea1"),
                    sceneBg);
}

void Fight::originalChanged() {
    auto original = _battleReportData ? _battleReportData->original() : nullptr;
    if (!original || !original->ships) return;
    for (const rt::Value& v : original->ships->items()) {
        auto vo = v.as<BattleShipVO>();
        if (!vo) continue;
        // A ship whose slot does not exist is logged and passed over, and the others are still set
        // up.
        if (auto s = shipOf(vo->slot))
            s->init(vo);
        else
            utils::Log::print(this, u"no ship slot", num(vo->slot));
    }
}

void Fight::setActionData() {
    _actionList = rt::make<rt::Array>();
    // The steps go into a new array because timerHandler removes them as it plays. The list
    // received from the model keeps its length.
    if (auto list = model().getActionData(_battleReportData))
        for (const rt::Value& v : list->items()) _actionList->push(v);
}

void Fight::nextAction() {
    if (_battleReportData) endBtn->setVisible(_battleReportData->is_allow_skip);
    _timers.cancel(_tick);
    // Without a story boss the fight starts through a timer of 0 ms, so it begins after the
    // current call has returned. With one, the title clip plays first and its end starts the
    // fight.
    if (!_battleReportData || !_battleReportData->isStoryBoss()) {
        _storyBossTimeOut = after(0, [this] { doFight(); });
        return;
    }
    // The title is made on first use and kept for later runs. If the symbol cannot be made, the
    // fight starts without it.
    if (!bossFightTitleMc) bossFightTitleMc = assets::Symbols::create<rt::MovieClip>(u"fight.view.BossMc");
    if (!bossFightTitleMc) {
        doFight();
        return;
    }
    bossFightTitleMc->gotoAndStop(1);
    bossFightTitleMc->setX(500);
    bossFightTitleMc->setY(180);
    _effects->addChild(bossFightTitleMc);
    auto clip = bossFightTitleMc;
    // The clip is taken off in any case, but done starts the fight only if the run is still the
    // same. That matters in clear, which completes this tween.
    TweenMax::to(clip, model().storyBossTime,
                 {{u"frame", static_cast<double>(clip->totalFrames())},
                  {u"onComplete", rt::tween::Callback([clip, done = live([this] { doFight(); })] {
                       removeDisplay(clip);
                       done();
                   })}});
}

// ---- the tick ----

void Fight::doFight() {
    // No step is played under the finish view. The second test keeps a single tick waiting, so
    // several calls within its 10 ms still play one step.
    if (_finish->visible()) return;
    if (_timers.pending(_tick)) return;
    _tick = after(10, [this] { timerHandler(); });
}

// Moves on without the delay of doFight. Called from inside a running step it only counts, and the
// loop in timerHandler picks the count up; otherwise it plays the next step right away.
void Fight::nextStep() {
    ++_handOvers;
    if (_playing) return;
    timerHandler();
}

void Fight::timerHandler(rt::TimerEvent*) {
    _timers.cancel(_tick);
    // Playing from here would nest one call inside another for every step that ends at once, and a
    // long report could exhaust the stack.
    if (_playing) {  // a hand-over from inside the loop: the loop plays it
        ++_handOvers;
        return;
    }
    _playing = true;
    // A tick arrives with the count at 0 and nextStep with 1; both play one step. With steps A and
    // B, starting A lowers the count to 0. If A calls nextStep the count is 1 again and B follows
    // in the same loop. If A waits for a tween, the loop ends and A's later call starts it anew.
    _handOvers = std::max<std::uint32_t>(_handOvers, 1);
    const auto gen = _generation;
    // A step may lead to clear, which raises the generation; the loop then stops before it touches
    // the queue of another run.
    while (_handOvers > 0 && gen == _generation) {
        --_handOvers;
        if (_actionList && _actionList->length() > 0) {
            rt::Value step = _actionList->shift();
            try {
                runStep(step);
            } catch (const std::exception& e) {
                utils::Log::print(this, u"step failed", rt::String::fromUtf8(e.what()));
                // A step that throws will not ask for the next one, so the loop does it in its
                // place and the rest of the battle still plays.
                ++_handOvers;
            }
        } else if (!_finish->visible() && !_isShowFinishTimeOut) {
            // Several calls can find the queue empty. The flag lets the first of them set the
            // two-second wait for the finish view and keeps the others from adding more.
            _isShowFinishTimeOut = true;
            _showFinishTimeOut = after(2000, [this] { showFinish(); });
        }
    }
    _handOvers = 0;
    _playing = false;
}

void Fight::runStep(const rt::Value& step) {
    if (auto v = step.as<BattleRoundAttackVO>()) {
        battleRoundAttackDo(v);
    } else if (auto v = step.as<BattleStartReviewShipVO>()) {
        battleStartReviewShipDO(v);
    } else if (auto v = step.as<BattleShipStateVO>()) {
        battleShipStateDo(v);
    } else if (auto v = step.as<BattleDialogVO>()) {
        battleDialogDo(v);
    } else if (auto v = step.as<BattleRoundStateVO>()) {
        battleRoundStateDo(v);
    } else if (auto v = step.as<BattleChangeRoundVO>()) {
        battleChangeRoundDo(v);
    } else if (auto v = step.as<BattleMovieVO>()) {
        // The error is caught here and not in timerHandler, so it is reported under this method's
        // name and playback continues through a new tick.
        try {
            BattleMovieDo(v);
        } catch (const std::exception& e) {
            reportError(u"BattleMovieDo", rt::String::fromUtf8(e.what()));
            doFight();  // the finish still comes
        }
    } else {
        utils::Log::print(this, u"unknown step");
        // An unknown step has no method to ask for the next one, so it is counted as done at once.
        ++_handOvers;
    }
}

void Fight::reportError(const rt::String& method, const rt::String& message) {
    if (common::CommonNew::debug()) {
        utils::debug::Debug::clear();
        utils::debug::Debug::trace(message);
    }
    utils::GoogleManager::getInstance()->sendErrorFunction(utils::GoogleManager::FIGHT, method, message);
}

// ---- the end, replay and exit ----

void Fight::showFinish() {
    _timers.cancel(_showFinishTimeOut);
    _isShowFinishTimeOut = false;
    // The end of the queue takes the same path as a press of the end button. The event is sent to
    // the button itself, so this also works while it is hidden.
    endBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
}

void Fight::onEndButtonClick(rt::MouseEvent&) { endButton(); }

void Fight::endButton() {
    try {
        if (common::CommonNew::isTraceBattle() && common::CommonNew::debug()) {
            utils::debug::Debug::clear();
            utils::debug::Debug::trace(_fightData);
        }
        _fightData = u"";
        // clear hides the finish view and so has to come before the result is set on it. The trace
        // is printed above and emptied before that, so the next run starts with a blank one.
        clear();
        auto report = model().battleReportData;
        _finish->setValue(report ? rt::Value(report->result()) : rt::null);
        _finish->resultLinkStr(common::CommonNew::getRootUrl() + u"?fid=" +
                               rt::encodeURIComponent(report ? report->reportFID : rt::String(u"")));
    } catch (const std::exception& e) {
        reportError(u"onEndButtonClick", rt::String::fromUtf8(e.what()));
    }
}

void Fight::data_finish(rt::Event& e) {
    auto* data = dynamic_cast<rt::DataEvent*>(&e);
    // Only "replay" plays the report again. Any other choice, and an event that carries no data,
    // leaves the battle.
    const rt::String choice = data ? data->data() : rt::String(u"");
    if (choice == u"replay") {
        clear();
        setReport(rt::Value(model().battleReportData), true);
        endBtn->setVisible(true);
    } else {
        clear();
        exitFight();
    }
}

void Fight::exitFight() {
    // clear leaves _battleReportData in place, so the type can still be read after data_finish has
    // called it.
    const rt::String type = _battleReportData ? _battleReportData->type : rt::String(u"");
    story::StoryMovieManager::getInstance()->startMovie(false, type);
    if (hasRole() && type == BattleReportVO::CG_TYPE)
        utils::GoogleManager::getInstance()->sendNewBieStep(utils::GoogleManager::NEWBIE_CLOSE_BATTLE);
}

void Fight::click_speedBtn(rt::MouseEvent& e) {
    // A press on speed2Btn passes 1 to changeSpeed and a press on speed1Btn passes 2. The pressed
    // button is disabled and shown in colour, while the other is enabled and gray.
    const bool b = speed2Btn && e.currentTarget() == speed2Btn.get();
    auto gray = rt::make<rt::Array>();
    gray->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
    if (speed2Btn) {
        speed2Btn->setEnabled(!b);
        speed2Btn->setFilters(!b ? gray : rt::make<rt::Array>());
    }
    if (speed1Btn) {
        speed1Btn->setEnabled(b);
        speed1Btn->setFilters(b ? gray : rt::make<rt::Array>());
    }
    model().changeSpeed(b ? 1 : 2);
}

void Fight::click_effectBtn(rt::MouseEvent&) {
    model().isCloseEffect(!model().isCloseEffect());
    showEffectState();
}

void Fight::showEffectState() {
    auto filters = rt::make<rt::Array>();
    // The setting lives in the model and can change apart from this button, so setReport calls
    // this again for each report.
    if (model().isCloseEffect()) filters->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
    closeEffBtn->setFilters(filters);
}

void Fight::clear() {
    ++_generation;  // nothing of the playback so far advances anything from here on
    _isShowFinishTimeOut = false;
    _handOvers = 0;
    _timers.clear();
    // The ids are zeroed along with the timers, so that a later pending test or cancel does not
    // refer to an old one.
    _tick = _timeOut = _showFinishTimeOut = _storyBossTimeOut = _bossDelayTimeOut = _attackTimeOut = 0;
    _timeOutArray.clear();
    _actionList->setLength(0);
    _targetNum = _nowCompleteTargetNum = 0;
    // These tweens are completed, so clips started by playOnce go back to the pool through their
    // end callback. This has to follow the raised generation, or those callbacks could start
    // another step, and come before EffectManager::clear, which empties the pool.
    TweenMax::killChildTweensOf(_effects, true);
    TweenMax::killChildTweensOf(_bottomEffect, true);
    TweenMax::killChildTweensOf(self<Fight>(), false);
    while (_effects->numChildren() > 0) _effects->removeChildAt(0);
    while (_bottomEffect->numChildren() > 0) _bottomEffect->removeChildAt(0);
    // Ships stay on the layer and are only reset, since init makes them once; other children are
    // taken off. The loop runs backwards because a removal shifts the indices of the children
    // after it.
    for (std::int32_t i = _ships->numChildren() - 1; i >= 0; --i) {
        auto child = _ships->getChildAt(i);
        if (auto s = rt::as<Ship>(child))
            s->clear();
        else
            _ships->removeChild(child);
    }
    clearFightNumber();
    EffectManager::clear();
    _battleDialog->clear();
    _finish->setVisible(false);
    _addBattleRoundTargetBattleRoundAttackVO = nullptr;
    _addBattleRoundTargetBattleMasterShip = nullptr;
    if (auto harbour = common::Common::ui()->iMainHarbor()) harbour->bossHarborHandler();
}

void Fight::clearFightNumber() {
    // The number texts searched for here are direct children of the screen, which emptying the
    // effect layers does not reach.
    for (std::int32_t i = numChildren() - 1; i >= 0; --i)
        if (auto n = rt::as<FightNumberText>(getChildAt(i))) removeChild(n);
}

void Fight::debugTrace(const rt::String& line) {
    utils::Log::print(this, line);
    // Lines are gathered only while battle tracing is on; endButton prints them if debug is on as
    // well.
    if (common::CommonNew::isTraceBattle()) _fightData = _fightData + line + u"\n";
}

// ---- the screen's hooks ----

void Fight::startup() {
    Module::startup();
    auto main = model::MainModelLocator::getInstance()->main;
    // Only a main state of 2 takes away the back button and the local share. Without main data the
    // back button shows.
    const bool back = !(main && main->state() == 2);
    _finish->backBtn->setVisible(back);
    if (!back) _finish->setLocalShareBattle(false);
    const auto& ui = common::Common::ui();
    ui->hideGuide();
    ui->startMapDrag(_fightBg);
}

void Fight::onShowComplete() {
    common::Common::ui()->lock(false);
}

void Fight::reset() {
    Module::reset();
    // Dragging stops before the background is emptied, and clear then ends the playback, so no
    // timer or tween goes on behind a closed screen.
    common::Common::ui()->stopMapDrag(_fightBg);
    _fightBg->clear();
    clear();
}

}  // namespace game::module::fight
