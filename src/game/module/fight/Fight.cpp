#include "game/module/fight/Fight.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "assets/Symbols.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/UIPositionManager.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/display/GameMovieClip.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fight/BattleDialogView.h"
#include "game/module/fight/EffectManager.h"
#include "game/module/fight/FightBg.h"
#include "game/module/fight/FightBigNumberText.h"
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
#include "game/utils/ShownCount.h"
#include "game/utils/SimpleUIUtil.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/battle/BattleCaptainVO.h"
#include "game/vo/battle/BattleChangeRoundVO.h"
#include "game/vo/battle/BattleDialogVO.h"
#include "game/vo/battle/BattleMovieVO.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleResultVO.h"
#include "game/vo/battle/BattleRoundAttackVO.h"
#include "game/vo/battle/BattleRoundStateVO.h"
#include "game/vo/battle/BattleRoundTargetVO.h"
#include "game/vo/battle/BattleShipStateVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/battle/BattleStartReviewShipVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/fight/FightSkillVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/DataEvent.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/EventLoop.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TimerEvent.h"
#include "rt/XML.h"
#include "rt/kit/ObjectPool.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TimelineMax.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fight {

using common::lang;
using model::FightModelLocator;
using rt::tween::TimelineMax;
using rt::tween::TweenMax;
using rt::tween::TweenVars;
using ship::Ship;
using namespace vo::battle;

RT_DEFINE_CLASS(Fight, "game.module.fight.Fight") {
    c.implements<IFight>().staticInstance();
    c.var(u"closeEffBtn", &Fight::closeEffBtn)
        .var(u"endBtn", &Fight::endBtn)
        .var(u"openEffBtn", &Fight::openEffBtn)
        .var(u"speed1Btn", &Fight::speed1Btn)
        .var(u"speed2Btn", &Fight::speed2Btn);
}

namespace {

FightModelLocator& model() { return *FightModelLocator::getInstance(); }

struct SlotPoint {
    std::int32_t slot;
    double x, y;
};
constexpr SlotPoint kSlotPoints[] = {
    {1, 260, 240}, {2, 360, 300}, {3, 460, 360}, {4, 160, 300}, {5, 260, 360},  {6, 360, 420},
    {7, 60, 360},  {8, 160, 420}, {9, 260, 480}, {101, 440, 130}, {102, 540, 190}, {103, 640, 250},
    {104, 540, 70}, {105, 640, 130}, {106, 740, 190}, {107, 640, 10}, {108, 740, 70}, {109, 840, 130}};
constexpr std::int32_t kMakeOrder[] = {7, 8, 9, 4, 5, 6, 1, 2, 3, 107, 108, 109, 104, 105, 106, 101, 102, 103};
constexpr std::int32_t kDepthOrder[] = {1, 4, 7, 2, 5, 8, 3, 6, 9, 101, 104, 107, 102, 105, 108, 103, 106, 109};

rt::String num(double v) { return rt::toString(rt::Value(v)); }
rt::String num(std::int32_t v) { return rt::toString(rt::Value(static_cast<double>(v))); }

double totalFramesOf(const rt::Ref<rt::DisplayObject>& clip) {
    if (!clip) return 1;
    const double n = rt::toNumber(rt::getProperty(*clip, u"totalFrames"));
    return std::isfinite(n) && n >= 1 ? n : 1;
}

rt::String pointText(double x, double y) { return u"(x=" + num(x) + u", y=" + num(y) + u")"; }

rt::String pooledTextClass() { return display::GameTextField::staticClassInfo().qualifiedName(); }

rt::Ref<display::GameTextField> pooledText() {
    auto text = rt::as<display::GameTextField>(rt::kit::ObjectPool::getObject(pooledTextClass()));
    return text ? text : rt::make<display::GameTextField>();
}

bool hasRole() {
    auto main = model::MainModelLocator::getInstance()->main;
    return main && main->role();
}

}  // namespace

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

    // A game button has no stand-in: a layout without one leaves its field empty.
    utils::SimpleUIUtil::takeGameButton(common::Constants::UIC_FIGHT(), *this, *this);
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
        auto s = rt::make<Ship>(slot > 100);
        s->setName(u"ship" + num(slot));
        s->setX(_pointDict[slot].x);
        s->setY(_pointDict[slot].y);
        _ships->addChild(s);
    }
    for (std::int32_t slot : kDepthOrder)
        if (auto s = shipOf(slot)) _ships->addChild(s);

    _battleReportData = model().battleReportData;
    _actionList = rt::make<rt::Array>();

    _listeners.on(*_finish, rt::DataEvent::DATA, this, &Fight::data_finish);
    if (endBtn) _listeners.on(*endBtn, rt::MouseEvent::CLICK, this, &Fight::onEndButtonClick);
    if (speed1Btn) _listeners.on(*speed1Btn, rt::MouseEvent::CLICK, this, &Fight::click_speedBtn);
    if (speed2Btn) _listeners.on(*speed2Btn, rt::MouseEvent::CLICK, this, &Fight::click_speedBtn);
    if (closeEffBtn) _listeners.on(*closeEffBtn, rt::MouseEvent::CLICK, this, &Fight::click_effectBtn);
    if (endBtn) endBtn->setVisible(false);
    if (closeEffBtn) closeEffBtn->setVisible(true);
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
    for (const rt::Ref<rt::DisplayObject>& d :
         {rt::Ref<rt::DisplayObject>(_battleDialog), rt::Ref<rt::DisplayObject>(closeEffBtn),
          rt::Ref<rt::DisplayObject>(endBtn), rt::Ref<rt::DisplayObject>(openEffBtn),
          rt::Ref<rt::DisplayObject>(speed1Btn), rt::Ref<rt::DisplayObject>(speed2Btn),
          rt::Ref<rt::DisplayObject>(_bottomEffect), rt::Ref<rt::DisplayObject>(_effects),
          rt::Ref<rt::DisplayObject>(_fightBg), rt::Ref<rt::DisplayObject>(_ships)})
        arr->push(d ? rt::Value(d) : rt::null);
    common::UIPositionManager::getInstance()->initFightHandler(arr);
    auto main = model::MainModelLocator::getInstance()->main;
    if (main && main->nowScene() == static_cast<std::int32_t>(common::SceneName::FIGHT))
        common::Common::ui()->startMapDrag(_fightBg);
    common::AppManager::getInstance()->initSceneIncreaseHandler(_fightBg);
}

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
    return _timers.after(ms, this, [this, gen = _generation, fn = std::move(fn)] {
        if (gen == _generation) fn();
    });
}

