#pragma once
// The battle screen: plays back a report the server has already decided, step by step, and
// ends on the finish panel, from which the player replays the battle or leaves it.
//
//   auto m = Fight::instance();            // built once: layers, 18 ships, header, buttons, finish
//   m->callFun([] { ... });                // called once at the start of every playback
//   m->setReport(report);                  // queue from the battle model, start after 2000 ms
//
// The playback: setReport fills the ships and the step queue (FightModelLocator::getActionData)
// and starts after 2000 ms (500 ms for a replay; the opening battle "CG" first sails the fleets
// in after 1000 ms). doFight arms the 10 ms one-shot tick; the tick takes the first step off
// the queue and hands it to its handler. A step that is done hands over either on the next tick
// (doFight) or in the same turn (nextStep): hand-overs are counted and run one after the other
// by the loop that is already playing, so long runs of instant steps never nest. When the tick
// finds the queue empty, the finish shows 2000 ms later (showFinish, the same code as the end
// button). An error thrown by a step handler is logged at the tick and the next step follows.
//
// Every timeout, tween completion and delayed call of a playback carries the playback's
// generation; clear() bumps it, cancels every timeout, kills the layers' tweens and empties the
// queue, so nothing of a cleared playback can advance the next one. Clips that finish while the
// layers are cleared still go back to their pools.
//
// The report stays as parsed: a step that changes an attack for the rest of its play (the
// add-target phase, the captains' skill replays) changes a copy, so a replay plays the first
// playback again exactly. A new step is one value object class from getActionData, one handler
// that ends in exactly one hand-over, and one row of runStep; its timeouts go through after, its
// tween completions through live, and it leaves the report's records as they were.
//
// Named children: "layer" > "fightBg" > "bottomEffect", "shipsLayer" (the ships "ship1" ..
// "ship109"), "effect"; "battleDialog", "playerInfo", "finish", and the buttons "endBtn",
// "speed1Btn", "speed2Btn", "closeEffBtn", "openEffBtn".
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Forward.h"
#include "game/module/Module.h"
#include "game/module/fight/IFight.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Point.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"

namespace game::module::fight {

namespace ship {
class Ship;
}
class BattleDialogView;
class FightBg;
class FinishView;
class PlayerInfoView;

class Fight : public Module, public IFight, public rt::Singleton<Fight> {
    RT_CLASS(Fight, Module)
public:
    explicit Fight(Token);
    ~Fight() override;
    void onCreated(Token) { init(); }
    static rt::Ref<Fight> instance() { return getInstance(); }

    // ---- IFight ----
    void callFun(const std::function<void()>& value) override { _callFun = value; }
    void update(bool value) override { _update = value; }
    void isTipResult(bool value) override { _isTipResult = value; }
    bool isTipResult() const override { return _isTipResult; }
    // Plays a report; anything that is not a battle report is logged and leaves the screen idle.
    void setReport(const rt::Value& value, bool isRepeat = false) override;
    const std::function<void()>& callFun() const { return _callFun; }
    bool update() const { return _update; }
    const rt::Value& report() const { return _report; }
    const rt::Ref<FinishView>& finish() const override { return _finish; }

    // ---- the driver ----
    void timerHandler(rt::TimerEvent* e = nullptr);
    void doFight();
    // The next step in this turn (the step hand-over; see the header comment).
    void nextStep();
    void nextAction();
    void debugTrace(const rt::String& line);
    void clearFightNumber();
    void clear();
    static bool isLeft(std::int32_t slot) { return slot < 100; }
    static bool isSame(std::int32_t a, std::int32_t b) { return isLeft(a) == isLeft(b); }

    // ---- the steps ----
    void battleShipStateDo(const rt::Ref<vo::battle::BattleShipStateVO>& value);
    void battleStartReviewShipDO(const rt::Ref<vo::battle::BattleStartReviewShipVO>& value);
    void battleRoundStateDo(const rt::Ref<vo::battle::BattleRoundStateVO>& value);
    void battleDialogDo(const rt::Ref<vo::battle::BattleDialogVO>& value);
    void battleChangeRoundDo(const rt::Ref<vo::battle::BattleChangeRoundVO>& value);
    void BattleMovieDo(const rt::Ref<vo::battle::BattleMovieVO>& value);
    void bossFight(const rt::Ref<vo::battle::BattleRoundAttackVO>& value, const rt::Ref<ship::Ship>& masterShip);
    void battleRoundAttackDo(const rt::Ref<vo::battle::BattleRoundAttackVO>& value);
    void attackDo(const rt::Ref<vo::battle::BattleRoundAttackVO>& value, const rt::Ref<ship::Ship>& masterShip);
    void addAttackTweenMax(const rt::Ref<vo::battle::BattleRoundAttackVO>& value,
                           const rt::Ref<ship::Ship>& masterShip, double delay, bool isAddTarget = false);
    static rt::Point getSrcPoint(const rt::Point& valuePoint, std::int32_t slot);
    static rt::Ref<vo::battle::BattleRoundAttackVO> getTestAttackTarget(
        const rt::Ref<vo::battle::BattleRoundAttackVO>& value, std::int32_t masterShipSlot);
    void battleRoundTargetDo(const rt::Ref<vo::battle::BattleRoundAttackVO>& value,
                             const rt::Ref<ship::Ship>& masterShip, const rt::String& source,
                             bool isAddTarget = false);
    void doTargetDo(const rt::Ref<vo::battle::BattleRoundTargetVO>& target,
                    const rt::Ref<vo::battle::BattleRoundAttackVO>& value, const rt::Ref<ship::Ship>& masterShip);
    void onBattleTargetDo();
    void onFireComplete(const rt::Ref<ship::Ship>& ship, std::int32_t nowSailors);
    void doFightSkill(const rt::Ref<vo::battle::BattleRoundAttackVO>& value, const rt::Ref<ship::Ship>& masterShip);
    void doCaptain(const rt::Ref<ship::Ship>& masterShip, const rt::String& magic, const rt::String& talk);

