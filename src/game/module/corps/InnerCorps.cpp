/*
 * Runs the boss encounter of the player's fort and plays the attack on it. The fort table's
 * binding feeds onFortsDataChange, which decides whether the fort image and the go-on button show
 * and attaches the image's mouse handlers. A click goes from attackBossHandler through the
 * cool-down check to requestFun, which hands attackFun to the outgoing event. From there
 * attackFun, addAttackTweenMax and doTargetDo follow one another, the last by timer, sharing the
 * impact point in _wallPoint and the effect layer. Boss notices come in separately through
 * updateBossInfo.
 */
#include "game/module/corps/InnerCorps.h"

#include <algorithm>
#include <cmath>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/events/corps/CorpsAttackBossEvent.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/CorpsGlow.h"
#include "game/module/corps/CorpsInfo.h"
#include "game/module/corps/GotoInnerCorps.h"
#include "game/module/corps/ICorps.h"
#include "game/module/corps/InnerCorpsFortBar.h"
#include "game/module/fight/EffectManager.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattle.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/ShownCount.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/corps/CorpsAttackSimpleVO.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::module::corps {

RT_DEFINE_CLASS(InnerCorps, "game.module.corps.InnerCorps") { c.constructible().var(u"fortImg", &InnerCorps::fortImg); }

using common::Common;
using common::lang;
using vo::corps::CorpsFortVO;

