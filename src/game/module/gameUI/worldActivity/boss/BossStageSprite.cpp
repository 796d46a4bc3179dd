/*
 * Turns boss and cool-down records into the battle panel's texts, tips and button states, and
 * turns clicks into upgrade, payment, clearing or profile requests. Bindings push a new bossVO or
 * cool-down into the setter methods, while showStageReward() is called from outside. The two
 * cool-downs share their helpers but keep separate counts, flags and timer keys: an update sets
 * the count, and the tick methods lower it and redraw. The upgrade clicks read the boss from the
 * model at that moment, so no copy of it is kept here.
 */
#include "game/module/gameUI/worldActivity/boss/BossStageSprite.h"

#include <cmath>

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/events/boss/HarborBossUpgradeBuffEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/SystemManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossStageSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/TextEvent.h"
#include "rt/TimerEvent.h"
#include "rt/XML.h"

namespace game::module::gameUI::worldActivity::boss {

// Makes the fields reachable by name. The strings repeat the field names and the compiler does not
// compare them, so renaming a field means changing its string by hand.
RT_DEFINE_CLASS(BossStageSprite, "game.module.gameUI.worldActivity.boss.BossStageSprite") {
    using S = BossStageSprite;
    c.var(u"stageValueText", &S::stageValueText)
        .var(u"magicValueText", &S::magicValueText)
        .var(u"magicText", &S::magicText)
        .var(u"addMagicText", &S::addMagicText)
        .var(u"shipCDText", &S::shipCDText)
        .var(u"shipFixedCDText", &S::shipFixedCDText)
        .var(u"roleAttackText", &S::roleAttackText)
        .var(u"magicBtn", &S::magicBtn)
        .var(u"addMagicBtn", &S::addMagicBtn)
        .var(u"clearCDBtn", &S::clearCDBtn)
        .var(u"stageBtn", &S::stageBtn);
}

using common::lang;
using utils::StringUtil;
using vo::boss::BossVO;
using vo::main::CoolDownSimpleVO;

namespace {

// Two distinct keys let both counts run side by side: startTimer() tests for a listener by key, so
// a shared key would keep the second count from starting.
constexpr const char16_t* BOSS_KEY = u"boss";
constexpr const char16_t* BOSS_FIXED_KEY = u"boss2";

// May return null; setBattleData() tests the result before using it.
rt::Ref<IGameUI> hud() {
    const auto& ui = common::Common::ui();
    return ui->iGameUI();
}

void link(display::GameTextField& text, const rt::String& id) {
    text.setHtmlText(com::norrik::utils::MyString::getEventHtmlString(lang(id), u"#"));
}

// Only sends the request. The level and prices on show change when a new bossVO reaches
// setBattleData().
void upgrade(bool useGold) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::boss::HarborBossUpgradeBuffEvent>(useGold));
}

void tip(const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

}  // namespace

BossStageSprite::BossStageSprite() {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"bossBattleArena/BossStageSprite");
    _config = layout.xml();
    // The build has to come before the bindings and the links below, since the bound setters write
    // to these fields and link() dereferences them.
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    _coolDownVO = model::MainModelLocator::getInstance()->coolDown;
    _vo = model::BossModelLocator::getInstance()->bossBattleVO;
    // The models are made with the client; a bare fixture may run without them.
    if (_coolDownVO) {
        _bindings.setter(_coolDownVO, u"boss", this, &BossStageSprite::bossCoolDownChange);
        _bindings.setter(_coolDownVO, u"boss2", this, &BossStageSprite::bossFixedCoolDownChange);
    }
    if (_vo) _bindings.setter(_vo, u"bossVO", this, &BossStageSprite::setBattleData);
    link(*addMagicText, u"2501002");
    link(*magicText, u"2501032");
    // Each upgrade can be clicked on its text or its button, and both lead to one handler, so the
    // checks on level and price cannot differ between them.
    _listeners.on(*clearCDBtn, rt::MouseEvent::CLICK, this, &BossStageSprite::clearCDHandler);
    _listeners.on(*addMagicText, rt::MouseEvent::CLICK, this, &BossStageSprite::addMagicClickHandler);
    _listeners.on(*addMagicBtn, rt::MouseEvent::CLICK, this, &BossStageSprite::addMagicClickHandler);
    _listeners.on(*magicText, rt::MouseEvent::CLICK, this, &BossStageSprite::magicClickHandler);
    _listeners.on(*magicBtn, rt::MouseEvent::CLICK, this, &BossStageSprite::magicClickHandler);
    _listeners.on(*stageValueText, rt::TextEvent::LINK, this, &BossStageSprite::showRoleInfoHandler);
    // Both buttons start hidden: review() shows the clear button at a tick with time left, and
    // showStageReward() shows the stage button once it finds the current stage.
    clearCDBtn->setVisible(false);
    stageBtn->setVisible(false);
}

