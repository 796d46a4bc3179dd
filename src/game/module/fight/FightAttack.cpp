// The fight's attack step: the shot, its tweens and its targets.
#include "game/module/fight/Fight.h"
#include "game/module/fight/FightHelpers.h"

#include <algorithm>
#include <cmath>

#include "assets/Symbols.h"
#include "game/display/GameMovieClip.h"
#include "game/display/GameTextField.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/module/fight/EffectManager.h"
#include "game/module/fight/FightNumberText.h"
#include "game/module/fight/ship/Ship.h"
#include "game/utils/Log.h"
#include "game/utils/ShownCount.h"
#include "game/vo/battle/BattleCaptainVO.h"
#include "game/vo/battle/BattleRoundAttackVO.h"
#include "game/vo/battle/BattleRoundTargetVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MovieClip.h"
#include "rt/kit/ObjectPool.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TimelineMax.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fight {

using rt::tween::TimelineMax;
using rt::tween::TweenMax;
using rt::tween::TweenVars;
using ship::Ship;
using namespace vo::battle;
using namespace fighthelpers;

namespace {

rt::String pointText(double x, double y) { return u"(x=" + num(x) + u", y=" + num(y) + u")"; }

}  // namespace

// ---- the attack ----

void Fight::battleRoundAttackDo(const rt::Ref<BattleRoundAttackVO>& value) {
    // onBattleTargetDo reads this flag to decide whether the attack's addTargets still have to
    // play. It is cleared at the start of each play because a record that arrived with it set
    // would lose that second phase.
    value->isAddTargetDone = false;
    auto masterShip = shipOf(value->slot);
    // An empty slot still has to hand over, or the playback would stop on this step.
    if (!masterShip) {
        utils::Log::print(this, u"no attacker in slot", num(value->slot));
        nextStep();
        return;
    }
    // From here bossFight owns the step, so this path returns without a hand-over of its own.
    if (masterShip->isB()) {
        bossFight(value, masterShip);
        return;
    }
    double wait = 0;
    // Only an attack without a skill shows its captain here. With a skill, attackDo shows the
    // captain after the skill name has faded in, so the two places never both do it for one
    // attack.
    if (value->captain && value->magic.length() == 0) {
        debugTrace(u"攻击之前播放 普通攻击且有船长的时候");
        const auto& code = value->captain->magic_name;
        // These two captains get neither the show nor the wait, so their attack follows at once.
        // The skill path in attackDo leaves out C_020 as well.
        if (code != u"C_030" && code != u"C_032") {
            debugTrace(u"且船长不是C_030的时候");
            debugTrace(u"且船长不是C_032的时候");
            debugTrace(u"  船长show" + code + u"_" + value->captain->magic);
            masterShip->showCaptainSkill(value->captain->magic, value->captain->talk, u"normal");
            wait = model().captainTime;
        }
    }
    // Even a wait of 0 goes through a timeout, so attackDo runs from the timer and not inside the
    // step handler. Going through after also means that a cleared playback drops the attack.
    _timeOutArray.push_back(after(wait, [this, value, masterShip] { attackDo(value, masterShip); }));
}