namespace {

rt::Ref<vo::corps::CorpsVO> corpsVO() { return model::CorpsModelLocator::getInstance()->corpsVO; }
rt::Ref<vo::main::MainVO> mainVO() { return model::MainModelLocator::getInstance()->main; }
rt::Ref<ICorps> scene() {
    const auto& ui = Common::ui();
    return ui->iCorps();
}

void tip(const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

// The static name of a fort's boss ("" without a boss or a static record).
rt::String bossName(const rt::Ref<CorpsFortVO>& fort) {
    return fort && fort->boss && fort->boss->bossSimpleVO() ? fort->boss->bossSimpleVO()->name : rt::String();
}

// Needs both time left and a guild game record. Either one missing makes checkHasBoss false, which
// hides the fort image at the next table change.
bool battleRuns() {
    const auto main = mainVO();
    return gameUI::worldActivity::guildBattle::GuildBattle::TIME_LEFT > 0 && main && main->guildWorldGameSimpleVO();
}

// Plays an effect clip once over duration seconds, then gives it back to the pool.
void playOnce(const rt::String& name, const rt::Ref<rt::DisplayObject>& effect, double duration) {
    const auto clip = rt::as<rt::MovieClip>(effect);
    if (!clip) return;
    // The frame number itself is tweened, so the clip lasts duration seconds whatever its frame
    // count, and the linear ease spaces the frames evenly. The call-back holds name and effect by
    // value, so the clip lives until it is handed back under the name it was taken with.
    rt::tween::TweenMax::to(clip, duration,
                            {{u"frame", clip->totalFrames()},
                             {u"ease", rt::tween::Linear::easeNone},
                             {u"onComplete", rt::tween::Callback([name, effect] { fight::EffectManager::revertEffect(name, effect); })}});
}

}  // namespace

InnerCorps::InnerCorps() {
    const auto layout = ui::Layout::of(common::Constants::UIC_CORPS(), u"corps/innerCorps");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    // The binding is made once and switched off at once; startup and reset then turn it on and
    // off, so one map object can be shown repeatedly.
    _onFortsDataChangeBind = _bindings.setter(corpsVO(), u"fortsHashMap", this, &InnerCorps::onFortsDataChange);
    _onFortsDataChangeBind->unbind();
    // This button is a class of its own, so it is created by hand and dressed from its layout
    // entry. It stays hidden until the outer boss is found fallen.
    _gotoInnerCorps = rt::make<GotoInnerCorps>();
    layout.entry(u"gotoInnerCorps").dress(*_gotoInnerCorps);
    addChild(_gotoInnerCorps);
    _gotoInnerCorps->hide();
}

// A map destroyed during an attack gives the input back.
InnerCorps::~InnerCorps() {
    // _locked tells whether this map holds the lock, so a map without a running attack leaves a
    // lock set elsewhere alone.
    if (_locked) setLock(false);
}

void InnerCorps::startup() {
    GameSprite::startup();
    if (auto p = parent()) p->setChildIndex(self<rt::DisplayObject>(), 0);
    // Bound before initEnterData, so a fort table set by that call already finds onFortsDataChange
    // listening.
    _onFortsDataChangeBind->bind();
    model::CorpsModelLocator::getInstance()->initEnterData();
    const auto& ui = Common::ui();
    const auto hud = ui->iGameUI();
    const auto sea = hud ? hud->seaBg() : nullptr;
    // A sea that is already a child keeps its depth and loop. Otherwise it goes to index 0, behind
    // the fort image and the button.
    if (!sea || sea->parent().get() == this) return;
    addChildAt(sea, 0);
    sea->setLoop(-1);
}

void InnerCorps::bossTweenMax(const rt::Ref<rt::tween::TweenMax>& value) { _bossTweenMax = value; }

void InnerCorps::reset() {
    GameSprite::reset();
    const auto& ui = Common::ui();
    const auto hud = ui->iGameUI();
    if (const auto sea = hud ? hud->seaBg() : nullptr) sea->setLoop(0);
    _onFortsDataChangeBind->unbind();
    _bossTweenMax.kill();
    _bossTweenMax = nullptr;
    setFortImgVisible(false);
    // The handlers and the flag go together: with the flag left true, the next showing would
    // attach no handlers and the fort image would ignore clicks.
    _fortImgListeners.clear();
    _fortImgListening = false;
}

void InnerCorps::setFortImgVisible(bool flag) {
    // Without a fort image on the map the fort bar is left alone too.
    if (!fortImg || !contains(fortImg)) return;
    // autoAlpha also turns visible off when the fade reaches 0, so a faded-out image takes no
    // clicks.
    rt::tween::TweenMax::to(fortImg, 1, {{u"autoAlpha", flag ? 1 : 0}});
    if (const auto s = scene())
        if (const auto bar = s->innerCorpsFortBar()) flag ? bar->show() : bar->hide();
}

// True only for a living boss during a battle; boss_id 0 counts as no boss. A true result also
// means that the current fort has a boss object, which attackBossHandler relies on when it reads
// is_allow_attack.
bool InnerCorps::checkHasBoss() const {
    const auto fort = corpsVO()->currentFort();
    return fort && fort->boss && fort->boss->boss_id != 0 && fort->boss->life > 0 && battleRuns();
}

void InnerCorps::onFortsDataChange(const rt::Value& value) {
    const auto forts = value.as<utils::HashMap>();
    // An empty table changes nothing on screen; it does not hide a boss already shown.
    if (!forts || forts->length() == 0) return;
    // The table only triggers the refresh. What is shown comes from currentFort.
    const auto fort = corpsVO()->currentFort();
    const rt::String name = bossName(fort);
    if (!checkHasBoss()) {
        setFortImgVisible(false);
    } else {
        // A boss without a static record keeps the frame shown.
        if (fortImg && name == u"T_0001") fortImg->gotoAndStop(rt::Value(1));
        if (fortImg && name == u"T_0002") fortImg->gotoAndStop(rt::Value(2));
        setFortImgVisible(true);
        // The table can change many times during one showing; the flag lets only the first change
        // with a living boss attach the handlers.
        if (fortImg && !_fortImgListening) {
            _fortImgListening = true;
            _fortImgListeners.on(*fortImg, rt::MouseEvent::CLICK, this, &InnerCorps::attackBossHandler);
            _fortImgListeners.on(*fortImg, rt::MouseEvent::MOUSE_OVER, this, &InnerCorps::mouseOverHandler);
            _fortImgListeners.on(*fortImg, rt::MouseEvent::MOUSE_OUT, this, &InnerCorps::mouseOutHandler);
        }
    }
    // The boss's static name is the test here, while updateBossInfo tests the fort's category. A
    // change to when the button appears has to cover both places.
    if (fort && fort->boss && fort->boss->boss_id != 0 && name == u"T_0001" && fort->boss->life <= 0 && battleRuns())
        _gotoInnerCorps->show();
    else
        _gotoInnerCorps->hide();
}

void InnerCorps::mouseOverHandler(rt::MouseEvent& e) { corpsGlow(rt::Ref<rt::DisplayObject>(e.target() ? e.target()->self<rt::DisplayObject>() : nullptr), 0, 1, 5, 3); }
void InnerCorps::mouseOutHandler(rt::MouseEvent& e) { corpsGlow(rt::Ref<rt::DisplayObject>(e.target() ? e.target()->self<rt::DisplayObject>() : nullptr), 0, 0, 5, 3); }

// The first check that fails decides the answer: a chosen prop, then the attack wait, then the
// scene, then the boss. With NO_CLEAR_TIME_LEFT at 3000 the player gets tip 3000132 even if the
// boss is already dead. A wrong scene is refused without a tip.
void InnerCorps::attackBossHandler(rt::MouseEvent&) {
    const auto corps = corpsVO();
    if (corps->selectCorpsPropVO()) {
        tip(u"3000115");
        return;
    }
    if (CorpsInfo::NO_CLEAR_TIME_LEFT > 0) {
        tip(u"3000132");
        return;
    }
    const auto main = mainVO();
    if (!main || main->nowScene() != common::SceneName::CORPS) return;
    const auto fort = corps->currentFort();
    if (checkHasBoss() && fort && fort->boss->is_allow_attack) {
        // The weak wrapper keeps a cool-down answer from calling into a map that is gone.
        CorpsInfo::checkCoolDown(true, rt::weakly(this, &InnerCorps::requestFun));
    } else if (const auto info = corps->corpsInfoVO()) {
        // The refusal depends on the player's side: defenders get 3000040, others 3000041. Without
        // corps info there is no tip.
        tip(info->corps_type == vo::corps::CorpsInfoVO::DEFENCE ? u"3000040" : u"3000041");
    }
}

// The fort is read again here, not carried over from the click, so the event names the boss
// current at this moment, or 0 if there is none.
void InnerCorps::requestFun(bool autoCD) {
    const auto fort = corpsVO()->currentFort();
    const std::uint32_t bossId = fort && fort->boss ? fort->boss->boss_id : 0;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MAIN, rt::make<events::corps::CorpsAttackBossEvent>(bossId, autoCD, [this] { attackFun(); }, self<InnerCorps>()));
}

