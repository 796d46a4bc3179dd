/*
 * Fills the shared info-lines panel with the arena's rank reward texts; showPanel opens the single
 * instance, and onCreated builds its lines.
 */
#include "game/module/arena/RankRewardInfoPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"

namespace game::module::arena {

RT_DEFINE_CLASS(RankRewardInfoPanel, "game.module.arena.RankRewardInfoPanel") {}

using common::lang;

void RankRewardInfoPanel::showPanel(const rt::Value& value) { open<RankRewardInfoPanel>(value); }

RankRewardInfoPanel::RankRewardInfoPanel(Token)
    : InfoLinesPanel(lang(u"380016"), common::WindowName::ARENA_ARENA_RANKINFO_PANEL, 595, 413, u"singlePanel2") {}

void RankRewardInfoPanel::onCreated(Token) {
    // The nullptr holds the first line's place, so the four keys fall on lines two to five.
    build(common::Constants::UIC_GAME_UI(), u"arankRewardInfoPanel",
          {nullptr, u"2900214", u"2900213", u"2900212", u"2900211"});
}

}  // namespace game::module::arena