// Scaling by 10000 before the floor and dividing by 100 after it keeps two decimals and never
// rounds up: 1234 of 100000 gives 123.4, cut to 123, so 1.23. The test for 0 avoids a division by
// zero, which would print as NaN or infinity.
double BossStageSprite::damageShare(double bloods, double total) {
    return total == 0 ? 0 : std::floor(bloods * 10000 / total) / 100;
}

// Levels 1 and 2 share a tip, 3 has its own, and 4 and above share the last. The result is a
// language id, not a text, so the caller still has to pass it through lang().
rt::String BossStageSprite::buffTip(std::uint32_t level) {
    if (level == 0) return u"";
    if (level <= 2) return u"2501027";
    if (level == 3) return u"2501028";
    return u"2501029";
}

void BossStageSprite::roleAttack(const BossVO& boss) {
    roleAttackText->setHtmlText(StringUtil::substitute(lang(u"2501009"), boss.bloods) + u"(" +
                                rt::numberToString(damageShare(boss.bloods, boss.total_life)) + u"%)");
}

// Runs for each bossVO the binding delivers; a value that is no BossVO leaves the display as it
// was.
void BossStageSprite::setBattleData(const rt::Value& value) {
    const auto boss = value.as<BossVO>();
    if (!boss) return;
    roleAttack(*boss);
    // The battle display is opened only for a living boss whose time is still running in the
    // information panel. The HUD or that panel may be absent, in which case the texts below are
    // still filled in.
    if (boss->life > 0) {
        const auto h = hud();
        const auto info = h ? h->bossInfo() : nullptr;
        if (info && info->bossLeftTime() > 0) h->setBossBattleDisplay(true, true);
    }
    const std::uint32_t level = boss->buff_level;
    // Level 0 has a text of its own without a number, and it skips the tip lookup because
    // buffTip() has no id for it.
    magicValueText->setHtmlText(level != 0 ? StringUtil::substitute(lang(u"2501021"), level) : lang(u"2501026"));
    magicValueText->setToolTip(level != 0 ? lang(buffTip(level)) : rt::String(u""));
    magicValueText->setTextColor(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(level)));
    const rt::String military = StringUtil::substitute(lang(u"2501030"), boss->buff_upgrade_military);
    magicText->setToolTip(military);
    utils::ToolTipUtil::bind(magicBtn, military);
    // A gold price of 0 means there is no gold upgrade to offer, so the tips with the old price
    // are removed from text and button. addMagicClickHandler() treats 0 the same way and shows a
    // notice instead of the pay panel.
    if (boss->buff_upgrade_golds != 0) {
        const rt::String gold = StringUtil::substitute(lang(u"2501031"), boss->buff_upgrade_golds);
        addMagicText->setToolTip(gold);
        utils::ToolTipUtil::bind(addMagicBtn, gold);
    } else {
        addMagicText->setToolTip(u"");
        utils::ToolTipUtil::clear(addMagicText);
        utils::ToolTipUtil::clear(addMagicBtn);
    }
}