// The lock changes only through here, which keeps _locked in step with the real input lock; the
// destructor depends on that.
void InnerCorps::setLock(bool value) {
    _locked = value;
    Common::ui()->lock(value);
}

// The ship's point is taken as lying in the parent's coordinates and is converted through global
// ones into the map's. With an unscaled map at x -100 in its parent, a ship at (300, 200) gives
// (400, 200). Without a parent the point comes back unconverted.
rt::Point InnerCorps::shipPoint() const {
    const auto s = scene();
    const rt::Point p = s ? s->roleShipSpritePoint() : rt::Point();
    const auto holder = parent();
    return holder ? globalToLocal(holder->localToGlobal(p)) : p;
}

void InnerCorps::attackFun() {
    setLock(true);
    // The layer is kept for later attacks. addAttackTweenMax and doTargetDo use it without a test,
    // so it has to exist before either runs. Its mouse input is off so that flying clips do not
    // catch clicks meant for the map below.
    if (!_effects) {
        _effects = rt::make<rt::Sprite>();
        _effects->setName(u"effect");
        _effects->setMouseChildren(false);
        _effects->setMouseEnabled(false);
        addChild(_effects);
    }
    const auto fight = model::FightModelLocator::getInstance();
    static constexpr const char16_t* kBombard = u"fight.effect.BattleBombard";
    if (const auto bombard = fight::EffectManager::getEffect(kBombard)) {
        _effects->addChild(bombard);
        const rt::Point p = shipPoint();
        // Negative scales on both axes turn the clip by half a circle at 80 per cent size. The
        // offsets then add up to 128 and 45: a ship at (300, 200) puts the flash at (428, 245).
        bombard->setScaleX(-0.8);
        bombard->setScaleY(-0.8);
        bombard->setX(p.x + 125 + 3);
        bombard->setY(p.y + 125 - 80);
        playOnce(kBombard, bombard, fight->time504);
    }
    // The balls start while the bombard still plays: a time504 of 1.2 s sends the first one after
    // 0.2 s. This also runs when no bombard clip was available, since the later steps release the
    // lock.
    addAttackTweenMax(fight->time504 / 6);
}

