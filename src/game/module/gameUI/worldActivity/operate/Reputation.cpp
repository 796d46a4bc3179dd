#include "game/module/gameUI/worldActivity/operate/Reputation.h"

#include "game/common/Lang.h"
#include "game/module/feature/FeatureName.h"
#include "game/utils/WorldGameActivityManager.h"

namespace game::module::gameUI::worldActivity::operate {

RT_DEFINE_CLASS(Reputation, "game.module.gameUI.worldActivity.operate.Reputation") {}

Reputation::Reputation()
    : ActivityIcon({u"reputation", u"reputationWorldGameSimpleVO", utils::WorldGameActivityManager::GAME_CATEGORY_REPUTATION, KEY}) {}
std::uint32_t Reputation::feature() const { return feature::FeatureName::ASSISTANT; }

rt::String Reputation::firstLine(const vo::main::WorldGameVO&) const { return common::lang(u"3200013"); }

}  // namespace game::module::gameUI::worldActivity::operate
