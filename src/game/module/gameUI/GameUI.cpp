#include "game/module/gameUI/GameUI.h"

#include "assets/Symbols.h"
#include "game/common/GameSoundManager.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/CDList.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/notify/SystemNotify.h"
#include "rt/SimpleButton.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(GameUI, "game.module.gameUI.GameUI") { c.implements<IGameUI>().staticInstance(); }

GameUI::GameUI(Token) {
    setName(u"gameUI");
    _bottomBar = rt::make<BottomBar>();
    _bottomBar->setName(u"bottomBar");
    addChild(_bottomBar);
    _roleInfo = rt::make<RoleInfo>();
    _roleInfo->setName(u"roleInfo");
    addChild(_roleInfo);
    _cdList = rt::make<CDList>();
    _cdList->setName(u"cdList");
    addChild(_cdList);
    auto notify = rt::make<chatnew::notify::SystemNotify>();
    _notify = notify;
    addChild(notify);
    auto chat = chatnew::ChatNew::getInstance();
    _chat = chat;
    addChild(chat);
    _musicOnBtn = assets::Symbols::create<rt::SimpleButton>(MUSIC_ON);
    if (_musicOnBtn) {
        _musicOnBtn->setName(u"musicOnBtn");
        _musicOnBtn->setVisible(false);
        addChild(_musicOnBtn);
    }
}

GameUI::~GameUI() = default;

void GameUI::showDefaultPlaySoundBtn() {
    ++_defaultPlaySoundShows;
    const bool on = common::GameSoundManager::getInstance()->isDefaultPlaySound();
    if (_musicOnBtn) _musicOnBtn->setVisible(!on);
}

}  // namespace game::module::gameUI