// Starts the attack and picks what plays the targets. Without a skill they play after the balls
// have flown, or directly when effects are off or the buff is CURE. With a skill the name is
// tweened in first and doFightSkill takes the step on, whether or not the muzzle flash was shown.
// The critical label is decoration that nothing waits for.
void Fight::attackDo(const rt::Ref<BattleRoundAttackVO>& value, const rt::Ref<Ship>& masterShip) {
    debugTrace(u"slot:" + num(value->slot) + u"发出攻击");
    const double t505 = model().time505, t504 = model().time504;
    // The label rises 70 pixels to the ship's own y over t505. It is hidden until the tween
    // starts, when the inner tween takes autoAlpha from 0.5 to 1 and so makes it visible.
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
        // The left fleet flashes in the bottom layer and the right fleet in the effects layer. The
        // muzzle point is therefore taken to global coordinates first and then into whichever
        // layer was chosen, since the ship and the layers need not share an origin.
        auto layer = left ? _bottomEffect : _effects;
        rt::Point p = masterShip->_target ? masterShip->_target->localToGlobal(rt::Point(127, 97))
                                          : masterShip->localToGlobal(rt::Point(127, 97));
        p = layer->globalToLocal(p);
        if (flash) {
            // A scale of -0.8 on both axes turns the flash by 180 degrees around its origin at 80
            // percent size. The picture then lies on the other side of that origin, which is why
            // the two sides need different offsets below.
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
            // The first ball leaves a quarter of the way into the flash: with t504 at 0.4 seconds
            // the delay is 0.1. For a skill attack that has targets the call returns without
            // firing, and the skill block below carries the step.
            addAttackTweenMax(value, masterShip, t504 / 4);
        } else {
            // The flash was already taken from the pool and no tween will return it on this path,
            // so it goes back here. With no balls to wait for, a plain attack plays its targets at
            // once.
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
        // The text is shifted by half its size so that its centre sits on the sprite's origin. The
        // scale tween on the sprite then grows the name around its middle instead of from its
        // corner.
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
        // This half of the completion moves the step on, so it is wrapped in live and does nothing
        // once the playback is cleared. It may show the captain, then waits captainTime, or 0 ms
        // without a show, before doFightSkill.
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
        // Returning the text to its pool happens outside done, so it is not lost when the playback
        // was cleared in the meantime. The text leaves the sprite before it is disposed, so a
        // reused field is not still attached to the old name.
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
                // The clip gets the same t505 + 1 as the name tween, so both end together.
                playOnce(skill, u"fight.effect.Skill", t505 + 1);
            }
        }
    }
    debugTrace(u"      magic:" + value->magic + u" buff:" + value->buff + u"  type:" + value->type);
}