    // ---- parts ----
    const rt::Ref<rt::Sprite>& layer() const { return _layer; }
    const rt::Ref<FightBg>& fightBg() const { return _fightBg; }
    const rt::Ref<rt::Sprite>& ships() const { return _ships; }
    const rt::Ref<rt::Sprite>& effects() const { return _effects; }
    const rt::Ref<rt::Sprite>& bottomEffect() const { return _bottomEffect; }
    const rt::Ref<BattleDialogView>& battleDialog() const { return _battleDialog; }
    const rt::Ref<PlayerInfoView>& playerInfo() const { return _playerInfo; }
    rt::Ref<ship::Ship> shipOf(std::int32_t slot) const;
    // The anchor point of a slot (0, 0 for one outside the 18).
    rt::Point pointOf(std::int32_t slot) const;
    static const std::vector<std::int32_t>& slots();

    rt::Ref<ui::GameButton> closeEffBtn, endBtn, openEffBtn, speed1Btn, speed2Btn;

    // The steps still to play (the tick takes the first).
    std::size_t queued() const;

private:
    void init();
    void initPositionResize();
    void setBackground(const rt::String& scene, const rt::String& sceneBg);
    void originalChanged();
    void setActionData();
    void runStep(const rt::Value& step);
    void showFinish();
    void onEndButtonClick(rt::MouseEvent& e);
    void endButton();
    void data_finish(rt::Event& e);
    void exitFight();
    void click_speedBtn(rt::MouseEvent& e);
    void click_effectBtn(rt::MouseEvent& e);
    void showEffectState();
    void addTargetPhase();
    void skillReplay(const rt::String& skill);
    void reportError(const rt::String& method, const rt::String& message);
    void startup() override;
    void reset() override;
    void onShowComplete() override;

    // Time for the playback: calls fn after ms unless the playback was cleared since.
    rt::Timers::Id after(double ms, std::function<void()> fn);
    // A callback of the playback for a tween or a timeline: nothing once cleared or gone.
    std::function<void()> live(std::function<void()> fn);
    // A tween of a clip's "frame" to its last frame; the clip goes back to its pool under name.
    void playOnce(const rt::Ref<rt::DisplayObject>& clip, const rt::String& name, double duration);
    // Detaches a display object from its parent (a pooled text field goes back to its pool).
    static void removeDisplay(const rt::Ref<rt::DisplayObject>& object);
    bool effectsOff() const;

    std::function<void()> _callFun;
    bool _update = true;
    bool _isTipResult = false;
    rt::Value _report = rt::null;
    bool _isRepeat = false;

    rt::Ref<rt::Sprite> _layer;
    rt::Ref<FightBg> _fightBg;
    rt::Ref<rt::Sprite> _bottomEffect;
    rt::Ref<rt::Sprite> _ships;
    rt::Ref<rt::Sprite> _effects;
    rt::Ref<BattleDialogView> _battleDialog;
    rt::Ref<PlayerInfoView> _playerInfo;
    rt::Ref<FinishView> _finish;
    rt::Ref<rt::MovieClip> bossFightTitleMc;
    std::unordered_map<std::int32_t, rt::Point> _pointDict;
    rt::Ref<vo::battle::BattleReportVO> _battleReportData;
    rt::Ref<rt::Array> _actionList;

    rt::Timers::Id _tick = 0;
    rt::Timers::Id _timeOut = 0, _showFinishTimeOut = 0, _storyBossTimeOut = 0, _bossDelayTimeOut = 0,
                   _attackTimeOut = 0;
    std::vector<rt::Timers::Id> _timeOutArray;
    bool _isShowFinishTimeOut = false;
    std::uint32_t _targetNum = 0, _nowCompleteTargetNum = 0;
    rt::Ref<vo::battle::BattleRoundAttackVO> _addBattleRoundTargetBattleRoundAttackVO;
    rt::Ref<ship::Ship> _addBattleRoundTargetBattleMasterShip;
    bool _isCGReportRead = false;
    rt::String _fightData = u"";

    std::uint64_t _generation = 0;
    std::uint32_t _handOvers = 0;  // hand-overs waiting for the loop that plays
    bool _playing = false;         // a step loop is running

    rt::Timers _timers;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::fight
