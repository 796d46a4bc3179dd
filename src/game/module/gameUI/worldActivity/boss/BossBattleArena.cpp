/*
 * Builds the panel hidden, with the stage controls and the ranking box as its two parts, and
 * decides on each show() whether the panel may be seen at all. The cool-down and reward calls are
 * passed on to the stage controls. Both parts start at x 0 and reach the right edge only through
 * setX(), which has to run again when the stage width changes.
 */
#include "game/module/gameUI/worldActivity/boss/BossBattleArena.h"

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/worldActivity/boss/BossArenaListSprite.h"
#include "game/module/gameUI/worldActivity/boss/BossStageSprite.h"
#include "game/ui/Layout.h"
#include "game/vo/main/MainVO.h"

namespace game::module::gameUI::worldActivity::boss {

RT_DEFINE_CLASS(BossBattleArena, "game.module.gameUI.worldActivity.boss.BossBattleArena") {
    c.implements<IBossBattleArena>();
}

BossBattleArena::BossBattleArena() {
    // The HUD keeps its parts in their order: hidden, the panel stays in place.
    isAutoRemove(false);
    showEffDuration(0);
    hideEffDuration(0);
    setVisible(false);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"bossBattleArena");
    layout.build(*this, *this,
                 {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text, ui::Layout::Kind::StaticText,
                  ui::Layout::Kind::Button});
    _bossStageSprite = layout.place(rt::make<BossStageSprite>(), u"BossStageSprite", *this, u"bossStageSprite");
    _bossStageSprite->setX(0);
    _bossArenaListSprite =
        layout.place(rt::make<BossArenaListSprite>(), u"BossArenaListSprite", *this, u"bossArenaListSprite");
    _bossArenaListSprite->setX(0);
}

void BossBattleArena::show() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    // A missing main model counts as being elsewhere, so show() then hides the panel. A caller can
    // therefore use show() as a refresh after a change of scene or harbour.
    if (main && main->nowScene() == static_cast<std::int32_t>(common::SceneName::MAIN_HARBOR) &&
        model::BossModelLocator::getInstance()->isBossHarbor() &&
        model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::HARBOR_BOSS))
    {
        display::GameSprite::show();
        _bossArenaListSprite->setVisible(true);
    } else {
        display::GameSprite::hide();
        _bossArenaListSprite->setVisible(false);
    }
}

void BossBattleArena::hide() { display::GameSprite::hide(); }

// Before the stage controls exist both counts read 0.
std::int32_t BossBattleArena::fixLeftTime() const { return _bossStageSprite ? _bossStageSprite->fixLeftTime() : 0; }

std::int32_t BossBattleArena::leftTime() const { return _bossStageSprite ? _bossStageSprite->leftTime() : 0; }

void BossBattleArena::showStageReward(const rt::Ref<vo::boss::BossVO>& value) {
    _bossStageSprite->showStageReward(value);
}

void BossBattleArena::setX() {
    // The offsets are measured from the right edge: a stage 1000 wide puts the stage controls at
    // 756 and the ranking box at 766.
    _bossStageSprite->setX(common::CommonNew::gameStageWidth() - 244);
    _bossArenaListSprite->setX(common::CommonNew::gameStageWidth() - 234);
}

}  // namespace game::module::gameUI::worldActivity::boss
