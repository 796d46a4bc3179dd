#include "game/module/gameUI/worldActivity/operate/InvestActivity.h"

#include "game/common/Lang.h"
#include "game/module/feature/FeatureName.h"
#include "game/utils/WorldGameActivityManager.h"

namespace game::module::gameUI::worldActivity::operate {

RT_DEFINE_CLASS(InvestActivity, "game.module.gameUI.worldActivity.operate.InvestActivity") {}

InvestActivity::InvestActivity()
    : ActivityIcon({u"invest", u"investWorldGameSimpleVO", utils::WorldGameActivityManager::GAME_CATEGORY_INVEST, KEY}) {}
std::uint32_t InvestActivity::feature() const { return feature::FeatureName::ASSISTANT; }

rt::String InvestActivity::firstLine(const vo::main::WorldGameVO&) const { return common::lang(u"3200013"); }

}  // namespace game::module::gameUI::worldActivity::operate
