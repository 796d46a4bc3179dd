#include "game/module/gameUI/worldActivity/operate/ForceActivity.h"

#include "game/common/Lang.h"
#include "game/module/feature/FeatureName.h"
#include "game/utils/WorldGameActivityManager.h"

namespace game::module::gameUI::worldActivity::operate {

RT_DEFINE_CLASS(ForceActivity, "game.module.gameUI.worldActivity.operate.ForceActivity") {}

ForceActivity::ForceActivity()
    : ActivityIcon({u"force", u"forceWorldGameSimpleVO", utils::WorldGameActivityManager::GAME_CATEGORY_FORCE, KEY}) {}
std::uint32_t ForceActivity::feature() const { return feature::FeatureName::ASSISTANT; }

rt::String ForceActivity::firstLine(const vo::main::WorldGameVO&) const { return common::lang(u"3200013"); }

}  // namespace game::module::gameUI::worldActivity::operate
