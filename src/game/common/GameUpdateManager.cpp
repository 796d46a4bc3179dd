/*
 * Turns differences between two successive role states into HUD effects. onRoleUpdate fetches the
 * current displays, then goes through the values in a fixed order, storing each one and starting
 * its effect; the VIP comparison must come before the recharge and reputation steps, which depend
 * on its flag. Resource effects go through flash(), which keeps one tween slot per kind.
 * Reputation gains go through doUpReputationUpdate to barTo, and a fill that passes the maximum
 * comes back through overBar for a second run. The clips are created on first need and then
 * reused.
 */
#include "game/common/GameUpdateManager.h"

#include <cmath>

#include "com/norrik/utils/MyDisplayObject.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/events/role/GetCDListEvent.h"
#include "game/model/FightModelLocator.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/vip/VipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResponseError.h"
#include "game/utils/GameFormat.h"
#include "game/utils/GameTargetManager.h"
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "game/module/gameUI/PeeragesUpdateOpener.h"
#include "rt/Event.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/Timing.h"
#include "rt/Value.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::common {

RT_DEFINE_CLASS(GameUpdateManager, "game.common.GameUpdateManager") {}

namespace {

constexpr std::uint32_t GREEN = 0x33CC00;
constexpr std::uint32_t RED = 0xFF0000;

// A number as its shortest decimal text (45.6, 50).
rt::String shortest(double v) { return rt::numberToString(v); }

// The flashes' colour: a colour transform tinting by the given share (a display object has no
// "tintAmount" of its own to tween).
rt::Value tint(std::uint32_t colour, double amount) {
    return rt::Value(rt::tween::props({{u"tint", colour}, {u"tintAmount", amount}}));
}

// Gives null when no movie clip comes of the class name, so callers test the result before using
// it.
rt::Ref<rt::MovieClip> clipOf(const char16_t* className) {
    return rt::as<rt::MovieClip>(utils::Initialization::getInstance(className));
}

}  // namespace

GameUpdateManager::GameUpdateManager(Token) {}

GameUpdateManager::~GameUpdateManager() {
    // The timer can only be cleared while an event loop exists, and this object may be destroyed
    // after the loop is gone.
    if (_levelTimer && rt::EventLoop::currentIfAny()) rt::clearTimeout(_levelTimer);
    for (auto& t : _tweens) t.kill();
    _levelTween.kill();
    for (auto& t : _barTweens) t.kill();
}

// Any link of the chain may be missing; its displays then become null and the effects on them are
// skipped. Run at the start of each role update, so that the flashes act on the HUD's present
// parts and not on those of an earlier one.
void GameUpdateManager::takeDisplays() {
    const auto& ui = Common::ui();
    auto hud = ui ? ui->iGameUI() : nullptr;
    auto role = hud ? hud->getRoleInfo() : nullptr;
    auto bar = hud ? hud->getBottomBar() : nullptr;
    _levelTextField = role ? rt::Ref<rt::DisplayObject>(role->levelText) : nullptr;
    _goldTextField = role ? rt::Ref<rt::DisplayObject>(role->gold) : nullptr;
    _coinsTextField = role ? rt::Ref<rt::DisplayObject>(role->coins) : nullptr;
    _maxCoinsTxt = role ? rt::Ref<rt::DisplayObject>(role->maxCoinsText) : nullptr;
    _militaryTextField = role ? rt::Ref<rt::DisplayObject>(role->militaryText) : nullptr;
    _maxMilitaryTxt = role ? rt::Ref<rt::DisplayObject>(role->maxMilitaryText) : nullptr;
    _suppliesTextField = role ? rt::Ref<rt::DisplayObject>(role->suppliestext) : nullptr;
    _sailorsTextField = role ? rt::Ref<rt::DisplayObject>(role->sailorstext) : nullptr;
    _reputationMc = bar ? bar->reputation : nullptr;
}

// ---- the role update -----------------------------------------------------------------------