std::function<void()> Fight::live(std::function<void()> fn) {
    return rt::weakly(this, [this, gen = _generation, fn = std::move(fn)] {
        if (gen == _generation) fn();
    });
}

void Fight::removeDisplay(const rt::Ref<rt::DisplayObject>& object) {
    if (!object) return;
    if (auto parent = object->parent()) parent->removeChild(object);
    if (auto text = rt::as<display::GameTextField>(object)) rt::kit::ObjectPool::disposeObject(text);
}

void Fight::playOnce(const rt::Ref<rt::DisplayObject>& clip, const rt::String& name, double duration) {
    if (!clip) return;
    TweenMax::to(clip, duration,
                 {{u"frame", totalFramesOf(clip)},
                  {u"ease", rt::tween::Linear::easeNone},
                  {u"onComplete", rt::tween::Callback([clip, name] { EffectManager::revertEffect(name, clip); })}});
}

// ---- the report ----

void Fight::setReport(const rt::Value& value, bool isRepeat) {
    auto report = value.as<BattleReportVO>();
    if (!report) {
        utils::Log::print(this, u"not a battle report: nothing to play");
        return;
    }
    _report = value;
    _isRepeat = isRepeat;
    _battleReportData = report;
    const rt::String scene = report->scene.indexOf(u"|") < 0 ? rt::String(u"Sea1|Sea1") : report->scene;
    setBackground(scene, report->scene_bg);
    showEffectState();
    if (endBtn) endBtn->setVisible(report->is_allow_skip);
    model().battleReportData = report;
    _playerInfo->setData(report->original());
    originalChanged();
    _finish->setVisible(false);
    setActionData();
    _timers.cancel(_timeOut);
    _traceLines.clear();
    _handOverLog.clear();
    if (report->type == BattleReportVO::CG_TYPE) {
        _ships->setVisible(false);
        if (endBtn) endBtn->setVisible(false);
        _timeOutArray.push_back(after(1000, [this] {
            FightManager::getInstance()->setShip(_ships, live([this] { nextAction(); }));
        }));
    } else {
        _timeOut = after(isRepeat ? 500 : 2000, [this] { nextAction(); });
    }
    if (_callFun) _callFun();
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
        if (auto s = shipOf(vo->slot))
            s->init(vo);
        else
            utils::Log::print(this, u"no ship slot", num(vo->slot));
    }
}

void Fight::setActionData() {
    _actionList = rt::make<rt::Array>();
    if (auto list = model().getActionData(_battleReportData))
        for (const rt::Value& v : list->items()) _actionList->push(v);
}

void Fight::nextAction() {
    if (endBtn && _battleReportData) endBtn->setVisible(_battleReportData->is_allow_skip);
    _timers.cancel(_tick);
    if (!_battleReportData || !_battleReportData->isStoryBoss()) {
        _storyBossTimeOut = after(0, [this] { doFight(); });
        return;
    }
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
    TweenMax::to(clip, model().storyBossTime,
                 {{u"frame", static_cast<double>(clip->totalFrames())},
                  {u"onComplete", rt::tween::Callback([clip, done = live([this] { doFight(); })] {
                       removeDisplay(clip);
                       done();
                   })}});
}

// ---- the tick ----

void Fight::doFight() {
    if (_finish->visible()) return;
    if (_timers.pending(_tick)) return;
    _tick = after(10, [this] { timerHandler(); });
}

void Fight::nextStep() {
    ++_handOvers;
    if (_playing) return;
    timerHandler();
}

void Fight::timerHandler(rt::TimerEvent*) {
    _timers.cancel(_tick);
    if (_playing) {  // a hand-over from inside the loop: the loop plays it
        ++_handOvers;
        return;
    }
    _playing = true;
    _handOvers = std::max<std::uint32_t>(_handOvers, 1);
    const auto gen = _generation;
    while (_handOvers > 0 && gen == _generation) {
        --_handOvers;
        if (_actionList && _actionList->length() > 0) {
            rt::Value step = _actionList->shift();
            try {
                runStep(step);
            } catch (const std::exception& e) {
                utils::Log::print(this, u"step failed", rt::String::fromUtf8(e.what()));
                ++_handOvers;
            }
        } else if (!_finish->visible() && !_isShowFinishTimeOut) {
            _isShowFinishTimeOut = true;
            _showFinishTimeOut = after(2000, [this] { showFinish(); });
        }
    }
    _handOvers = 0;
    _playing = false;
}

