#include "game/module/gameUI/GameUI.h"

#include "assets/Symbols.h"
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

}  // namespace game::module::gameUI