void GameUpdateManager::onRoleUpdate(const rt::Ref<vo::main::RoleVO>& value) {
    if (!value) return;
    try {
        takeDisplays();
        const auto& vo = *value;
        // 1 peerage (the role's peerage row is keyed by its level)
        if (_peerageKnown) {
            // A separate flag, not the value 0, marks the first reading here, so a change from
            // level 0 to 1 opens the panel. A fall opens it too, since only inequality is tested.
            if (vo.peerage_level != _peerageLevel) {
                _peerageLevel = vo.peerage_level;
                if (Common::ui()) module::gameUI::showPeeragesUpdate(u"peeragesUpdatePanel");
            }
        } else {
            _peerageKnown = true;
            _peerageLevel = vo.peerage_level;
        }
        // 2 VIP level (a rise sets the flag for this update)
        if (_vip == 0) {
            _vip = vo.vip;
        } else if (_vip != vo.vip) {
            // Only a rise sets the flag: 2 to 3 does, 3 to 2 just updates the copy. It must be set
            // before the recharge step below calls doVIPUpdate, which chooses its panel by it.
            if (vo.vip > _vip) _isVipUp = true;
            _vip = vo.vip;
        }
        // 3 recharge total
        if (_cash == 0) {
            _cash = vo.cash;
        } else if (_cash != vo.cash) {
            const std::uint32_t old = _cash;
            // This step depends on the recharge total, not on the VIP level: a VIP rise with an
            // unchanged total does not get here and affects only the reputation bar. The total
            // from before the change is handed on to the panel.
            doVIPUpdate(old);
            _cash = vo.cash;
        }
        // 4 level
        if (_level == 0) {
            _level = vo.level;
        } else if (_level != vo.level) {
            _level = vo.level;
            doLevelUpdate();
        }
        // 5 gold
        if (_gold == 0) {
            _gold = vo.gold;
        } else if (_gold != vo.gold) {
            // The direction has to be read before the copy is overwritten; afterwards both values
            // would be equal. The steps for coins, military and the resources keep the same order.
            const bool down = vo.gold < _gold;
            _gold = vo.gold;
            flash(down ? DownGold : UpGold);
        }
        // 6 coins
        const auto coins = rt::toUint32(vo.coins);
        // Compared after conversion to the copy's own unsigned type, so both sides have the same
        // form. Unknown and unchanged share this silent branch.
        if (_coins == 0 || _coins == coins) {
            _coins = coins;
        } else {
            const bool down = coins < _coins;
            _coins = coins;
            flash(down ? DownCoins : UpCoins);
        }
        // 7 maximum coins
        const auto maxCoins = rt::toUint32(vo.max_coins);
        // Only a rise of a known maximum flashes: 0 to 5000 is silent, 5000 to 8000 flashes green,
        // and 8000 back to 5000 is silent but still stored.
        const bool maxCoinsUp = _maxCoins != 0 && maxCoins > _maxCoins;
        _maxCoins = maxCoins;
        if (maxCoinsUp) flash(UpMaxCoins);
        // 8 reputation
        if (_reputation > 0 && _reputation != vo.reputation) {
            if (vo.reputation < _reputation) {
                _reputation = vo.reputation;
                _max_reputation = vo.max_reputation;
                flash(DownReputation);
            } else {
                // The old maximum is saved before it is overwritten, because passing it is what
                // makes a full fill. Going from 90 of 100 to 120 of 300 gives 120 > 100, so the
                // bar first runs to its end and then starts again; reaching exactly 100 would not
                // count.
                const double oldMax = _max_reputation;
                _reputation = vo.reputation;
                _max_reputation = vo.max_reputation;
                doUpReputationUpdate(value, vo.reputation > oldMax);
            }
        } else {
            // The first update lands here because the NaN start value fails the `> 0` test. So
            // does an unchanged reputation, whose maximum is still refreshed for the next
            // comparison.
            _reputation = vo.reputation;
            _max_reputation = vo.max_reputation;
        }
        // 9 military
        if (_military == 0) {
            _military = vo.military;
        } else if (_military != vo.military) {
            const bool down = vo.military < _military;
            _military = vo.military;
            flash(down ? DownMilitary : UpMilitary);
        }
        // 10 maximum military
        const bool maxMilitaryUp = _maxMilitary != 0 && vo.max_military > _maxMilitary;
        _maxMilitary = vo.max_military;
        if (maxMilitaryUp) flash(UpMaxMilitary);
        // 11 supplies, 12 sailors
        auto resource = [this](double& remembered, double now, Flash down, Flash up) {
            // NaN, the start value, and 0 both fail `remembered > 0` and are replaced silently. So
            // 50 to 0 flashes red, while 0 to 40 afterwards only updates the copy.
            if (remembered > 0 && remembered != now) {
                const bool lower = now < remembered;
                remembered = now;
                flash(lower ? down : up);
            } else {
                remembered = now;
            }
        };
        resource(_supplies, vo.supplies, DownSupplies, UpSupplies);
        resource(_sailors, vo.sailors, DownSailors, UpSailors);
    } catch (const std::exception&) {
        // a display that went away mid-update: the copy is kept, the rest of the effects skipped
    }
    // Placed after the try block so that the flag is cleared even when an effect threw; otherwise
    // the next update would still count as a VIP rise.
    _isVipUp = false;
}

