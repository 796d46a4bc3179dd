// The fight's steps besides the attack: ship and round states, dialogue, banner, movie, boss, skills, captains.
#include "game/module/fight/Fight.h"
#include "game/module/fight/FightHelpers.h"

#include <algorithm>
#include <cmath>

#include "assets/Symbols.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IResource.h"
#include "game/display/GameMovieClip.h"
#include "game/display/GameTextField.h"
#include "game/model/FightModelLocator.h"
#include "game/module/fight/BattleDialogView.h"
#include "game/module/fight/EffectManager.h"
#include "game/module/fight/FightBigNumberText.h"
#include "game/module/fight/FightNumberText.h"
#include "game/module/fight/ship/Ship.h"
#include "game/ui/Layout.h"
#include "game/utils/Log.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/battle/BattleCaptainVO.h"
#include "game/vo/battle/BattleChangeRoundVO.h"
#include "game/vo/battle/BattleDialogVO.h"
#include "game/vo/battle/BattleMovieVO.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleRoundAttackVO.h"
#include "game/vo/battle/BattleRoundStateVO.h"
#include "game/vo/battle/BattleRoundTargetVO.h"
#include "game/vo/battle/BattleShipStateVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/battle/BattleStartReviewShipVO.h"
#include "game/vo/fight/FightSkillVO.h"
#include "rt/Array.h"
#include "rt/MovieClip.h"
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
using namespace fighthelpers;

// ---- steps: ship states, round states, dialogue, round banner, movie, boss ----

void Fight::battleShipStateDo(const rt::Ref<BattleShipStateVO>& value) {
    // A slot without a ship is only logged. nextStep runs in both cases, so a report that names an
    // unknown slot does not stop the battle here.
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
    // The timeline starts paused so that it cannot run while markers are still being inserted;
    // play() at the end sets it going, and its completion leads to nextStep.
    TweenVars vars{{u"paused", true}};
    auto done = live([this] { nextStep(); });
    vars.onCompleteListener = [done](rt::Event&) { done(); };
    auto timeline = TimelineMax::create(vars);
    if (s) {
        const double t = model().time505;
        std::int32_t n = 1;
        // Gives each marker its own start time: the first begins at t, the second at 2t, and so
        // on. A missing clip returns early without raising n, so it leaves no gap. With sailors
        // and mp changed but supply 0, the sailors marker starts at t and the mp marker at 2t.
        auto marker = [&](const rt::Ref<rt::DisplayObject>& clip, double dx) {
            if (!clip) return;
            // The marker joins the layer before its tween begins, so it stays hidden until
            // autoAlpha 1 reveals it. It then rises 50 px to the ship's own y and is removed.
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
            // A pooled field may come with the look of its last use, so colour, size, weight and
            // filters are all set again.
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
    // The speaker is matched by header against both players. The right player is tested second and
    // so wins when both match; with no match the portrait stays empty.
    rt::String portrait = u"";
    auto original = _battleReportData ? _battleReportData->original() : nullptr;
    if (original && original->leftPlayer && original->leftPlayer->header == value->head)
        portrait = original->leftPlayer->portrait;
    if (original && original->rightPlayer && original->rightPlayer->header == value->head)
        portrait = original->rightPlayer->portrait;
    _battleDialog->setData(value, portrait, live([this] { nextStep(); }));
}

// Assembles the banner in one box, fades it in, and on completion clears the effects layer and
// moves to the next step. Missing images are left out of the box.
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
    // The digits must be drawn before the number's width is read below, since the picture after it
    // is placed by that width.
    number->show(value->currentRound);
    box->addChild(number);
    // The library may lack the round's picture.
    if (huihe) huihe->setX(number->x() + number->width() + 15);
    box->setVisible(false);
    debugTrace(u"=====================");
    debugTrace(u"第" + num(value->currentRound) + u"回合");
    // Centres the box in a 1000 by 600 area. This needs the final size, so it follows the last
    // child; a box 400 wide lands at x 300.
    box->setX((1000 - box->width()) / 2);
    box->setY((600 - box->height()) / 2);
    // Sweeps out whatever is left in the effects layer, then the fight numbers, before the next
    // step. A std::exception from the sweep is logged and the battle still advances. Index 0 is
    // removed each time because the rest move down.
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

// Shows a movie clip and then calls doFight, not nextStep; only the path with effects off uses
// nextStep. CG reports take the fixed WIN symbol, others the class name in the record.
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
    // For a raider battle the clip is hidden but still played, so the step takes the same time.
    clip->setVisible(!(_battleReportData && _battleReportData->isRaiderBattle));
    _effects->addChild(clip);
    TweenMax::to(clip, model().time701,
                 {{u"frame", static_cast<double>(clip->totalFrames())},
                  {u"onComplete", rt::tween::Callback([clip, done = live([this] { doFight(); })] {
                       removeDisplay(clip);
                       done();
                   })}});
}

// Plays a boss movie if there is one, then hands the attack to battleRoundTargetDo after a delay.
// The keys ending in TargetDelayX and TargetDelayY hold the movie's position, not times. Models
// other than the two listed keep zero for all three values.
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
    // With effects off the wait stays 0, but the hit still goes through after(). With effects on,
    // the layout's delay holds even when no movie is found.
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

// ---- skills and captains ----

void Fight::doFightSkill(const rt::Ref<BattleRoundAttackVO>& value, const rt::Ref<Ship>& masterShip) {
    auto skill = model().getFightSkillVO(value->magic_name);
    if (effectsOff()) {
        battleRoundTargetDo(value, masterShip, u"doFightSkill");
        return;
    }
    // Queued before the skill is checked, so an unknown skill still reaches battleRoundTargetDo.
    // time505 serves as seconds in the tweens and the timer takes milliseconds, hence the factor
    // of 1000.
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
    // A negative scale mirrors the clip about its own origin, so callers add w or h to bring it
    // back over the same area. With lx -100, w 200 and a point at x 300, the plain clip starts at
    // 200 and runs right to 400; the mirrored one is set at 400 and runs left to 200.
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
                // This break leaves the whole loop: targets after an unusable one get no clip,
                // though the timer still passes on the complete attack.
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
                // One clip is drawn, at the slot that getLineSlot gives for the first target. A
                // negative slot is raised to 0, because -1 cast to unsigned would become
                // 4294967295.
                const auto s = static_cast<std::int32_t>(model().getLineSlot(static_cast<std::uint32_t>(std::max(first->slot, 0))));
                const rt::Point p = pointOf(s);
                // The side follows the target's slot, not the anchor's. Left clips are flipped
                // both ways and so add w and h; right ones carry a fixed shift of 180 and -105.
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
                // Type 4 is placed at the centre slot worked out from the first target, type 5 at
                // the first target itself.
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
    // Replaces the member, because skillReplay reads the attack from there and must see the copy.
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
    // Three codes replay a fixed skill: C_020 uses A_011, C_030 uses A_008 and C_032 uses A_014.
    // C_026 skips the phase. The self-target test comes last, so C_032 replays even when the ship
    // targets itself, while codes not named here skip the phase in that case. No captain or an
    // empty code launches the attack before that test.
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
    // The extra targets take the place of the main ones, so doFightSkill, which reads only
    // targets, draws its clips at them.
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
    // The skill starts after captainTime, which gives the captain's display its time first;
    // doFightSkill then reaches battleRoundTargetDo with this copy.
    _timeOutArray.push_back(after(model().captainTime, [this, copy, s] { doFightSkill(copy, s); }));
}

}  // namespace game::module::fight