// Looks through the boss's stage list for the entry whose number equals the boss's current stage.
// Without a boss or any stages, the stage text and button are cleared and the damage line stays
// untouched.
void BossStageSprite::showStageReward(const rt::Ref<BossVO>& value) {
    auto clearStage = [this] {
        stageBtn->setVisible(false);
        stageValueText->setHtmlText(u"");
    };
    if (!value || !value->stages || value->stages->length() == 0) {
        clearStage();
        return;
    }
    roleAttack(*value);
    for (int i = 0; i < value->stages->length(); ++i) {
        auto stage = value->stages->getValueByIndex(i).as<vo::boss::BossStageSimpleVO>();
        // Entries of another type and other stages are skipped; the first match ends the search.
        if (!stage || stage->stage != value->stage) continue;
        // The title is escaped because the field reads HTML; markup characters in it would
        // otherwise be taken as tags.
        stageValueText->setHtmlText(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(stage->buff_title));
        utils::ToolTipUtil::bind(stageBtn, stage->buff_title);
        stageBtn->setVisible(true);
        return;
    }
    // Reached only when no entry matched. Stage 0 clears the display, while any other number keeps
    // what was shown before.
    if (value->stage == 0) clearStage();
}

void BossStageSprite::startTimer(const char16_t* key, bool& ticking, void (BossStageSprite::*fn)(rt::Event&)) {
    // An update that arrives during a count returns here, so the running tick carries on and the
    // caller merely replaces the number.
    if (utils::MyTimerManager::getInstance()->hasEventListenerByKey(key)) return;
    _clockKeys.add(key, rt::TimerEvent::TIMER, this, fn);
    ticking = true;
}

void BossStageSprite::stopTimer(const char16_t* key, bool& ticking, void (BossStageSprite::*fn)(rt::Event&)) {
    // The flag is set only by this sprite's own successful start, so stopping an idle count leaves
    // alone a key that another listener may hold.
    if (!ticking) return;
    ticking = false;
    _clockKeys.remove(key, rt::TimerEvent::TIMER, this, fn);
}

// Time under one second ends the count at once, without waiting for a tick to clear the text and
// button. Otherwise the tick is started if needed and the new time takes over: an update to 12
// during a count at 30 makes the next tick show 11.
void BossStageSprite::bossCoolDownChange(const rt::Value& value) {
    const auto record = value.as<CoolDownSimpleVO>();
    if (!record) return;
    if (record->left_time < 1) {
        stopTimer(BOSS_KEY, _ticking, &BossStageSprite::onTimer);
        _leftTime = 0;
        shipCDText->setHtmlText(u"");
        clearCDBtn->setVisible(false);
        return;
    }
    startTimer(BOSS_KEY, _ticking, &BossStageSprite::onTimer);
    _leftTime = record->left_time;
}

// Works like bossCoolDownChange() on the second key, but has no button to hide, since only the
// attack cool-down can be cleared.
void BossStageSprite::bossFixedCoolDownChange(const rt::Value& value) {
    const auto record = value.as<CoolDownSimpleVO>();
    if (!record) return;
    if (record->left_time < 1) {
        stopTimer(BOSS_FIXED_KEY, _fixedTicking, &BossStageSprite::onTimerFixed);
        _fixLeftTime = 0;
        shipFixedCDText->setHtmlText(u"");
        return;
    }
    startTimer(BOSS_FIXED_KEY, _fixedTicking, &BossStageSprite::onTimerFixed);
    _fixLeftTime = record->left_time;
}

// Lowers the count before drawing, so a cool-down of 10 seconds first appears as 9, and one of 1
// second is cleared at its first tick without being shown.
void BossStageSprite::onTimer(rt::Event&) {
    --_leftTime;
    review();
}

void BossStageSprite::onTimerFixed(rt::Event&) {
    --_fixLeftTime;
    fixedReview();
}

