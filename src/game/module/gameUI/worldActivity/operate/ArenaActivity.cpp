#include "game/module/gameUI/worldActivity/operate/ArenaActivity.h"

#include "game/common/Lang.h"
#include "game/module/feature/FeatureName.h"
#include "game/utils/WorldGameActivityManager.h"

namespace game::module::gameUI::worldActivity::operate {

RT_DEFINE_CLASS(ArenaActivity, "game.module.gameUI.worldActivity.operate.ArenaActivity") {}

ArenaActivity::ArenaActivity()
    : ActivityIcon({u"arena", u"arenaWorldGameSimpleVO", utils::WorldGameActivityManager::GAME_CATEGORY_ARENA, KEY}) {}
std::uint32_t ArenaActivity::feature() const { return feature::FeatureName::ASSISTANT; }

rt::String ArenaActivity::firstLine(const vo::main::WorldGameVO&) const { return common::lang(u"3200013"); }

}  // namespace game::module::gameUI::worldActivity::operate
