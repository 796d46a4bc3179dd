/*
 * Sets up the factor event's icon directly on ActivityIcon, so it spells out its record name
 * itself and takes no part in the most-time-left gate that OperateActivity turns on.
 */
#include "game/module/gameUI/worldActivity/operate/FactorActivity.h"

#include "game/common/Lang.h"
#include "game/module/feature/FeatureName.h"
#include "game/utils/WorldGameActivityManager.h"

namespace game::module::gameUI::worldActivity::operate {

RT_DEFINE_CLASS(FactorActivity, "game.module.gameUI.worldActivity.operate.FactorActivity") {}

FactorActivity::FactorActivity()
    : ActivityIcon({u"factor", u"factorWorldGameSimpleVO", utils::WorldGameActivityManager::GAME_CATEGORY_FACTOR, KEY}) {}
std::uint32_t FactorActivity::feature() const { return feature::FeatureName::ASSISTANT; }

}  // namespace game::module::gameUI::worldActivity::operate