void Fight::runStep(const rt::Value& step) {
    auto note = [this](const char16_t* name) { _handOverLog.emplace_back(name); };
    if (auto v = step.as<BattleRoundAttackVO>()) {
        note(u"battleRoundAttackDo");
        battleRoundAttackDo(v);
    } else if (auto v = step.as<BattleStartReviewShipVO>()) {
        note(u"battleStartReviewShipDO");
        battleStartReviewShipDO(v);
    } else if (auto v = step.as<BattleShipStateVO>()) {
        note(u"battleShipStateDo");
        battleShipStateDo(v);
    } else if (auto v = step.as<BattleDialogVO>()) {
        note(u"battleDialogDo");
        battleDialogDo(v);
    } else if (auto v = step.as<BattleRoundStateVO>()) {
        note(u"battleRoundStateDo");
        battleRoundStateDo(v);
    } else if (auto v = step.as<BattleChangeRoundVO>()) {
        note(u"battleChangeRoundDo");
        battleChangeRoundDo(v);
    } else if (auto v = step.as<BattleMovieVO>()) {
        note(u"BattleMovieDo");
        try {
            BattleMovieDo(v);
        } catch (const std::exception& e) {
            reportError(u"BattleMovieDo", rt::String::fromUtf8(e.what()));
            doFight();  // the finish still comes
        }
    } else {
        utils::Log::print(this, u"unknown step");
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
    if (endBtn)
        endBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
    else
        endButton();
}

void Fight::onEndButtonClick(rt::MouseEvent&) { endButton(); }

void Fight::endButton() {
    try {
        if (common::CommonNew::isTraceBattle() && common::CommonNew::debug()) {
            utils::debug::Debug::clear();
            utils::debug::Debug::trace(_fightData);
        }
        _fightData = u"";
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
    const rt::String choice = data ? data->data() : rt::String(u"");
    if (choice == u"replay") {
        clear();
        setReport(rt::Value(model().battleReportData), true);
        if (endBtn) endBtn->setVisible(true);
    } else {
        clear();
        exitFight();
    }
}

void Fight::exitFight() {
    const rt::String type = _battleReportData ? _battleReportData->type : rt::String(u"");
    story::StoryMovieManager::getInstance()->startMovie(false, type);
    if (hasRole() && type == BattleReportVO::CG_TYPE)
        utils::GoogleManager::getInstance()->sendNewBieStep(utils::GoogleManager::NEWBIE_CLOSE_BATTLE);
}

void Fight::click_speedBtn(rt::MouseEvent& e) {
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
    if (!closeEffBtn) return;
    auto filters = rt::make<rt::Array>();
    if (model().isCloseEffect()) filters->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
    closeEffBtn->setFilters(filters);
}

void Fight::clear() {
    ++_generation;  // nothing of the playback so far advances anything from here on
    _isShowFinishTimeOut = false;
    _handOvers = 0;
    _timers.clear();
    _tick = _timeOut = _showFinishTimeOut = _storyBossTimeOut = _bossDelayTimeOut = _attackTimeOut = 0;
    _timeOutArray.clear();
    _actionList->setLength(0);
    _targetNum = _nowCompleteTargetNum = 0;
    TweenMax::killChildTweensOf(_effects, true);
    TweenMax::killChildTweensOf(_bottomEffect, true);
    TweenMax::killChildTweensOf(self<Fight>(), false);
    while (_effects->numChildren() > 0) _effects->removeChildAt(0);
    while (_bottomEffect->numChildren() > 0) _bottomEffect->removeChildAt(0);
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
    for (std::int32_t i = numChildren() - 1; i >= 0; --i)
        if (auto n = rt::as<FightNumberText>(getChildAt(i))) removeChild(n);
}

void Fight::debugTrace(const rt::String& line) {
    utils::Log::print(this, line);
    _traceLines.push_back({rt::EventLoop::current().now(), line});
    if (common::CommonNew::isTraceBattle()) _fightData = _fightData + line + u"\n";
}

// ---- the screen's hooks ----

void Fight::startup() {
    Module::startup();
    auto main = model::MainModelLocator::getInstance()->main;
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
    common::Common::ui()->stopMapDrag(_fightBg);
    _fightBg->clear();
    clear();
}

// ---- steps: ship states, round states, dialogue, round banner, movie, boss ----

void Fight::battleShipStateDo(const rt::Ref<BattleShipStateVO>& value) {
    if (auto s = shipOf(value->slot)) {
        s->setVisible(true);
        s->setState(value);
    } else {
        utils::Log::print(this, u"no ship slot", num(value->slot));
    }
    nextStep();
}

void Fight::battleStartReviewShipDO(const rt::Ref<BattleStartReviewShipVO>&) { nextStep(); }

void Fight::battleRoundStateDo(const rt::Ref<BattleRoundStateVO>& value) {
    auto s = shipOf(value->slot);
    TweenVars vars{{u"paused", true}};
    auto done = live([this] { nextStep(); });
    vars.onCompleteListener = [done](rt::Event&) { done(); };
    auto timeline = TimelineMax::create(vars);
    if (s) {
        const double t = model().time505;
        std::int32_t n = 1;
        auto marker = [&](const rt::Ref<rt::DisplayObject>& clip, double dx) {
            if (!clip) return;
            clip->setVisible(false);
            _effects->addChild(clip);
            timeline->insert(TweenMax::fromTo(clip, t,
                                              {{u"x", s->x() + dx}, {u"y", s->y() + 50}, {u"autoAlpha", 1}},
                                              {{u"x", s->x() + dx},
                                               {u"y", s->y()},
                                               {u"autoAlpha", 1},
                                               {u"onComplete", rt::tween::Callback([clip] { removeDisplay(clip); })}}),
                             t * n);
            ++n;
        };
        auto clipWith = [](const char16_t* name, std::int32_t value) {
            auto clip = rt::as<rt::DisplayObjectContainer>(assets::Symbols::createObject(name));
            if (!clip) return rt::Ref<rt::DisplayObject>();
            auto number = rt::make<FightNumberText>();
            number->setX(85);
            number->setY(5);
            number->show(value);
            clip->addChild(number);
            return rt::Ref<rt::DisplayObject>(clip);
        };
        if (value->sailors != 0) marker(clipWith(u"fight.effect.Silors", value->sailors), -20);
        if (value->supply != 0) marker(clipWith(u"fight.effect.Supply", value->supply), -20);
        if (value->mp != 0) {
            auto text = pooledText();
            text->setColor(0xFF0000);
            text->setSize(20);
            text->setBold(false);
            text->setFilters(rt::make<rt::Array>());
            text->setText(lang(u"050422") + (value->mp >= 1 ? u"+" : u"") + num(value->mp));
            marker(text, 0);
        }
    } else {
        utils::Log::print(this, u"no ship slot", num(value->slot));
    }
    timeline->play();
}

void Fight::battleDialogDo(const rt::Ref<BattleDialogVO>& value) {
    if (effectsOff()) {
        nextStep();
        return;
    }
    rt::String portrait = u"";
    auto original = _battleReportData ? _battleReportData->original() : nullptr;
    if (original && original->leftPlayer && original->leftPlayer->header == value->head)
        portrait = original->leftPlayer->portrait;
    if (original && original->rightPlayer && original->rightPlayer->header == value->head)
        portrait = original->rightPlayer->portrait;
    _battleDialog->setData(value, portrait, live([this] { nextStep(); }));
}

void Fight::battleChangeRoundDo(const rt::Ref<BattleChangeRoundVO>& value) {
    auto box = rt::make<rt::Sprite>();
    _effects->addChild(box);
    auto image = [&](const char16_t* name, double x, double y) {
        auto d = rt::as<rt::DisplayObject>(assets::Symbols::createObject(name));
        if (!d) return d;
        d->setX(x);
        d->setY(y);
        box->addChild(d);
        return d;
    };
    image(u"fight.img.BoutBg", 0, 0);
    image(u"fight.img.Di", 90, -4);
    auto huihe = image(u"fight.img.Huihe", 0, -4);
    auto number = rt::make<FightBigNumberText>();
    number->setX(150);
    number->setY(1);
    number->show(value->currentRound);
    box->addChild(number);
    // The library may lack the round's picture.
    if (huihe) huihe->setX(number->x() + number->width() + 15);
    box->setVisible(false);
    debugTrace(u"=====================");
    debugTrace(u"第" + num(value->currentRound) + u"回合");
    box->setX((1000 - box->width()) / 2);
    box->setY((600 - box->height()) / 2);
    auto done = live([this, box] {
        removeDisplay(box);
        try {
            while (_effects->numChildren() > 0) _effects->removeChildAt(0);
        } catch (const std::exception& e) {
            utils::Log::print(this, u"round banner", rt::String::fromUtf8(e.what()));
        }
        clearFightNumber();
        nextStep();
    });
    TweenMax::fromTo(box, model().time601, {{u"autoAlpha", 0}},
                     {{u"autoAlpha", 1}, {u"onComplete", rt::tween::Callback([box, done] {
                          removeDisplay(box);
                          done();
                      })}});
}

void Fight::BattleMovieDo(const rt::Ref<BattleMovieVO>& value) {
    if (effectsOff()) {
        nextStep();
        return;
    }
    const bool cg = _battleReportData && _battleReportData->type == BattleReportVO::CG_TYPE;
    rt::Ref<rt::MovieClip> clip = cg ? assets::Symbols::create<rt::MovieClip>(BattleMovieVO::WIN)
                                     : assets::Symbols::createFromData<rt::MovieClip>(value->className);
    if (!clip) {  // a movie the libraries do not hold: the battle goes on to its finish
        utils::Log::print(this, u"no closing movie", value->className);
        doFight();
        return;
    }
    clip->setX(0);
    clip->setY(0);
    clip->setVisible(!(_battleReportData && _battleReportData->isRaiderBattle));
    _effects->addChild(clip);
    TweenMax::to(clip, model().time701,
                 {{u"frame", static_cast<double>(clip->totalFrames())},
                  {u"onComplete", rt::tween::Callback([clip, done = live([this] { doFight(); })] {
                       removeDisplay(clip);
                       done();
                   })}});
}

void Fight::bossFight(const rt::Ref<BattleRoundAttackVO>& value, const rt::Ref<Ship>& masterShip) {
    const rt::String model_ = masterShip && masterShip->battleShipVO ? masterShip->battleShipVO->model : rt::String(u"");
    double delay = 0, x = 0, y = 0;
    const auto layout = ui::Layout::of(common::Constants::UIC_MAIN_HARBOR(), u"bossFight");
    const rt::String key = model_ == u"B_0001" ? u"boss1" : model_ == u"B_0002" ? u"boss2" : u"";
    if (key.length() != 0) {
        delay = layout.integer(key + u"TargetDelay");
        x = layout.integer(key + u"TargetDelayX");
        y = layout.integer(key + u"TargetDelayY");
    }
    double wait = 0;
    if (!effectsOff()) {
        wait = delay;
        auto res = common::CommonNew::res();
        auto movie = res && FightModelLocator::isSafeAssetName(model_) ? res->getSWF(model_ + u"_F", false) : nullptr;
        if (movie) {
            movie->setX(x);
            movie->setY(y);
            _effects->addChild(movie);
            // A method of the boss figure's catalogue symbol; nothing of the download runs.
            assets::Symbols::call(movie, u"playMc");
        }
    }
    _bossDelayTimeOut = after(wait, [this, value, masterShip] { battleRoundTargetDo(value, masterShip, u"bossFight"); });
}

// ---- the attack ----

void Fight::battleRoundAttackDo(const rt::Ref<BattleRoundAttackVO>& value) {
    value->isAddTargetDone = false;
    auto masterShip = shipOf(value->slot);
    if (!masterShip) {
        utils::Log::print(this, u"no attacker in slot", num(value->slot));
        nextStep();
        return;
    }
    if (masterShip->isB()) {
        bossFight(value, masterShip);
        return;
    }
    double wait = 0;
    if (value->captain && value->magic.length() == 0) {
        debugTrace(u"攻击之前播放 普通攻击且有船长的时候");
        const auto& code = value->captain->magic_name;
        if (code != u"C_030" && code != u"C_032") {
            debugTrace(u"且船长不是C_030的时候");
            debugTrace(u"且船长不是C_032的时候");
            debugTrace(u"  船长show" + code + u"_" + value->captain->magic);
            masterShip->showCaptainSkill(value->captain->magic, value->captain->talk, u"normal");
            wait = model().captainTime;
        }
    }
    _timeOutArray.push_back(after(wait, [this, value, masterShip] { attackDo(value, masterShip); }));
}

void Fight::attackDo(const rt::Ref<BattleRoundAttackVO>& value, const rt::Ref<Ship>& masterShip) {
    debugTrace(u"slot:" + num(value->slot) + u"发出攻击");
    const double t505 = model().time505, t504 = model().time504;
    if (value->isCrit()) {
        if (auto label = EffectManager::getEffect(u"fight.img.BaoJi")) {
            label->setX(masterShip->x());
            label->setY(masterShip->y());
            label->setVisible(false);
            _effects->addChild(label);
            TweenMax::fromTo(label, t505, {{u"x", masterShip->x() + 40}, {u"y", masterShip->y() + 70}},
                             {{u"x", masterShip->x() + 40},
                              {u"y", masterShip->y()},
                              {u"onStart", rt::tween::Callback([label, t505] {
                                   TweenMax::fromTo(label, t505, {{u"autoAlpha", 0.5}}, {{u"autoAlpha", 1}});
                               })},
                              {u"onComplete", rt::tween::Callback(
                                                  [label] { EffectManager::revertEffect(u"fight.img.BaoJi", label); })}});
        }
    }
    if (value->buff != u"CURE") {
        auto flash = EffectManager::getEffect(u"fight.effect.BattleBombard");
        if (!masterShip->battleShipVO) {
            battleRoundTargetDo(value, masterShip, u"attackDo");
            return;
        }
        const bool left = masterShip->isLeft();
        auto layer = left ? _bottomEffect : _effects;
        rt::Point p = masterShip->_target ? masterShip->_target->localToGlobal(rt::Point(127, 97))
                                          : masterShip->localToGlobal(rt::Point(127, 97));
        p = layer->globalToLocal(p);
        if (flash) {
            const double s = left ? -0.8 : 0.8;
            flash->setScaleX(s);
            flash->setScaleY(s);
            flash->setX(left ? p.x + 10 : p.x + 35);
            flash->setY(left ? p.y - 60 : p.y + 155);
        }
        if (!effectsOff()) {
            if (flash) {
                layer->addChild(flash);
                playOnce(flash, u"fight.effect.BattleBombard", t504);
            }
            addAttackTweenMax(value, masterShip, t504 / 4);
        } else {
            if (flash) EffectManager::revertEffect(u"fight.effect.BattleBombard", flash);
            if (value->magic.length() == 0) battleRoundTargetDo(value, masterShip, u"attackDo1");
        }
    } else if (value->magic.length() == 0) {
        // A healing attack without a skill has no balls and no skill step: its targets play now.
        battleRoundTargetDo(value, masterShip, u"attackDo");
    }
    if (value->magic.length() != 0) {
        auto text = pooledText();
        text->setColor(0x30C8D5);
        text->setSize(22);
        text->setBold(true);
        text->setStroke(0x21A1AE);
        text->setText(value->magic);
        auto name = rt::make<rt::Sprite>();
        text->setX(-text->width() / 2);
        text->setY(-text->height() / 2);
        text->setVisible(true);
        name->addChild(text);
        name->setX(masterShip->x() + 50);
        name->setY(masterShip->y() + (100 - text->textHeight()) / 2);
        name->setScaleX(0.5);
        name->setScaleY(1);
        name->setAlpha(0);
        _effects->addChild(name);
        auto done = live([this, name, value, masterShip] {
            removeDisplay(name);
            double wait = 0;
            const auto& c = value->captain;
            if (c && c->magic_name != u"C_020" && c->magic_name != u"C_030" && c->magic_name != u"C_032") {
                debugTrace(u"  船长show" + c->magic_name + u"_" + c->magic);
                masterShip->showCaptainSkill(c->magic, c->talk, u"skill");
                wait = model().captainTime;
            }
            _timeOutArray.push_back(after(wait, [this, value, masterShip] { doFightSkill(value, masterShip); }));
        });
        TweenMax::to(name, t505 + 1,
                     {{u"scaleX", 1}, {u"scaleY", 1}, {u"alpha", 1}, {u"onComplete", rt::tween::Callback([name, text, done] {
                          removeDisplay(name);
                          name->removeChild(text);
                          rt::kit::ObjectPool::disposeObject(text);
                          done();
                      })}});
        if (!effectsOff()) {
            if (auto skill = EffectManager::getGameMovieClip(u"fight.effect.Skill", 100, 100)) {
                skill->setX(masterShip->x());
                skill->setY(masterShip->y());
                _effects->addChild(skill);
                playOnce(skill, u"fight.effect.Skill", t505 + 1);
            }
        }
    }
    debugTrace(u"      magic:" + value->magic + u" buff:" + value->buff + u"  type:" + value->type);
}

void Fight::addAttackTweenMax(const rt::Ref<BattleRoundAttackVO>& value, const rt::Ref<Ship>& masterShip, double delay,
                              bool isAddTarget) {
    if (!value->targets || value->targets->length() == 0) {
        debugTrace(u"!!!!!!" + num(value->slot) + u"没有攻击目标????");
        nextStep();
        return;
    }
    if (value->magic.length() != 0) {
        if (isAddTarget) nextStep();
        return;
    }
    auto list = isAddTarget ? value->addTargets : value->targets;
    const double speed = model().ballSpeed > 0 ? model().ballSpeed : 1;
    double time = 0, lastDelay = 0;
    const rt::Point base = pointOf(value->slot);
    for (const rt::Value& v : list ? list->items() : rt::ItemList{}) {
        lastDelay = 0;
        auto target = v.as<BattleRoundTargetVO>();
        if (!target) continue;
        // One ball per star of the ship's rarity.
        const std::uint32_t rare =
            std::max<std::uint32_t>(utils::shownCount(masterShip->battleShipVO ? masterShip->battleShipVO->rare() : 1, utils::MAX_STARS), 1);
        if (target->from == 1) break;
        for (std::uint32_t j = 0; j < rare; ++j) {
            auto ball = EffectManager::getEffect(u"fight.effect.Ball");
            if (auto mc = rt::as<rt::MovieClip>(ball)) mc->play();
            const rt::Point src = getSrcPoint(base, value->slot);
            rt::Point dst = pointOf(target->slot);
            dst.x += 50;
            dst.y += 50;
            const double d = std::hypot(dst.x - src.x, dst.y - src.y);
            const double ballDelay = delay + j * (1 / speed) * 30;
            lastDelay = ballDelay;
            time = std::abs(d / speed);
            const double randX = j == 1 ? 10 : j == 2 ? -10 : j == 3 ? 20 : j == 4 ? -20 : 0;
            const double offset = d / 500 * -10;
            const double tx = std::ceil(std::abs((src.x + dst.x) / 2) + offset);
            const double ty = std::ceil(std::abs((src.y + dst.y) / 2) + offset);
            debugTrace(u"     炮弹  自:" + pointText(src.x + randX, src.y + randX) + u"  经过:" + pointText(tx, ty) +
                       u"  到:" + pointText(dst.x, dst.y));
            if (!ball) continue;
            ball->setScaleX(1);
            ball->setScaleY(value->slot > 100 ? -1 : 1);
            ball->setX(src.x + randX);
            ball->setY(src.y + randX);
            ball->setVisible(false);
            _effects->addChild(ball);
            auto path = rt::make<rt::Array>();
            for (const auto& [px, py] : {std::pair{tx + randX, ty + randX}, std::pair{dst.x + randX, dst.y + randX}}) {
                auto p = rt::make<rt::DynObject>();
                p->set(u"x", rt::Value(px));
                p->set(u"y", rt::Value(py));
                path->push(rt::Value(p));
            }
            rt::Weak<rt::Sprite> effects(_effects);
            TweenVars vars{{u"bezierThrough", rt::Value(path)},
                           {u"orientToBezier", true},
                           {u"ease", rt::tween::Linear::easeNone},
                           {u"onStart", rt::tween::Callback([ball, effects] {
                                if (!ball->parent())
                                    if (auto layer = effects.lock()) layer->addChild(ball);
                                ball->setVisible(true);
                            })},
                           {u"onComplete", rt::tween::Callback(
                                               [ball] { EffectManager::revertEffect(u"fight.effect.Ball", ball); })}};
            vars.delay = ballDelay;
            TweenMax::to(ball, time, vars);
        }
    }
    _attackTimeOut = after((time + lastDelay) * 1000, [this, value, masterShip, isAddTarget] {
        battleRoundTargetDo(value, masterShip, u"addAttackTweenMax", isAddTarget);
    });
}

rt::Point Fight::getSrcPoint(const rt::Point& p, std::int32_t slot) {
    if (slot <= 100) return rt::Point(p.x + 100, p.y);
    if (slot == 101 || slot == 102 || slot == 103) return rt::Point(p.x, p.y + 50);
    if (slot == 104 || slot == 107) return rt::Point(p.x, p.y + 125);
    return rt::Point(p.x - 50, p.y + 50);
}

rt::Ref<BattleRoundAttackVO> Fight::getTestAttackTarget(const rt::Ref<BattleRoundAttackVO>& value,
                                                        std::int32_t masterShipSlot) {
    if (!value || !value->targets || value->targets->length() == 0) return value;
    auto first = value->targets->get(0).as<BattleRoundTargetVO>();
    value->targets = rt::make<rt::Array>();
    if (!first) return value;
    const std::int32_t base = masterShipSlot < 101 ? 101 : 1;
    for (std::int32_t i = 0; i < 9; ++i) {
        auto copy = rt::make<BattleRoundTargetVO>();
        *copy = *first;
        copy->slot = base + i;
        value->targets->push(rt::Value(copy));
    }
    return value;
}

// ---- the targets ----

void Fight::battleRoundTargetDo(const rt::Ref<BattleRoundAttackVO>& value, const rt::Ref<Ship>& masterShip,
                                const rt::String& source, bool isAddTarget) {
    _targetNum = 0;
    _nowCompleteTargetNum = 0;
    if (!value->targets || value->targets->length() == 0) {
        debugTrace(u"!!!!!!" + num(value->slot) + u"没有攻击目标????");
        nextStep();
        return;
    }
    debugTrace(u"      slot:" + rt::String(u"各自损伤动画播放_") + source);
    _addBattleRoundTargetBattleRoundAttackVO = value;
    _addBattleRoundTargetBattleMasterShip = masterShip;
    auto list = isAddTarget ? value->addTargets : value->targets;
    const auto entries = list ? list->items() : rt::ItemList{};
    if (entries.empty()) {  // add targets that are no list: the attack is over
        nextStep();
        return;
    }
    _targetNum = static_cast<std::uint32_t>(entries.size());
    _nowCompleteTargetNum = 0;
    const auto gen = _generation;
    for (const rt::Value& v : entries) {
        if (gen != _generation) return;
        auto target = v.as<BattleRoundTargetVO>();
        if (target)
            doTargetDo(target, value, masterShip);
        else
            onBattleTargetDo();
    }
}

void Fight::doTargetDo(const rt::Ref<BattleRoundTargetVO>& target, const rt::Ref<BattleRoundAttackVO>& value,
                       const rt::Ref<Ship>& masterShip) {
    TweenVars tvars{{u"paused", true}};
    auto completed = live([this] { onBattleTargetDo(); });
    tvars.onCompleteListener = [completed](rt::Event&) { completed(); };
    auto timeline = TimelineMax::create(tvars);
    auto targetShip = shipOf(target->slot);
    if (!targetShip) {
        timeline->kill();
        onBattleTargetDo();
        return;
    }
    const double t501 = model().time501, t504 = model().time504, t505 = model().time505, t506 = model().time506;
    const double tx = targetShip->x(), ty = targetShip->y();
    const std::int32_t slot = target->slot;
    if (value->isCrit() && !effectsOff()) {
        if (auto burst = EffectManager::getGameMovieClip(u"fight.effect.BaoJi", 150, 150)) {
            burst->setX(tx - 25);
            burst->setY(ty - 25);
            burst->setVisible(false);
            _effects->addChild(burst);
            timeline->insert(TweenMax::fromTo(burst, t504, {{u"frame", 1}},
                                              {{u"frame", totalFramesOf(burst)},
                                               {u"ease", rt::tween::Linear::easeNone},
                                               {u"onStart", rt::tween::Callback([burst, targetShip] {
                                                    burst->setVisible(true);
                                                    targetShip->isbombardShip();
                                                })},
                                               {u"onComplete", rt::tween::Callback([burst] {
                                                    EffectManager::revertEffect(u"fight.effect.BaoJi", burst);
                                                })}}),
                             t505);
            debugTrace(u"     slot:" + num(slot) + u"被暴击");
        }
    }
    if (target->hit == u"MISS") {
        std::vector<rt::Ref<rt::tween::TweenCore>> both;
        if (auto label = EffectManager::getEffect(u"fight.effect.HuiBi")) {
            label->setX(masterShip ? masterShip->x() : tx);
            label->setY(masterShip ? masterShip->y() : ty);
            label->setVisible(false);
            _effects->addChild(label);
            both.push_back(TweenMax::fromTo(
                label, t505, {{u"x", tx + 40}, {u"y", ty + 50}},
                {{u"x", tx + 40},
                 {u"y", ty},
                 {u"onStart", rt::tween::Callback([label, t505] {
                      TweenMax::fromTo(label, t505, {{u"autoAlpha", 0.5}}, {{u"autoAlpha", 1}});
                  })},
                 {u"onComplete", rt::tween::Callback([label] { EffectManager::revertEffect(u"fight.effect.HuiBi", label); })}}));
        }
        if (auto spray = EffectManager::getGameMovieClip(u"fight.effect.BattleIsSpray", 250, 200)) {
            spray->setX(tx - 75);
            spray->setY(ty - 75);
            _effects->addChild(spray);  // shown in the effects layer like the other target clips
            both.push_back(TweenMax::to(spray, t501,
                                        {{u"frame", totalFramesOf(spray)},
                                         {u"ease", rt::tween::Linear::easeNone},
                                         {u"onComplete", rt::tween::Callback([spray] {
                                              EffectManager::revertEffect(u"fight.effect.BattleIsSpray", spray);
                                          })}}));
        }
        timeline->insertMultiple(both, t505, u"normal", 0);
        debugTrace(u"     slot:" + num(slot) + u"MISS!");
    } else {
        auto number = rt::make<FightNumberText>();
        if (target->effect_sailors != 0) number->show(target->effect_sailors);
        number->setVisible(false);
        number->setX(tx + 30);
        _effects->addChild(number);
        if (value->isCrit()) {
            const double w = number->width(), h = number->height();
            auto fade = live([number, t505] {
                TweenMax::delayedCall(t505 / 2, rt::tween::Callback([number, t505] {
                    TweenMax::fromTo(number, t505 / 3, {{u"autoAlpha", 1}}, {{u"autoAlpha", 0}});
                }));
            });
            TweenMax::fromTo(number, t505,
                             {{u"width", w * 0.1}, {u"height", h * 0.1}, {u"y", ty + 30}, {u"autoAlpha", 0.5}},
                             {{u"autoAlpha", 1},
                              {u"width", w * 1.3},
                              {u"height", h * 1.3},
                              {u"y", ty + 30},
                              {u"ease", rt::tween::Back::easeInOut},
                              {u"onComplete", rt::tween::Callback(fade)}});
            debugTrace(u"     slot:" + num(slot) + u" 文字损伤（暴击）:" + num(target->effect_sailors));
        } else {
            TweenMax::fromTo(number, t505, {{u"y", ty + 40}},
                             {{u"y", ty},
                              {u"onStart", rt::tween::Callback([number, t505] {
                                   TweenMax::fromTo(number, t505, {{u"autoAlpha", 0.5}}, {{u"autoAlpha", 1}});
                               })},
                              {u"onComplete", rt::tween::Callback([number] { removeDisplay(number); })}});
            if (target->from == 1) debugTrace(u"=====================这是特别的同伴造成的加血");
            debugTrace(u"     slot:" + num(slot) + u" 文字损伤（普通）:" + num(target->effect_sailors));
        }
        const std::int32_t left = targetShip->nowSailors + target->effect_sailors;
        targetShip->nowSailors = left;
        std::int32_t stopint = 0;
        const auto& vo = targetShip->battleShipVO;
        auto bossBattle = model::BossModelLocator::getInstance()->bossBattleVO;
        auto boss = bossBattle ? bossBattle->bossVO() : nullptr;
        auto frameOf = [](double part, double whole) {
            return whole > 0 ? rt::toInt32(std::floor(part / whole * 100)) : 0;
        };
        if (!vo)
            stopint = 0;
        else if (vo->full_sailors == 0)
            stopint = frameOf(left, vo->sailors);
        else if (boss)
            stopint = frameOf(left, boss->total_life);
        else
            stopint = frameOf(left, vo->full_sailors);
        auto flag = targetShip->flagView();
        auto mainBar = flag ? rt::as<rt::DisplayObject>(assets::Symbols::findChild(flag, u"mainBar")) : nullptr;
        auto doingBar = flag ? rt::as<rt::DisplayObject>(assets::Symbols::findChild(flag, u"doingBar")) : nullptr;
        std::vector<rt::Ref<rt::tween::TweenCore>> bars;
        auto sunk = live([this, targetShip, left] { onFireComplete(targetShip, left); });
        if (mainBar) bars.push_back(TweenMax::to(mainBar, 0, {{u"frame", static_cast<double>(stopint)}}));
        if (doingBar) {
            TweenVars dv{{u"frame", static_cast<double>(stopint)}, {u"onComplete", rt::tween::Callback(sunk)}};
            dv.delay = t506;
            bars.push_back(TweenMax::to(doingBar, t505, dv));
        } else {  // without a trailing bar the sinking still comes when the bar would arrive
            bars.push_back(TweenMax::delayedCall(t506 + t505, rt::tween::Callback(sunk)));
        }
        if (!effectsOff() && target->from != 1) {
            if (auto bomb = EffectManager::getEffect(u"fight.effect.BattleIsBombard")) {
                bomb->setX(tx + 45);
                bomb->setY(ty + 30);
                _effects->addChild(bomb);
                playOnce(bomb, u"fight.effect.BattleIsBombard", t501);
            }
        }
        timeline->insertMultiple(bars, t501, u"normal", 0);
    }
    if (target->captain) {
        auto captain = target->captain;
        timeline->insert(TweenMax::delayedCall(0, rt::tween::Callback(live([this, targetShip, captain] {
                                                   doCaptain(targetShip, captain->magic, captain->talk);
                                               }))),
                         0);
    }
    timeline->play();
}

void Fight::onBattleTargetDo() {
    if (_targetNum == 0) return;
    ++_nowCompleteTargetNum;
    if (_nowCompleteTargetNum < _targetNum) return;
    _targetNum = 0;
    auto a = _addBattleRoundTargetBattleRoundAttackVO;
    if (a && !a->isAddTargetDone && a->addTargets && a->addTargets->length() > 0) {
        addTargetPhase();
        return;
    }
    nextStep();
}

void Fight::onFireComplete(const rt::Ref<Ship>& ship, std::int32_t nowSailors) {
    if (nowSailors < 1 && ship && ship->battleShipVO) {
        ship->setHide();
        ship->battleShipVO = nullptr;
    }
}

// ---- skills and captains ----

void Fight::doFightSkill(const rt::Ref<BattleRoundAttackVO>& value, const rt::Ref<Ship>& masterShip) {
    auto skill = model().getFightSkillVO(value->magic_name);
    if (effectsOff()) {
        battleRoundTargetDo(value, masterShip, u"doFightSkill");
        return;
    }
    _timeOutArray.push_back(after(model().time505 * 1000, [this, value, masterShip] {
        battleRoundTargetDo(value, masterShip, u"doFightSkill1");
    }));
    if (!skill) {
        if (common::CommonNew::debug()) utils::debug::Debug::trace(u"doFightSkill", value->magic_name);
        return;
    }
    const auto targets = value->targets ? value->targets->items() : rt::ItemList{};
    auto first = targets.empty() ? nullptr : targets.front().as<BattleRoundTargetVO>();
    const double w = skill->width, h = skill->height, lx = skill->leftX, ly = skill->leftY;
    const rt::String name = skill->className();
    auto draw = [&](std::int32_t anchorSlot, std::int32_t sideSlot, double scaleX, double scaleY, double x, double y) {
        auto clip = EffectManager::getGameMovieClip(name, skill->width, skill->height);
        if (!clip) return;
        (void)anchorSlot;
        (void)sideSlot;
        clip->setScaleX(scaleX);
        clip->setScaleY(scaleY);
        clip->setX(x);
        clip->setY(y);
        _effects->addChild(clip);
        playOnce(clip, name, model().time505 + 1);
    };
    switch (skill->type) {
        case 1:
            for (const rt::Value& v : targets) {
                auto t = v.as<BattleRoundTargetVO>();
                if (!t || !_pointDict.contains(t->slot)) break;
                const rt::Point p = pointOf(t->slot);
                if (isLeft(t->slot))
                    draw(t->slot, t->slot, -1, 1, p.x + lx + w, p.y + ly);
                else
                    draw(t->slot, t->slot, 1, 1, p.x + lx, p.y + ly);
            }
            break;
        case 2:
            if (first) {
                const auto s = static_cast<std::int32_t>(model().getLineSlot(static_cast<std::uint32_t>(std::max(first->slot, 0))));
                const rt::Point p = pointOf(s);
                if (isLeft(first->slot))
                    draw(s, first->slot, -1, -1, p.x + lx + w, p.y + ly + h);
                else
                    draw(s, first->slot, 1, 1, p.x + lx + 180, p.y + ly - 105);
            }
            break;
        case 3:
            if (first) {
                const auto s = static_cast<std::int32_t>(model().getRowSlot(static_cast<std::uint32_t>(std::max(first->slot, 0))));
                const rt::Point p = pointOf(s);
                draw(s, first->slot, 1, 1, p.x + lx, p.y + ly);
            }
            break;
        case 4:
        case 5:
            if (first) {
                const auto s = skill->type == 4 ? static_cast<std::int32_t>(model().getCenterSlot(
                                                      static_cast<std::uint32_t>(std::max(first->slot, 0))))
                                                : first->slot;
                const rt::Point p = pointOf(s);
                if (isLeft(first->slot))
                    draw(s, first->slot, -1, 1, p.x + lx + w, p.y + ly);
                else
                    draw(s, first->slot, 1, 1, p.x + lx, p.y + ly);
            }
            break;
        default:
            break;
    }
}

void Fight::doCaptain(const rt::Ref<Ship>& masterShip, const rt::String& magic, const rt::String& talk) {
    debugTrace(u"设置各自受到攻击的动画");
    debugTrace(u"船长show" + magic);
    // The attacker of a report may be a slot without a ship.
    if (masterShip) masterShip->showCaptainSkill(magic, talk, u"traget");
}

void Fight::addTargetPhase() {
    // The phase plays a copy of the attack: the report's own record stays as it was parsed, so a
    // replay plays the same attack again.
    auto a = rt::make<BattleRoundAttackVO>();
    *a = *_addBattleRoundTargetBattleRoundAttackVO;
    _addBattleRoundTargetBattleRoundAttackVO = a;
    auto s = _addBattleRoundTargetBattleMasterShip;
    a->isAddTargetDone = true;
    auto first = a->addTargets->get(0).as<BattleRoundTargetVO>();
    auto launch = [&] { addAttackTweenMax(a, s, model().time504 / 4, true); };
    if (first && first->from == 1) {
        debugTrace(u"2014 06 10 新增的特别逻辑 技能造成伤害后回血");
        a->magic = u"";
        launch();
        return;
    }
    const rt::String code = a->captain ? a->captain->magic_name : rt::String(u"");
    if (!a->captain || code.length() == 0)
        launch();
    else if (code == u"C_020")
        skillReplay(u"A_011");
    else if (code == u"C_030")
        skillReplay(u"A_008");
    else if (code == u"C_026")
        nextStep();
    else if (code == u"C_032") {
        debugTrace(u"onBattleTargetDo C_032 播放自己打自己的动画");
        skillReplay(u"A_014");
    } else if (first && a->slot == first->slot)
        nextStep();
    else
        launch();
}

void Fight::skillReplay(const rt::String& skill) {
    auto a = _addBattleRoundTargetBattleRoundAttackVO;
    auto s = _addBattleRoundTargetBattleMasterShip;
    auto copy = rt::make<BattleRoundAttackVO>();
    *copy = *a;
    copy->magic_name = skill;
    copy->targets = a->addTargets;
    const auto& code = a->captain->magic_name;
    if (code == u"C_020" || code == u"C_030") {
        debugTrace(u"onBattleTargetDo " + code);
        debugTrace(u"  船长show " + code + a->captain->magic);
    }
    // The attacker of a report may be a slot without a ship.
    if (s) s->showCaptainSkill(copy->captain->magic, copy->captain->talk, u"skill");
    copy->isAddTargetDone = true;
    _timeOutArray.push_back(after(model().captainTime, [this, copy, s] { doFightSkill(copy, s); }));
}

}  // namespace game::module::fight
