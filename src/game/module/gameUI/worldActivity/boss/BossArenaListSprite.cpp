#include "game/module/gameUI/worldActivity/boss/BossArenaListSprite.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/worldActivity/boss/BossAttackList.h"
#include "game/ui/Layout.h"
#include "rt/MouseEvent.h"

namespace game::module::gameUI::worldActivity::boss {

RT_DEFINE_CLASS(BossArenaListSprite, "game.module.gameUI.worldActivity.boss.BossArenaListSprite") {
    c.var(u"titleText", &BossArenaListSprite::titleText).var(u"expandBtn", &BossArenaListSprite::expandBtn);
}

BossArenaListSprite::BossArenaListSprite() {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"bossBattleArena/BossArenaListSprite");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    _bossAttackList = layout.place(rt::make<BossAttackList>(), u"BossAttackList", *this, u"bossAttackList");
    if (titleText) {
        titleText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"2501040"), u"#"));
        _listeners.on(*titleText, rt::MouseEvent::CLICK, this, &BossArenaListSprite::titleClick);
    }
    if (expandBtn) {
        _listeners.on(*expandBtn, rt::MouseEvent::CLICK, this, &BossArenaListSprite::expandClick);
        if (auto parent = expandBtn->parent()) parent->setChildIndex(expandBtn, parent->numChildren() - 1);
    }
}

BossArenaListSprite::~BossArenaListSprite() = default;

void BossArenaListSprite::expandClick(rt::MouseEvent&) {
    if (_bossAttackList) _bossAttackList->setVisible(!_bossAttackList->visible());
}

void BossArenaListSprite::titleClick(rt::MouseEvent&) {
    if (_bossAttackList) _bossAttackList->setVisible(!_bossAttackList->visible());
    setScaleX(1);
    setScaleY(1);
    setX(0);
    setY(80);
}

}  // namespace game::module::gameUI::worldActivity::boss
