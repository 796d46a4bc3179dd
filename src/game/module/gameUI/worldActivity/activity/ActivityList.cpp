#include "game/module/gameUI/worldActivity/activity/ActivityList.h"

#include "game/module/gameUI/worldActivity/boss/BossActivity.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattle.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleBid.h"
#include "game/utils/bind/BindUtils.h"
#include "rt/Weakly.h"
#include "game/vo/main/MainVO.h"

#include "game/common/CommonNew.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/worldActivity/activity/Fatigue.h"
#include "game/module/gameUI/worldActivity/qq/QQDailyGift.h"
#include "game/module/gameUI/worldActivity/qq/QQInvite.h"
#include "game/module/gameUI/worldActivity/qq/QQNewGift.h"
#include "game/vo/main/QQVO.h"

namespace game::module::gameUI::worldActivity::activity {

RT_DEFINE_CLASS(ActivityList, "game.module.gameUI.worldActivity.activity.ActivityList") { c.constructible(); }

ActivityList::ActivityList() {
    _fatigue = rt::make<Fatigue>();
    _fatigue->setName(u"fatigue");
    addChild(_fatigue);
}

ActivityList::~ActivityList() {
    for (const auto& bind : {_guildBattleBind, _guildBattleBidBind})
        if (bind) bind->unbind();
}

void ActivityList::makeGuildBattleIcons() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (!main) return;
    // Watch for the first records once; each binding makes its icon and then has done its work.
    if (!_guildBattleBind)
        _guildBattleBind = utils::bind::BindUtils::bindSetter(
            rt::weakly(this, [this](const rt::Value&) { makeGuildBattleIcons(); }), main, u"guildWorldGameSimpleVO");
    if (!_guildBattleBidBind)
        _guildBattleBidBind = utils::bind::BindUtils::bindSetter(
            rt::weakly(this, [this](const rt::Value&) { makeGuildBattleIcons(); }), main, u"guildBidWorldGameSimpleVO");
    if (!_guildBattle && main->guildWorldGameSimpleVO()) {
        _guildBattle = guildBattle::GuildBattle::create();
        addChild(_guildBattle);
        _guildBattleBind->unbind();
    }
    if (!_guildBattleBid && main->guildBidWorldGameSimpleVO()) {
        _guildBattleBid = guildBattle::GuildBattleBid::create();
        addChild(_guildBattleBid);
        _guildBattleBidBind->unbind();
    }
}

void ActivityList::hideGuildBattle() {
    if (_guildBattle) _guildBattle->hide();
}

void ActivityList::hideGuildBattleBid() {
    if (_guildBattleBid) _guildBattleBid->hide();
}

void ActivityList::makeBossActivity() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (_bossActivity || !main || !main->bossWorldGameSimpleVO()) return;
    _bossActivity = rt::make<boss::BossActivity>();
    _bossActivity->setName(u"bossActivity");
    _bossActivity->setVisible(false);
    addChild(_bossActivity);
}

void ActivityList::hideBossActivity() {
    _hides.push_back(u"hideBossActivity");
    if (_bossActivity) _bossActivity->hide();
    onReview();
}

void ActivityList::initIconHandler() {
    makeBossActivity();
    makeGuildBattleIcons();
    if (_qqNewGift || !common::CommonNew::is_QQ() || !model::MainModelLocator::getInstance()->qq) return;
    _qqNewGift = rt::make<qq::QQNewGift>();
    _qqNewGift->setName(u"qqNewGift");
    addChild(_qqNewGift);
    _qqDailyGift = rt::make<qq::QQDailyGift>();
    _qqDailyGift->setName(u"qqDailyGift");
    addChild(_qqDailyGift);
    _qqInvite = rt::make<qq::QQInvite>();
    _qqInvite->setName(u"qqInvite");
    addChild(_qqInvite);
}

void ActivityList::show() {
    setVisible(true);
    makeBossActivity();
    if (_bossActivity) _bossActivity->show();
    makeGuildBattleIcons();
    if (_guildBattle) _guildBattle->show();
    if (_guildBattleBid) _guildBattleBid->show();
    if (common::CommonNew::is_QQ()) {
        if (_qqNewGift) _qqNewGift->show();
        if (_qqDailyGift) _qqDailyGift->show();
        const auto& qq = model::MainModelLocator::getInstance()->qq;
        if (qq && qq->showPack() == 0) {
            hideQQNewGift();
            hideQQDailyGift();
        } else if (!qq) {
            hideQQNewGift();
        }
    }
    if (_qqInvite) _qqInvite->show();
}

void ActivityList::hide() { setVisible(false); }

void ActivityList::hideQQNewGift() {
    if (_qqNewGift) _qqNewGift->hide();
    onReview();
}

void ActivityList::hideQQDailyGift() {
    if (_qqDailyGift) _qqDailyGift->hide();
    onReview();
}

}  // namespace game::module::gameUI::worldActivity::activity