void BossStageSprite::review() {
    if (_leftTime < 1) {
        shipCDText->setHtmlText(u"");
        clearCDBtn->setVisible(false);
        // Gives the key back when the count runs out by itself, so that a later update can start
        // the tick again.
        stopTimer(BOSS_KEY, _ticking, &BossStageSprite::onTimer);
        return;
    }
    shipCDText->setHtmlText(lang(u"2501001") + u" " + utils::GameFormat::getTimeStringBySecond(_leftTime));
    // The button follows the measured text width, so this must come after the new text is set.
    // Repeating it at each tick keeps the gap even when the time string gets shorter.
    clearCDBtn->setX(shipCDText->x() + shipCDText->textWidth() + ui::Layout(_config).integer(u"cdPaddingWidth"));
    clearCDBtn->setVisible(true);
}

void BossStageSprite::fixedReview() {
    if (_fixLeftTime < 1) {
        shipFixedCDText->setHtmlText(u"");
        stopTimer(BOSS_FIXED_KEY, _fixedTicking, &BossStageSprite::onTimerFixed);
        return;
    }
    shipFixedCDText->setHtmlText(lang(u"2501014") + u" " + utils::GameFormat::getTimeStringBySecond(_fixLeftTime));
}

// Passes the seconds as counted down here next to the record, which may be null when there is no
// cool-down model.
void BossStageSprite::clearCDHandler(rt::MouseEvent&) {
    const auto record = _coolDownVO ? _coolDownVO->boss() : nullptr;
    BuyCDPanel::showPanel(rt::make<events::role::GetCDInfoEvent>(lang(u"200442"), record, _leftTime,
                                                                 CoolDownSimpleVO::BOSS_TYPE,
                                                                 vo::main::firstQueueOrdinal(record)));
}

void BossStageSprite::magicClickHandler(rt::MouseEvent&) {
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    if (!boss) return;
    // The level is checked before sending: at level 4 of 5 a request goes out, at 5 of 5 only a
    // notice appears.
    if (boss->buff_level < boss->buff_max_level) upgrade(false);
    else tip(u"2501020");
}

void BossStageSprite::addMagicClickHandler(rt::MouseEvent&) {
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    if (!boss) return;
    // The top level is tested before the price, so a player at the maximum gets that notice
    // whatever the price is.
    if (boss->buff_level >= boss->buff_max_level) {
        tip(u"2501020");
    } else if (boss->buff_upgrade_golds != 0) {
        // The upgrade is sent from the callback, not from the click itself. The callback captures
        // nothing, so it does not depend on this sprite still existing when it runs.
        PayPanel::showPayPanel(lang(u"2501039"), static_cast<std::int32_t>(boss->buff_upgrade_golds),
                               [] { upgrade(true); }, setting::AutoBuySettingManager::BOSS_ADD_MAGIC,
                               setting::AutoBuySettingManager::FUNCTION, 1);
    } else {
        tip(u"2501022");
    }
}

void BossStageSprite::showRoleInfoHandler(rt::TextEvent& e) {
    const rt::String& text = e.text;
    const auto at = text.indexOf(utils::SystemManager::SYSTME_PARAM_SPLIT);
    // Needs both the "showRole" word and the separator after which the parameters start. The
    // offset of 1 below steps over that separator, so it has to remain a single character.
    if (text.indexOf(u"showRole") < 0 || at < 0) return;
    const auto parts = text.substring(static_cast<std::size_t>(at + 1)).split(utils::SystemManager::SYSTEM_SPLIT);
    // A link opens a profile only with exactly a user id and a nickname, and another player's id.
    if (parts.size() != 2 || parts[0] == u"0" || parts[0] == common::Common::uid()) return;
    auto vo = rt::make<vo::rank::RoleRankSimpleVO>();
    vo->user_id = parts[0];
    vo->nickname = parts[1];
    rank::RankUserInfoWindow::show(rt::Value(vo));
}

}  // namespace game::module::gameUI::worldActivity::boss