// ---- the flashes -------------------------------------------------------------------------

void GameUpdateManager::flash(Flash which, bool isLang) {
    struct Row {
        // A pointer to the member, not the display itself: the table is static and built once,
        // while takeDisplays replaces the displays on each role update. The reputation bar is a
        // MovieClip reference, which this pointer type cannot name, so its row holds null and the
        // bar is put in below.
        rt::Ref<rt::DisplayObject> GameUpdateManager::*target;
        std::uint32_t colour;
        bool longer;  // 15 repeats with isLang
    };
    // In the order of Flash.
    static const Row rows[FlashCount] = {
        {&GameUpdateManager::_goldTextField, GREEN, false},  // UpGold
        {&GameUpdateManager::_goldTextField, RED, true},  // DownGold
        {&GameUpdateManager::_coinsTextField, GREEN, false},  // UpCoins
        {&GameUpdateManager::_coinsTextField, RED, false},  // DownCoins
        {&GameUpdateManager::_maxCoinsTxt, GREEN, false},  // UpMaxCoins
        {nullptr, RED, true},  // DownReputation (the reputation bar)
        {&GameUpdateManager::_militaryTextField, GREEN, false},  // UpMilitary
        {&GameUpdateManager::_militaryTextField, RED, true},  // DownMilitary
        {&GameUpdateManager::_maxMilitaryTxt, GREEN, false},  // UpMaxMilitary
        {&GameUpdateManager::_suppliesTextField, GREEN, false},  // UpSupplies
        {&GameUpdateManager::_suppliesTextField, RED, true},  // DownSupplies
        {&GameUpdateManager::_sailorsTextField, GREEN, false},  // UpSailors
        {&GameUpdateManager::_sailorsTextField, RED, true},  // DownSailors
    };
    const Row& row = rows[which];
    auto& tween = _tweens[which];
    tween.resume();
    // The coins shortage opens the coin purchase instead: only an earlier flash goes on.
    if (which == DownCoins && isLang) return;
    rt::Ref<rt::DisplayObject> target = row.target ? this->*row.target : rt::Ref<rt::DisplayObject>(_reputationMc);
    // With yoyo an odd repeat count ends on the starting state, so the tint is gone at the end. 5
    // repeats are 6 passes of 0.6 s, 3.6 s in all; 15 repeats are 16 passes, 9.6 s.
    const int repeat = row.longer && isLang ? 15 : 5;
    if (!target) return;
    tween = rt::tween::TweenMax::fromTo(target, 0.6, {{u"colorTransform", tint(0xFFFFFF, 0)}},
                                        {{u"colorTransform", tint(row.colour, 0.6)}, {u"yoyo", true}, {u"repeat", repeat}});
}

// Codes not listed here do nothing. The displays are those taken by the last role update, so
// before the first one there is no target and no flash starts.
void GameUpdateManager::enoughDo(const rt::String& type) {
    using E = net::ResponseError;
    if (type == E::ENOUGH_COINS) flash(DownCoins, true);
    else if (type == E::ENOUGH_GOLD) flash(DownGold, true);
    else if (type == E::ENOUGH_MILITARY) flash(DownMilitary, true);
    else if (type == E::ENOUGH_REPUTATION) flash(DownReputation, true);
    else if (type == E::ENOUGH_SUPPLY) flash(DownSupplies, true);
    else if (type == E::ENOUGH_SAILORS) flash(DownSailors, true);
}

// ---- the level and VIP steps -------------------------------------------------------------

void GameUpdateManager::doLevelUpdate() {
    if (!_RoleLevelUpdateMc) _RoleLevelUpdateMc = clipOf(LEVEL_UP_CLASS);
    if (auto& clip = _RoleLevelUpdateMc) {
        // The clip lies in a layer over the game, so it must not catch mouse input while it is
        // shown.
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
        clip->setX(499);
        clip->setY(300);
        if (const auto& ui = Common::ui()) ui->addToView3Layer(clip);
        // Rewinds the reused clip and holds it on its first frame until doLeveUP runs.
        clip->gotoAndStop(1);
        if (rt::EventLoop::currentIfAny()) {
            // One timer serves all level changes: a second one within the 2 s delay cancels the
            // first wait and starts it afresh, so doLeveUP runs once for both.
            if (_levelTimer) rt::clearTimeout(_levelTimer);
            _levelTimer = rt::setTimeout(rt::weakly(this, &GameUpdateManager::doLeveUP), LEVEL_UP_DELAY);
        }
    }
    _levelTween.resume();
    // The 4 s delay starts the flash 2 s after the clip begins to play. Its 6 passes of 0.5 s take
    // 3 s, so the level text is back to its own colours about 7 s after the change.
    if (_levelTextField)
        _levelTween = rt::tween::TweenMax::fromTo(
            _levelTextField, 0.5, {{u"colorTransform", tint(0xFFFFFF, 0)}},
            {{u"colorTransform", tint(GREEN, 0.6)}, {u"yoyo", true}, {u"repeat", 5}, {u"delay", 4}});
    // Caught here and not left to onRoleUpdate, whose handler would skip the steps after the
    // level, from gold to sailors.
    try {
        utils::GameTargetManager::getInstance()->checkUpdataValue();
    } catch (const std::exception&) {
        // no game-target table yet: nothing to re-evaluate
    }
}