// Fires the balls at the targets and arms a single timeout that plays the hits on arrival. The
// hits hang on that timeout and not on the ball tweens, so a ball that is missing or gets killed
// cannot hold up the step.
void Fight::addAttackTweenMax(const rt::Ref<BattleRoundAttackVO>& value, const rt::Ref<Ship>& masterShip, double delay,
                              bool isAddTarget) {
    if (!value->targets || value->targets->length() == 0) {
        debugTrace(u"!!!!!!" + num(value->slot) + u"没有攻击目标????");
        nextStep();
        return;
    }
    // Skill attacks fire no balls. In the first phase attackDo's name tween already leads to
    // doFightSkill, so handing over here would end the step twice; for the added targets nothing
    // else is pending, so this call must hand over.
    if (value->magic.length() != 0) {
        if (isAddTarget) nextStep();
        return;
    }
    auto list = isAddTarget ? value->addTargets : value->targets;
    // The speed is a divisor below, so zero or a negative value falls back to 1.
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
        // A target with from equal to 1 ends the whole loop: neither it nor the entries after it
        // get a ball. They still take their effect, because battleRoundTargetDo walks the full
        // list.
        if (target->from == 1) break;
        for (std::uint32_t j = 0; j < rare; ++j) {
            auto ball = EffectManager::getEffect(u"fight.effect.Ball");
            if (auto mc = rt::as<rt::MovieClip>(ball)) mc->play();
            const rt::Point src = getSrcPoint(base, value->slot);
            // The slot's point is an anchor, and the added 50 and 50 move the aim into the ship.
            rt::Point dst = pointOf(target->slot);
            dst.x += 50;
            dst.y += 50;
            const double d = std::hypot(dst.x - src.x, dst.y - src.y);
            // Each further ball starts later by the time it takes to fly 30 pixels. At a speed of
            // 600 that is 0.05 seconds, so the third ball leaves 0.1 seconds after the first.
            const double ballDelay = delay + j * (1 / speed) * 30;
            lastDelay = ballDelay;
            time = std::abs(d / speed);
            // These offsets are fixed, not random: 0, 10, -10, 20, -20 for the first five balls,
            // and 0 again after that. The same value goes on x and y of all path points, so the
            // balls of one salvo fly side by side.
            const double randX = j == 1 ? 10 : j == 2 ? -10 : j == 3 ? 20 : j == 4 ? -20 : 0;
            // The middle point is pulled up and to the left by 10 pixels per 500 of distance,
            // which bends the path. From (100, 200) to (400, 600) the distance is 500 and the
            // offset -10, so the middle (250, 400) becomes (240, 390).
            const double offset = d / 500 * -10;
            const double tx = std::ceil(std::abs((src.x + dst.x) / 2) + offset);
            const double ty = std::ceil(std::abs((src.y + dst.y) / 2) + offset);
            debugTrace(u"     炮弹  自:" + pointText(src.x + randX, src.y + randX) + u"  经过:" + pointText(tx, ty) +
                       u"  到:" + pointText(dst.x, dst.y));
            // The time and delay are already recorded at this point, so the hits keep their timing
            // even when the pool gives no ball.
            if (!ball) continue;
            ball->setScaleX(1);
            ball->setScaleY(value->slot > 100 ? -1 : 1);
            ball->setX(src.x + randX);
            ball->setY(src.y + randX);
            // The ball waits at the muzzle for its delay, so it stays hidden until onStart shows
            // it.
            ball->setVisible(false);
            _effects->addChild(ball);
            auto path = rt::make<rt::Array>();
            for (const auto& [px, py] : {std::pair{tx + randX, ty + randX}, std::pair{dst.x + randX, dst.y + randX}}) {
                auto p = rt::make<rt::DynObject>();
                p->set(u"x", rt::Value(px));
                p->set(u"y", rt::Value(py));
                path->push(rt::Value(p));
            }
            // The tween holds the layer only weakly, so a pending ball does not keep it alive.
            // onStart puts the ball back into the layer if it was detached while waiting.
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
    // time and lastDelay are in seconds and come from the last pass of the loop. For one target
    // and one ball, a flight of 600 pixels at speed 1200 with a delay of 0.1 gives (0.5 + 0.1) *
    // 1000 = 600 ms. If no ball was set up both are 0 and the targets play on the next timer turn.
    _attackTimeOut = after((time + lastDelay) * 1000, [this, value, masterShip, isAddTarget] {
        battleRoundTargetDo(value, masterShip, u"addAttackTweenMax", isAddTarget);
    });
}

// Moves a slot's anchor to the point its balls leave from, which depends on side and row. With the
// anchor at (600, 200), slot 5 gives (700, 200), slot 102 gives (600, 250), slot 104 gives (600,
// 325) and slot 105 gives (550, 250).
rt::Point Fight::getSrcPoint(const rt::Point& p, std::int32_t slot) {
    if (slot <= 100) return rt::Point(p.x + 100, p.y);
    if (slot == 101 || slot == 102 || slot == 103) return rt::Point(p.x, p.y + 50);
    if (slot == 104 || slot == 107) return rt::Point(p.x, p.y + 125);
    return rt::Point(p.x - 50, p.y + 50);
}

rt::Ref<BattleRoundAttackVO> Fight::getTestAttackTarget(const rt::Ref<BattleRoundAttackVO>& value,
                                                        std::int32_t masterShipSlot) {
    // Spreads the first target over all nine slots of the opposite side: attacker slot 5 yields
    // targets 101 to 109, attacker slot 103 yields 1 to 9. The result is written into the record
    // passed in, so a caller that must keep the report unchanged has to pass a copy.
    if (!value || !value->targets || value->targets->length() == 0) return value;
    auto first = value->targets->get(0).as<BattleRoundTargetVO>();
    value->targets = rt::make<rt::Array>();
    if (!first) return value;
    const std::int32_t base = masterShipSlot < 101 ? 101 : 1;
    for (std::int32_t i = 0; i < 9; ++i) {
        // Each slot needs its own object, because a shared one would end up with the last slot
        // number in all nine entries.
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
    // Plays the effect on every entry of one list and counts them off. Each entry reports to
    // onBattleTargetDo, and the last report ends the phase; source only goes to the debug trace.
    _targetNum = 0;
    _nowCompleteTargetNum = 0;
    if (!value->targets || value->targets->length() == 0) {
        debugTrace(u"!!!!!!" + num(value->slot) + u"没有攻击目标????");
        nextStep();
        return;
    }
    debugTrace(u"      slot:" + rt::String(u"各自损伤动画播放_") + source);
    // onBattleTargetDo takes no arguments, so the attack and its ship are kept here for the
    // added-target phase that may follow.
    _addBattleRoundTargetBattleRoundAttackVO = value;
    _addBattleRoundTargetBattleMasterShip = masterShip;
    auto list = isAddTarget ? value->addTargets : value->targets;
    const auto entries = list ? list->items() : rt::ItemList{};
    if (entries.empty()) {  // add targets that are no list: the attack is over
        nextStep();
        return;
    }
    // The full count has to stand before the loop, since an entry without a ship or of the wrong
    // type reports while the loop is still running. Counting up inside the loop would let the
    // first such report end the phase early.
    _targetNum = static_cast<std::uint32_t>(entries.size());
    _nowCompleteTargetNum = 0;
    const auto gen = _generation;
    for (const rt::Value& v : entries) {
        // A report inside the loop can hand over, and what runs then may clear the playback. The
        // remaining entries would belong to a playback that is gone.
        if (gen != _generation) return;
        auto target = v.as<BattleRoundTargetVO>();
        // An entry that is no target is still part of _targetNum, so it is reported as done;
        // otherwise the count would never be reached.
        if (target)
            doTargetDo(target, value, masterShip);
        else
            onBattleTargetDo();
    }
}

void Fight::doTargetDo(const rt::Ref<BattleRoundTargetVO>& target, const rt::Ref<BattleRoundAttackVO>& value,
                       const rt::Ref<Ship>& masterShip) {
    // Everything the step must wait for goes into this timeline, whose completion is the target's
    // one report. It starts paused so that it cannot run before all parts are inserted. Tweens
    // made outside it, such as the damage number's, run on their own and do not delay the report.
    TweenVars tvars{{u"paused", true}};
    auto completed = live([this] { onBattleTargetDo(); });
    tvars.onCompleteListener = [completed](rt::Event&) { completed(); };
    auto timeline = TimelineMax::create(tvars);
    auto targetShip = shipOf(target->slot);
    // The timeline is killed first so that only the direct call below reports this target.
    if (!targetShip) {
        timeline->kill();
        onBattleTargetDo();
        return;
    }
    const double t501 = model().time501, t504 = model().time504, t505 = model().time505, t506 = model().time506;
    const double tx = targetShip->x(), ty = targetShip->y();
    const std::int32_t slot = target->slot;
    // The burst sits at t505 on the timeline, and its start also triggers the ship's own
    // isbombardShip reaction. With effects off neither happens, though the number below is still
    // drawn in its critical form.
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
    // A miss shows its label and spray and changes nothing on the ship: no number, no sailors, no
    // bars.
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
        // An effect of 0 shows no number, but the bars and the sinking check still run.
        if (target->effect_sailors != 0) number->show(target->effect_sailors);
        number->setVisible(false);
        number->setX(tx + 30);
        _effects->addChild(number);
        if (value->isCrit()) {
            // The size is measured before the tween starts to change it. A number 100 wide grows
            // from 10 to 130, then waits half of t505 and fades out over a third of it.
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
        // effect_sailors is signed, so losses are negative and healing positive: 300 sailors with
        // -120 leave 180. The ship is updated now, ahead of the bars, so another hit on it in the
        // same phase counts from the new value. The result is not clamped and can fall below zero.
        const std::int32_t left = targetShip->nowSailors + target->effect_sailors;
        targetShip->nowSailors = left;
        std::int32_t stopint = 0;
        const auto& vo = targetShip->battleShipVO;
        auto bossBattle = model::BossModelLocator::getInstance()->bossBattleVO;
        auto boss = bossBattle ? bossBattle->bossVO() : nullptr;
        // The bar's frame is the percentage left, rounded down: 180 of 400 gives frame 45. A whole
        // of zero or less gives 0 and avoids the division.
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
        // left is captured by value, so the sinking check judges the count after this very hit,
        // whatever nowSailors has become by then.
        auto sunk = live([this, targetShip, left] { onFireComplete(targetShip, left); });
        // With a duration of 0 the main bar jumps to the new value, while the trailing bar waits
        // t506 and then slides there over t505.
        if (mainBar) bars.push_back(TweenMax::to(mainBar, 0, {{u"frame", static_cast<double>(stopint)}}));
        if (doingBar) {
            TweenVars dv{{u"frame", static_cast<double>(stopint)}, {u"onComplete", rt::tween::Callback(sunk)}};
            dv.delay = t506;
            bars.push_back(TweenMax::to(doingBar, t505, dv));
        } else {  // without a trailing bar the sinking still comes when the bar would arrive
            bars.push_back(TweenMax::delayedCall(t506 + t505, rt::tween::Callback(sunk)));
        }
        // Targets with from equal to 1 get no explosion, just as they get no ball.
        if (!effectsOff() && target->from != 1) {
            if (auto bomb = EffectManager::getEffect(u"fight.effect.BattleIsBombard")) {
                bomb->setX(tx + 45);
                bomb->setY(ty + 30);
                _effects->addChild(bomb);
                playOnce(bomb, u"fight.effect.BattleIsBombard", t501);
            }
        }
        // The bars start at t501, which is also the length of the explosion clip, so they move as
        // it ends. With the trailing wait the target takes about t501 + t506 + t505 before it
        // reports.
        timeline->insertMultiple(bars, t501, u"normal", 0);
    }
    if (target->captain) {
        auto captain = target->captain;
        // The captain's show is placed at time 0, so it opens the target's timeline, and live
        // keeps it from appearing after a clear.
        timeline->insert(TweenMax::delayedCall(0, rt::tween::Callback(live([this, targetShip, captain] {
                                                   doCaptain(targetShip, captain->magic, captain->talk);
                                               }))),
                         0);
    }
    timeline->play();
}

void Fight::onBattleTargetDo() {
    // Outside a running phase the count is 0, so a late or surplus report is ignored and cannot
    // hand over a second time.
    if (_targetNum == 0) return;
    ++_nowCompleteTargetNum;
    if (_nowCompleteTargetNum < _targetNum) return;
    // Reset before moving on, because the calls below may start another round of targets that sets
    // its own count; resetting afterwards would wipe it.
    _targetNum = 0;
    auto a = _addBattleRoundTargetBattleRoundAttackVO;
    // The added targets play once, after the main ones. When their own round ends, isAddTargetDone
    // has to be set on the remembered attack, or this branch would be taken again instead of
    // nextStep.
    if (a && !a->isAddTargetDone && a->addTargets && a->addTargets->length() > 0) {
        addTargetPhase();
        return;
    }
    nextStep();
}

void Fight::onFireComplete(const rt::Ref<Ship>& ship, std::int32_t nowSailors) {
    // Fewer than 1 sailor sinks the ship. Dropping battleShipVO marks it as sunk: a second call
    // for the same ship does nothing, and a later hit on it finds no ship data and sets its bars
    // to frame 0.
    if (nowSailors < 1 && ship && ship->battleShipVO) {
        ship->setHide();
        ship->battleShipVO = nullptr;
    }
}

}  // namespace game::module::fight