void InnerCorps::addAttackTweenMax(double delay) {
    const auto main = mainVO();
    const auto fight = model::FightModelLocator::getInstance();
    const auto role = main ? main->role() : nullptr;
    const auto ships = common::StaticData::getInstance()->shipsStaticData();
    const auto ship = role && ships ? ships->getValueByKey(rt::Value(role->flagship_id)).as<vo::shipyard::ShipSimpleVO>() : nullptr;
    // A flagship missing from the static table fires one ball.
    const std::uint32_t rare = std::max<std::uint32_t>(utils::shownCount(ship ? ship->rare : 0, utils::MAX_STARS), 1);
    // The speed is a divisor below, so zero or a negative value is replaced by 600.
    const double speed = fight->ballSpeed > 0 ? fight->ballSpeed : 600;
    // Both outlive the loop, because the last ball's delay and flight time set the moment of the
    // impact.
    double lastDelay = 0, time = 0;
    static constexpr const char16_t* kBall = u"fight.effect.Ball";
    for (std::uint32_t j = 0; j < rare; ++j) {
        const auto ball = rt::as<rt::MovieClip>(fight::EffectManager::getEffect(kBall));
        const rt::Point ship0 = shipPoint();
        const rt::Point src(ship0.x + 158, ship0.y + 45);
        // The wall point is laid out for a 1000 by 600 stage and moved by half the excess. Maximum
        // sizes of 1400 by 800 give (700, 240), and a gameStageY of -20 lowers that to (700, 260).
        double wallY = (common::CommonNew::GAME_STAGE_MAX_HEIGHT - 600.0) / 2 + 140;
        if (common::CommonNew::gameStageY() < 0) wallY -= common::CommonNew::gameStageY();
        _wallPoint = rt::Point((common::CommonNew::GAME_STAGE_MAX_WIDTH - 1000.0) / 2 + 500, wallY);
        const rt::Point dst = _wallPoint;
        // At speed 600 the balls leave 0.05 s apart: with a delay of 0.2 the third ball (j = 2)
        // starts at 0.3 s. A distance of 400 then takes 2 s.
        lastDelay = delay + j * (1 / speed) * 30;
        const double d = rt::Point::distance(src, dst);
        time = std::abs(d / speed) * 3;
        // The spread is fixed: 0, 10, -10, 20, -20, and 0 again from the sixth ball on. It is
        // added to x and y of start, middle and end alike, so the balls fly side by side.
        double randX = 0;
        switch (j) {
            case 1: randX = 10; break;
            case 2: randX = -10; break;
            case 3: randX = 20; break;
            case 4: randX = -20; break;
            default: break;
        }
        // The timing is worked out above this line, so a missing clip costs only its picture and
        // the impact still comes on time.
        if (!ball) continue;
        ball->play();
        ball->setX(src.x + randX);
        ball->setY(src.y + randX);
        ball->setScaleX(1);
        ball->setScaleY(1);
        // Hidden until the tween's onInit, otherwise waiting balls would be seen standing at the
        // ship during their delay.
        ball->setVisible(false);
        _effects->addChild(ball);
        // The middle point is pulled up and left by a fiftieth of the distance, which bends the
        // path. From (800, 540) to (500, 140) the distance is 500, off is -10, and the middle
        // (650, 340) becomes (640, 330).
        const double off = d / 500 * -10;
        const double cx = std::ceil(std::abs((src.x + dst.x) / 2) + off);
        const double cy = std::ceil(std::abs((src.y + dst.y) / 2) + off);
        auto path = rt::make<rt::Array>();
        for (const auto& [px, py] : {std::pair{cx + randX, cy + randX}, std::pair{dst.x + randX, dst.y + randX}})
            path->push(rt::Value(rt::tween::props({{u"x", px}, {u"y", py}})));
        // Held weakly, so a ball still waiting for its start does not keep the layer alive.
        rt::Weak<rt::Sprite> effects(_effects);
        rt::tween::TweenVars vars{{u"bezierThrough", rt::Value(path)},
                                  {u"orientToBezier", true},
                                  {u"ease", rt::tween::Linear::easeNone},
                                  {u"onInit", rt::tween::Callback([ball, effects] {
                                       if (!ball->parent())
                                           if (auto layer = effects.lock()) layer->addChild(ball);
                                       ball->setVisible(true);
                                   })},
                                  {u"onComplete", rt::tween::Callback([ball] { fight::EffectManager::revertEffect(kBall, ball); })}};
        vars.delay = lastDelay;
        rt::tween::TweenMax::to(ball, time, vars);
    }
    // A pending impact is replaced, not doubled. Tweens count in seconds and the timeout in
    // milliseconds: a flight of 2 s after a delay of 0.3 s gives 2300, when the last ball lands.
    rt::clearTimeout(_attackTimeOut);
    _attackTimeOut = rt::setTimeout(rt::weakly(this, &InnerCorps::doTargetDo), (time + lastDelay) * 1000);
}