// The web build plays the level-up clip (which takes itself off at its end); the app build takes
// it off here, since it would otherwise stay on its first frame.
void GameUpdateManager::doLeveUP() {
    // The timer has fired, so its id is dropped; neither the destructor nor the next level change
    // then tries to clear it.
    _levelTimer = 0;
    auto& clip = _RoleLevelUpdateMc;
    if (!clip) return;
    if (!AppConfig::isApp()) {
        clip->gotoAndPlay(2);
    } else if (auto p = clip->parent()) {
        // The clip only leaves the display list; the member still holds it for the next level
        // change.
        p->removeChild(clip);
    }
}

void GameUpdateManager::doVIPUpdate(std::uint32_t oldCash) {
    if (!_VIPUpdateMc) _VIPUpdateMc = clipOf(VIP_UP_CLASS);
    if (_isVipUp) {
        module::vip::VipPanel::showPanel(rt::null, true, oldCash, true);
        if (_VIPUpdateMc) {
            if (const auto& ui = Common::ui()) ui->addToView3Layer(_VIPUpdateMc);
            // Equal margins on both sides for a width of 1050: a stage 1250 wide puts the clip at
            // x = 100.
            _VIPUpdateMc->setX((CommonNew::gameStageWidth() - 1050) / 2);
            _VIPUpdateMc->setY(0);
        }
    } else if (!CommonNew::is_QQ()) {
        module::vip::VipPanel::showPanel(rt::null, true, oldCash, false);
    }
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<events::role::GetCDListEvent>());
}

// ---- the reputation bar ------------------------------------------------------------------

void GameUpdateManager::doUpReputationUpdate(const rt::Ref<vo::main::RoleVO>& roleVo, bool isfull) {
    if (!roleVo) return;
    // Both figures count from prev_reputation, not from 0. With 100 as the start, 300 as the
    // maximum and a reputation of 175, span is 200 and gained 75: the ratio 0.375 gives 37 for the
    // bar and 37.5 for the tip.
    const double span = roleVo->max_reputation - roleVo->prev_reputation;
    const double gained = roleVo->reputation - roleVo->prev_reputation;
    // A span of 0 (a maximum equal to the level's start) is a full bar.
    const double ratio = span > 0 ? gained / span : 1;
    // Negative results are raised to 0 before the conversion to unsigned. There is no upper limit:
    // a gain of 300 over a span of 200 gives 150, and from 101 on the tip gets its extra text.
    const auto percent = rt::toUint32(std::max(0.0, std::floor(ratio * 100)));
    const double shown = std::floor(ratio * 1000) / 10;
    rt::String tip = lang(u"040118") + shortest(shown) + u"%";
    if (percent < 101) tip += u" \n";
    else tip += lang(u"041509") + u" \n";
    tip += utils::GameFormat::getMyriadNumber2(gained) + u" / " + utils::GameFormat::getMyriadNumber2(span) + u"\n" +
           lang(u"040164");
    if (_reputationMc) utils::ToolTipUtil::getInstance(_reputationMc)->setToolTip(tip);
    if (_isVipUp) {
        // After a VIP rise the fill starts from empty, so the clips are rewound first. The isfull
        // branch leaves out the rewind and fills on from where the bar stands.
        stopAll();
        barTo(100, true, true, percent);
    } else if (isfull) {
        barTo(100, true, true, percent);
    } else {
        barTo(percent, false, false, percent);
    }
}

void GameUpdateManager::stopAll() {
    if (!_reputationMc) return;
    for (const char16_t* name : {u"maingoto", u"doinggoto", u"headStart"})
        if (auto c = rt::as<rt::MovieClip>(_reputationMc->getChildByName(name))) c->gotoAndStop(1);
}

