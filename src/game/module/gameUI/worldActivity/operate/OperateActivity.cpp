/*
 * Supplies the shared feature, caption line and record naming of the operation events' icons,
 * leaving each subclass its node, category and key.
 */
#include "game/module/gameUI/worldActivity/operate/OperateActivity.h"

#include "game/common/Lang.h"
#include "game/module/feature/FeatureName.h"

namespace game::module::gameUI::worldActivity::operate {

RT_DEFINE_CLASS(OperateActivity, "game.module.gameUI.worldActivity.operate.OperateActivity") {}

// The node must match the record's prefix: "arena" makes the icon watch "arenaWorldGameSimpleVO".
OperateActivity::OperateActivity(const rt::String& node, const rt::String& category, const rt::String& key)
    : ActivityIcon({node, node + u"WorldGameSimpleVO", category, key}) {}

std::uint32_t OperateActivity::feature() const { return feature::FeatureName::ASSISTANT; }

rt::String OperateActivity::firstLine(const vo::main::WorldGameVO&) const { return common::lang(u"3200013"); }

}  // namespace game::module::gameUI::worldActivity::operate