void InnerCorps::doTargetDo() {
    _attackTimeOut = 0;
    const auto fight = model::FightModelLocator::getInstance();
    static constexpr const char16_t* kImpact = u"fight.effect.BattleIsBombard";
    if (const auto impact = fight::EffectManager::getEffect(kImpact)) {
        impact->setX(_wallPoint.x);
        impact->setY(_wallPoint.y);
        _effects->addChild(impact);
        playOnce(kImpact, impact, fight->time501);
    }
    // Set outside the test for the clip, so the input comes back even without an impact effect.
    // Cancelling the earlier timer keeps it from ending a newer attack's lock too soon.
    _timers.cancel(_unlockTimeOut);
    _unlockTimeOut = _timers.after(fight->time501 * 1000, this, [this] {
        _unlockTimeOut = 0;
        setLock(false);
    });
}

void InnerCorps::updateBossInfo(const rt::Ref<vo::corps::CorpsAttackSimpleVO>& vo) {
    const auto s = scene();
    if (!vo || !s || !s->getInner()) return;
    if (auto bar = s->innerCorpsFortBar()) bar->updateBossInfo(vo);
    // A living boss needs only the bar's update; the rest handles its fall.
    if (vo->life > 0) return;
    setFortImgVisible(false);
    const auto fort = corpsVO()->currentFort();
    // The go-on button opens only if the fallen boss belongs to the current fort. The notice
    // carries its id as text, so it is parsed before the comparison.
    if (fort && fort->boss && rt::parseInt(vo->id, 10) == static_cast<double>(fort->boss->boss_id) &&
        fort->category == CorpsFortVO::FORT_OUTER_DEFENCE && battleRuns())
        _gotoInnerCorps->show();
}

}  // namespace game::module::corps
