#include "game/module/gameUI/GameUI.h"

#include "assets/Symbols.h"
#include "game/common/GameSoundManager.h"
#include "rt/SimpleButton.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(GameUI, "game.module.gameUI.GameUI") { c.implements<IGameUI>().staticInstance(); }

GameUI::GameUI(Token) {
    setName(u"gameUI");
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