// Percentages are used directly as frame numbers, so 37 means frame 37. The doinggoto clip jumps
// there at once, while maingoto and headStart follow over 3 s after the delay from the fight
// model. A child that is missing is passed over.
void GameUpdateManager::barTo(std::uint32_t percent, bool, bool restart, std::uint32_t restartPercent) {
    if (!_reputationMc) return;
    auto child = [this](const char16_t* name) { return rt::as<rt::MovieClip>(_reputationMc->getChildByName(name)); };
    const double d = model::FightModelLocator::getInstance()->time407;
    if (auto c = child(u"doinggoto")) _barTweens.emplace_back() = rt::tween::TweenMax::to(c, 0, {{u"frame", percent}});
    if (auto c = child(u"maingoto")) _barTweens.emplace_back() = rt::tween::TweenMax::to(c, 3, {{u"frame", percent}, {u"delay", d}});
    if (auto c = child(u"headStart")) {
        rt::tween::TweenVars vars{{u"frame", percent}, {u"delay", d}};
        // Only the headStart tween carries the completion callback, so one fill leads to one
        // overBar call. The target for that second run is captured here, since percent is 100
        // during the fill.
        if (restart) {
            vars.set(u"onComplete",
                     rt::tween::Callback(rt::weakly(this, [this, restartPercent] { overBar(restartPercent); })));
        }
        _barTweens.emplace_back() = rt::tween::TweenMax::to(c, 3, vars);
    }
}

// After a full fill: from empty up to the new percentage.
void GameUpdateManager::overBar(std::uint32_t percent) {
    stopAll();
    // With restart false no further callback is attached, which ends the sequence after this run.
    barTo(percent, false, false, percent);
}

// ---- the QQ icon and the upgrade mark ------------------------------------------------------

void GameUpdateManager::onQQInfoUpdate(const rt::Ref<vo::qq::QQInfoVO>& value) {
    if (!value || !CommonNew::is_QQ()) return;
    const auto& ui = Common::ui();
    auto hud = ui ? ui->iGameUI() : nullptr;
    auto role = hud ? hud->getRoleInfo() : nullptr;
    auto box = role ? role->yellowSprit : nullptr;
    if (!box) return;
    const char16_t* classId = nullptr;
    const char16_t* word = nullptr;
    std::uint32_t level = 0;
    // The box holds one icon, and yellow is tested first: with both levels set, the yellow one is
    // drawn and the blue one ignored.
    if (value->yellow_vip_level != 0) {
        classId = u"010607";
        word = u"010617";
        level = value->yellow_vip_level;
    } else if (value->blue_vip_level != 0) {
        classId = u"010616";
        word = u"010618";
        level = value->blue_vip_level;
    } else {
        return;
    }
    com::norrik::utils::MyDisplayObject::removeAllChildren(box);
    // Hidden until a new icon exists, so a class that cannot be created leaves no empty box
    // showing.
    box->setVisible(false);
    // The language text found under classId is a template for the class name; the level is put
    // into it, so each level can have an icon class of its own.
    auto icon = rt::as<rt::DisplayObject>(
        utils::Initialization::getInstance(utils::StringUtil::substitute(lang(classId), rt::Value(level))));
    if (!icon) return;
    utils::Initialization::init(icon, box.get());
    box->setVisible(true);
    utils::ToolTipUtil::getInstance(icon)->setToolTip(utils::StringUtil::substitute(lang(u"010611"), lang(word)));
}

// One clip serves all callers. Adding it to another content takes it from its former parent, so
// the mark appears in one place at a time.
void GameUpdateManager::skillUpgradeView(const rt::Ref<rt::Sprite>& content, const rt::Point& pont) {
    if (!content) return;
    if (!_skillUpViewMc) {
        _skillUpViewMc = clipOf(UPGRADE_CLASS);
        // Nothing is stored on failure, so the next call tries to create the clip again.
        if (!_skillUpViewMc) return;
        _skillUpViewMc->setMouseEnabled(false);
        _skillUpViewMc->setMouseChildren(false);
    }
    // Clears a clip left under this name by an earlier call before the mark is added and named
    // again, so the content does not gather several.
    if (auto old = rt::as<rt::MovieClip>(content->getChildByName(u"upview"))) content->removeChild(old);
    content->addChild(_skillUpViewMc);
    _skillUpViewMc->setName(u"upview");
    _skillUpViewMc->setX(pont.x);
    _skillUpViewMc->setY(pont.y);
    _skillUpViewMc->gotoAndPlay(2);
}

}  // namespace game::common
